#include "platform/render/RenderSystem.h"

#include "platform/render/GlApi.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/BoxOccluders.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Png.h"
#include "platform/render/QualityWarmUp.h"
#include "platform/render/RenderFeatures.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Shaders.h"
#include "platform/render/SkyOcclusion.h"
#include "platform/render/StillCasters.h"
#include "platform/window/Window.h"

namespace engine {
namespace {

constexpr GLsizei kShadowMapSize = 1024;
// Where the instance records start among the vertex attributes (the shaders' aModel, then
// aNormalMatrix, then the material's four-float values from aBaseColor on), and the uniform
// buffer binding of the Frame block.
constexpr GLuint kModelAttribute = 3;
constexpr GLuint kNormalMatrixAttribute = 7;
constexpr GLuint kBaseColorAttribute = 10;
constexpr GLuint kLastAttribute = kBaseColorAttribute + 3;  // aWindowColor
constexpr GLuint kFrameBinding = 0;
// The lit program's variants, as bits.
constexpr unsigned kTextured = 1, kShadowed = 2, kVertexLit = 4, kWindows = 8;

// The Frame uniform block of the shaders, in std140 layout.
struct FrameUniforms {
    glm::mat4 viewProjection;
    glm::mat4 inverseViewProjection;
    glm::mat4 shadowMatrix;
    glm::vec4 cameraPosition;
    glm::vec4 lightDirection;
    glm::vec4 lightColor;
    glm::vec4 ambient;
    glm::vec4 fogColor;
    glm::vec4 fog;     // start, 1 / (end - start), on
    glm::vec4 shadow;  // strength, depth bias where the light grazes, its fall to face on
    glm::vec4 skyTop;
    glm::vec4 skyHorizon;
    glm::vec4 skyline;       // colour, and how much of it shows
    glm::vec4 skylineShape;  // tallest building, as the sine of its angle over the horizon
};

glm::vec3 Rgb(const Color& c) {
    return {c.r, c.g, c.b};
}
glm::vec4 Rgba(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// GL objects keyed by the CPU resource they mirror; dropped once that resource is gone.
template <class Resource, class Entry>
class GpuCache {
  public:
    template <class Make>
    Entry& Get(const std::shared_ptr<const Resource>& resource, Make make) {
        auto found = entries_.find(resource.get());
        if (found != entries_.end() && !found->second.owner.expired()) return found->second.entry;
        if (found != entries_.end()) found->second.entry.Release();
        auto& slot = entries_[resource.get()];
        slot = {resource, make(*resource)};
        return slot.entry;
    }
    void DropExpired() {
        std::erase_if(entries_, [](auto& item) {
            if (!item.second.owner.expired()) return false;
            item.second.entry.Release();
            return true;
        });
    }
    ~GpuCache() {
        for (auto& item : entries_)
            item.second.entry.Release();
    }

  private:
    struct Slot {
        std::weak_ptr<const Resource> owner;
        Entry entry;
    };
    std::unordered_map<const Resource*, Slot> entries_;
};

struct GpuMesh {
    GLuint vao = 0, vertexBuffer = 0, indexBuffer = 0;
    GLsizei indexCount = 0;
    void Release() const {
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
};

struct GpuTexture {
    GLuint id = 0;
    void Release() const { glDeleteTextures(1, &id); }
};

// The bound texture read between its texels and held at its edges.
void FilterLinearAndClamp() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A depth texture the light's view is drawn into, compared with depths when sampled.
struct ShadowMap {
    GLuint texture = 0, framebuffer = 0;

    // False when the driver cannot draw into it.
    bool Create() {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        FilterLinearAndClamp();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return complete;
    }
    void Release() const {
        glDeleteTextures(1, &texture);
        glDeleteFramebuffers(1, &framebuffer);
    }
};

// Where the 3D pass is drawn when not straight into the window: at a lower resolution, or
// multisampled. A multisampled pass is resolved into `resolved` first, since a resolve keeps the
// colour format and the window's may differ; then it is scaled into the window.
struct SceneTarget {
    GLuint framebuffer = 0, color = 0, depth = 0, resolved = 0, resolvedColor = 0;
    int width = 0, height = 0, samples = 0;
    bool complete = false;

    // False, when the driver cannot draw into such a target.
    bool Ensure(int newWidth, int newHeight, int newSamples) {
        if (framebuffer && newWidth == width && newHeight == height && newSamples == samples)
            return complete;
        Release();
        width = newWidth;
        height = newHeight;
        samples = newSamples;
        framebuffer = Framebuffer(samples, color, &depth);
        complete = Complete(framebuffer);
        if (samples > 0) {
            resolved = Framebuffer(0, resolvedColor, nullptr);
            complete = complete && Complete(resolved);
        }
        if (!complete)
            Log::Warning("Render: cannot draw the 3D pass at {}x{}, {} samples", width, height,
                         samples);
        return complete;
    }

    // Scales the pass into the window's framebuffer, which is bound afterwards.
    void CopyToWindow(int windowWidth, int windowHeight) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        if (samples > 0) {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
        }
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                          width == windowWidth ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Release() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteFramebuffers(1, &resolved);
        for (GLuint* buffer : {&color, &depth, &resolvedColor})
            glDeleteRenderbuffers(1, buffer);
        framebuffer = color = depth = resolved = resolvedColor = 0;
    }

  private:
    // A framebuffer of a colour buffer, and a depth buffer when `depthBuffer` is given.
    GLuint Framebuffer(int sampleCount, GLuint& colorBuffer, GLuint* depthBuffer) const {
        GLuint made = 0;
        glGenFramebuffers(1, &made);
        glBindFramebuffer(GL_FRAMEBUFFER, made);
        const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
            glGenRenderbuffers(1, &buffer);
            glBindRenderbuffer(GL_RENDERBUFFER, buffer);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
        };
        attach(colorBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        if (depthBuffer) attach(*depthBuffer, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
        return made;
    }
    static bool Complete(GLuint made) {
        glBindFramebuffer(GL_FRAMEBUFFER, made);
        const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return ok;
    }
};

// A texture a camera draws into, with a depth buffer of its own.
struct TextureTarget {
    GLuint framebuffer = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    bool complete = false;

    // False, with one warning, when the driver cannot draw into such a texture.
    bool Ensure(int newWidth, int newHeight) {
        if (framebuffer && newWidth == width && newHeight == height) return complete;
        Release();
        width = newWidth;
        height = newHeight;
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        FilterLinearAndClamp();
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) Log::Warning("Render: cannot draw into a {}x{} texture", width, height);
        return complete;
    }

    void Release() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &color);
        glDeleteRenderbuffers(1, &depth);
        framebuffer = color = depth = 0;
    }
};

// A float vertex attribute of `components` at `offset` in records of `stride` bytes.
void FloatAttribute(GLuint index, GLint components, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offset));
}

GpuMesh Upload(const Mesh& mesh) {
    GpuMesh gpu;
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    FloatAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    // The instance records' columns; pointed into the frame's records at each draw.
    for (GLuint column = kModelAttribute; column <= kLastAttribute; ++column) {
        glEnableVertexAttribArray(column);
        glVertexAttribDivisor(column, 1);
    }
    glBindVertexArray(0);
    gpu.indexCount = GLsizei(mesh.indices.size());
    return gpu;
}

GpuTexture Upload(const Texture& texture) {
    GpuTexture gpu;
    glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // Rows are stored from the top; texture coordinates start at the bottom.
    std::vector<uint8_t> flipped(texture.pixels.size());
    const std::size_t row = std::size_t(texture.width) * 4;
    for (int y = 0; y < texture.height; ++y) {
        std::copy_n(&texture.pixels[y * row], row, &flipped[(texture.height - 1 - y) * row]);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return gpu;
}

struct ColorVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 corner;  // where on its quad or across its ribbon, -1 to 1
};

// A world-space box around what casts shadows.
struct Bounds {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};
    bool empty() const { return low.x > high.x; }
    void Add(const glm::vec3& point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

struct FrameView {
    glm::mat4 viewProjection;
    glm::mat4 inverseViewProjection;
    glm::vec3 cameraPosition;
    glm::vec3 cameraForward;
    glm::vec3 cameraRight;
    glm::vec3 cameraUp;
};

// The components a list holds.
template <class List>
using ElementOf = std::remove_pointer_t<typename List::value_type>;

// What of `all` stands on the layers of `mask`: `all` itself when the mask holds every layer,
// else `kept`, refilled.
template <class T>
const std::vector<T*>& OnLayers(const std::vector<T*>& all, LayerMask mask, std::vector<T*>& kept) {
    if (mask == LayerMask::Everything()) return all;
    kept.clear();
    for (T* component : all)
        if (mask.Contains(component->gameObject().layer())) kept.push_back(component);
    return kept;
}

FrameView ViewOf(const Camera& camera) {
    const Transform& eye = camera.transform();
    const glm::mat4 viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    return {viewProjection, glm::inverse(viewProjection),
            eye.position(), eye.forward(),
            eye.right(),    eye.up()};
}

NearPlane NearPlaneOf(const Camera& camera, const FrameView& frame) {
    const float nearHeight =
        camera.nearClipPlane * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    return {frame.cameraPosition + frame.cameraForward * camera.nearClipPlane,
            nearHeight * std::sqrt(1.0f + camera.aspect() * camera.aspect())};
}

Color TintOf(Renderer& renderer) {
    const auto& materials = renderer.sharedMaterials();
    return materials.empty() || !materials.front() ? Color{} : materials.front()->color();
}

// An orthographic view along the light. Across the light it holds the shadow casters, or, when
// they spread wider, the stretch of the light's shadow distance in front of the camera, so that
// a large level keeps sharp shadows near the player (a level's stop: the distance is set to what
// the player sees from one); along the light it reaches every caster.
struct ShadowView {
    glm::mat4 viewProjection{1.0f};
    float depthRange = 1.0f;  // world units from the near to the far plane
};

ShadowView LightViewProjection(const Light& light, const std::vector<MeshRenderer*>& meshes,
                               const FrameView& frame) {
    Bounds bounds;
    for (MeshRenderer* renderer : meshes) {
        if (!renderer->castShadows || !renderer->mesh) continue;
        const glm::mat4& model = renderer->transform().localToWorldMatrix();
        const glm::vec3 low = renderer->mesh->boundsMin, high = renderer->mesh->boundsMax;
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                  corner & 4 ? high.z : low.z};
            bounds.Add(glm::vec3(model * glm::vec4(local, 1.0f)));
        }
    }
    if (bounds.empty()) return {};
    const glm::vec3 castersCenter = (bounds.low + bounds.high) * 0.5f;
    const float castersRadius = std::max(glm::length(bounds.high - bounds.low) * 0.5f, 0.01f);
    glm::vec3 center = castersCenter;
    float radius = castersRadius;
    const float nearby = std::max(light.shadowDistance, 1.0f) * 0.5f;
    if (radius > nearby) {
        center = frame.cameraPosition + frame.cameraForward * nearby;
        radius = nearby;
    }
    // In steps of about an eighth of its size, so that the view stands still while the camera
    // and the casters move within a step, and the map of the still casters can be kept.
    const float step = std::exp2(std::ceil(std::log2(radius / 8.0f)));
    center = glm::round(center / step) * step;
    radius = std::ceil(radius / step) * step;
    const float reach =
        std::ceil((castersRadius + glm::distance(center, castersCenter) + 1.0f) / step) * step;
    const glm::vec3 direction = light.transform().forward();
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAt(center - direction * reach, center, up);
    return {glm::ortho(-radius, radius, -radius, radius, 0.0f, reach * 2.0f) * view, reach * 2.0f};
}

// A rectangle of shadow map texels, from x0, y0 up to x1, y1 (not included).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    static TexelRect Whole() { return {0, 0, kShadowMapSize, kShadowMapSize}; }
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    TexelRect Join(const TexelRect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
                std::max(y1, other.y1)};
    }
};

// The texels the boxes of the casters' copies cover in the light's view, grown by a texel for
// the filtered look-ups round them.
TexelRect CoveredTexels(const std::vector<DrawBatch>& casters,
                        const std::vector<InstanceRecord>& instances, const ShadowView& shadow) {
    glm::vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
    for (const DrawBatch& batch : casters) {
        const Mesh& mesh = **batch.mesh;
        for (int copy = batch.first; copy < batch.first + batch.count; ++copy) {
            const glm::mat4 toMap = shadow.viewProjection * instances[std::size_t(copy)].model;
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec4 point =
                    toMap * glm::vec4(corner & 1 ? mesh.boundsMax.x : mesh.boundsMin.x,
                                      corner & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                                      corner & 4 ? mesh.boundsMax.z : mesh.boundsMin.z, 1.0f);
                low = glm::min(low, glm::vec2(point));
                high = glm::max(high, glm::vec2(point));
            }
        }
    }
    if (low.x > high.x) return {};
    // The light's view is orthographic: clip space is [-1, 1] across the map.
    const auto texel = [](float clip) {
        return int(std::floor((std::clamp(clip, -1.0f, 1.0f) * 0.5f + 0.5f) * kShadowMapSize));
    };
    const int size = kShadowMapSize;
    return {std::max(texel(low.x) - 1, 0), std::max(texel(low.y) - 1, 0),
            std::min(texel(high.x) + 2, size), std::min(texel(high.y) + 2, size)};
}

// `shadow` is null when the light casts no shadows.
FrameUniforms FrameUniformsOf(const FrameView& frame, const EnvironmentSettings& environment,
                              const Light* light, const ShadowView* shadow) {
    const glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    FrameUniforms uniforms;
    uniforms.viewProjection = frame.viewProjection;
    uniforms.inverseViewProjection = frame.inverseViewProjection;
    uniforms.shadowMatrix = shadow ? toTexture * shadow->viewProjection : glm::mat4(1.0f);
    uniforms.cameraPosition = glm::vec4(frame.cameraPosition, 1.0f);
    uniforms.lightDirection =
        glm::vec4(light ? light->transform().forward() : glm::vec3(0.0f, -1.0f, 0.0f), 0.0f);
    uniforms.lightColor =
        glm::vec4(light ? Rgb(light->color) * light->intensity : glm::vec3(0.0f), 1.0f);
    uniforms.ambient = Rgba(environment.ambientColor);
    uniforms.fogColor = Rgba(environment.fogColor);
    uniforms.fog = {environment.fogStart,
                    1.0f / std::max(environment.fogEnd - environment.fogStart, 0.001f),
                    environment.fog ? 1.0f : 0.0f, 0.0f};
    // The bias grows from 2 cm where the light meets a surface face on to 10 cm where it grazes.
    const float centimetre = shadow ? 0.01f / shadow->depthRange : 0.0f;
    uniforms.shadow = {shadow ? light->shadowStrength : 0.0f, 10.0f * centimetre, 8.0f * centimetre,
                       0.0f};
    uniforms.skyTop = Rgba(environment.skyTopColor);
    uniforms.skyHorizon = Rgba(environment.skyHorizonColor);
    uniforms.skyline = Rgba(environment.skylineColor);
    uniforms.skylineShape = {environment.skylineHeight, 0.0f, 0.0f, 0.0f};
    return uniforms;
}

// The next numbered name in `folder` that no file has, so the pictures of earlier runs are kept.
std::string FreeScreenshotPath(const std::string& folder, int& taken) {
    std::string path;
    std::error_code error;
    do {
        path = folder + "/screenshot-" + std::to_string(++taken) + ".png";
    } while (std::filesystem::exists(path, error));
    return path;
}

// The frame drawn so far, top row first.
Texture ReadFrame(const Screen& screen) {
    Texture image{screen.width, screen.height,
                  std::vector<uint8_t>(std::size_t(screen.width) * screen.height * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, screen.width, screen.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL reads from the bottom row up.
    const std::size_t row = std::size_t(screen.width) * 4;
    for (int y = 0; y < screen.height / 2; ++y)
        std::swap_ranges(&image.pixels[y * row], &image.pixels[(y + 1) * row],
                         &image.pixels[(screen.height - 1 - y) * row]);
    return image;
}

}  // namespace

struct RenderSystem::Gpu {
    explicit Gpu(bool glES)
        : glES(glES),
          reducedPrecision(!SoftwareRenderer()),
          depth(glES, shaders::kDepthVertex, shaders::kDepthFragment),
          color(glES, WithFrame(shaders::kColorVertex), WithFrame(shaders::kColorFragment)),
          sky(glES, WithFrame(shaders::kSkyVertex), WithFrame(shaders::kSkyFragment)),
          outline(glES, WithFrame(shaders::kOutlineVertex), WithFrame(shaders::kOutlineFragment)) {
        for (ShaderProgram* program : {&color, &sky, &outline})
            program->BindBlock("Frame", kFrameBinding);
        // What the game's content draws with, made now so that a failure shows at once.
        for (unsigned variant : {0u, kShadowed, kVertexLit})
            Lit(variant);
        glGenBuffers(1, &frameBuffer);
        glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_DYNAMIC_DRAW);
        glGenBuffers(1, &instanceBuffer);
        glGenVertexArrays(1, &streamVao);
        glGenBuffers(1, &streamBuffer);
        glBindVertexArray(streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
        FloatAttribute(0, 3, sizeof(ColorVertex), offsetof(ColorVertex, position));
        FloatAttribute(1, 4, sizeof(ColorVertex), offsetof(ColorVertex, color));
        FloatAttribute(2, 2, sizeof(ColorVertex), offsetof(ColorVertex, corner));
        glGenVertexArrays(1, &emptyVao);
        glBindVertexArray(0);

        const uint8_t white[4] = {255, 255, 255, 255};
        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

        shadowsWork = stillShadows.Create() && frameShadows.Create();
        if (!shadowsWork) Log::Warning("Render: no shadow map on this driver; shadows are off");
    }

    ~Gpu() {
        glDeleteVertexArrays(1, &streamVao);
        glDeleteBuffers(1, &streamBuffer);
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteBuffers(1, &frameBuffer);
        glDeleteBuffers(1, &instanceBuffer);
        glDeleteTextures(1, &whiteTexture);
        stillShadows.Release();
        frameShadows.Release();
        target.Release();
        for (auto& [name, texture] : textureTargets)
            texture.Release();
    }

    bool ok() const {
        return lit[0]->ok() && lit[kShadowed]->ok() && lit[kVertexLit]->ok() && depth.ok() &&
               color.ok() && sky.ok() && outline.ok();
    }

    // The lit program of a variant: for materials with or without a main texture, with or
    // without windows, in frames with or without shadows, lit per fragment or at the vertices. What
    // a frame does not use is left out of the shader, not skipped by a branch, which a software
    // rasterizer would run anyway. Each is made when first asked for.
    ShaderProgram& Lit(unsigned variant) {
        std::unique_ptr<ShaderProgram>& program = lit[variant];
        if (program) return *program;
        std::string defines;
        if (variant & kTextured) defines += "#define TEXTURED\n";
        if (variant & kShadowed) defines += "#define SHADOWED\n";
        if (variant & kVertexLit) defines += "#define VERTEX_LIT\n";
        if (variant & kWindows) defines += "#define WINDOWS\n";
        program = std::make_unique<ShaderProgram>(
            glES, WithFrame(shaders::kLitVertex, defines) + shaders::kSunlight,
            WithFrame(shaders::kLitFragment, defines) + shaders::kSunlight);
        program->BindBlock("Frame", kFrameBinding);
        program->Use();
        glUniform1i(program->Location("uMainTexture"), 0);
        glUniform1i(program->Location("uShadowMap"), 1);
        return *program;
    }

    GpuMesh& MeshOf(const std::shared_ptr<const Mesh>& mesh) {
        return meshes.Get(mesh, [](const Mesh& m) { return Upload(m); });
    }
    GLuint TextureOf(const std::shared_ptr<const Texture>& texture) {
        if (!texture || texture->width <= 0 || texture->height <= 0) return whiteTexture;
        return textures.Get(texture, [](const Texture& t) { return Upload(t); }).id;
    }

    // Mesa's software rasterizers emulate medium precision with conversions, which doubles
    // the cost of a fragment; GPUs run it at the same speed or faster.
    static bool SoftwareRenderer() {
        const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
    }

    // `defines` go in front: lines of "#define NAME".
    std::string WithFrame(const char* source, const std::string& defines = {}) const {
        return defines + "#define COLOR_PRECISION " + (reducedPrecision ? "mediump" : "highp") +
               "\n" + shaders::kFrameBlock + source;
    }

    void UploadFrame(const FrameUniforms& uniforms, const std::vector<InstanceRecord>& instances) {
        glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof uniforms, &uniforms);
        glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(InstanceRecord)),
                     instances.data(), GL_STREAM_DRAW);
    }

    // Draws `casters` into `map`, over what it holds unless `clear`.
    void DrawShadowMap(const ShadowMap& map, const std::vector<DrawBatch>& casters,
                       const ShadowView& shadow, bool clear) {
        glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
        glViewport(0, 0, kShadowMapSize, kShadowMapSize);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        if (clear) glClear(GL_DEPTH_BUFFER_BIT);
        depth.Use();
        glUniformMatrix4fv(depth.Location("uLightViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(shadow.viewProjection));
        DrawBatches(casters);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Copies `texels` of the still casters' map into the frame's.
    void CopyStillShadows(const TexelRect& texels) const {
        if (texels.empty()) return;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, stillShadows.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameShadows.framebuffer);
        glBlitFramebuffer(texels.x0, texels.y0, texels.x1, texels.y1, texels.x0, texels.y0,
                          texels.x1, texels.y1, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Opaque meshes, then the sky where they left the far plane, then see-through meshes. The
    // frame starts in `background`: for the window the sky's horizon colour, which is the sky
    // below the horizon. `variant` says how the frame lights (kShadowed, kVertexLit).
    void DrawScene(const DrawQueue& queue, unsigned variant, const Color& background) {
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, frameShadows.texture);
        glActiveTexture(GL_TEXTURE0);
        DrawBatches(queue.opaque(), variant);
        if (!queue.outlines().empty()) {
            outline.Use();
            glUniform1f(outline.Location("uOutlineWidth"), outlineWidth);
            glUniform2f(outline.Location("uViewport"), viewport.x, viewport.y);
            glUniform4fv(outline.Location("uOutlineColor"), 1, glm::value_ptr(Rgba(outlineColor)));
            DrawBatches(queue.outlines());
        }

        if (!skyRectangles.empty()) {
            glDepthFunc(GL_LEQUAL);
            glDepthMask(GL_FALSE);
            glEnable(GL_SCISSOR_TEST);
            sky.Use();
            glBindVertexArray(emptyVao);
            for (const glm::ivec4& rectangle : skyRectangles) {
                glScissor(rectangle.x, rectangle.y, rectangle.z, rectangle.w);
                glDrawArrays(GL_TRIANGLES, 0, 3);
                ++drawCalls;
            }
            glDisable(GL_SCISSOR_TEST);
            glDepthFunc(GL_LESS);
            glDepthMask(GL_TRUE);
        }

        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        DrawBatches(queue.seeThrough(), variant);
        glDisable(GL_BLEND);
    }

    // One instanced draw a batch: in its material, by the lit program of the frame's `variant`
    // that fits it, when it has one; by the program in use otherwise (the depth pass's).
    void DrawBatches(const std::vector<DrawBatch>& batches, unsigned variant = 0) {
        ShaderProgram* inUse = nullptr;
        for (const DrawBatch& batch : batches) {
            const GpuMesh& mesh = MeshOf(*batch.mesh);
            // After MeshOf, which binds a mesh's own buffer when it uploads one.
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
            glBindVertexArray(mesh.vao);
            const std::size_t records = std::size_t(batch.first) * sizeof(InstanceRecord);
            for (GLuint column = 0; column < 4; ++column) {
                glVertexAttribPointer(
                    kModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceRecord),
                    reinterpret_cast<void*>(records + column * sizeof(glm::vec4)));
            }
            for (GLuint column = 0; column < 3; ++column) {
                glVertexAttribPointer(
                    kNormalMatrixAttribute + column, 3, GL_FLOAT, GL_FALSE, sizeof(InstanceRecord),
                    reinterpret_cast<void*>(records + offsetof(InstanceRecord, normalMatrix) +
                                            column * sizeof(glm::vec4)));
            }
            for (GLuint column = kBaseColorAttribute; column <= kLastAttribute; ++column) {
                glVertexAttribPointer(
                    column, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceRecord),
                    reinterpret_cast<void*>(records + offsetof(InstanceRecord, baseColor) +
                                            (column - kBaseColorAttribute) * sizeof(glm::vec4)));
            }
            CullFor(batch.faces);
            if (const Material* material = batch.material) {
                const auto texture = material->mainTexture();
                const bool windows = material->HasProperty(Material::kWindowGrid);
                ShaderProgram& program =
                    Lit(variant | (texture ? kTextured : 0u) | (windows ? kWindows : 0u));
                if (inUse != &program) {
                    program.Use();
                    inUse = &program;
                }
                if (texture) glBindTexture(GL_TEXTURE_2D, TextureOf(texture));
            }
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                    batch.count);
            ++drawCalls;
        }
        glBindVertexArray(0);
        glDisable(GL_CULL_FACE);
    }

    // The camera's mirror of world Z turns the winding of front faces round on screen.
    static void CullFor(Faces faces) {
        if (faces == Faces::Both) {
            glDisable(GL_CULL_FACE);
            return;
        }
        glEnable(GL_CULL_FACE);
        glCullFace(faces == Faces::Back ? GL_FRONT : GL_BACK);
        glFrontFace(faces == Faces::FrontMirrored ? GL_CCW : GL_CW);
    }

    // Unlit and blended: ribbons, then particles, which do not write depth.
    void DrawLinesAndParticles(const std::vector<LineRenderer*>& lines,
                               const std::vector<ParticleSystem*>& particles,
                               const FrameView& frame) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        color.Use();
        glBindVertexArray(streamVao);
        for (LineRenderer* line : lines) {
            if (line->positionCount() < 2) continue;
            vertices.clear();
            float side = -1.0f;  // the ribbon's vertices alternate between its two edges
            for (const auto& vertex : line->BuildRibbon(frame.cameraPosition)) {
                vertices.push_back({vertex.position, Rgba(vertex.color), {0.0f, side}});
                side = -side;
            }
            DrawStream(vertices, GL_TRIANGLE_STRIP, TintOf(*line), kRibbonShape);
        }
        glDepthMask(GL_FALSE);
        for (ParticleSystem* effect : particles) {
            if (effect->particleCount() == 0) continue;
            vertices.clear();
            const bool streak = effect->shape == ParticleSystem::Shape::Spark;
            for (const auto& particle : effect->particles()) {
                const float life = particle.lifetime > 0.0f
                                       ? std::min(particle.age / particle.lifetime, 1.0f)
                                       : 1.0f;
                const float size = particle.size * (1.0f + (effect->endSize - 1.0f) * life);
                glm::vec3 right = frame.cameraRight * (size * 0.5f);
                glm::vec3 up = frame.cameraUp * (size * 0.5f);
                if (streak) {
                    // Stretched along its flight as the camera sees it, thin across.
                    const glm::vec3 flight =
                        particle.velocity -
                        frame.cameraForward * glm::dot(particle.velocity, frame.cameraForward);
                    if (glm::dot(flight, flight) > 1e-12f) {
                        const glm::vec3 along = glm::normalize(flight);
                        right = along * (size * 1.5f);
                        up = glm::cross(frame.cameraForward, along) * (size * 0.18f);
                    }
                }
                glm::vec4 fading = Rgba(particle.color);
                fading.a *= 1.0f - life;
                const glm::vec3 corners[4] = {
                    particle.position - right - up, particle.position + right - up,
                    particle.position + right + up, particle.position - right + up};
                constexpr glm::vec2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (int corner : {0, 1, 2, 0, 2, 3})
                    vertices.push_back({corners[corner], fading, kCorners[corner]});
            }
            if (effect->additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            DrawStream(vertices, GL_TRIANGLES, TintOf(*effect), int(effect->shape));
            if (effect->additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
    }

    // What `camera` sees of `meshes`, `lines` and `particles` on its layers, drawn into its
    // texture without shadows, outlines or sky.
    void DrawToTexture(const Camera& camera, const std::vector<MeshRenderer*>& meshes,
                       const std::vector<LineRenderer*>& lines,
                       const std::vector<ParticleSystem*>& particles,
                       const EnvironmentSettings& environment, const Light* light,
                       unsigned variant) {
        auto found = textureTargets.find(camera.targetTexture);
        if (found == textureTargets.end())
            found = textureTargets.emplace(camera.targetTexture, TextureTarget{}).first;
        TextureTarget& target = found->second;
        if (!target.Ensure(camera.targetWidth, camera.targetHeight)) return;
        const FrameView frame = ViewOf(camera);
        const LayerMask mask = camera.cullingMask;
        const std::vector<MeshRenderer*>& seen = OnLayers(meshes, mask, seenMeshes);
        queue.Build(seen, frame.cameraPosition, NearPlaneOf(camera, frame));
        queue.BuildOutlines(seen, 0u);
        UploadFrame(FrameUniformsOf(frame, environment, light, nullptr), queue.instances());
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, target.width, target.height);
        viewport = {float(target.width), float(target.height)};
        skyRectangles.clear();
        DrawScene(queue, variant, camera.backgroundColor);
        DrawLinesAndParticles(OnLayers(lines, mask, seenLines),
                              OnLayers(particles, mask, seenParticles), frame);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // The shape a ribbon's fragments take in the colour program (its particle shapes come first).
    static constexpr int kRibbonShape = 4;

    void DrawStream(const std::vector<ColorVertex>& vertices, GLenum mode, const Color& tint,
                    int shape) {
        glBindBuffer(GL_ARRAY_BUFFER, streamBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(ColorVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glUniform4fv(color.Location("uTint"), 1, glm::value_ptr(Rgba(tint)));
        glUniform1i(color.Location("uShape"), shape);
        glDrawArrays(mode, 0, GLsizei(vertices.size()));
        ++drawCalls;
    }

    const bool glES;
    const bool reducedPrecision;
    std::array<std::unique_ptr<ShaderProgram>, 16> lit;  // by variant
    ShaderProgram depth, color, sky, outline;
    std::vector<ColorVertex> vertices;  // of the line or effect being drawn
    GpuCache<Mesh, GpuMesh> meshes;
    GpuCache<Texture, GpuTexture> textures;
    GLuint emptyVao = 0, streamVao = 0, streamBuffer = 0, whiteTexture = 0;
    GLuint frameBuffer = 0, instanceBuffer = 0;  // the Frame block; the frame's instance records
    BoxOccluders occluders;
    DrawQueue queue;
    glm::vec2 viewport{1.0f};  // of the frame being drawn, in pixels
    float outlineWidth = 0.0f;
    Color outlineColor;
    // Both maps see through the same light view. One holds the casters that stand still and is
    // kept while they do; the frame's map is a copy of it with the casters that move drawn in,
    // so that shading looks up one map. Each frame the texels the moving casters covered
    // (`movingTexels`) are copied back from the still map before they are drawn again.
    ShadowMap stillShadows, frameShadows;
    TexelRect movingTexels;
    SceneTarget target;
    std::map<std::string, TextureTarget, std::less<>> textureTargets;  // by name
    // What the camera being drawn sees, when it sees only some layers.
    std::vector<MeshRenderer*> seenMeshes;
    std::vector<LineRenderer*> seenLines;
    std::vector<ParticleSystem*> seenParticles;
    StillCasters stillCasters;
    SkyOcclusion skyOcclusion;
    std::vector<glm::ivec4> skyRectangles;  // where the frame's sky is drawn
    bool shadowsWork = false;
    int drawCalls = 0;
    int glErrors = 0;
};

RenderSystem::RenderSystem(Engine& engine, Window& window) : engine_(engine), window_(window) {
    // Components that went live before this system was added.
    ForEachList([this](auto& list) {
        for (auto* component : engine_.FindObjectsOfType<ElementOf<std::decay_t<decltype(list)>>>())
            if (component->isActiveAndEnabled()) list.push_back(component);
    });
    if (!window_.isOpen()) return;
    gpu_ = std::make_unique<Gpu>(window_.glES());
    if (!gpu_->ok()) Log::Error("Render: shaders failed; nothing will be drawn");
    Log::Info("Render: {} on {}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

RenderSystem::~RenderSystem() = default;

bool RenderSystem::ready() const {
    return gpu_ && gpu_->ok();
}

template <class Visit>
void RenderSystem::ForEachList(Visit visit) {
    visit(meshes_);
    visit(lines_);
    visit(particles_);
    visit(cameras_);
    visit(lights_);
    visit(environments_);
}

void RenderSystem::Enrol(Component& component, bool join) {
    ForEachList([&](auto& list) {
        auto* typed = dynamic_cast<ElementOf<std::decay_t<decltype(list)>>*>(&component);
        if (!typed) return;
        if (join) {
            list.push_back(typed);
        } else {
            std::erase(list, typed);
        }
    });
}

void RenderSystem::Join(Component& component) {
    if (auto* system = component.engine().GetSystem<RenderSystem>()) system->Enrol(component, true);
}

void RenderSystem::Leave(Component& component) {
    if (auto* system = component.engine().GetSystem<RenderSystem>())
        system->Enrol(component, false);
}

int RenderSystem::AddOverlay(Overlay draw) {
    overlays_.push_back({nextOverlayId_, std::move(draw)});
    return nextOverlayId_++;
}

void RenderSystem::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const OverlayEntry& entry) { return entry.id == id; });
}

void RenderSystem::RequestScreenshot(std::string path, ScreenshotDone done) {
    screenshots_.push_back({std::move(path), std::move(done)});
}

uint32_t RenderSystem::TargetTexture(std::string_view name) const {
    if (!gpu_) return 0;
    const auto found = gpu_->textureTargets.find(name);
    return found != gpu_->textureTargets.end() && found->second.complete ? found->second.color : 0u;
}

int RenderSystem::drawCalls() const {
    return gpu_ ? gpu_->drawCalls : 0;
}

int RenderSystem::glErrors() const {
    return gpu_ ? gpu_->glErrors : 0;
}

void RenderSystem::Render() {
    if (!ready()) return;
    Gpu& gpu = *gpu_;
    gpu.drawCalls = 0;
    const auto started = std::chrono::steady_clock::now();
    const Screen screen = engine_.screen();
    const RenderQualityLevel level = LevelOf(warmUp_ ? warmUp_->quality() : quality_);
    const int width = std::max(1, int(float(screen.width) * level.resolutionScale));
    const int height = std::max(1, int(float(screen.height) * level.resolutionScale));
    const bool offscreen = (width != screen.width || level.samples > 0) &&
                           gpu.target.Ensure(width, height, level.samples);
    static const EnvironmentSettings defaults;
    const EnvironmentSettings& environment =
        environments_.empty() ? defaults : *environments_.front();

    const Light* light = lights_.empty() ? nullptr : lights_.front();
    const unsigned lighting = level.vertexLighting ? kVertexLit : 0u;
    for (Camera* textureCamera : cameras_) {
        if (textureCamera->rendersToTexture() && textureCamera->TakeRefresh())
            gpu.DrawToTexture(*textureCamera, meshes_, lines_, particles_, environment, light,
                              lighting);
    }
    glViewport(0, 0, screen.width, screen.height);

    Camera* camera = Camera::MainOf(cameras_);
    const bool drewScene = camera != nullptr;
    if (camera) {
        const FrameView frame = ViewOf(*camera);
        const LayerMask mask = camera->cullingMask;
        const std::vector<MeshRenderer*>& meshes = OnLayers(meshes_, mask, gpu.seenMeshes);
        const bool shadows = light && light->shadows && gpu.shadowsWork && level.shadows;
        const ShadowView shadow =
            shadows ? LightViewProjection(*light, meshes, frame) : ShadowView{};
        gpu.occluders.Build(meshes, frame.viewProjection, offscreen ? width : screen.width);
        gpu.queue.Build(meshes, frame.cameraPosition, NearPlaneOf(*camera, frame), &gpu.occluders);
        // The "Outline" feature, switched by name, turns the pass on as SetOutlines does.
        const RenderFeatures* features = engine_.GetSystem<RenderFeatures>();
        const bool outlined = outlines_ || (features && features->IsActive("Outline"));
        gpu.queue.BuildOutlines(meshes, outlined ? outlineLayers : 0u);
        const bool redrawStill = shadows && gpu.stillCasters.Update(meshes, shadow.viewProjection);
        if (shadows) {
            gpu.queue.BuildCasters(
                meshes,
                [&gpu](const MeshRenderer& caster) { return gpu.stillCasters.IsStill(caster); },
                redrawStill);
        }
        gpu.UploadFrame(FrameUniformsOf(frame, environment, light, shadows ? &shadow : nullptr),
                        gpu.queue.instances());
        if (shadows) {
            if (redrawStill)
                gpu.DrawShadowMap(gpu.stillShadows, gpu.queue.stillCasters(), shadow, true);
            const TexelRect moving =
                CoveredTexels(gpu.queue.movingCasters(), gpu.queue.instances(), shadow);
            gpu.CopyStillShadows(redrawStill ? TexelRect::Whole() : moving.Join(gpu.movingTexels));
            gpu.DrawShadowMap(gpu.frameShadows, gpu.queue.movingCasters(), shadow, false);
            gpu.movingTexels = moving;
        }
        gpu.skyOcclusion.Build(meshes, frame.viewProjection);
        const int drawnWidth = offscreen ? width : screen.width;
        const int drawnHeight = offscreen ? height : screen.height;
        gpu.skyOcclusion.Rectangles(frame.inverseViewProjection, frame.cameraPosition, drawnWidth,
                                    drawnHeight, gpu.skyRectangles);
        glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? gpu.target.framebuffer : 0);
        glViewport(0, 0, drawnWidth, drawnHeight);
        gpu.viewport = {float(drawnWidth), float(drawnHeight)};
        gpu.outlineWidth = std::max(1.0f, outlineWidth * float(drawnWidth) / 540.0f);
        gpu.outlineColor = outlineColor;
        const Color& horizon = environment.skyHorizonColor;
        gpu.DrawScene(gpu.queue, (shadows ? kShadowed : 0u) | lighting,
                      {horizon.r, horizon.g, horizon.b, 1.0f});
        gpu.DrawLinesAndParticles(OnLayers(lines_, mask, gpu.seenLines),
                                  OnLayers(particles_, mask, gpu.seenParticles), frame);
        if (offscreen) gpu.target.CopyToWindow(screen.width, screen.height);
        glViewport(0, 0, screen.width, screen.height);
    } else {
        const Color& sky = environment.skyHorizonColor;
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    for (const OverlayEntry& overlay : overlays_)
        overlay.draw();

    if (window_.TakeScreenshotRequest())
        RequestScreenshot(FreeScreenshotPath(screenshotFolder, screenshotsTaken_));
    if (!screenshots_.empty()) {
        const Texture image = ReadFrame(screen);
        for (const ScreenshotRequest& request : screenshots_) {
            const bool written = WritePng(request.path, image);
            if (written) Log::Info("Render: screenshot written to {}", request.path);
            if (request.done) request.done(written);
        }
        screenshots_.clear();
    }

#ifndef NDEBUG
    gpu.glErrors = 0;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        if (gpu.glErrors++ == 0) Log::Warning("Render: GL error 0x{:x} in the frame", error);
    }
#endif
    gpu.meshes.DropExpired();
    gpu.textures.DropExpired();
    // Only frames of a scene tell what the scene costs.
    if (warmUp_ && drewScene) TimeWarmUpFrame(std::chrono::steady_clock::now() - started);
    window_.Present();
}

void RenderSystem::SetQuality(RenderQuality quality) {
    quality_ = quality;
    warmUp_.reset();
}

void RenderSystem::WarmUpQuality(float frameBudgetSeconds,
                                 std::function<void(RenderQuality)> chosen) {
    warmUp_ = std::make_unique<QualityWarmUp>(frameBudgetSeconds);
    warmUpChosen_ = std::move(chosen);
}

void RenderSystem::TimeWarmUpFrame(std::chrono::steady_clock::duration drawing) {
    const auto finishing = std::chrono::steady_clock::now();
    glFinish();  // what the GPU still had to do is part of the frame
    const auto taken = drawing + (std::chrono::steady_clock::now() - finishing);
    warmUp_->Add(std::chrono::duration<float>(taken).count());
    if (!warmUp_->done()) return;
    quality_ = warmUp_->quality();
    warmUp_.reset();
    Log::Info("Render: quality \"{}\" chosen from the warm-up", RenderQualityName(quality_));
    if (auto chosen = std::move(warmUpChosen_)) chosen(quality_);
}

}  // namespace engine
