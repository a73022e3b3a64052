#pragma once

// GLSL ES 3.00 sources of the renderer, without their version line (ShaderProgram adds it).
// Every program but the depth pass's starts with kFrameBlock, after a definition of
// COLOR_PRECISION: the precision of colour and light, mediump where the GPU gains from it (world
// positions and shadow depths are highp throughout).
namespace engine::shaders {

// The values every program shares in a frame, one uniform buffer at binding 0; matches the
// FrameUniforms the renderer fills (std140: matrices, then four-float vectors).
inline constexpr const char* kFrameBlock = R"(
layout(std140) uniform Frame {
    highp mat4 uViewProjection;
    highp mat4 uInverseViewProjection;
    highp mat4 uShadowMatrix;
    highp vec4 uCameraPosition;
    highp vec4 uLightDirection;
    highp vec4 uLightColor;
    highp vec4 uAmbient;
    highp vec4 uFogColor;
    highp vec4 uFog;        // start, 1 / (end - start), on
    highp vec4 uShadow;     // strength, depth bias where the light grazes, its fall to face on
    highp vec4 uSkyTop;
    highp vec4 uSkyHorizon;
    highp vec4 uSkyline;
    highp vec4 uSkylineShape;
};
)";

// The sun on a surface, the diffuse light in x and the highlight in y: appended to both stages
// of the lit program, which declare it first.
inline constexpr const char* kSunlight = R"(
vec2 Sunlight(vec3 normal, vec3 toCamera, float smoothness) {
    vec3 toLight = -uLightDirection.xyz;
    float diffuse = max(dot(normal, toLight), 0.0);
    // x^n as e^(n (x - 1)): the same curve where a highlight shows (x near 1), for one
    // exponential where pow takes a logarithm and an exponential.
    float power = 8.0 + 56.0 * smoothness;
    float facing = max(dot(normal, normalize(toLight + toCamera)), 0.0);
    float highlight = smoothness * exp2(power * 1.442695 * (facing - 1.0));
    return vec2(diffuse, highlight * diffuse);
}
)";

// Meshes are drawn instanced: the model and normal matrices and the material's colours and
// numbers come per copy. Defined in front of both stages: TEXTURED multiplies the base colour by
// the main texture (materials without one skip the sample); WINDOWS lays a facade's windows on
// its walls (the others skip their arithmetic); SHADOWED darkens what the shadow maps hide;
// VERTEX_LIT lights the corners and blends the light across (exact on flat faces, softer
// highlights on curved ones), which costs a fragment far less.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aBaseColor;
layout(location = 11) in vec4 aEmission;  // and the smoothness in w
out vec3 vWorld;
flat out vec4 vBaseColor;
flat out vec4 vEmission;
out vec3 vNormal;
out vec2 vUv;
#ifdef SHADOWED
out vec3 vShadow;
#endif
#ifdef WINDOWS
layout(location = 12) in vec4 aWindowGrid;
layout(location = 13) in vec4 aWindowColor;
flat out highp vec4 vWindowGrid;
flat out vec3 vWindowColor;
#endif
#ifdef VERTEX_LIT
out vec2 vSun;
#endif
vec2 Sunlight(vec3 normal, vec3 toCamera, float smoothness);
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vBaseColor = aBaseColor;
    vEmission = aEmission;
#ifdef WINDOWS
    vWindowGrid = aWindowGrid;
    vWindowColor = aWindowColor.rgb;
#endif
#ifdef SHADOWED
    vShadow = (uShadowMatrix * world).xyz;  // the light's view is orthographic
#endif
#ifdef VERTEX_LIT
    vSun = Sunlight(normalize(vNormal), normalize(uCameraPosition.xyz - vWorld), aEmission.w);
#endif
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
precision COLOR_PRECISION float;
precision COLOR_PRECISION sampler2DShadow;
in highp vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
#ifdef SHADOWED
in highp vec3 vShadow;
#endif
#ifdef VERTEX_LIT
in vec2 vSun;
#endif
flat in vec4 vBaseColor;
flat in vec4 vEmission;  // and the smoothness in w
#ifdef WINDOWS
// A facade's windows, laid out in world space on walls (none when x is 0): the grid's spacing
// across and up (metres), the share of each cell a window takes across and up; their colour.
flat in highp vec4 vWindowGrid;
flat in vec3 vWindowColor;
#endif
uniform sampler2D uMainTexture;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;
vec2 Sunlight(vec3 normal, vec3 toCamera, float smoothness);
void main() {
#ifdef TEXTURED
    vec4 albedo = vBaseColor * texture(uMainTexture, vUv);
#else
    vec4 albedo = vBaseColor;
#endif
    highp vec3 fromCamera = vWorld - uCameraPosition.xyz;
    float glass = 0.0;
#ifdef WINDOWS
    if (vWindowGrid.x > 0.0 && abs(vNormal.y) < 0.5) {
        // Floors above the street's: a window in each cell, a ledge along each floor's foot.
        vec3 n = normalize(vNormal);
        highp vec2 wall = vec2(dot(vWorld.xz, vec2(-n.z, n.x)), vWorld.y) / vWindowGrid.xy;
        highp vec2 cell = fract(wall);
        if (wall.y > 1.0) {
            vec2 inset = abs(cell - vec2(0.5, 0.55)) * 2.0;
            glass = step(inset.x, vWindowGrid.z) * step(inset.y, vWindowGrid.w);
            albedo.rgb *= cell.y < 0.07 ? 0.72 : 1.0;
        }
        albedo.rgb = mix(albedo.rgb, vWindowColor * (0.75 + 0.5 * cell.y), glass);
    }
#endif
#ifdef VERTEX_LIT
    vec2 sun = vSun;
#else
    vec2 sun = Sunlight(normalize(vNormal), normalize(-fromCamera), vEmission.w);
#endif
    float lit = 1.0;
#ifdef SHADOWED
    // A surface turned from the sun has no sunlight for a shadow to take away.
    if (uShadow.x > 0.0 && sun.x > 0.0 && all(greaterThan(vShadow, vec3(0.0))) &&
        all(lessThan(vShadow, vec3(1.0)))) {
        highp vec3 point = vec3(vShadow.xy, vShadow.z - (uShadow.y - uShadow.z * sun.x));
        lit = mix(1.0, texture(uShadowMap, point), uShadow.x);
    }
#endif
    vec3 color = albedo.rgb * (uAmbient.rgb + uLightColor.rgb * sun.x * lit) +
                 uLightColor.rgb * (sun.y + glass * 0.15) * lit + vEmission.rgb;
    float fog = uFog.z * clamp((length(fromCamera) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor.rgb, fog), albedo.a);
}
)";

inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kDepthFragment = R"(
precision lowp float;
void main() {}
)";

// Outlines: the back faces of a mesh pushed out on screen by uOutlineWidth pixels along their
// normals, in one flat colour, drawn behind the mesh itself (an inverted hull).
inline constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
uniform float uOutlineWidth;
uniform vec2 uViewport;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(aNormalMatrix * aNormal);
    vec4 clip = uViewProjection * world;
    vec4 ahead = uViewProjection * vec4(world.xyz + normal * 0.05, 1.0);
    vec2 away = ahead.xy / ahead.w - clip.xy / clip.w;
    if (dot(away, away) > 1e-12) clip.xy += normalize(away) * uOutlineWidth * 2.0 / uViewport * clip.w;
    gl_Position = clip;
}
)";

inline constexpr const char* kOutlineFragment = R"(
precision COLOR_PRECISION float;
uniform vec4 uOutlineColor;
out vec4 fragColor;
void main() {
    fragColor = uOutlineColor;
}
)";

// Lines and particles: coloured, unlit, blended. aCorner places the fragment on its quad or
// across its ribbon (-1 to 1), which uShape turns into the particle's shape: 0 a square, 1 a
// soft round glow, 2 a spark's streak (x along its flight), 3 a ring; 4 a ribbon, its edges
// soft and a highlight along its middle.
inline constexpr const char* kColorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kColorFragment = R"(
precision COLOR_PRECISION float;
in vec4 vColor;
in vec2 vCorner;
uniform vec4 uTint;
uniform int uShape;
out vec4 fragColor;
void main() {
    vec4 color = vColor * uTint;
    float r = length(vCorner);
    if (uShape == 1) {
        float glow = clamp(1.0 - r, 0.0, 1.0);
        color.a *= glow * glow;
        color.rgb += vec3(0.35) * glow * glow * glow;
    } else if (uShape == 2) {
        float across = 1.0 - abs(vCorner.y);
        float along = 1.0 - vCorner.x * vCorner.x;
        color.a *= clamp(across * along * 1.6, 0.0, 1.0);
        color.rgb += vec3(0.5) * across * across * along;
    } else if (uShape == 3) {
        color.a *= clamp(1.0 - abs(r - 0.78) * 6.0, 0.0, 1.0);
    } else if (uShape == 4) {
        float edge = abs(vCorner.y);
        color.a *= clamp((1.0 - edge) * 3.0, 0.0, 1.0);
        color.rgb += vec3(0.25) * clamp(1.0 - abs(vCorner.y + 0.3) * 3.0, 0.0, 1.0);
    }
    if (color.a <= 0.004) discard;
    fragColor = color;
}
)";

// The sky: one triangle over the screen at the far plane, which the renderer scissors to where
// the sky may show, drawn after the opaque meshes where they left the depth buffer clear,
// coloured by the height of the view direction. Below the horizon the sky is its horizon
// colour, which the frame is cleared to.
inline constexpr const char* kSkyVertex = R"(
out vec4 vFar;
void main() {
    vec2 clip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    // The far plane's point behind a pixel, before the divide, is linear across the screen: the
    // corners' unprojection interpolates to every pixel's exactly.
    vFar = uInverseViewProjection * vec4(clip, 1.0, 1.0);
    gl_Position = vec4(clip, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
precision COLOR_PRECISION float;
in highp vec4 vFar;
out vec4 fragColor;
void main() {
    highp vec3 toFar = vFar.xyz / vFar.w - uCameraPosition.xyz;
    vec3 direction = normalize(toFar);
    float height = pow(clamp(direction.y, 0.0, 1.0), 0.6);
    vec3 sky = mix(uSkyHorizon.rgb, uSkyTop.rgb, height);
    // The skyline: blocks of one of 48 heights every few degrees round the horizon.
    highp float block = floor(atan(direction.x, direction.z) * 48.0);
    float tall = uSkylineShape.x * (0.3 + 0.7 * fract(sin(block * 12.9898) * 43758.5453));
    if (direction.y >= 0.0 && direction.y < tall) sky = mix(sky, uSkyline.rgb, uSkyline.a);
    fragColor = vec4(sky, 1.0);
}
)";

}  // namespace engine::shaders
