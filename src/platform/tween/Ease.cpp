/*
 * Maps each easing to a name and a curve through one constant table of tweeny equations. The
 * enumeration value is the index into that table, so evaluating is a direct lookup, while finding
 * by name walks the table and turns the matching index back into the enumeration.
 */
#include "platform/tween/Ease.h"

#include <tweeny/tweeny.h>
#include <array>
#include <cstdint>

namespace engine {

namespace {

using tweeny::easing;

struct EaseEntry {
    std::string_view name;
    float (*evaluate)(float);
};

// Only the type of the second argument matters: its static run is called from a lambda without
// captures, which therefore converts to the plain function pointer held in the entry.
template <class Equation>
constexpr EaseEntry Entry(std::string_view name, Equation) {
    return {name, [](float t) { return Equation::run(t, 0.0f, 1.0f); }};
}

// In the order of the Ease enumeration.
constexpr std::array kEases = {
    Entry("Linear", easing::linear),
    Entry("InSine", easing::sinusoidalIn),
    Entry("OutSine", easing::sinusoidalOut),
    Entry("InOutSine", easing::sinusoidalInOut),
    Entry("InQuad", easing::quadraticIn),
    Entry("OutQuad", easing::quadraticOut),
    Entry("InOutQuad", easing::quadraticInOut),
    Entry("InCubic", easing::cubicIn),
    Entry("OutCubic", easing::cubicOut),
    Entry("InOutCubic", easing::cubicInOut),
    Entry("InQuart", easing::quarticIn),
    Entry("OutQuart", easing::quarticOut),
    Entry("InOutQuart", easing::quarticInOut),
    Entry("InQuint", easing::quinticIn),
    Entry("OutQuint", easing::quinticOut),
    Entry("InOutQuint", easing::quinticInOut),
    Entry("InExpo", easing::exponentialIn),
    Entry("OutExpo", easing::exponentialOut),
    Entry("InOutExpo", easing::exponentialInOut),
    Entry("InCirc", easing::circularIn),
    Entry("OutCirc", easing::circularOut),
    Entry("InOutCirc", easing::circularInOut),
    Entry("InBack", easing::backIn),
    Entry("OutBack", easing::backOut),
    Entry("InOutBack", easing::backInOut),
    Entry("InElastic", easing::elasticIn),
    Entry("OutElastic", easing::elasticOut),
    Entry("InOutElastic", easing::elasticInOut),
    Entry("InBounce", easing::bounceIn),
    Entry("OutBounce", easing::bounceOut),
    Entry("InOutBounce", easing::bounceInOut),
};
// Compares counts only: swapped entries still compile and would give an easing another's curve. A
// new last easing must also replace InOutBounce here.
static_assert(kEases.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are exact whatever the equation's rounding, so a finished tween sits on its target.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return kEases[static_cast<std::size_t>(ease)].evaluate(t);
}

// The match is exact, including case: "OutBack" is found, "outback" is not.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (std::size_t i = 0; i < kEases.size(); ++i) {
        if (kEases[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

}  // namespace engine
