/*
 * Holds the shader sources for the surface and shadow depth passes. SceneRenderer puts a version
 * line and defines before the lit pair and builds it once per material kind, while the depth pair
 * is complete as it stands. Both vertex shaders take the model matrix per instance at locations 4
 * to 7, so one instance buffer serves both passes. The lit vertex shader hands over the position
 * as the sun sees it, and the fragment shader compares that with the depths the other pair drew.
 */
#pragma once

// GLSL ES 3.00 sources of the 3D passes.
namespace platform::scene_shaders {

// The surface shaders come without their first line: each material kind gets its own program,
// "#version 300 es" and then the defines that say what it has (TEXTURED: a main texture; UNLIT:
// its colour as it is, no light or shadow). Paths a material does not take are left out rather
// than branched around, since the software rasterizer would run them for every fragment.
inline constexpr const char* litVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aMaterialColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
flat out vec4 vMaterialColor;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
// The sun's projection is orthographic: w stays 1.
out vec3 vLightPosition;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
#ifndef UNLIT
    // The cofactor matrix turns normals as the inverse transpose does, but for the
    // determinant's scale, which the fragment's normalize drops; its sign is kept for nodes
    // that mirror.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * sign(dot(m[0], cofactor[0]));
    vLightPosition = (uLightViewProjection * world).xyz;
#endif
#ifdef TEXTURED
    vUv = aUv;
#endif
    vColor = aColor;
    vMaterialColor = aMaterialColor;
    gl_Position = uViewProjection * world;
}
)";

// Light space runs from -1 to 1 and is halved and shifted to 0 to 1 for the lookup; points beyond
// the map's sides or far end count as lit. With the renderer's biases a face square to the sun is
// allowed 0.0008 of depth, one edge-on 0.0033. Ambient light is all sky for a normal straight up,
// all ground straight down, and half of each on a wall. Nearly clear fragments are discarded, so
// they write no depth either.
inline constexpr const char* litFragment = R"(
precision highp float;
precision highp sampler2DShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
// The depth a lit point may lie behind the shadow map's nearest caster and still count as
// lit: the least, and how much more on a slope turned from the sun.
uniform vec2 uShadowBias;
// Each instance brings its material's colour, so materials that differ only in it share a draw.
flat in vec4 vMaterialColor;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLightPosition;
out vec4 fragColor;

// One tap of the hardware-compared shadow map: with linear filtering it compares the 2x2
// nearest texels and blends the four answers, which softens the shadow's edge over a texel.
float sunlight(vec3 normal) {
    vec3 p = vLightPosition * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float slope = 1.0 - clamp(dot(normal, uToSun), 0.0, 1.0);
    return texture(uShadowMap, vec3(p.xy, p.z - (uShadowBias.x + uShadowBias.y * slope)));
}

void main() {
    vec4 albedo = vMaterialColor * vColor;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv);
#endif
    if (albedo.a < 0.01) discard;
#ifdef UNLIT
    fragColor = albedo;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    // Faces turned from the sun get no sunlight to shadow, so they skip the shadow lookups.
    float facing = dot(n, uToSun);
    float diffuse = facing > 0.0 ? facing * sunlight(n) : 0.0;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    fragColor = vec4(albedo.rgb * (ambient + uSunColor * diffuse), albedo.a);
#endif
}
)";

// Skips location 8, the instance's colour, which depth has no use for.
inline constexpr const char* depthVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// Depth is written without any output here. No texture or alpha is read, so parts the surface
// shader discards still cast a shadow.
inline constexpr const char* depthFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

}  // namespace platform::scene_shaders
