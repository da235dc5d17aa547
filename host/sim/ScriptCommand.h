#pragma once

#include <cstdint>
#include <string>

// One parsed line of a runner script. Which fields count depends on the kind; points are
// window points (origin bottom left, y up), as the script writes them.
struct ScriptCommand {
    enum class Kind {
        Frames, // `wait` is stored as whole frames too
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Back,
        Background,
        Foreground,
        Banner,
        VideoAvailable,
        VideoShown,
        ShareDone,
        SurfaceLost,
        Seed,
        Shot,
        Dump,
        ExpectScreen,
    };

    Kind kind = Kind::Frames;
    int line = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int64_t count = 0; // frames, drag steps or the seed
    std::string text;       // file name, banner text or screen class
};
