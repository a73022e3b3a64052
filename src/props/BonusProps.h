#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// What the props of the bonus levels share. A bonus level is framed by one of its props, which
// sets the main camera's field of view for its world; buttons and levers act by the world.

// A world-5 door slides this far aside when its button or lever opens it.
inline constexpr glm::vec3 kDoorSlide{2.2f, 0.0f, 0.0f};

// The world of the running level, or 0 without a level controller.
int CurrentWorld();
// The world whose bonus level is running, or 0 outside one.
int BonusWorld();
// Sets the main camera's field of view, only in a bonus level.
void SetBonusFieldOfView(engine::Engine& engine, float degrees);
// A pressed button or lever sinks its base a little.
void SinkBase(engine::GameObject& pressed);
// What a button or lever sets up in the bonus levels of worlds 5 and 8: world 8's view, world
// 5's view and where its `door` slides to (`targetPos`). Answers the bonus level's world.
int FrameSwitch(engine::Engine& engine, const engine::GameObject* door, glm::vec3& targetPos);
// One frame of a door's slide towards `target`, smoothed over `smoothTime`.
void SlideDoor(engine::GameObject& door, const glm::vec3& target, glm::vec3& velocity,
               float smoothTime, float deltaTime);

}  // namespace game
