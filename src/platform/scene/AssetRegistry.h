#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

// Assets that files name (materials, animation controllers, clips, meshes). A module registers
// each kind it owns with a loader; a name is loaded once and shared by every reference to it.
class AssetRegistry {
  public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view name)>;

    static AssetRegistry& Global();

    // Registering a kind again replaces its loader and forgets what it loaded.
    template <class T>
    void RegisterKind(std::string kind, Loader<T> loader);

    // The asset of type T named `name`, or nullptr with `error` set.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name, std::string& error) {
        return std::static_pointer_cast<T>(LoadUntyped(typeid(T), name, error));
    }

    // Forgets every loaded asset (their holders keep theirs).
    void ClearCache();

  private:
    struct Kind {
        std::string name;
        std::function<std::shared_ptr<void>(std::string_view)> load;
        std::map<std::string, std::shared_ptr<void>, std::less<>> loaded;
    };

    std::shared_ptr<void> LoadUntyped(std::type_index type, std::string_view name,
                                      std::string& error);

    std::unordered_map<std::type_index, Kind> kinds_;
};

template <class T>
void AssetRegistry::RegisterKind(std::string kind, Loader<T> loader) {
    kinds_[typeid(T)] = Kind{std::move(kind),
                             [loader = std::move(loader)](std::string_view name) {
                                 return std::shared_ptr<void>(loader(name));
                             },
                             {}};
}

}  // namespace engine
