/*
 * Turns the events of a session into script lines, each stamped by its distance in frames from the
 * one before. Every event first calls advanceTo, which writes the missing frames and keeps
 * written_ level with the replay. Before a successful open and after finish, the event methods do
 * nothing.
 */
#include "SessionRecorder.h"

#include <charconv>
#include <cstdio>

bool SessionRecorder::open(const std::string& path, const Header& header, std::string& error) {
    out_.open(path, std::ios::out | std::ios::trunc);
    if (!out_) {
        error = path + ": cannot write the recording";
        return false;
    }
    path_ = path;
    std::string replay = "vantrelle-sim --seed " + std::to_string(header.seed) + " --window " +
                         std::to_string(header.frameWidth) + "x" +
                         std::to_string(header.frameHeight);
    for (const std::string& folder : header.assetFolders) {
        replay += " --assets " + folder;
    }
    out_ << "# Recorded by vantrelle. Replay: " << replay << " " << path << "\n"
         << "# Add `shot FILE` or `dump FILE` lines to look at any moment.\n";
    out_.flush();
    return true;
}

std::string SessionRecorder::number(float value) {
    // to_chars ignores the locale, so the decimal separator is a point on every system.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void SessionRecorder::advanceTo(std::uint64_t frame) {
    // Only the difference is written: events at frames 10 and 25 give "frames 10" and "frames 15".
    // Several events in one frame get no frames line between them.
    if (frame > written_) {
        out_ << "frames " << (frame - written_) << "\n" << std::flush;
        written_ = frame;
    }
}

void SessionRecorder::touch(std::uint64_t frame, const char* phase, float x, float y) {
    if (!isOpen()) {
        return;
    }
    advanceTo(frame);
    out_ << phase << " " << number(x) << " " << number(y) << "\n" << std::flush;
}

void SessionRecorder::back(std::uint64_t frame) {
    if (!isOpen()) {
        return;
    }
    advanceTo(frame);
    out_ << "back\n" << std::flush;
    // The replay spends a frame on the back line itself. After a back at frame 10 the count is 11,
    // so an event at frame 12 is preceded by "frames 1", not "frames 2".
    ++written_;
}

void SessionRecorder::command(std::uint64_t frame, const std::string& line) {
    if (!isOpen()) {
        return;
    }
    advanceTo(frame);
    out_ << line << "\n" << std::flush;
}

void SessionRecorder::finish(std::uint64_t frame) {
    if (!isOpen()) {
        return;
    }
    advanceTo(frame);
    out_.close();
    // The stream's fail state is sticky, so this also reports a write that failed earlier in the
    // session.
    if (out_.fail()) {
        std::fprintf(stderr, "vantrelle: %s: the recording could not be completed\n",
                     path_.c_str());
    }
}
