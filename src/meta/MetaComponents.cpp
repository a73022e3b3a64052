#include "meta/MetaComponents.h"

#include "meta/Skin.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

void RegisterMetaComponents() {
    engine::ComponentRegistry::Global()
        .Register<Skin>("Skin")
        .Field("key", &Skin::key)
        .Field("chest", &Skin::chest)
        .Operation("Getit", &Skin::Getit);
}

}  // namespace game
