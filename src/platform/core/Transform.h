#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent, with world values
// derived through the parent chain. Axes follow the convention the game content is authored in:
// +Z forward, +Y up, +X right (left-handed); Euler angles in degrees, applied Z, then X, then Y.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    // Inline: objects turned or moved every frame spend most of their frame here.
    void SetLocalPosition(const glm::vec3& value) {
        localPosition_ = value;
        MarkWorldDirty();
    }
    void SetLocalRotation(const glm::quat& value) {
        localRotation_ = glm::normalize(value);
        MarkWorldDirty();
    }
    void SetLocalScale(const glm::vec3& value) {
        localScale_ = value;
        MarkWorldDirty();
    }
    glm::vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    void SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation);
    glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Turns the object so that forward points at the target and up leans towards worldUp.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
    // Rotates by Euler angles about the object's own axes.
    void Rotate(const glm::vec3& degrees) {
        SetLocalRotation(localRotation_ * QuatFromEuler(degrees));
    }

    const glm::mat4& localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    static glm::quat QuatFromEuler(const glm::vec3& degrees);
    static glm::vec3 EulerFromQuat(const glm::quat& rotation);

    // The parent changed or moved: world values must be derived again.
    void MarkWorldDirty() {
        // A dirty transform always has dirty descendants, so the walk stops at the first one.
        if (!worldDirty_) MarkSubtreeDirty();
    }

  private:
    void MarkSubtreeDirty();

    // What a frame writes and reads first sits together, the derived matrix after it.
    GameObject& owner_;
    mutable bool worldDirty_ = true;
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localPosition_{0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 world_{1.0f};
};

}  // namespace engine
