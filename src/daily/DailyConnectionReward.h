#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What a day of the login calendar pays. Stored as numbers: the order never changes.
enum class DailyConnectionRewardType { Coins, Skin };

// "Coins" or "Skin", as the log writes it.
std::string_view DailyConnectionRewardTypeName(DailyConnectionRewardType type);

// One day of the login calendar: coins, or the index of a skin.
struct DailyConnectionReward {
    bool isClaimed = false;
    DailyConnectionRewardType type = DailyConnectionRewardType::Coins;
    int reward = 0;

    bool operator==(const DailyConnectionReward&) const = default;
};

inline constexpr int kCalendarDays = 12;
// Skins a calendar day may hold: every skin but the last, which is never dealt.
inline constexpr int kCalendarSkinLimit = 20;

// The saved calendar: a JSON array of {"isClaimed", "type", "reward"} in that order.
std::string DailyConnectionRewardsToJson(const std::vector<DailyConnectionReward>& days);
// Nothing unless the text holds exactly twelve days, each of a known type, coins from 0 and a
// skin from 0 to 20.
std::optional<std::vector<DailyConnectionReward>> DailyConnectionRewardsFromJson(
    std::string_view text);

}  // namespace game
