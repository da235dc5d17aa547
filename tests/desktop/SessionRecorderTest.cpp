/*
 * Records a short session, checks the script text that comes out, then feeds it to ScriptParser to
 * see that it can be read back. The recorder is given absolute frame numbers and writes the gaps
 * between them as `frames` lines. Further tests cover how numbers are written and the error for a
 * path that cannot be opened.
 */
#include "SessionRecorder.h"
#include "ScriptParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

std::string recordingPath() {
    return (std::filesystem::temp_directory_path() /
            ("vantrelle-record-" + std::to_string(::getpid()) + ".txt"))
        .string();
}

// Drops the lines that start with #, so that the comparison covers just the commands.
std::string commandsOf(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        if (!line.starts_with("#")) {
            out << line << "\n";
        }
    }
    return out.str();
}

} // namespace

// The runner's `back` lets a frame pass by itself: the frames written after it must not
// count that frame twice, or the replay drifts one frame per back key.
TEST(SessionRecorder, CountsTheFrameOfEveryBackKey) {
    const std::string path = recordingPath();
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.open(path, {}, error)) << error;
    recorder.command(0, "banner 89");
    recorder.touch(3, "down", 398, 177);
    recorder.touch(3, "move", 400.5f, 180.25f);
    recorder.touch(4, "up", 0.1f, 1023.9f);
    recorder.back(10);
    recorder.back(11);
    recorder.command(12, "background");
    recorder.finish(20);

    // The first touch on frame 3 gives `frames 3`, the second on 3 gives no gap, and going from 4
    // to 10 gives 6. The back on 10 uses up that frame itself, so the back on 11 and the command
    // on 12 follow directly; 12 to 20 leaves 8.
    EXPECT_EQ(commandsOf(path), "banner 89\n"
                                "frames 3\n"
                                "down 398 177\n"
                                "move 400.5 180.25\n"
                                "frames 1\n"
                                "up 0.1 1023.9\n"
                                "frames 6\n"
                                "back\n"
                                "back\n"
                                "background\n"
                                "frames 8\n");
    // And the runner reads it back.
    std::optional<ScriptParser::Error> bad;
    std::ifstream in(path);
    std::ostringstream all;
    all << in.rdbuf();
    EXPECT_EQ(ScriptParser::parse(all.str(), bad).size(), 11u);
    EXPECT_FALSE(bad) << bad->message;
    std::filesystem::remove(path);
}

TEST(SessionRecorder, NumbersReadBackAsTheSameFloat) {
    // The comparison is exact. A third cut to six digits, 0.333333, would already read back as a
    // different float.
    for (float value : {0.0f, 1.0f / 3.0f, 397.99997f, 1e-7f, 12345.678f}) {
        EXPECT_EQ(std::stof(SessionRecorder::number(value)), value) << value;
    }
}

TEST(SessionRecorder, AFileThatCannotBeWrittenIsNamed) {
    SessionRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.open("/nonexistent-folder/rec.txt", {}, error));
    EXPECT_NE(error.find("/nonexistent-folder/rec.txt"), std::string::npos);
}
