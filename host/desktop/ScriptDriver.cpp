/*
 * Flattens a script into primitive steps up front, then plays them against a target between
 * frames. The constructor expands taps, drags and the back key, so next only has to count frames,
 * forward touches and hand the rest to the target. The position and the frames still owed carry
 * over from one call of next to the following one.
 */
#include "ScriptDriver.h"

using Kind = ScriptCommand::Kind;

ScriptCommand ScriptDriver::frames(int line, std::int64_t count) {
    ScriptCommand step;
    step.kind = Kind::Frames;
    step.line = line;
    step.count = count;
    return step;
}

// Copying the whole command keeps its line number on every phase taken from it.
ScriptCommand ScriptDriver::phase(const ScriptCommand& from, Kind kind, float x, float y) {
    ScriptCommand step = from;
    step.kind = kind;
    step.x1 = x;
    step.y1 = y;
    return step;
}

ScriptDriver::ScriptDriver(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        switch (c.kind) {
        case Kind::Tap:
            steps_.push_back(phase(c, Kind::Down, c.x1, c.y1));
            steps_.push_back(frames(c.line, 1));
            steps_.push_back(phase(c, Kind::Up, c.x1, c.y1));
            steps_.push_back(frames(c.line, 1));
            break;
        case Kind::Drag:
            steps_.push_back(phase(c, Kind::Down, c.x1, c.y1));
            // Move i lands at i/count of the way: with 4 steps from x 0 to 100 the moves are at
            // 25, 50, 75 and 100. A count of 0 skips the loop, and with it the division.
            for (std::int64_t i = 1; i <= c.count; ++i) {
                const float t = float(i) / float(c.count);
                steps_.push_back(
                    phase(c, Kind::Move, c.x1 + (c.x2 - c.x1) * t, c.y1 + (c.y2 - c.y1) * t));
                steps_.push_back(frames(c.line, 1));
            }
            steps_.push_back(phase(c, Kind::Up, c.x2, c.y2));
            steps_.push_back(frames(c.line, 1));
            break;
        case Kind::Back:
            steps_.push_back(c);
            steps_.push_back(frames(c.line, 1));
            break;
        default:
            steps_.push_back(c);
            break;
        }
    }
}

ScriptDriver::Step ScriptDriver::next(Target& target, std::string& message) {
    // Steps that take no time run back to back until a frame is owed. "frames 3" makes this call
    // and the next two return Frame, and "frames 0" simply falls through to the step after it.
    while (framesLeft_ == 0) {
        if (position_ == steps_.size()) {
            return Step::Finished;
        }
        // The position moves on before the step runs, so a failed step is not tried again by a
        // later call.
        const ScriptCommand& step = steps_[position_++];
        switch (step.kind) {
        case Kind::Frames:
            framesLeft_ = step.count;
            break;
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
            target.touch(step.kind, step.x1, step.y1);
            break;
        default:
            if (!target.apply(step, message)) {
                message = "line " + std::to_string(step.line) + ": " + message;
                return step.kind == Kind::ExpectScreen ? Step::ExpectFailed : Step::Failed;
            }
            break;
        }
    }
    --framesLeft_;
    return Step::Frame;
}
