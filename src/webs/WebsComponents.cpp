#include "webs/WebsComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "webs/HookRope.h"
#include "webs/NullRope.h"
#include "webs/WebBall.h"
#include "webs/WebRope.h"

namespace game {

void RegisterWebsComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<WebBall>("WebBall");
    registry.Register<WebRope>("WebRope");
    registry.Register<HookRope>("HookRope");
    registry.Register<NullRope>("NullRope");
}

}  // namespace game
