#pragma once

// GLSL ES 3.00 sources of the renderer, without their version line (ShaderProgram adds it).
namespace engine::shaders {

inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform sampler2D uMainTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog; // start, end, on
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform float uShadowBias; // depth of 1 cm in the shadow map
out vec4 fragColor;
void main() {
    vec4 albedo = uBaseColor * texture(uMainTexture, vUv);
    vec3 normal = normalize(vNormal);
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(normal, toLight), 0.0);
    float lit = 1.0;
    vec3 shadow = vShadow.xyz / vShadow.w;
    if (uShadowStrength > 0.0 && all(greaterThan(shadow, vec3(0.0))) &&
        all(lessThan(shadow, vec3(1.0)))) {
        float bias = uShadowBias * (2.0 + 8.0 * (1.0 - diffuse));
        lit = mix(1.0, texture(uShadowMap, vec3(shadow.xy, shadow.z - bias)), uShadowStrength);
    }
    vec3 toCamera = normalize(uCameraPosition - vWorld);
    float highlight = uSmoothness *
        pow(max(dot(normal, normalize(toLight + toCamera)), 0.0), 8.0 + 56.0 * uSmoothness);
    vec3 color = albedo.rgb * (uAmbient + uLightColor * diffuse * lit) +
                 uLightColor * highlight * lit * diffuse + uEmission;
    float fog = uFog.z * clamp((distance(uCameraPosition, vWorld) - uFog.x) /
                               max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), albedo.a);
}
)";

inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kDepthFragment = R"(
precision mediump float;
void main() {}
)";

// Lines and particles: coloured, unlit, blended.
inline constexpr const char* kColorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kColorFragment = R"(
precision mediump float;
in vec4 vColor;
uniform vec4 uTint;
out vec4 fragColor;
void main() {
    fragColor = vColor * uTint;
}
)";

// The sky: one triangle over the screen, coloured by the height of the view direction.
inline constexpr const char* kSkyVertex = R"(
out vec2 vClip;
void main() {
    vClip = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(vClip, 0.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
precision highp float;
in vec2 vClip;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vClip, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float height = pow(clamp(direction.y, 0.0, 1.0), 0.6);
    fragColor = vec4(mix(uSkyHorizon, uSkyTop, height), 1.0);
}
)";

}  // namespace engine::shaders
