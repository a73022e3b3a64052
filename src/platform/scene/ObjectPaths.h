#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The paths by which a file's references name its objects: names from a root down, joined by
// "/". A later sibling that repeats a name is told apart by "#k" (the k-th repeat), so every
// object of a file has one path and reading a saved file finds the same objects again.
//
// Each path is kept once; the lookups name it by view, so a file of thousands of objects costs
// one string per object.
template <class Object>
class ObjectPaths {
  public:
    // Records an object and answers its path, which lives as long as this.
    const std::string& Add(std::string_view parentPath, std::string_view name, Object* object) {
        std::string& path = paths_.emplace_back(parentPath);
        if (!path.empty()) path += '/';
        path += name;
        auto [taken, added] = byPath_.try_emplace(path, object);
        if (!added) {
            // Counting repeats keeps a parent with many like-named children linear; the count is
            // keyed by the kept path that took the plain name first.
            int& repeat = repeats_[taken->first];
            const std::size_t base = path.size();
            do {
                path.resize(base);
                path += '#';
                path += std::to_string(++repeat);
            } while (!byPath_.try_emplace(path, object).second);
        }
        return path;
    }

    Object* Find(std::string_view path) const {
        auto found = byPath_.find(path);
        return found == byPath_.end() ? nullptr : found->second;
    }

  private:
    std::deque<std::string> paths_;
    std::unordered_map<std::string_view, Object*> byPath_;
    std::unordered_map<std::string_view, int> repeats_;
};

}  // namespace engine
