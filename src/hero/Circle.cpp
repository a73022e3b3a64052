/*
 * Copies the tagged camera's facing in late update, looking the camera up whenever the handle is
 * empty.
 */
#include "hero/Circle.h"

#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"

namespace game {

void Circle::OnLateUpdate() {
    if (!_cam) _cam = engine().FindWithTag("MainCamera");
    if (_cam) transform().SetRotation(engine::LookRotation(_cam->transform().forward()));
}

}  // namespace game
