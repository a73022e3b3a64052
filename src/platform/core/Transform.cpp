/*
 * Stores position, rotation and scale relative to the parent and derives world values on demand.
 * Local setters mark the subtree dirty, and localToWorldMatrix rebuilds and caches the matrix at
 * the next read, asking the parent first. World setters convert their input into the parent's
 * space and go through the local setters, so the marking happens there too.
 */
#include "platform/core/Transform.h"

#include <cmath>

#include "platform/core/GameObject.h"

namespace engine {

namespace {

// fmod keeps the sign, hence the added turn: -90 becomes 270, and 725 becomes 5.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Values a hair below 360 read as 0, as an editor would show them.
    return wrapped > 359.9999f ? 0.0f : wrapped;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

void Transform::MarkSubtreeDirty() {
    worldDirty_ = true;
    for (const auto& child : owner_.children())
        child->transform().MarkWorldDirty();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        // Translation * rotation * scale, composed directly: the rotation's columns scaled.
        const glm::mat3 rotation = glm::mat3_cast(localRotation_);
        glm::mat4 local(1.0f);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] = glm::vec4(rotation[axis] * localScale_[axis], 0.0f);
        local[3] = glm::vec4(localPosition_, 1.0f);
        const Transform* up = parent();
        // Reading the parent's matrix cleans it first, so a clean transform has only clean
        // ancestors. MarkWorldDirty depends on this when it stops at a dirty one.
        world_ = up ? up->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const {
    // A root's world position is its local one: no need to derive the matrix for it.
    if (!owner_.parent()) return localPosition_;
    return glm::vec3(localToWorldMatrix()[3]);
}

glm::quat Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * localRotation_ : localRotation_;
}

// Multiplies scales per axis and ignores rotations between levels. Under a parent scaled (2, 1,
// 1), a child turned 90 degrees about Z still reports (2, 1, 1), though its own X axis is not
// stretched.
glm::vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? up->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* up = parent();
    // Goes through the inverse of the parent's matrix, so the scales above must be non-zero.
    SetLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* up = parent();
    // World rotation is parent * local, so the parent's inverse is applied on the left.
    SetLocalRotation(up ? glm::inverse(up->rotation()) * world : world);
}

void Transform::SetPositionAndRotation(const glm::vec3& world, const glm::quat& rotation) {
    SetPosition(world);
    SetRotation(rotation);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 direction = target - position();
    // Closer than about 1e-6 units there is no usable direction to normalize; the rotation stays
    // as it was.
    if (glm::dot(direction, direction) < 1e-12f) return;
    direction = glm::normalize(direction);
    glm::vec3 up = worldUp;
    // Within about 0.8 degrees of parallel, up and direction no longer span a plane to orient by.
    // With the default up this happens when looking straight up or down.
    if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = {0, 0, 1};
    SetRotation(glm::quatLookAtLH(direction, up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Undoes rotation only; unlike InverseTransformPoint, position and scale play no part.
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::quat Transform::QuatFromEuler(const glm::vec3& degrees) {
    // Yaw * pitch * roll; most rotations turn about one axis, so zero angles are skipped.
    const glm::vec3 r = glm::radians(degrees);
    glm::quat q(1.0f, 0.0f, 0.0f, 0.0f);
    if (r.y != 0.0f) q = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    if (r.x != 0.0f) q = q * glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    if (r.z != 0.0f) q = q * glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return q;
}

glm::vec3 Transform::EulerFromQuat(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine slightly past 1, where asin would give NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX), y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // At a pitch of 90 degrees up or down, yaw and roll turn about the same axis and the terms
        // used above vanish. Roll is set to 0 and yaw takes up both: (90, 30, 10) comes back as
        // (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)),
            WrapDegrees(glm::degrees(z))};
}

}  // namespace engine
