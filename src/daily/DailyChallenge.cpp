/*
 * Makes daily challenges from authored definitions, and turns challenges, draw counts and
 * definitions into JSON and back. Saved text may be damaged, so both readers of it go through
 * ParseBounded and then check each value before using it. They differ in how they fail: one bad
 * challenge rejects the whole list, while a bad draw count loses only its own entry. The
 * definition codec instead reports through its context and leaves the caller's definition
 * untouched on failure.
 */
#include "daily/DailyChallenge.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

namespace {

// Far above what three challenges take; a longer text is damaged.
constexpr std::size_t kMaxSavedLength = 16 * 1024;

// Base plus step times the count, held to the int range instead of overflowing: the sum is made in
// long long, where the product of two ints fits. Base 100 with step 50 and 3 times gives 250.
int GrownBy(int base, int step, int times) {
    const long long grown = static_cast<long long>(base) + static_cast<long long>(step) * times;
    if (grown > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (grown < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(grown);
}

// The length is checked before any parsing work. With exceptions turned off, the parser hands back
// a discarded value for malformed text, which becomes nullopt here.
std::optional<nlohmann::json> ParseBounded(std::string_view text) {
    if (text.size() > kMaxSavedLength) return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// Leaves out unchanged unless it returns true. A float such as 3.0 is no integer to the JSON
// library and is refused; the range is tested before narrowing, so 3000000000 is refused too, not
// wrapped.
bool ReadInt(const nlohmann::json& object, const char* name, int& out) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number_integer()) return false;
    const auto value = found->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadBool(const nlohmann::json& object, const char* name, bool& out) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_boolean()) return false;
    out = found->get<bool>();
    return true;
}

// Every member must be present with the right type; unknown extra members are ignored.
std::optional<DailyChallenge> ChallengeFrom(const nlohmann::json& item) {
    if (!item.is_object()) return std::nullopt;
    DailyChallenge challenge;
    const auto name = item.find("challengeName");
    if (name == item.end() || !name->is_string()) return std::nullopt;
    challenge.challengeName = name->get<std::string>();
    int type = 0;
    // The type's range is checked here so that the cast to the enum below only meets known values.
    if (!ReadInt(item, "type", type) || type < 0 || type >= kDailyChallengeTypeCount ||
        !ReadInt(item, "scoreToComplete", challenge.scoreToComplete) ||
        !ReadInt(item, "reward", challenge.reward) || !ReadInt(item, "score", challenge.score) ||
        !ReadBool(item, "isClaimed", challenge.isClaimed) ||
        !ReadBool(item, "isCompleted", challenge.isCompleted))
        return std::nullopt;
    // The same lower limits that From keeps, so a challenge made there passes when it is read
    // back.
    if (challenge.scoreToComplete < 1 || challenge.reward < 0 || challenge.score < 0)
        return std::nullopt;
    challenge.type = static_cast<DailyChallengeType>(type);
    return challenge;
}

}  // namespace

// With a base target of 100 growing by 50 and a reward of 50 growing by 25, timesDrawn 2 gives
// target 200 and reward 100. Negative growth is allowed, so the target is held at 1 or more and
// the reward at 0 or more. The name comes last because its text is made from the final target.
DailyChallenge DailyChallenge::From(const DailyChallengeDefinition& definition, int timesDrawn) {
    DailyChallenge challenge;
    challenge.type = definition.type;
    challenge.scoreToComplete = std::max(
        1,
        GrownBy(definition.baseScoreToComplete, definition.additionalScoreToComplete, timesDrawn));
    challenge.reward =
        std::max(0, GrownBy(definition.baseReward, definition.additionalReward, timesDrawn));
    challenge.challengeName = DailyChallengeText(challenge.type, challenge.scoreToComplete);
    return challenge;
}

std::string DailyChallengesToJson(const std::vector<DailyChallenge>& challenges) {
    // ordered_json keeps the order of insertion, where the plain json type would sort the members
    // by name.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const DailyChallenge& challenge : challenges) {
        nlohmann::ordered_json item;
        item["challengeName"] = challenge.challengeName;
        item["type"] = static_cast<int>(challenge.type);
        item["scoreToComplete"] = challenge.scoreToComplete;
        item["reward"] = challenge.reward;
        item["score"] = challenge.score;
        item["isClaimed"] = challenge.isClaimed;
        item["isCompleted"] = challenge.isCompleted;
        list.push_back(std::move(item));
    }
    return list.dump();
}

std::optional<std::vector<DailyChallenge>> DailyChallengesFromJson(std::string_view text,
                                                                   std::size_t count) {
    const auto parsed = ParseBounded(text);
    // A list of the wrong length is refused whole, so a caller never gets fewer or more challenges
    // than it asked for.
    if (!parsed || !parsed->is_array() || parsed->size() != count) return std::nullopt;
    std::vector<DailyChallenge> challenges;
    for (const auto& item : *parsed) {
        auto challenge = ChallengeFrom(item);
        if (!challenge) return std::nullopt;
        challenges.push_back(std::move(*challenge));
    }
    return challenges;
}

std::string UseCountsToJson(const std::map<int, int>& counts) {
    // Starting from an object makes an empty map "{}", which UseCountsFromJson accepts; a default
    // JSON value would be written as null and refused.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [position, count] : counts)
        object[std::to_string(position)] = count;
    return object.dump();
}

std::optional<std::map<int, int>> UseCountsFromJson(std::string_view text) {
    const auto parsed = ParseBounded(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    std::map<int, int> counts;
    for (const auto& [key, value] : parsed->items()) {
        int position = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), position);
        // The whole key must be a number: "", "2x" and "-1" are skipped. "02" and "2" both mean
        // position 2, and the one read later wins.
        if (error != std::errc() || end != key.data() + key.size() || position < 0) continue;
        if (!value.is_number_integer()) continue;
        const auto count = value.get<long long>();
        if (count < 0 || count > std::numeric_limits<int>::max()) continue;
        counts[position] = static_cast<int>(count);
    }
    return counts;
}

}  // namespace game

namespace engine {

bool FieldCodec<game::DailyChallengeDefinition>::Read(const Json& in,
                                                      game::DailyChallengeDefinition& out,
                                                      FieldContext& context) {
    if (!in.is_object()) {
        context.Error(
            "a challenge definition is an object with type, baseScoreToComplete, baseReward, "
            "additionalScoreToComplete and additionalReward");
        return false;
    }
    // Filled apart from out, so that a failure halfway leaves the caller's value as it was.
    game::DailyChallengeDefinition definition;
    bool ok = true;
    // An absent member keeps its default, so {"type": "Money"} alone means target 1, reward 0 and
    // no growth. A failed member clears ok but does not stop the reading, so the members after it
    // are still checked.
    auto read = [&](const char* name, auto& member) {
        if (const auto found = in.find(name); found != in.end())
            ok &= FieldCodec<std::remove_reference_t<decltype(member)>>::Read(*found, member,
                                                                              context);
    };
    read("type", definition.type);
    read("baseScoreToComplete", definition.baseScoreToComplete);
    read("baseReward", definition.baseReward);
    read("additionalScoreToComplete", definition.additionalScoreToComplete);
    read("additionalReward", definition.additionalReward);
    // Skipped after a failed read, when the target may not be what was authored.
    if (ok && definition.baseScoreToComplete < 1) {
        context.Error("a challenge's baseScoreToComplete is 1 or more");
        ok = false;
    }
    if (!ok) return false;
    out = definition;
    return true;
}

void FieldCodec<game::DailyChallengeDefinition>::Write(Json& out,
                                                       const game::DailyChallengeDefinition& value,
                                                       FieldContext& context) {
    // All five members are written, even those equal to their defaults.
    out = Json::object();
    FieldCodec<game::DailyChallengeType>::Write(out["type"], value.type, context);
    FieldCodec<int>::Write(out["baseScoreToComplete"], value.baseScoreToComplete, context);
    FieldCodec<int>::Write(out["baseReward"], value.baseReward, context);
    FieldCodec<int>::Write(out["additionalScoreToComplete"], value.additionalScoreToComplete,
                           context);
    FieldCodec<int>::Write(out["additionalReward"], value.additionalReward, context);
}

}  // namespace engine
