/*
 * Converts the reward calendar to JSON text and back. Writing trusts its input, while reading
 * checks the length, the day count and each record, and gives either the complete calendar or
 * nothing.
 */
#include "daily/DailyConnectionReward.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace game {

namespace {

// Twelve short records take a few hundred bytes; a longer text is damaged.
constexpr std::size_t kMaxSavedLength = 4 * 1024;

// Checks presence and kind before any get, which would throw on a mismatched kind. Extra members
// are ignored.
std::optional<DailyConnectionReward> DayFrom(const nlohmann::json& item) {
    if (!item.is_object()) return std::nullopt;
    const auto claimed = item.find("isClaimed");
    const auto type = item.find("type");
    const auto reward = item.find("reward");
    if (claimed == item.end() || !claimed->is_boolean() || type == item.end() ||
        !type->is_number_integer() || reward == item.end() || !reward->is_number_integer())
        return std::nullopt;
    const auto typeNumber = type->get<long long>();
    const auto amount = reward->get<long long>();
    // Ranges are checked on the wide values, before the casts could narrow them.
    if (typeNumber < 0 || typeNumber > 1 || amount < 0 || amount > std::numeric_limits<int>::max())
        return std::nullopt;
    DailyConnectionReward day;
    day.isClaimed = claimed->get<bool>();
    day.type = static_cast<DailyConnectionRewardType>(typeNumber);
    day.reward = static_cast<int>(amount);
    // For a skin day `reward` has a tighter upper limit than a coin amount.
    if (day.type == DailyConnectionRewardType::Skin && day.reward > kCalendarSkinLimit)
        return std::nullopt;
    return day;
}

}  // namespace

std::string_view DailyConnectionRewardTypeName(DailyConnectionRewardType type) {
    return type == DailyConnectionRewardType::Skin ? "Skin" : "Coins";
}

std::string DailyConnectionRewardsToJson(const std::vector<DailyConnectionReward>& days) {
    // ordered_json keeps the members in the order they are added.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const DailyConnectionReward& day : days) {
        nlohmann::ordered_json item;
        item["isClaimed"] = day.isClaimed;
        item["type"] = static_cast<int>(day.type);
        item["reward"] = day.reward;
        list.push_back(std::move(item));
    }
    return list.dump();
}

std::optional<std::vector<DailyConnectionReward>> DailyConnectionRewardsFromJson(
    std::string_view text) {
    if (text.size() > kMaxSavedLength) return std::nullopt;
    // With exceptions switched off, malformed text yields a discarded value, which is tested next.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array() || parsed.size() != kCalendarDays)
        return std::nullopt;
    std::vector<DailyConnectionReward> days;
    for (const auto& item : parsed) {
        auto day = DayFrom(item);
        // One bad day rejects the whole list.
        if (!day) return std::nullopt;
        days.push_back(*day);
    }
    return days;
}

}  // namespace game
