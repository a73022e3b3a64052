/*
 * Writes the state of a run as JSON and reads the KEY=VALUE texts that seed one. StateDumpText
 * gathers the frame count, the time, the whole store and an entry for each requested name, and
 * WriteStateDump puts that text into a file. On the seeding side, SplitAssignment cuts the text at
 * the equals sign and ParseStoreSeed or ParseRemoteSeed checks it. Only then does SeedStoreValue
 * change the engine's store, or SeedRemoteValue the remote values. An assignment that is refused
 * is logged and changes nothing.
 */
#include "app/StateDump.h"

#include <charconv>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>

#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "hero/PathFollower.h"
#include "hero/Player.h"
#include "meta/BoxPanel.h"
#include "meta/Card.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "remote/ABTestHandler.h"
#include "services/VexloRemoteConfig.h"
#include "ui/RatePopupHandler.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
#include "webs/WebRope.h"

namespace app {

using engine::Log;
using nlohmann::json;

namespace {

// Each inner pair starts with a string, which is what makes nlohmann::json build an object from
// the list instead of an array. The field helpers below rely on the same rule.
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

json SwitchFields(const game::ABTestHandler& switches) {
    return {
        {"isDCVariantEnabled", switches.isDCVariantEnabled},
        {"isFTUEVariantEnabled", switches.isFTUEVariantEnabled},
        {"isBonusLevelsVariantEnabled", switches.isBonusLevelsVariantEnabled},
        {"isBossRedesignVariantEnabled", switches.isBossRedesignVariantEnabled},
        {"isRateAppVariantEnabled", switches.isRateAppVariantEnabled},
        {"isRandomSkinUnlockVariantEnabled", switches.isRandomSkinUnlockVariantEnabled},
        {"isDailyConnectionRewardsVariantEnabled", switches.isDailyConnectionRewardsVariantEnabled},
        {"isImprovedHapticsVariantEnabled", switches.isImprovedHapticsVariantEnabled},
        {"isOutlineVariantEnabled", switches.isOutlineVariantEnabled},
        {"isKeyVisualFeedbackVariantEnabled", switches.isKeyVisualFeedbackVariantEnabled},
        {"isNewObjectInteractionVariantEnabled", switches.isNewObjectInteractionVariantEnabled}};
}

json ChestFields(const game::BoxPanel& chest) {
    return {{"shown", chest.gameObject().activeInHierarchy()},
            {"_keyWeHave", chest._keyWeHave},
            {"_boxsCollected", chest._boxsCollected},
            {"_prizeBox", chest._prizeBox}};
}

json CardFields(const game::Card& cards) {
    return {{"shown", cards.gameObject().activeInHierarchy()},
            {"_oneCard", cards._oneCard},
            {"coinToAdd", cards.coinToAdd},
            {"_skinNum", cards._skinNum},
            {"skinShowed", cards.skinShowed}};
}

// popupShown is false when there is no popup, because the popup is tested before the call on it.
// scenesLoadedCount is read from the class, not from this prompt.
json RatePromptFields(const game::RatePopupHandler& prompt) {
    return {{"sessionNumber", prompt.sessionNumber},
            {"popupDisplayCount", prompt.popupDisplayCount},
            {"hasRated", prompt.hasRated},
            {"currentRating", prompt.currentRating},
            {"scenesLoadedCount", game::RatePopupHandler::scenesLoadedCount()},
            {"popupShown", prompt.popup && prompt.popup->activeSelf()}};
}

// The rope's object name, or null when there is none.
template <class Rope>
json RopeName(const engine::Handle<Rope>& rope) {
    return rope ? json(rope->gameObject().name()) : json(nullptr);
}

// An absent rope and an absent path are both written as null, so a distance of 0 can be told from
// having no path.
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
    // The first equals sign splits, so the value may hold more of them: Name=a=b gives Name and
    // a=b. Without a sign, or with nothing before it, both parts are empty, and the callers take
    // the empty key as the failure. Name= is accepted and gives an empty text.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) return {};
    return {assignment.substr(0, equals), assignment.substr(equals + 1)};
}

// Succeeds only when the number uses up the whole text: 12 passes, 12a stops early, and
// 99999999999 gives a range error for an int. from_chars skips no spaces and takes no plus sign,
// so +5 fails too.
template <class Number>
bool ParseWhole(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && !text.empty();
}

// The enemies' tally: how many are dead, and of the decoy copies made, how many there are and
// how many are dead.
json EnemyKills(const engine::Engine& engine) {
    // A dead decoy counts in killed as well as in decoysKilled: one dead enemy, one dead decoy and
    // one live decoy give killed 2, decoys 2 and decoysKilled 1.
    int killed = 0, decoys = 0, decoysKilled = 0;
    for (const game::Enemy* enemy : engine.FindObjectsOfType<game::Enemy>(true)) {
        killed += enemy->killed;
        decoys += enemy->clone;
        decoysKilled += enemy->clone && enemy->killed;
    }
    return {{"killed", killed}, {"decoys", decoys}, {"decoysKilled", decoysKilled}};
}

// The enemy group on the object named `name`, if there is one.
const game::EnemiesParent* FindGroup(const engine::Engine& engine, const std::string& name) {
    // The first match is taken where several groups share a name.
    for (const game::EnemiesParent* group : engine.FindObjectsOfType<game::EnemiesParent>(true)) {
        if (group->gameObject().name() == name) return group;
    }
    return nullptr;
}

// size is counted from the children of the group's object at the time of the dump, apart from the
// num that the group itself keeps.
json GroupFields(const game::EnemiesParent& group) {
    return {{"num", group.num},
            {"active", group.active},
            {"_oneTime", group._oneTime},
            {"size", group.gameObject().childCount()}};
}

// The whole text is a number as a person writes one, NaN and infinity among them, whether or not
// a type can hold it.
bool ReadsAsANumber(const std::string& text) {
    double number = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // A range error still counts as a number, so 1e999 gives true. Only an invalid_argument error,
    // an empty text or characters left over, as in 12a, give false. The seed parsers use this to
    // report a number they cannot hold instead of keeping it as text.
    return !text.empty() && stop == end && error != std::errc::invalid_argument;
}

}  // namespace

// nlohmann::json keeps the keys of an object sorted, so the order of `objects` does not show in
// the text, and a name asked for twice is written once.
std::string StateDumpText(engine::Engine& engine, const std::vector<std::string>& objects) {
    // Begun as an object, so that an empty store is written as {} and not as null.
    json store = json::object();
    // The visit stores the held type itself, so numbers stay numbers and texts stay strings in the
    // JSON. The lambda names the key in its capture because a structured binding could not be
    // captured plainly before C++20.
    for (const auto& [key, value] : engine.store().values())
        std::visit([&, &key = key](const auto& held) { store[key] = held; }, value);

    json named = json::object();
    for (const std::string& name : objects) {
        // The fixed names are tried first, so a group whose object bears one of them is not
        // reached. Any other name is looked up as an enemy group.
        if (name == "GameManager") {
            if (const auto* manager = engine.FindObjectOfType<game::GameManager>(true))
                named[name] = GameManagerFields(*manager);
        } else if (name == "Player") {
            if (const auto* player = engine.FindObjectOfType<game::Player>(true))
                named[name] = PlayerFields(*player);
        } else if (name == "ABTestHandler") {
            if (const auto* switches = engine.FindObjectOfType<game::ABTestHandler>(true))
                named[name] = SwitchFields(*switches);
        } else if (name == "BoxPanel") {
            if (const auto* chest = engine.FindObjectOfType<game::BoxPanel>(true))
                named[name] = ChestFields(*chest);
        } else if (name == "Card") {
            if (const auto* cards = engine.FindObjectOfType<game::Card>(true))
                named[name] = CardFields(*cards);
        } else if (name == "RatePopupHandler") {
            if (const auto* prompt = engine.FindObjectOfType<game::RatePopupHandler>(true))
                named[name] = RatePromptFields(*prompt);
        } else if (name == "Enemy Kills") {
            // This is a tally and not a single object, so it is written even when no enemy is
            // found, with zeros.
            named[name] = EnemyKills(engine);
        } else if (const game::EnemiesParent* group = FindGroup(engine, name)) {
            named[name] = GroupFields(*group);
        } else {
            Log::Error("State dump: no fields are known for {}", name);
        }
        // Gives every requested name an entry. A known name whose object is not found ends as null
        // without a log line; an unknown one has been logged above and is null as well.
        if (!named.contains(name)) named[name] = nullptr;
    }

    // Store texts may hold any bytes: those that are not UTF-8 are written replaced.
    const json dump{{"frames", engine.time().frameCount()},
                    {"utc", engine::UtcClock::Format(engine.utc().Now())},
                    {"store", store},
                    {"objects", named}};
    // The default handler throws on text that is not UTF-8, so without the replacing one a single
    // such store value would prevent the dump.
    return dump.dump(2, ' ', false, json::error_handler_t::replace);
}

bool WriteStateDump(engine::Engine& engine, const std::vector<std::string>& objects,
                    const std::string& path) {
    // An open that fails leaves the stream failed through the write and the close, so the one
    // check after the close covers it too. A file already at `path` is replaced.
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

std::optional<StoreSeed> ParseStoreSeed(const std::string& assignment) {
    auto [key, text] = SplitAssignment(assignment);
    if (key.empty()) {
        Log::Error("--set {}: expected KEY=VALUE", assignment);
        return std::nullopt;
    }
    int whole = 0;
    const char* end = text.data() + text.size();
    const auto [afterWhole, wholeError] = std::from_chars(text.data(), end, whole);
    // from_chars moves past all the digits even when the value is out of range, so 99999999999
    // comes in here and is reported instead of going on to become a float. 2.5 stops at the point
    // and is tried as a float below.
    if (!text.empty() && afterWhole == end) {
        if (wholeError == std::errc()) return StoreSeed{std::move(key), whole};
        Log::Error("--set {}: a whole number from {} to {}", assignment, INT_MIN, INT_MAX);
        return std::nullopt;
    }
    if (!ReadsAsANumber(text)) return StoreSeed{std::move(key), std::move(text)};
    double number = 0.0;
    const std::errc error = std::from_chars(text.data(), end, number).ec;
    // 1e999 already fails in from_chars. 1e300 fits a double but not a float, so the range is
    // checked before the cast below.
    if (error != std::errc() || !engine::FitsFloat(number)) {
        Log::Error("--set {}: a number must be finite and within a float's range", assignment);
        return std::nullopt;
    }
    return StoreSeed{std::move(key), static_cast<float>(number)};
}

// Parsing is finished before the store is touched, so a refused assignment leaves it as it was.
bool SeedStoreValue(engine::Engine& engine, const std::string& assignment) {
    std::optional<StoreSeed> seed = ParseStoreSeed(assignment);
    if (!seed) return false;
    std::visit(
        [&](auto& value) {
            using T = std::decay_t<decltype(value)>;
            // The branch is picked at compile time from the held type, so each value goes to its
            // own setter: 2 to SetInt, 2.0 to SetFloat and abc to SetString.
            if constexpr (std::is_same_v<T, int>) {
                engine.store().SetInt(seed->key, value);
            } else if constexpr (std::is_same_v<T, float>) {
                engine.store().SetFloat(seed->key, value);
            } else {
                engine.store().SetString(seed->key, std::move(value));
            }
        },
        seed->value);
    return true;
}

// Unlike a store seed, the value stays text: the number read from it serves only as a check and is
// then dropped.
std::optional<std::pair<std::string, std::string>> ParseRemoteSeed(const std::string& assignment) {
    auto [key, text] = SplitAssignment(assignment);
    if (key.empty()) {
        Log::Error("--remote {}: expected KEY=VALUE", assignment);
        return std::nullopt;
    }
    int whole = 0;
    // Size=12 and Color=blue pass. Size=1.5 and Size=99999999999 read as numbers but do not fit an
    // int, so they are refused instead of being passed on as text.
    if (ReadsAsANumber(text) && !ParseWhole(text, whole)) {
        Log::Error("--remote {}: a remote number is a whole number from {} to {}", assignment,
                   INT_MIN, INT_MAX);
        return std::nullopt;
    }
    return std::pair{std::move(key), std::move(text)};
}

// Needs no engine, because the fetched value is set through a static call. The key and the text
// are moved out, as the seed is not used again.
bool SeedRemoteValue(const std::string& assignment) {
    auto seed = ParseRemoteSeed(assignment);
    if (!seed) return false;
    game::VexloRemoteConfig::SetFetchedValue(std::move(seed->first), std::move(seed->second));
    return true;
}

}  // namespace app
