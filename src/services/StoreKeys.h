#pragma once

#include <string_view>

namespace game {

// Keys of the persistent store that more than one subsystem reads or writes.
namespace storeKeys {
constexpr std::string_view kFX = "FX";          // sound-effect volume, 0..1
constexpr std::string_view kMusic = "Music";    // music volume, 0..1
constexpr std::string_view kToggle = "Toggle";  // 1 while vibration is on
// 1 while every window run is recorded into the data folder's recordings/
constexpr std::string_view kRecordRuns = "RecordRuns";
constexpr std::string_view kEnglishTexts = "EnglishTexts";  // 1 shows the UI's texts in English
constexpr std::string_view kLargeText = "LargeText";        // 1 draws the UI's texts larger
constexpr std::string_view kLeftHanded = "LeftHanded";      // 1 mirrors the HUD's corners
constexpr std::string_view kColourSafe = "ColourSafe";      // 1 tells things apart without hue
}  // namespace storeKeys

}  // namespace game
