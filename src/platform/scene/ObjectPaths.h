#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The paths by which a file's references name its objects: names from a root down, joined by
// "/". A later sibling that repeats a name is told apart by "#k" (the k-th repeat), so every
// object of a file has one path and reading a saved file finds the same objects again.
template <class Object>
class ObjectPaths {
  public:
    // Records an object and answers its path.
    std::string Add(std::string_view parentPath, std::string_view name, Object* object) {
        std::string base(parentPath);
        if (!base.empty()) base += '/';
        base += name;
        std::string path = base;
        // Counting repeats keeps a parent with many like-named children linear.
        for (int& repeat = repeats_[base]; byPath_.contains(path);)
            path = base + '#' + std::to_string(++repeat);
        byPath_.emplace(path, object);
        byObject_.emplace(object, path);
        return path;
    }

    Object* Find(std::string_view path) const {
        auto found = byPath_.find(std::string(path));
        return found == byPath_.end() ? nullptr : found->second;
    }

    std::optional<std::string> PathOf(const Object& object) const {
        auto found = byObject_.find(&object);
        if (found == byObject_.end()) return std::nullopt;
        return found->second;
    }

  private:
    std::unordered_map<std::string, Object*> byPath_;
    std::unordered_map<const Object*, std::string> byObject_;
    std::unordered_map<std::string, int> repeats_;
};

}  // namespace engine
