// The user's settings file over the shipped one.
#include "FuzzSupport.h"
#include "services/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string path = fuzz::WriteInput("settings.json", data, size);
    game::Settings::Clear();
    game::Settings::Load(WEBHERO_CONTENT_DIR "/settings.json", path);
    game::Settings::Get("geolocationUrl");
    return 0;
}
