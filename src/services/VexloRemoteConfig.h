#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "services/RemoteValue.h"

namespace game {

// The remote-value side of the services facade. Values in force are the registered defaults,
// overridden by every value a fetch delivered. Until a remote source is wired, a fetch
// delivers the locally seeded values (the command line's remote values).
class VexloRemoteConfig {
  public:
    using Values = std::map<std::string, RemoteValue, std::less<>>;

    static void SetDefaultValues(const Values& defaults);
    // Calls `onFetched` once the fetch has ended, successful or not.
    static void FetchValues(const std::function<void()>& onFetched);
    static Values GetValuesDictionary();
    // A key never registered nor fetched answers an empty value.
    static RemoteValue GetValueByKey(std::string_view key);
    // Whether a feature switch is on: its value in force is "1".
    static bool IsSwitchedOn(std::string_view key) { return GetValueByKey(key).ToString() == "1"; }

    // Seeds a value that fetches deliver and lookups answer from now on.
    static void SetFetchedValue(std::string key, RemoteValue value);
    // Forgets every default and fetched value (a fresh run).
    static void Clear();

  private:
    static Values defaults_;
    static Values fetched_;
};

}  // namespace game
