// Material files, as the material asset kind reads them.
#include "FuzzSupport.h"
#include "platform/render/Material.h"
#include "platform/scene/AssetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::optional<engine::Json> json = fuzz::ContentJson(data, size);
    if (!json) return 0;
    engine::AssetFileContext context("fuzz.json");
    engine::Material::FromJson(*json, "Fuzz", context);
    return 0;
}
