#include "platform/store/DataFolderSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void SyncDataFolder() {
#ifdef __EMSCRIPTEN__
    // The page's shell queues the copy behind one already under way.
    EM_ASM({
        if (Module.webheroSyncDataFolder) Module.webheroSyncDataFolder();
    });
#endif
}

}  // namespace engine
