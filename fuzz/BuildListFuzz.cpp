// The build's scene list, scenes.json, as the scene manager reads it from the content folder.
#include "FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::WriteInput("scenes.json", data, size);
    engine::Engine engine;
    engine::SceneManager scenes(engine, fuzz::Folder().string());
    return 0;
}
