/*
 * Turns the waypoints into a sampled VertexPath: Build does the work on creation, and Rebuild
 * repeats it and then raises pathUpdated, so listeners find the new path in place.
 */
#include "platform/path/PathCreator.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/path/BezierSpline.h"

namespace engine {

void PathCreator::Register() {
    ComponentRegistry::Global()
        .Register<PathCreator>("PathCreator")
        .Field("waypoints", &PathCreator::waypoints)
        .Field("isClosed", &PathCreator::isClosed)
        .Field("vertexSpacing", &PathCreator::vertexSpacing)
        .Operation("Rebuild", &PathCreator::Rebuild);
}

void PathCreator::OnCreate() {
    Build();
}

void PathCreator::SetWaypoints(std::vector<glm::vec3> points) {
    waypoints = std::move(points);
    Rebuild();
}

void PathCreator::Rebuild() {
    Build();
    pathUpdated.Raise();
}

void PathCreator::Build() {
    std::vector<glm::vec3> world;
    world.reserve(waypoints.size());
    // Transformed before the spline is made, so vertexSpacing and path distances are in world
    // units even on a scaled object.
    for (const glm::vec3& local : waypoints)
        world.push_back(transform().TransformPoint(local));
    path_ = VertexPath(BezierSpline(std::move(world), isClosed), vertexSpacing);
}

}  // namespace engine
