// Store files as the game finds them at start: any bytes as store.db, opened, every value read
// back, a value written and committed.
#include <filesystem>

#include "FuzzSupport.h"
#include "platform/store/KeyValueStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path folder = fuzz::Folder() / "store";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fuzz::WriteInput("store/store.db", data, size);
    {
        engine::KeyValueStore store((folder / "store.db").string(), std::chrono::milliseconds(0));
        for (const auto& [key, value] : store.values()) {
            store.GetInt(key);
            store.GetFloat(key);
            store.GetString(key);
        }
        store.SetInt("Level", store.GetInt("Level", 1));
        store.Commit();
    }
    return 0;
}
