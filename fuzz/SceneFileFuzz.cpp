// Scene files: parsed, then built into a scene with every engine component type registered and
// templates resolved from the shipped content.
#include "FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneDocument.h"
#include "platform/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::RegisterContent();
    std::string error;
    const auto document = engine::SceneDocument::Parse("fuzz.json", fuzz::Text(data, size), error);
    if (!document) return 0;
    engine::Engine engine;
    engine::ContentLibrary content(WEBHERO_CONTENT_DIR);
    engine::SceneLoader loader(content);
#ifdef WEBHERO_FUZZ_TEMPLATE
    loader.LoadTemplate(*document, engine.activeScene(), nullptr);
#else
    loader.LoadScene(*document, engine.activeScene());
#endif
    return 0;
}
