/*
 * Reads whole files into memory within a byte limit and turns their text into JSON within a
 * nesting limit. ReadJsonFile chains the two halves: the reader fills a string, the depth scan
 * passes over it, and only then does the parser see it. Failures travel up as an empty result or
 * false, with a phrase in `error` that leaves out the path, so a caller has to name the file
 * itself.
 */
#include "platform/file/FileReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

bool ReadRegularFile(const std::string& path, std::string& error, std::string& text,
                     std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file < 0) {
        error = fmt::format("cannot be opened ({})", std::strerror(errno));
        return false;
    }
    struct stat info {};
    // Checked on the open descriptor, not the path, so the file examined is the file read even if
    // the path is replaced meanwhile.
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        error = "is not a regular file";
        return false;
    }
    const auto tooLarge = [&] {
        ::close(file);
        error = fmt::format("is larger than {} bytes", maxBytes);
        return false;
    };
    if (static_cast<std::size_t>(info.st_size) > maxBytes) return tooLarge();
    // A byte past the size the file has now, to see its end in the same read; more only when it
    // grows while it is read, up to one byte past the limit.
    text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    while (filled <= maxBytes) {
        // A file reporting size 0 starts with a 1-byte buffer; once that fills, it grows to 2 * 1
        // + 4096 = 4098 bytes, or to maxBytes + 1 if smaller. That cap keeps `filled` at most one
        // past the limit, enough to tell too large from exactly full.
        if (filled == text.size()) text.resize(std::min(maxBytes + 1, text.size() * 2 + 4096));
        const ssize_t got = ::read(file, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(file);
            error = fmt::format("cannot be read ({})", std::strerror(errno));
            return false;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) return tooLarge();
    ::close(file);
    text.resize(filled);
    return true;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::string& error,
                                           std::size_t maxBytes) {
    std::string text;
    if (!ReadRegularFile(path, error, text, maxBytes)) return std::nullopt;
    return text;
}

bool NestsDeeperThan(std::string_view text, int depth) {
    int open = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // An escape skips the next character, so the \" in "a\"[" does not end the string and
            // the bracket after it stays uncounted.
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++open > depth) return true;
        } else if (c == ']' || c == '}') {
            --open;
        }
    }
    return false;
}

template <class J>
std::optional<J> ParseJson(std::string_view text, std::string& error) {
    if (NestsDeeperThan(text, kMaxJsonDepth)) {
        error = fmt::format("nests lists and objects deeper than {} levels", kMaxJsonDepth);
        return std::nullopt;
    }
    try {
        return J::parse(text);
    } catch (const std::exception& failure) {
        error = fmt::format("is not valid JSON: {}", failure.what());
        return std::nullopt;
    }
}

template <class J>
std::optional<J> ReadJsonFile(const std::string& path, std::string& error) {
    const std::optional<std::string> text = ReadRegularFile(path, error);
    if (!text) return std::nullopt;
    return ParseJson<J>(*text, error);
}

// The template bodies live in this file, so a J other than these two needs its own lines here or
// it fails to link.
template std::optional<nlohmann::json> ParseJson(std::string_view, std::string&);
template std::optional<nlohmann::ordered_json> ParseJson(std::string_view, std::string&);
template std::optional<nlohmann::json> ReadJsonFile(const std::string&, std::string&);
template std::optional<nlohmann::ordered_json> ReadJsonFile(const std::string&, std::string&);

// 1e39 is finite as a double but above float's maximum of about 3.4e38, so it is refused.
bool FitsFloat(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

}  // namespace engine
