// Model files: parsed, then instantiated into a scene.
#include "FuzzSupport.h"
#include "platform/core/Engine.h"
#include "platform/render/Model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // Called for the log switch inside Folder(), once per process.
    static const bool quiet = (fuzz::Folder(), true);
    (void)quiet;
    const std::optional<engine::Model> model = engine::Model::Parse(fuzz::Text(data, size));
    if (!model) return 0;
    // Built anew for each parsed model, so objects from one input never pile up under the next.
    engine::Engine engine;
    model->Instantiate(engine.activeScene(), nullptr);
    return 0;
}
