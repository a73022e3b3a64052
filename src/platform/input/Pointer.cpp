#include "platform/input/Pointer.h"

namespace engine {

void Pointer::Snapshot() {
    pressed_ = false;
    released_ = false;
    for (const Event& event : queued_) {
        position_ = event.position;
        switch (event.kind) {
            case EventKind::Press:
                if (!held_) pressed_ = true;
                held_ = true;
                break;
            case EventKind::Release:
                // A press and its release inside one frame still show as both.
                if (held_) released_ = true;
                held_ = false;
                break;
            case EventKind::Move:
                break;
        }
    }
    queued_.clear();
}

}  // namespace engine
