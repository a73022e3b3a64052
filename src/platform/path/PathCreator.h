#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/path/VertexPath.h"

namespace engine {

// The authored path of a level: a Bezier spline with automatic handles through waypoints given
// in the object's local space, sampled into a world-space path when the component is created and
// whenever its waypoints change. Moving the object later needs a Rebuild.
class PathCreator : public Component {
  public:
    // Authored fields.
    std::vector<glm::vec3> waypoints;
    bool isClosed = false;
    float vertexSpacing = 0.1f;

    // Raised after every rebuild that follows creation.
    Event<> pathUpdated;

    // Makes the type and its fields known to scene files by name.
    static void Register();

    const VertexPath& path() const { return path_; }

    void SetWaypoints(std::vector<glm::vec3> points);
    void Rebuild();

  protected:
    void OnCreate() override;

  private:
    void Build();

    VertexPath path_;
};

}  // namespace engine
