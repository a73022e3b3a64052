#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/RemoteValue.h"

namespace engine {
class Engine;
}

namespace game {

// The remote-value side of the services facade. Values in force are, from the weakest: the
// registered defaults, the values the last fetch delivered, and values seeded for this run (the
// command line's). A fetch asks the engine's RemoteValuesSource (without one it delivers
// nothing new). The engine keeps them for as long as it runs.
class VexloRemoteConfig {
  public:
    using Values = std::map<std::string, RemoteValue, std::less<>>;

    static void SetDefaultValues(const Values& defaults);
    // Calls `onFetched` once, when the fetch has ended, successful or not, after every fetched
    // value is in force.
    static void FetchValues(engine::Engine& engine, std::function<void()> onFetched);
    // Whether a fetch has ended this run.
    static bool HasFetched();
    static Values GetValuesDictionary();
    // A key never registered nor fetched answers an empty value.
    static RemoteValue GetValueByKey(std::string_view key);
    // Whether a feature switch is on: its value in force is "1".
    static bool IsSwitchedOn(std::string_view key) { return GetValueByKey(key).ToString() == "1"; }

    // Seeds a value that lookups answer from now on, over defaults and fetched values.
    static void SetFetchedValue(std::string key, RemoteValue value);
    // Forgets every default, fetched and seeded value (a fresh run).
    static void Clear();

  private:
    struct Layers {
        Values defaults, fetched, seeded;
        bool hasFetched = false;
    };
    static Layers& layers();
};

}  // namespace game
