#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// "Now" as a UTC moment, for everything that counts days. It follows the system clock until it is
// set (tests, `--utc`); once set it starts at that moment and runs on with the frames' unscaled
// time, so a run on a fixed clock sees the same moments every time.
class UtcClock {
  public:
    using Moment = std::chrono::sys_time<std::chrono::milliseconds>;

    Moment Now() const;
    void Set(Moment moment) { set_ = moment; }
    bool isSet() const { return set_.has_value(); }
    // Engine side: a frame of `unscaledSeconds` has passed.
    void Advance(float unscaledSeconds);

    // "2027-01-03T12:00:00Z", optionally with milliseconds ("…:00.250Z"); nothing for any other
    // text, an impossible date or time included.
    static std::optional<Moment> Parse(std::string_view text);
    // The same form, always with milliseconds: "2027-01-03T12:00:00.000Z".
    static std::string Format(Moment moment);

  private:
    std::optional<Moment> set_;
    double carriedSeconds_ = 0.0;  // below a millisecond, kept for the next frame
};

}  // namespace engine
