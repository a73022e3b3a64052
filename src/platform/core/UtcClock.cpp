/*
 * Supplies the current UTC moment and converts moments to and from fixed-width text. Now answers
 * the system clock unless a moment is set; a set moment moves only as Advance feeds it frame time.
 * Format writes milliseconds in the longer of the two layouts that Parse reads.
 */
#include "platform/core/UtcClock.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {

namespace {

// The digits of `text` from `at`, `count` of them, as a number; nothing when any is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + count, value);
    // from_chars stops quietly at the first character it can't use: "1x" gives 1 but ends early,
    // so the end is checked as well.
    if (error != std::errc() || end != first + count) return std::nullopt;
    return value;
}

}  // namespace

UtcClock::Moment UtcClock::Now() const {
    if (set_) return *set_;
    return std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now());
}

void UtcClock::Advance(float unscaledSeconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!set_ || !(unscaledSeconds > 0.0f)) return;
    carriedSeconds_ += unscaledSeconds;
    // Only whole milliseconds are added and the rest is carried, so short frames don't lose time.
    // With frames of 0.0078125 s, the first adds 7 ms and carries 0.8125; the second has 8.625,
    // adds 8 and carries 0.625.
    const double whole = std::floor(carriedSeconds_ * 1000.0);
    *set_ += std::chrono::milliseconds(static_cast<long long>(whole));
    carriedSeconds_ -= whole / 1000.0;
}

std::optional<UtcClock::Moment> UtcClock::Parse(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS[.mmm]Z
    const bool shape = text.size() >= 20 && text[4] == '-' && text[7] == '-' && text[10] == 'T' &&
                       text[13] == ':' && text[16] == ':' && text.back() == 'Z';
    if (!shape) return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    const auto second = Digits(text, 17, 2);
    std::optional<int> millis = 0;
    // The length settles the layout: 20 characters without a fraction, 24 with exactly three
    // fraction digits. Other lengths are refused.
    if (text.size() == 24 && text[19] == '.') {
        millis = Digits(text, 20, 3);
    } else if (text.size() != 20) {
        return std::nullopt;
    }
    // Has to come before the values are dereferenced below.
    if (!year || !month || !day || !hour || !minute || !second || !millis) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // ok() knows month lengths and leap years, so 30 February fails. A leap second written as :60
    // is refused too.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(*hour) + std::chrono::minutes(*minute) +
           std::chrono::seconds(*second) + std::chrono::milliseconds(*millis);
}

std::string UtcClock::Format(Moment moment) {
    // Rounding down, not towards zero, keeps the time of day non-negative before 1970: one
    // millisecond before the epoch gives 1969-12-31T23:59:59.999Z.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{moment - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int(date.year()),
                       unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

}  // namespace engine
