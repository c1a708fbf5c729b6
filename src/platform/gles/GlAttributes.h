#pragma once

// Vertex attribute locations shared by the mesh uploads and the 3D shaders.
namespace platform::gl_attr {
inline constexpr int position = 0;
inline constexpr int normal = 1;
inline constexpr int uv = 2;
inline constexpr int color = 3;
inline constexpr int modelColumn0 = 4;  // 4 to 7: the instance's model matrix
inline constexpr int materialColor = 8;  // the instance's material colour
// Floats per instance: the model matrix's columns, then the material colour.
inline constexpr int instanceFloats = 16 + 4;
}  // namespace platform::gl_attr
