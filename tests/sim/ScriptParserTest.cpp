/*
 * Feeds single lines and whole scripts to the parser and checks the commands or the faults that
 * come out. Good lines go through a helper that fails the test on an error; bad lines are checked
 * for both an empty result and a message. The last case covers what a single line cannot show:
 * line counting across blanks and comments, and stopping at the first fault.
 */
#include "ScriptParser.h"

#include <gtest/gtest.h>

namespace {

using Kind = ScriptCommand::Kind;

ScriptCommand parsed(const std::string& line) {
    std::optional<ScriptParser::Error> error;
    auto command = ScriptParser::parseLine(line, 7, error);
    EXPECT_FALSE(error) << line << ": " << error->message;
    EXPECT_TRUE(command) << line;
    return command.value_or(ScriptCommand{});
}

// Seconds turn into frames at 60 per second, rounded to the nearest: 0.008 s is 0.48 frames and
// gives 0, 0.0084 s is 0.504 and gives 1. The longest wait, 86400 s, is 5184000 frames.
TEST(ScriptParser, TimesBecomeWholeFrames) {
    const struct {
        const char* line;
        std::int64_t frames;
    } cases[] = {
        {"wait 0.5", 30},
        {"wait 1", 60},
        {"wait 0.008", 0}, // under half a frame
        {"wait 0.0084", 1},
        {"wait 2.0e0", 120},
        {"frames 0", 0},
        {"frames 12", 12},
        {"wait 86400", ScriptParser::kMaxFrames},
    };
    for (const auto& c : cases) {
        const ScriptCommand command = parsed(c.line);
        EXPECT_EQ(command.kind, Kind::Frames) << c.line;
        EXPECT_EQ(command.count, c.frames) << c.line;
    }
}

TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    ScriptCommand drag = parsed("drag 1.5 -2 300 +400 5");
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_EQ(drag.line, 7);
    EXPECT_FLOAT_EQ(drag.x1, 1.5f);
    EXPECT_FLOAT_EQ(drag.y1, -2.0f);
    EXPECT_FLOAT_EQ(drag.x2, 300.0f);
    EXPECT_FLOAT_EQ(drag.y2, 400.0f);
    EXPECT_EQ(drag.count, 5);

    // Leading blanks, a tab between words and a trailing comment must not change the arguments.
    ScriptCommand tap = parsed("  tap\t398 177   # the play button");
    EXPECT_EQ(tap.kind, Kind::Tap);
    EXPECT_FLOAT_EQ(tap.x1, 398.0f);
    EXPECT_FLOAT_EQ(tap.y1, 177.0f);

    EXPECT_EQ(parsed("banner 89").text, "89");
    EXPECT_EQ(parsed("banner 12abc").text, "12abc"); // the game judges the text, not the runner
    // The largest 32-bit unsigned value would not fit a signed 32-bit count.
    EXPECT_EQ(parsed("seed 4294967295").count, 4294967295LL);
    EXPECT_EQ(parsed("shot shots/title.png").text, "shots/title.png");
    // The carriage return of a Windows line ending is not part of the file name.
    EXPECT_EQ(parsed("dump state.json\r").text, "state.json");
    EXPECT_EQ(parsed("expect-screen Main_Screen").text, "Main_Screen");

    const struct {
        const char* line;
        Kind kind;
    } plain[] = {
        {"down 1 2", Kind::Down},
        {"move 1 2", Kind::Move},
        {"up 1 2", Kind::Up},
        {"back", Kind::Back},
        {"background", Kind::Background},
        {"foreground", Kind::Foreground},
        {"video-available", Kind::VideoAvailable},
        {"video-shown", Kind::VideoShown},
        {"share-done", Kind::ShareDone},
        {"surface-lost", Kind::SurfaceLost},
    };
    for (const auto& c : plain) {
        EXPECT_EQ(parsed(c.line).kind, c.kind) << c.line;
    }
}

TEST(ScriptParser, BadLinesNameTheFault) {
    const struct {
        const char* line;
        const char* fault;
    } cases[] = {
        {"jump 1 2", "unknown command \"jump\""},
        {"Tap 1 2", "unknown command \"Tap\""},
        {"tap 1", "too few arguments; expected \"tap X Y\""},
        {"back now", "too many arguments; expected \"back\""},
        {"tap 1 2 3", "too many arguments"},
        {"tap 398 one", "tap: \"one\" is not a number"},
        {"move nan 1", "\"nan\" is not a number"},
        {"move 1 inf", "\"inf\" is not a number"},
        {"move 1 1e40", "\"1e40\" is not a number"},
        {"wait -1", "wait: a wait lasts from 0 to 86400 seconds"},
        {"wait 86401", "a wait lasts from 0"},
        {"wait 1s", "\"1s\" is not a number"},
        {"frames 1.5", "\"1.5\" is not a frame count"},
        {"frames -3", "\"-3\" is not a frame count"},
        {"frames 99999999999", "is not a frame count"},
        {"drag 0 0 1 1 -2", "\"-2\" is not a step count"},
        {"seed 4294967296", "\"4294967296\" is not a seed from 0 to 4294967295"},
        {"banner", "too few arguments; expected \"banner TEXT\""},
        {"shot ../up.png", "\"../up.png\" must be a relative name inside the output folder"},
        {"dump a/../../b.json", "must be a relative name"},
        {"dump /tmp/state.json", "must be a relative name"},
        {"shot", "too few arguments; expected \"shot FILE\""},
    };
    for (const auto& c : cases) {
        std::optional<ScriptParser::Error> error;
        EXPECT_FALSE(ScriptParser::parseLine(c.line, 3, error)) << c.line;
        // The checks below dereference the error, so a missing one ends the test here, along with
        // the cases still to come.
        ASSERT_TRUE(error) << c.line;
        EXPECT_EQ(error->line, 3);
        // A substring is enough, so the table can give just the telling part of a message.
        EXPECT_NE(error->message.find(c.fault), std::string::npos)
            << c.line << " gave: " << error->message;
    }
}

TEST(ScriptParser, ScriptsCountEveryLineAndStopAtTheFirstBadOne) {
    std::optional<ScriptParser::Error> error;
    const auto commands =
        ScriptParser::parse("# a comment\n\nwait 1\r\n   \n  # indented comment\ntap 1 2\n", error);
    ASSERT_FALSE(error);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].line, 6);

    EXPECT_TRUE(ScriptParser::parse("wait 1\n\nbogus\nalso bogus\n", error).empty());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->line, 3);

    // The error still holds the fault from the call above; clearing it makes the last check speak
    // for the empty script alone.
    error.reset();
    EXPECT_TRUE(ScriptParser::parse("", error).empty());
    EXPECT_FALSE(error);
}

} // namespace
