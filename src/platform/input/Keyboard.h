#pragma once

#include <bitset>

namespace engine {

// The keys held down on a keyboard, for development aids on a desktop. Keys are their lower-case
// ASCII characters; other keys are ignored. The window (or a test) presses and releases them.
class Keyboard {
  public:
    void Press(char key) { Set(key, true); }
    void Release(char key) { Set(key, false); }
    bool held(char key) const { return Known(key) && held_[static_cast<unsigned char>(key)]; }

  private:
    static bool Known(char key) { return static_cast<unsigned char>(key) < 128; }
    void Set(char key, bool down) {
        if (Known(key)) held_[static_cast<unsigned char>(key)] = down;
    }
    std::bitset<128> held_;
};

}  // namespace engine
