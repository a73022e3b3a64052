#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// The one pointer the game reads: the first touch or the primary mouse button. Sources (the
// window, a scenario script, a test) push events at any time; the engine takes a snapshot at the
// start of each frame, so a frame sees a stable state. Positions are in screen pixels with the
// origin at the bottom left.
class Pointer {
  public:
    enum class EventKind { Press, Release, Move };
    struct Event {
        EventKind kind;
        glm::vec2 position;
    };

    void Push(Event event) { queued_.push_back(event); }
    void Press(glm::vec2 position) { Push({EventKind::Press, position}); }
    void Release(glm::vec2 position) { Push({EventKind::Release, position}); }
    void Release() { Push({EventKind::Release, position_}); }
    void Move(glm::vec2 position) { Push({EventKind::Move, position}); }

    // The events queued for the next snapshot, in the order they came.
    const std::vector<Event>& queued() const { return queued_; }
    // Engine side: applies the events queued since the last frame.
    void Snapshot();

    bool pressedThisFrame() const { return pressed_; }
    bool held() const { return held_; }
    bool releasedThisFrame() const { return released_; }
    glm::vec2 position() const { return position_; }

  private:
    std::vector<Event> queued_;
    bool pressed_ = false;
    bool held_ = false;
    bool released_ = false;
    glm::vec2 position_{0.0f};
};

}  // namespace engine
