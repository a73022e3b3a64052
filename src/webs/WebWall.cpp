/*
 * Sets a local scale of 1.2 once, then copies the anchor's position each update.
 */
#include "webs/WebWall.h"

namespace game {

void WebWall::OnStart() {
    transform().SetLocalScale(glm::vec3(1.2f));
}

void WebWall::OnUpdate() {
    if (const engine::GameObject* anchor = parent.Get())
        transform().SetPosition(anchor->transform().position());
}

}  // namespace game
