#pragma once

namespace engine {

// Registers the physics component types by name (bodies, colliders, joints) with their
// operations. Safe to call more than once.
void RegisterPhysicsComponents();

}  // namespace engine
