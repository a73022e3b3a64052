// Scenario scripts of pointer events, played into an engine for a few frames.
#include <sstream>

#include "FuzzSupport.h"
#include "app/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::Folder(), true);
    (void)quiet;
    std::istringstream input{std::string(fuzz::Text(data, size))};
    app::Scenario scenario = app::Scenario::Parse(input, "fuzz.txt");
    engine::Engine engine;
    scenario.Attach(engine);
    for (int frame = 0; frame < 3; ++frame) {
        scenario.BeginFrame();
        engine.Step();
    }
    return 0;
}
