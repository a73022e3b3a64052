/*
 * Turns moments into fixed-width UTC text and back, and counts the days between two moments. Text
 * holds whole seconds, so a round trip loses any fraction.
 */
#include "services/DateText.h"

#include <cstdio>

namespace game {

using std::chrono::system_clock;

std::string DateText(system_clock::time_point moment) {
    // Rounding down rather than towards zero keeps the time of day non-negative for moments before
    // 1970 too.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(moment);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(seconds - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()),
                  int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

std::optional<system_clock::time_point> ParseDateText(std::string_view text) {
    int year = 0, hour = 0, minute = 0, second = 0;
    unsigned month = 0, day = 0;
    char rest = 0;
    const std::string copy(text);
    // The trailing %c catches leftovers: "2027-01-03 11:35:37x" converts seven items instead of
    // six and is refused.
    if (std::sscanf(copy.c_str(), "%4d-%2u-%2u %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute,
                    &second, &rest) != 6)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month),
                                           std::chrono::day(day)};
    // The field widths alone would let through 2027-02-30 or an hour of 24.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}

int WholeDaysBetween(system_clock::time_point since, system_clock::time_point now) {
    // The cast truncates towards zero: 47 hours give 1, and 23 hours in either direction give 0.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(now - since).count());
}

}  // namespace game
