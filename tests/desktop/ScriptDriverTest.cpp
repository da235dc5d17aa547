/*
 * Checks on which frame a parsed script's touches and commands arrive, and that a failed
 * expectation ends the run. runAll parses the text and calls the driver's next() until it returns
 * something other than Frame. The Log target writes a line of text per event, stamped with its own
 * frame counter, so comparing that text checks order and timing together.
 */
#include "ScriptDriver.h"
#include "ScriptParser.h"

#include <gtest/gtest.h>

namespace {

// Writes down what reached it, with the frame it came in.
class Log : public ScriptDriver::Target {
  public:
    void touch(ScriptCommand::Kind phase, float x, float y) override {
        const char* name = phase == ScriptCommand::Kind::Down   ? "down"
                           : phase == ScriptCommand::Kind::Move ? "move"
                                                                : "up";
        text += std::to_string(frame) + " " + name + " " + std::to_string(int(x)) + "," +
                std::to_string(int(y)) + "\n";
    }
    bool apply(const ScriptCommand& command, std::string& message) override {
        if (command.kind == ScriptCommand::Kind::ExpectScreen) {
            message = "wrong screen";
            return false;
        }
        text += std::to_string(frame) + " command\n";
        return true;
    }
    int frame = 0;
    std::string text;
};

ScriptDriver::Step runAll(const std::string& script, Log& log, std::string& message) {
    std::optional<ScriptParser::Error> bad;
    ScriptDriver driver(ScriptParser::parse(script, bad));
    EXPECT_FALSE(bad);
    for (;;) {
        const ScriptDriver::Step step = driver.next(log, message);
        if (step != ScriptDriver::Step::Frame) {
            return step;
        }
        // The counter moves after next() has handed over its events, so they are stamped with the
        // frame they belong to.
        ++log.frame;
    }
}

} // namespace

TEST(ScriptDriver, PassesFramesAsTheRunnerDoes) {
    Log log;
    std::string message;
    EXPECT_EQ(
        runAll("wait 0.05\ntap 10 20\nback\ndrag 0 0 30 60 3\nframes 0\nbanner 5\n", log, message),
        ScriptDriver::Step::Finished);
    // At 60 frames a second 0.05 s is 3 frames, so the tap goes down on frame 3 and up on 4. The
    // drag's first move shares frame 6 with its down, and `frames 0` adds nothing before the
    // banner on 10.
    EXPECT_EQ(log.text, "3 down 10,20\n"
                        "4 up 10,20\n"
                        "5 command\n"
                        "6 down 0,0\n"
                        "6 move 10,20\n"
                        "7 move 20,40\n"
                        "8 move 30,60\n"
                        "9 up 30,60\n"
                        "10 command\n");
    EXPECT_EQ(log.frame, 10);
}

TEST(ScriptDriver, AFailedExpectationStopsTheScriptAtItsLine) {
    Log log;
    std::string message;
    EXPECT_EQ(runAll("frames 2\n\nexpect-screen Main_Screen\ntap 1 1\n", log, message),
              ScriptDriver::Step::ExpectFailed);
    EXPECT_EQ(message, "line 3: wrong screen");
    EXPECT_EQ(log.text, "");
}
