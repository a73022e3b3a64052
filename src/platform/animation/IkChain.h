#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {

// Bends a chain of bones so that its tip reaches for a target, with the bend turned towards a
// pole (FABRIK). It sits on the tip bone; the chain is the tip and `chainLength` ancestors above
// it. It solves after the frame's animation, in the after-frame step, so it works on the
// animated pose. Bone lengths are those the chain had when it started.
class IkChain : public Component {
  public:
    int chainLength = 2;
    Handle<GameObject> target;
    Handle<GameObject> pole;  // optional
    int iterations = 10;
    float delta = 0.001f;  // close enough to the target

    // Makes the type and its fields known to scene files by name.
    static void Register();

    // Moves `joints` (root first) so that the last reaches for `target` keeping the distances
    // between neighbours, then turns each inner joint about the line of its neighbours towards
    // `pole` when there is one.
    static void SolvePositions(std::vector<glm::vec3>& joints, const std::vector<float>& lengths,
                               const glm::vec3& target, const glm::vec3* pole, int iterations,
                               float delta);

    void Solve();

  protected:
    void OnStart() override;
    void OnLateUpdate() override { Solve(); }

  private:
    void Capture();

    std::vector<Handle<GameObject>> bones_;  // root first, the tip last
    std::vector<float> lengths_;
    // The starting pose in the space of the chain root's parent, so the whole chain may move.
    std::vector<glm::vec3> startDirections_;
    std::vector<glm::quat> startRotations_;
    std::vector<glm::vec3> joints_;
};

}  // namespace engine
