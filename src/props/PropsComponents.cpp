#include "props/PropsComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "props/MyObject.h"

namespace game {

void RegisterPropsComponents() {
    engine::ComponentRegistry::Global().Register<MyObject>("MyObject");
}

}  // namespace game
