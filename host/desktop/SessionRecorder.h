#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

// Writes, line by line as it happens (a crash keeps what led to it), what the player did in the
// window as a script of the headless runner, so a session can be replayed by vantrelle-sim: touches
// in window points (origin bottom left), the back key, background and foreground, the Java side's
// callbacks, and the frames between them.
//
// The runner's `back` takes one frame of its own; the window therefore delivers nothing else
// in the frame of a back key (see DesktopApp), and the recorder counts that frame.
class SessionRecorder {
  public:
    struct Header {
        std::uint32_t seed = 1;
        int frameWidth = 768;
        int frameHeight = 1024;
        std::vector<std::string> assetFolders;
    };

    // False with `error` naming the file when it cannot be written.
    bool open(const std::string& path, const Header& header, std::string& error);
    bool isOpen() const { return out_.is_open(); }

    // `frame` is the game's frame count when the event reached it.
    void touch(std::uint64_t frame, const char* phase, float x, float y);
    void back(std::uint64_t frame);
    void command(std::uint64_t frame, const std::string& line);
    // The session ended at `frame`: the frames after the last event are written and the file
    // is closed.
    void finish(std::uint64_t frame);

    // A float as its shortest decimal that reads back as the same float.
    static std::string number(float value);

  private:
    void advanceTo(std::uint64_t frame);

    std::ofstream out_;
    std::string path_;
    std::uint64_t written_ = 0; // frames the replay has advanced so far
};
