#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces the file at `path` with `text` so that it is either the old file or the whole new one,
// whatever happens (a full disk, a cut-off write, a crash): the text goes to a file beside it,
// readable by the user only, is flushed and synced, and only then renamed over the old one. On
// failure the old file is left as it is, the file beside it removed, and `error` says why.
bool ReplaceFile(const std::string& path, std::string_view text, std::string& error);

}  // namespace engine
