#include "platform/file/FileWriting.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// Writes all of `text`, then syncs it to the disk; false with errno set on the first failure.
bool WriteAndSync(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0;
}

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view text, std::string& error) {
    const std::string written = path + ".new";
    ::unlink(written.c_str());  // a leftover of a cut-off write, or a link placed there
    const int file =
        ::open(written.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) {
        error = written + " cannot be created: " + std::strerror(errno);
        return false;
    }
    bool ok = WriteAndSync(file, text);
    int failure = errno;
    if (::close(file) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && std::rename(written.c_str(), path.c_str()) != 0) {
        error = path + " cannot be replaced: " + std::strerror(errno);
        ::unlink(written.c_str());
        return false;
    }
    if (!ok) {
        error = written + " cannot be written: " + std::strerror(failure);
        ::unlink(written.c_str());
        return false;
    }
    // The rename itself reaches the disk with its folder.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
    if (directory >= 0) {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

}  // namespace engine
