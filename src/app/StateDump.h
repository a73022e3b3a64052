#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace app {

// Writes the end state of a run as JSON: every store key with its value, and the fields of the
// named components ("GameManager", "Player", "ABTestHandler") found in the loaded scenes. Answers
// false, with a logged error, when the file cannot be written.
bool WriteStateDump(engine::Engine& engine, const std::vector<std::string>& objects,
                    const std::string& path);
// The same state as JSON text.
std::string StateDumpText(engine::Engine& engine, const std::vector<std::string>& objects);

// A store key's value as the command line gives it.
struct StoreSeed {
    std::string key;
    engine::KeyValueStore::Value value;
};

// "KEY=VALUE" as a store value: a whole number, else a float, else a text. Nothing, with a logged
// error, without a key, or for a number no int or float holds (beyond their range, NaN).
std::optional<StoreSeed> ParseStoreSeed(const std::string& assignment);
// Seeds the store with ParseStoreSeed's value; false (logged) when there is none.
bool SeedStoreValue(engine::Engine& engine, const std::string& assignment);
// "KEY=VALUE" as a remote value, a text; one that reads as a number must be a whole number an
// int holds (switches are 0 or 1). Nothing, logged, without a key or for another number.
std::optional<std::pair<std::string, std::string>> ParseRemoteSeed(const std::string& assignment);
// Seeds a remote value, as if fetched; false (logged) when malformed.
bool SeedRemoteValue(const std::string& assignment);

}  // namespace app
