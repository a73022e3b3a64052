#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

// Assets that files name (materials, animation controllers, clips, models). A module registers
// each kind it owns with a loader; a name is loaded once and shared by every reference to it.
// Names are plain (no folders), as loaders turn them into paths under the content folder.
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

    // The name a loaded asset was loaded under, or "" for one the registry did not load (built by
    // code, or a holder's own copy).
    template <class T>
    std::string NameOf(const T* asset) const {
        return NameOfUntyped(typeid(T), asset);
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
    std::string NameOfUntyped(std::type_index type, const void* asset) const;

    std::unordered_map<std::type_index, Kind> kinds_;
};

template <class T>
void AssetRegistry::RegisterKind(std::string kind, Loader<T> loader) {
    kinds_[typeid(T)] = Kind{std::move(kind),
                             [loader = std::move(loader)](std::string_view name) {
                                 // Kept untyped; handed back only as the T it was made as.
                                 return std::shared_ptr<void>(
                                     std::const_pointer_cast<std::remove_const_t<T>>(loader(name)));
                             },
                             {}};
}

}  // namespace engine
