#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Moments stored as text: UTC, "2027-01-03 11:35:37".
std::string DateText(std::chrono::system_clock::time_point moment);
// Nothing for a text that is not such a moment.
std::optional<std::chrono::system_clock::time_point> ParseDateText(std::string_view text);
// Whole days from `since` to `now`, truncated; negative when `since` lies ahead.
int WholeDaysBetween(std::chrono::system_clock::time_point since,
                     std::chrono::system_clock::time_point now);

}  // namespace game
