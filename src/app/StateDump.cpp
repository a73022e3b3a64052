#include "app/StateDump.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

#include "flow/GameManager.h"
#include "hero/PathFollower.h"
#include "hero/Player.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "services/VexloRemoteConfig.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
#include "webs/WebRope.h"

namespace app {

using engine::Log;
using nlohmann::json;

namespace {

json GameManagerFields(const game::GameManager& manager) {
    return {{"level", manager.level},
            {"world", manager.world},
            {"bonus", manager.bonus},
            {"levelNum", manager.levelNum},
            {"maxLevel", manager.maxLevel},
            {"start", manager.start},
            {"lose", manager.lose},
            {"win", manager.win},
            {"IsInSpecialWorld", manager.IsInSpecialWorld},
            {"sceneName", manager.sceneName},
            {"countryCode", manager.countryCode},
            {"coinWeHave", manager.coinWeHave},
            {"coinWeHaveSaved", manager.coinWeHaveSaved}};
}

// The rope's object name, or null when there is none.
template <class Rope>
json RopeName(const engine::Handle<Rope>& rope) {
    return rope ? json(rope->gameObject().name()) : json(nullptr);
}

json PlayerFields(const game::Player& player) {
    return {{"gameStarted", player.gameStarted},
            {"die", player.die},
            {"win", player.win},
            {"hold", player.hold},
            {"_shoot", player._shoot},
            {"_shooted", player._shooted},
            {"_charging", player._charging},
            {"_cancelCharging", player._cancelCharging},
            {"_rightOrLeft", player._rightOrLeft},
            {"timeToShoot", player.timeToShoot},
            {"RewardPickedUp", player.RewardPickedUp},
            {"shotMissed", player.shotMissed},
            {"isHolding", player.isHolding},
            {"_inCarne", player._inCarne},
            {"_hookRope", RopeName(player._hookRope)},
            {"_webRope", RopeName(player._webRope)},
            {"_nullRope", RopeName(player._nullRope)},
            {"enemyNumber", player.enemyNumber},
            {"distanceTravelled",
             player._path ? json(player._path->distanceTravelled) : json(nullptr)}};
}

std::pair<std::string, std::string> SplitAssignment(const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) return {};
    return {assignment.substr(0, equals), assignment.substr(equals + 1)};
}

template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

std::string StateDumpText(engine::Engine& engine, const std::vector<std::string>& objects) {
    json store = json::object();
    for (const auto& [key, value] : engine.store().values())
        std::visit([&, &key = key](const auto& held) { store[key] = held; }, value);

    json named = json::object();
    for (const std::string& name : objects) {
        if (name == "GameManager") {
            if (const auto* manager = engine.FindObjectOfType<game::GameManager>(true))
                named[name] = GameManagerFields(*manager);
        } else if (name == "Player") {
            if (const auto* player = engine.FindObjectOfType<game::Player>(true))
                named[name] = PlayerFields(*player);
        } else {
            Log::Error("State dump: no fields are known for {}", name);
        }
        if (!named.contains(name)) named[name] = nullptr;
    }

    // Store texts may hold any bytes: those that are not UTF-8 are written replaced.
    const json dump{{"frames", engine.time().frameCount()},
                    {"utc", engine::UtcClock::Format(engine.utc().Now())},
                    {"store", store},
                    {"objects", named}};
    return dump.dump(2, ' ', false, json::error_handler_t::replace);
}

bool WriteStateDump(engine::Engine& engine, const std::vector<std::string>& objects,
                    const std::string& path) {
    std::ofstream file(path);
    file << StateDumpText(engine, objects) << '\n';
    // Most write failures (a full disk) only show when the buffer reaches the file.
    file.close();
    if (!file) {
        Log::Error("State dump: cannot write {}", path);
        return false;
    }
    return true;
}

bool SeedStoreValue(engine::Engine& engine, const std::string& assignment) {
    const auto [key, text] = SplitAssignment(assignment);
    if (key.empty()) {
        Log::Error("--set {}: expected KEY=VALUE", assignment);
        return false;
    }
    int whole = 0;
    if (ParseWhole(text, whole)) {
        engine.store().SetInt(key, whole);
        return true;
    }
    try {
        std::size_t used = 0;
        const float number = std::stof(text, &used);
        if (used == text.size()) {
            engine.store().SetFloat(key, number);
            return true;
        }
    } catch (const std::exception&) {
    }
    engine.store().SetString(key, text);
    return true;
}

bool SeedRemoteValue(const std::string& assignment) {
    const auto [key, text] = SplitAssignment(assignment);
    if (key.empty()) {
        Log::Error("--remote {}: expected KEY=VALUE", assignment);
        return false;
    }
    game::VexloRemoteConfig::SetFetchedValue(key, text);
    return true;
}

}  // namespace app
