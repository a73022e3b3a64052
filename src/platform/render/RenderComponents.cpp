/*
 * Ties the renderer's C++ types to the names that content uses. RegisterRenderComponents lists
 * component fields, properties and operations in the global ComponentRegistry, and
 * RegisterRenderAssets gives the global AssetRegistry one loader per asset kind. The loaders turn
 * a name into a path under the content folder, read the file and build the object, and a failure
 * comes back as a null pointer. Materials and meshes share one JSON path, while textures and
 * models have their own readers.
 */
#include "platform/render/RenderComponents.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Png.h"
#include "platform/scene/AssetFile.h"
#include "platform/scene/AssetRef.h"

namespace engine {
namespace {

// The fields every renderer has.
template <class R>
ComponentTypeBuilder<R> WithRendererFields(ComponentTypeBuilder<R> type) {
    // Materials go through a getter and setter, so loading them runs SetMaterials instead of
    // writing a member. The getter is the shared list, because asking for materials() would give
    // the renderer copies of its own. The builder is returned so that a type's own fields can be
    // chained on.
    return type.Property("materials", &Renderer::sharedMaterials, &Renderer::SetMaterials)
        .Field("castShadows", &Renderer::castShadows);
}

// Reads the JSON asset `name` of `folder` and hands it to `build` with a context that reports
// faults against the file; nullptr when it cannot be read.
template <class Build>
auto LoadJsonAsset(const std::string& contentDirectory, std::string_view folder,
                   std::string_view what, std::string_view name, Build build)
    -> decltype(build(std::declval<const Json&>(), std::declval<AssetFileContext&>())) {
    // The result type is whatever `build` returns, which must accept nullptr, as the shared
    // pointers used here do. The stages run in order, path, text, JSON, object, and the first to
    // fail ends the load.
    const std::string path = AssetFilePath(contentDirectory, folder, name);
    const std::optional<std::string> text = ReadAssetFile(path, what);
    // Nothing is reported here for a failed read; `what` is handed to ReadAssetFile to name the
    // kind of asset.
    if (!text) return nullptr;
    std::string error;
    const std::optional<Json> data = ParseJson<Json>(*text, error);
    // Made before the parse result is checked, so syntax errors and faults found by `build` are
    // reported against the same path. It lives only until this function returns, so `build` must
    // not keep a reference to it.
    AssetFileContext context(path);
    if (!data) {
        context.Error(error);
        return nullptr;
    }
    return build(*data, context);
}

std::shared_ptr<Material> LoadMaterial(const std::string& contentDirectory, std::string_view name) {
    return LoadJsonAsset(contentDirectory, "materials", "Material", name,
                         [name](const Json& data, AssetFileContext& context) {
                             // The name is not part of the JSON handed over, so it is passed along
                             // as a string of its own. Capturing the view is enough because the
                             // lambda runs before LoadMaterial returns.
                             return Material::FromJson(data, std::string(name), context);
                         });
}

std::shared_ptr<const Texture> LoadTexture(const std::string& contentDirectory,
                                           std::string_view name) {
    // The path is put together here because this kind is a .png, read by ReadPng instead of as
    // JSON text.
    const std::string path = fmt::format("{}/textures/{}.png", contentDirectory, name);
    auto texture = std::make_shared<const Texture>(ReadPng(path));
    // ReadPng answers a failure with an empty image, not an error value. Turning width 0 into null
    // lets callers test a texture the same way as the other kinds.
    return texture->width > 0 ? texture : nullptr;
}

std::shared_ptr<const Mesh> LoadMesh(const std::string& contentDirectory, std::string_view name) {
    // FromJson fits as the build step unchanged: it takes the JSON and a context, so its messages
    // about bad parts are reported against the mesh file. It may still return null for a file that
    // parsed well but gave no triangles.
    return LoadJsonAsset(contentDirectory, "meshes", "Mesh", name, MeshBuilder::FromJson);
}

std::shared_ptr<Model> LoadModel(const std::string& contentDirectory, std::string_view name) {
    const std::string path = AssetFilePath(contentDirectory, "models", name);
    const std::optional<std::string> text = ReadAssetFile(path, "Model");
    if (!text) return nullptr;
    // Model::Parse takes the raw text and does its own JSON parsing, so LoadJsonAsset doesn't fit.
    // It isn't told the path either, which is why the error below names the file.
    std::optional<Model> model = Model::Parse(*text);
    if (!model) {
        Log::Error("Model {}: cannot be read", path);
        return nullptr;
    }
    return std::make_shared<Model>(std::move(*model));
}

}  // namespace

// The strings are what scene files and templates contain. A C++ member can be renamed freely as
// long as its string stays, but changing a string cuts off the files that use the old one. A new
// field has to be added here before content can set it by name.
void RegisterRenderComponents() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    // FieldBetween passes limits along with the field: 0 to 180 for the field of view and 1 to
    // 4096 for each side of the target. The other camera fields are registered without limits.
    registry.Register<Camera>("Camera")
        .FieldBetween("fieldOfView", &Camera::fieldOfView, 0.0f, 180.0f)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("targetTexture", &Camera::targetTexture)
        .FieldBetween("targetWidth", &Camera::targetWidth, 1, 4096)
        .FieldBetween("targetHeight", &Camera::targetHeight, 1, 4096)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("refreshEveryFrame", &Camera::refreshEveryFrame);
    registry.Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("shadowDistance", &Light::shadowDistance);
    registry.Register<Environment>("Environment")
        .Field("ambientColor", &Environment::ambientColor)
        .Field("fog", &Environment::fog)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd)
        .Field("skyTopColor", &Environment::skyTopColor)
        .Field("skyHorizonColor", &Environment::skyHorizonColor)
        .Field("skylineColor", &Environment::skylineColor)
        .Field("skylineHeight", &Environment::skylineHeight);
    // WithRendererFields adds the common entries first and hands the builder back, so `mesh` joins
    // "materials" and "castShadows" on the same type.
    WithRendererFields(registry.Register<MeshRenderer>("MeshRenderer"))
        .Field("mesh", &MeshRenderer::mesh);
    // Positions are a property so that loading them calls SetPositions, while the widths and
    // colours are written straight to their members.
    WithRendererFields(registry.Register<LineRenderer>("LineRenderer"))
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Property("positions", &LineRenderer::positions, &LineRenderer::SetPositions);
    // Shapes are matched by these strings, not by their numeric values, so reordering the enum
    // leaves files valid. A new Shape needs an entry here to have a name.
    registry.Enum<ParticleSystem::Shape>({{"Square", ParticleSystem::Shape::Square},
                                          {"Soft", ParticleSystem::Shape::Soft},
                                          {"Spark", ParticleSystem::Shape::Spark},
                                          {"Ring", ParticleSystem::Shape::Ring}});
    // Only the authored settings are listed. The living particles, the cycle time and the playing
    // flag are running state and stay out. Play and Clear can be called by name; Stop and Emit,
    // which take arguments, are not offered.
    WithRendererFields(registry.Register<ParticleSystem>("ParticleSystem"))
        .Field("startColor", &ParticleSystem::startColor)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shape", &ParticleSystem::shape)
        .Field("additive", &ParticleSystem::additive)
        .Field("endSize", &ParticleSystem::endSize)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Clear", &ParticleSystem::Clear);
}

void RegisterRenderAssets(const std::string& contentDirectory) {
    AssetRegistry& assets = AssetRegistry::Global();
    // Each loader captures its own copy of the folder path, since it is kept in the registry and
    // runs after this call has returned, when the caller's string may be gone.
    assets.RegisterKind<Material>("material", [contentDirectory](std::string_view name) {
        return LoadMaterial(contentDirectory, name);
    });
    assets.RegisterKind<const Texture>("texture", [contentDirectory](std::string_view name) {
        return LoadTexture(contentDirectory, name);
    });
    // Meshes and textures are registered as const, so everyone who is handed one can share it
    // without changing it; materials and models are handed out as non-const.
    assets.RegisterKind<const Mesh>("mesh", [contentDirectory](std::string_view name) {
        return LoadMesh(contentDirectory, name);
    });
    assets.RegisterKind<Model>("model", [contentDirectory](std::string_view name) {
        return LoadModel(contentDirectory, name);
    });
}

}  // namespace engine
