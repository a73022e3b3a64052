#include "platform/animation/IkChain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"
#include "platform/math/Interpolation.h"

namespace engine {

namespace {

// The rotation of the space the chain is posed in: the chain root's parent, or the world.
glm::quat SpaceRotation(const GameObject& root) {
    return root.parent() ? root.parent()->transform().rotation() : glm::quat(1, 0, 0, 0);
}

// The unit direction from `from` to `to`, or `otherwise` where the two coincide (a joint lying
// on its neighbour or on the target), so such a pose bends aside instead of turning into NaNs.
glm::vec3 DirectionOr(const glm::vec3& from, const glm::vec3& to, const glm::vec3& otherwise) {
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    return length > 1e-6f ? offset / length : otherwise;
}

// A unit direction square to `line` (any one for a zero line).
glm::vec3 Aside(const glm::vec3& line) {
    const glm::vec3 other =
        std::abs(line.x) < 0.9f * glm::length(line) ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 side = glm::cross(line, other);
    return glm::length(side) > 1e-6f ? glm::normalize(side) : glm::vec3(1, 0, 0);
}

}  // namespace

void IkChain::Register() {
    ComponentRegistry::Global()
        .Register<IkChain>("IkChain")
        .Field("chainLength", &IkChain::chainLength)
        .Field("target", &IkChain::target)
        .Field("pole", &IkChain::pole)
        .Field("iterations", &IkChain::iterations)
        .Field("delta", &IkChain::delta);
}

void IkChain::OnStart() {
    Capture();
}

void IkChain::Capture() {
    bones_.clear();
    if (chainLength < 0) {
        Log::Error("IkChain on \"{}\": a chain length of {} leaves no bones to bend",
                   gameObject().name(), chainLength);
        return;
    }
    for (GameObject* bone = &gameObject(); bone && static_cast<int>(bones_.size()) <= chainLength;
         bone = bone->parent())
        bones_.emplace_back(bone);
    if (static_cast<int>(bones_.size()) <= chainLength)
        Log::Error("IkChain on \"{}\": only {} bones above it, {} asked for", gameObject().name(),
                   bones_.size() - 1, chainLength);
    std::reverse(bones_.begin(), bones_.end());

    const glm::quat toSpace = glm::inverse(SpaceRotation(*bones_.front()));
    lengths_.clear();
    startDirections_.clear();
    startRotations_.clear();
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Transform& bone = bones_[i]->transform();
        startRotations_.push_back(toSpace * bone.rotation());
        if (i + 1 == bones_.size()) break;
        const glm::vec3 along = bones_[i + 1]->transform().position() - bone.position();
        lengths_.push_back(glm::length(along));
        startDirections_.push_back(toSpace * along);
    }
}

void IkChain::SolvePositions(std::vector<glm::vec3>& joints, const std::vector<float>& lengths,
                             const glm::vec3& target, const glm::vec3* pole, int iterations,
                             float delta) {
    const std::size_t count = joints.size();
    if (count < 2) return;
    const glm::vec3 root = joints.front();
    float reach = 0.0f;
    for (float length : lengths)
        reach += length;

    const glm::vec3 aside = Aside(target - root);
    if (glm::distance(root, target) >= reach) {
        // Out of reach: stretch straight at it.
        const glm::vec3 direction = DirectionOr(root, target, aside);
        for (std::size_t i = 1; i < count; ++i)
            joints[i] = joints[i - 1] + direction * lengths[i - 1];
    } else {
        for (int iteration = 0; iteration < iterations; ++iteration) {
            // Backwards from the target, then forwards from the fixed root.
            joints.back() = target;
            for (std::size_t i = count - 1; i-- > 0;)
                joints[i] =
                    joints[i + 1] + DirectionOr(joints[i + 1], joints[i], aside) * lengths[i];
            joints.front() = root;
            for (std::size_t i = 1; i < count; ++i)
                joints[i] =
                    joints[i - 1] + DirectionOr(joints[i - 1], joints[i], aside) * lengths[i - 1];
            if (glm::distance(joints.back(), target) < delta) break;
        }
    }
    if (!pole) return;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        // Turn the joint about the line through its neighbours, onto the pole's side.
        const glm::vec3 axis = joints[i + 1] - joints[i - 1];
        if (glm::length(axis) < 1e-6f) continue;
        const glm::vec3 normal = glm::normalize(axis);
        const auto onPlane = [&](const glm::vec3& p) {
            const glm::vec3 offset = p - joints[i - 1];
            return offset - normal * glm::dot(offset, normal);
        };
        const glm::vec3 joint = onPlane(joints[i]), towards = onPlane(*pole);
        if (glm::length(joint) < 1e-6f || glm::length(towards) < 1e-6f) continue;
        joints[i] = joints[i - 1] + FromToRotation(joint, towards) * (joints[i] - joints[i - 1]);
    }
}

void IkChain::Solve() {
    if (!target || bones_.size() < 2) return;
    for (const Handle<GameObject>& bone : bones_) {
        if (!bone) return;  // part of the arm is gone
    }
    joints_.clear();
    for (const Handle<GameObject>& bone : bones_)
        joints_.push_back(bone->transform().position());
    const glm::vec3 polePosition = pole ? pole->transform().position() : glm::vec3(0.0f);
    SolvePositions(joints_, lengths_, target->transform().position(),
                   pole ? &polePosition : nullptr, iterations, delta);

    // Each bone turns from its starting direction onto its new one, root first.
    const glm::quat space = SpaceRotation(*bones_.front());
    for (std::size_t i = 0; i + 1 < bones_.size(); ++i) {
        Transform& bone = bones_[i]->transform();
        const glm::vec3 start = space * startDirections_[i];
        bone.SetRotation(FromToRotation(start, joints_[i + 1] - joints_[i]) * space *
                         startRotations_[i]);
        bone.SetPosition(joints_[i]);
    }
    bones_.back()->transform().SetPosition(joints_.back());
}

}  // namespace engine
