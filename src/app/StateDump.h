#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace app {

// Writes the end state of a run as JSON: every store key with its value, and the fields of the
// named components ("GameManager", "Player") found in the loaded scenes. Answers false, with a
// logged error, when the file cannot be written.
bool WriteStateDump(engine::Engine& engine, const std::vector<std::string>& objects,
                    const std::string& path);
// The same state as JSON text.
std::string StateDumpText(engine::Engine& engine, const std::vector<std::string>& objects);

// Seeds a store key from "KEY=VALUE": a whole number, else a float, else a text.
bool SeedStoreValue(engine::Engine& engine, const std::string& assignment);
// Seeds a remote value from "KEY=VALUE" (a text).
bool SeedRemoteValue(const std::string& assignment);

}  // namespace app
