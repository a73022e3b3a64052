// Scenario scripts of pointer events, played into an engine for a few frames, and recordings.
#include <sstream>

#include "FuzzSupport.h"
#include "app/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = (fuzz::Folder(), true);
    (void)quiet;
    const std::string text(fuzz::Text(data, size));
    // Read as a recording too: its start lines and clock steps, refused at a damaged line.
    std::istringstream recording{text};
    const app::Scenario recorded = app::Scenario::Parse(recording, "fuzz.txt", true);
    (void)recorded.lastFrame();
    std::istringstream input{text};
    app::Scenario scenario = app::Scenario::Parse(input, "fuzz.txt");
    engine::Engine engine;
    scenario.Attach(engine);
    for (int frame = 0; frame < 3; ++frame) {
        scenario.BeginFrame();
        engine.Step();
    }
    return 0;
}
