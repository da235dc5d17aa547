/*
 * Turns script text into a list of commands, one line at a time. A table describes each command's
 * arguments; parseLine finds the entry, checks the word count, and readArgs converts the words
 * through a Reader that keeps the position and the fault text. The word count has to be checked
 * before any reading, because the Reader takes words without testing for the end. The first fault
 * ends the parse.
 */
#include "ScriptParser.h"

#include "io/FileUtils.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// What each argument of a command is.
enum class Arg { Point, Seconds, Frames, Steps, Seed, Text, File };

struct Syntax {
    const char* name;
    Kind kind;
    std::vector<Arg> args;
};

// A new command starts with a row here. The arguments are listed in the order their words appear
// on the line, and both the word count and the usage text follow from them.
const std::vector<Syntax>& commands() {
    static const std::vector<Syntax> table = {
        {"wait", Kind::Frames, {Arg::Seconds}},
        {"frames", Kind::Frames, {Arg::Frames}},
        {"down", Kind::Down, {Arg::Point}},
        {"move", Kind::Move, {Arg::Point}},
        {"up", Kind::Up, {Arg::Point}},
        {"tap", Kind::Tap, {Arg::Point}},
        {"drag", Kind::Drag, {Arg::Point, Arg::Point, Arg::Steps}},
        {"back", Kind::Back, {}},
        {"background", Kind::Background, {}},
        {"foreground", Kind::Foreground, {}},
        {"banner", Kind::Banner, {Arg::Text}},
        {"video-available", Kind::VideoAvailable, {}},
        {"video-shown", Kind::VideoShown, {}},
        {"share-done", Kind::ShareDone, {}},
        {"surface-lost", Kind::SurfaceLost, {}},
        {"seed", Kind::Seed, {Arg::Seed}},
        {"shot", Kind::Shot, {Arg::File}},
        {"dump", Kind::Dump, {Arg::File}},
        {"expect-screen", Kind::ExpectScreen, {Arg::Text}},
    };
    return table;
}

int wordsOf(Arg arg) {
    return arg == Arg::Point ? 2 : 1;
}

std::string usage(const Syntax& syntax) {
    // Indexed by the value of Arg, so the entries must stay in the order of that enum. For drag
    // the result is "drag X Y X Y N".
    static const char* const kNames[] = {"X Y", "S", "N", "N", "N", "TEXT", "FILE"};
    std::string out = syntax.name;
    for (Arg arg : syntax.args) {
        out += ' ';
        out += kNames[static_cast<int>(arg)];
    }
    return out;
}

std::optional<float> realOf(const std::string& word) {
    float value = 0;
    const char* end = word.data() + word.size();
    // from_chars does not accept a leading plus, so it is stepped over.
    const char* begin = word.data() + (word.starts_with('+') ? 1 : 0);
    const auto result = std::from_chars(begin, end, value);
    // from_chars also reads "inf" and "nan", which are no use as a coordinate or a duration;
    // isfinite turns them away.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> wholeOf(const std::string& word, std::int64_t max) {
    std::int64_t value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The type is signed, so a minus sign parses and has to be refused by value.
    if (result.ec != std::errc() || result.ptr != end || value < 0 || value > max) {
        return std::nullopt;
    }
    return value;
}

struct Reader {
    explicit Reader(const std::vector<std::string>& w) : words(w) {}

    // Only a reference: the word list must outlive the Reader, as it does in parseLine.
    const std::vector<std::string>& words;
    std::size_t next = 1; // after the command's name
    std::string fault;

    // Needs a word to be left; parseLine guarantees it by comparing the count with the syntax
    // first.
    const std::string& take() { return words[next++]; }

    bool real(float& out) {
        const std::string& word = take();
        if (auto value = realOf(word)) {
            out = *value;
            return true;
        }
        fault = "\"" + word + "\" is not a number";
        return false;
    }

    bool whole(std::int64_t& out, std::int64_t max, const char* what) {
        const std::string& word = take();
        if (auto value = wholeOf(word, max)) {
            out = *value;
            return true;
        }
        fault = "\"" + word + "\" is not " + what + " from 0 to " + std::to_string(max);
        return false;
    }
};

bool readArgs(const Syntax& syntax, Reader& in, ScriptCommand& out) {
    // The first point goes to x1 and y1, a second one to x2 and y2. Only drag has two.
    bool firstPoint = true;
    for (Arg arg : syntax.args) {
        switch (arg) {
        case Arg::Point: {
            float& x = firstPoint ? out.x1 : out.x2;
            float& y = firstPoint ? out.y1 : out.y2;
            firstPoint = false;
            if (!in.real(x) || !in.real(y)) {
                return false;
            }
            break;
        }
        case Arg::Seconds: {
            float seconds = 0;
            if (!in.real(seconds)) {
                return false;
            }
            // Time is stored at 60 frames a second, rounded to the nearest: 1.25 seconds become 75
            // frames and 0.01 seconds become 1.
            const double frames = std::round(double(seconds) * 60.0);
            // The sign is tested on the seconds, since -0.001 would round to zero frames and pass.
            // The upper limit is tested before the cast, while the value is still a double that
            // can hold it.
            if (seconds < 0 || frames > double(ScriptParser::kMaxFrames)) {
                in.fault = "a wait lasts from 0 to " +
                           std::to_string(ScriptParser::kMaxFrames / 60) + " seconds";
                return false;
            }
            out.count = static_cast<std::int64_t>(frames);
            break;
        }
        case Arg::Frames:
            if (!in.whole(out.count, ScriptParser::kMaxFrames, "a frame count")) {
                return false;
            }
            break;
        case Arg::Steps:
            if (!in.whole(out.count, ScriptParser::kMaxDragSteps, "a step count")) {
                return false;
            }
            break;
        case Arg::Seed:
            if (!in.whole(out.count, std::numeric_limits<std::uint32_t>::max(), "a seed")) {
                return false;
            }
            break;
        case Arg::Text:
            out.text = in.take();
            break;
        case Arg::File:
            out.text = in.take();
            // Output stays inside the output folder.
            if (!eng::FileUtils::isSafeName(out.text)) {
                in.fault = "\"" + out.text +
                           "\" must be a relative name inside the output folder (no \"..\")";
                return false;
            }
            break;
        }
    }
    return true;
}

} // namespace

std::optional<ScriptCommand> ScriptParser::parseLine(const std::string& line, int number,
                                                     std::optional<Error>& error) {
    // Everything from the first # is dropped, in a file name or text as well. Without a #, find
    // gives npos and substr keeps the whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    // An empty result with `error` unset means a blank or comment line, not a fault. `error` is
    // never cleared here, so it must be empty on entry for the caller to tell the two apart.
    if (words.empty()) {
        return std::nullopt;
    }
    for (const Syntax& syntax : commands()) {
        if (words[0] != syntax.name) {
            continue;
        }
        // Starts at 1 for the command's own name; drag then wants 1 + 2 + 2 + 1 = 6 words. Text
        // arguments are a single word, so one containing a space counts as too many.
        int wanted = 1;
        for (Arg arg : syntax.args) {
            wanted += wordsOf(arg);
        }
        if (int(words.size()) != wanted) {
            error = Error{number,
                          std::string(words.size() < std::size_t(wanted) ? "too few" : "too many") +
                              " arguments; expected \"" + usage(syntax) + "\""};
            return std::nullopt;
        }
        ScriptCommand command;
        command.kind = syntax.kind;
        command.line = number;
        Reader reader(words);
        if (!readArgs(syntax, reader, command)) {
            error = Error{number, words[0] + ": " + reader.fault};
            return std::nullopt;
        }
        return command;
    }
    error = Error{number, "unknown command \"" + words[0] + "\""};
    return std::nullopt;
}

std::vector<ScriptCommand> ScriptParser::parse(const std::string& script,
                                               std::optional<Error>& error) {
    std::vector<ScriptCommand> out;
    std::istringstream in(script);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so reported numbers match the script as
        // written.
        ++number;
        if (auto command = parseLine(line, number, error)) {
            out.push_back(std::move(*command));
        } else if (error) {
            // Commands already read are discarded, so a faulty script yields no partial list.
            return {};
        }
    }
    return out;
}
