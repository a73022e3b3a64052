#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Every file the game reads comes from outside it (content, settings, the user's folder), so
// every read is bounded: regular files only, up to a size, and JSON nested only so deep that
// neither the parser nor our own walks over the parsed tree run out of stack.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
inline constexpr int kMaxJsonDepth = 128;

// The bytes of the regular file at `path` (a symbolic link is followed), or nothing with `error`
// saying why: it cannot be opened, is not a regular file (a folder, a FIFO, a device) or holds
// more than `maxBytes`.
std::optional<std::string> ReadRegularFile(const std::string& path, std::string& error,
                                           std::size_t maxBytes = kMaxFileBytes);

// The same into `text`, whose bytes it replaces and whose buffer it keeps: a caller that reads
// many files into one string allocates, and touches the pages of, only the largest. False, with
// `error` set, where the other gives nothing.
bool ReadRegularFile(const std::string& path, std::string& error, std::string& text,
                     std::size_t maxBytes = kMaxFileBytes);

// Whether the arrays and objects of JSON `text` nest deeper than `depth`.
bool NestsDeeperThan(std::string_view text, int depth);

// JSON text parsed into J (nlohmann::json or nlohmann::ordered_json), or nothing with `error`
// saying why. Every fault of the parser is caught, a number beyond a double's range included.
template <class J>
std::optional<J> ParseJson(std::string_view text, std::string& error);

// ReadRegularFile, then ParseJson.
template <class J>
std::optional<J> ReadJsonFile(const std::string& path, std::string& error);

// Whether a number from a file can be held by a float: finite, within its range.
bool FitsFloat(double value);

}  // namespace engine
