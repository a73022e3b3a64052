#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace engine {

// Assets that files name (materials, animation controllers, clips, models, sounds). A module
// registers each kind it owns with a loader; a name is loaded once and shared by every reference
// to it. Names are plain (no folders), as loaders turn them into paths under the content folder.
//
// Loads may come from any thread (a scene file's worker loads ahead what the file names): the
// registry locks around its tables, never around a loader, so a long load holds up no other.
// Two threads loading one name at once may both run the loader; the first to finish is kept and
// handed to both.
class AssetRegistry {
  public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(std::string_view name)>;

    // Whether a kind's loader may run off the main thread: it touches nothing shared and logs
    // nothing (a name it cannot load is answered by nullptr alone).
    enum class Threads { MainOnly, Any };

    static AssetRegistry& Global();

    // Registering a kind again replaces its loader and forgets what it loaded.
    template <class T>
    void RegisterKind(std::string kind, Loader<T> loader, Threads threads = Threads::MainOnly);

    // The asset of type T named `name`, or nullptr with `error` set.
    template <class T>
    std::shared_ptr<T> Load(std::string_view name, std::string& error) {
        return std::static_pointer_cast<T>(LoadUntyped(typeid(T), name, error));
    }

    // Loads `name` ahead, on any thread, when its kind's loader may run there; a name that cannot
    // be loaded is left for Load to report.
    template <class T>
    void Preload(std::string_view name) {
        PreloadUntyped(typeid(T), name);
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
    using UntypedLoader = std::function<std::shared_ptr<void>(std::string_view)>;
    struct Kind {
        std::string name;
        UntypedLoader load;
        Threads threads;
        std::map<std::string, std::shared_ptr<void>, std::less<>> loaded;
    };

    void AddKind(std::type_index type, Kind kind);
    std::shared_ptr<void> LoadUntyped(std::type_index type, std::string_view name,
                                      std::string& error);
    void PreloadUntyped(std::type_index type, std::string_view name);
    // Runs the kind's loader outside the lock and keeps what it made, or what another thread
    // kept meanwhile; nullptr when it made nothing.
    std::shared_ptr<void> LoadAndKeep(std::type_index type, const UntypedLoader& load,
                                      std::string_view name);
    std::string NameOfUntyped(std::type_index type, const void* asset) const;

    mutable std::mutex mutex_;
    std::unordered_map<std::type_index, Kind> kinds_;
};

template <class T>
void AssetRegistry::RegisterKind(std::string kind, Loader<T> loader, Threads threads) {
    AddKind(typeid(T), Kind{std::move(kind),
                            [loader = std::move(loader)](std::string_view name) {
                                // Kept untyped; handed back only as the T it was made as.
                                return std::shared_ptr<void>(
                                    std::const_pointer_cast<std::remove_const_t<T>>(loader(name)));
                            },
                            threads,
                            {}});
}

}  // namespace engine
