#pragma once

namespace game {

enum class HapticType { LightImpact, MediumImpact, HeavyImpact };

// The three impact presets, felt through the engine's haptics. The vibration setting is checked
// here as well as by the callers, so a switched-off setting silences every preset whoever asks.
// Played presets are counted (while the engine runs) for tests and headless runs.
class HapticFeedback {
  public:
    static void Play(HapticType type);
    // Feedback that only the improved-haptics variant gives (hits, webs arriving, charging).
    static void PlayImproved(HapticType type);
    // Something breaks or dies: heavy under the improved-haptics variant, medium otherwise.
    static void PlayBreak();
    static int played(HapticType type);

    // Reads the player's vibration setting. The level controller hands it over as it is created:
    // the feedback sits below the game's flow and never sees it. Until then nothing is felt.
    using VibrationQuery = bool (*)();
    static void SetVibrationQuery(VibrationQuery query);
};

}  // namespace game
