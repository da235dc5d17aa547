/*
 * Writes a buffer to a temporary sibling file, syncs it and renames it over the target. The target
 * itself is touched only by the rename, so a failure before that leaves it as it was. Failures put
 * a message beginning with the target path in error.
 */
#include "io/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace eng {
namespace {

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A single write may take fewer bytes than asked, so the loop goes on from where it stopped: if 4
// of 10 bytes are taken, the next call starts at data + 4 with 6 left. EINTR means nothing was
// written yet, so the same range is retried.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

} // namespace

bool AtomicFile::write(const std::string& path, const void* data, std::size_t size,
                       std::string& error) {
    const std::string temp = temporaryPath(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = path + ": cannot create " + temp + ": " + std::strerror(errno);
        return false;
    }
    const bool written = writeAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
    // Saved at once because close may overwrite the errno left by a failed write or fsync.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error =
            path + ": cannot write " + temp + ": " + std::strerror(written ? errno : writeErrno);
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = path + ": cannot replace the file: " + std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open the folder is not an error for the caller, as the new contents are already
    // in place under the target name.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace eng
