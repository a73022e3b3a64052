/*
 * Plays short rumbles through SDL, or vibrations through the browser page, and counts the requests
 * that could not be played. The constructor settles which output exists; Play then tries it and
 * falls through to the counter when it is absent or refuses.
 */
#include "platform/haptics/Haptics.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/log/Log.h"

namespace engine {
namespace {

struct Preset {
    float strength;
    Uint32 milliseconds;
};
constexpr Preset kPresets[] = {{0.3f, 20}, {0.6f, 35}, {1.0f, 55}};

}  // namespace

Haptics::Haptics(bool openDevice) {
#ifdef __EMSCRIPTEN__
    // Browsers have no rumble devices for SDL; phones vibrate through the page.
    vibrates_ = openDevice && EM_ASM_INT({ return typeof navigator.vibrate == "function"; }) != 0;
    return;
#endif
    if (!openDevice || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    started_ = true;
    for (int i = 0; i < SDL_NumHaptics() && !device_; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE &&
            SDL_HapticRumbleInit(haptic) == 0) {
            device_ = haptic;
            Log::Info("Haptics: rumble on \"{}\"", SDL_HapticName(i));
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
}

Haptics::~Haptics() {
    // The device is closed while its subsystem still runs; started_ pairs the quit with a
    // successful init.
    if (device_) SDL_HapticClose(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::Play(HapticImpact impact) {
    const Preset& preset = kPresets[static_cast<int>(impact)];
#ifdef __EMSCRIPTEN__
    if (vibrates_ && EM_ASM_INT({ return navigator.vibrate($0) ? 1 : 0; }, preset.milliseconds))
        return;
#endif
    if (!device_ || SDL_HapticRumblePlay(device_, preset.strength, preset.milliseconds) != 0)
        ++unplayed_[static_cast<int>(impact)];
}

}  // namespace engine
