/*
 * Keeps GL copies of meshes, textures and coverage images in maps, and uploads one again when its
 * version differs from the stored one. Every lookup stamps the entry with the current frame, and
 * freeUnused compares those stamps with the frame counter to decide what to delete. A mesh's
 * vertex array records its attribute layout and index buffer, so drawing it again takes a single
 * bind. The destructor deletes GL objects and therefore needs the context current.
 */
#include "platform/gles/GpuResources.h"

#include "platform/gles/GlAttributes.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>

#include <vector>

namespace platform {

namespace {

template <class T>
void fillBuffer(unsigned& buffer, GLenum target, const std::vector<T>& data) {
    if (!buffer) glGenBuffers(1, &buffer);
    // The element array binding belongs to the bound vertex array, so the mesh's vertex array must
    // be bound before its indices are filled.
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STATIC_DRAW);
}

void attribute(unsigned buffer, int location, int components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(location);
    // The pointer call records whichever buffer is bound to GL_ARRAY_BUFFER, hence the bind above.
    // A stride of 0 means the values are tightly packed floats.
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}

GLint glFilter(TextureFilter f, bool forMinification) {
    switch (f) {
        case TextureFilter::Point: return GL_NEAREST;
        case TextureFilter::Bilinear: return GL_LINEAR;
        // Magnification has no mipmap modes; GL rejects a mipmap filter there, so Trilinear falls
        // back to linear.
        case TextureFilter::Trilinear: return forMinification ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    }
    return GL_LINEAR;
}

}  // namespace

GpuResources::~GpuResources() {
    for (auto& [id, m] : meshes_) release(m);
    for (auto* table : {&textures_, &alphaTextures_})
        for (auto& [id, t] : *table) glDeleteTextures(1, &t.id);
}

void GpuResources::release(GpuMesh& m) {
    unsigned buffers[] = {m.positions, m.normals, m.uvs, m.colors, m.indices};
    for (unsigned b : buffers)
        if (b) glDeleteBuffers(1, &b);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    // Clearing the names keeps a second release from deleting them again, and GL may hand the same
    // names to new objects.
    m = GpuMesh{};
}

void GpuResources::upload(GpuMesh& gpu, const Mesh& mesh, unsigned instanceBuffer) {
    if (!gpu.vao) glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    fillBuffer(gpu.positions, GL_ARRAY_BUFFER, mesh.vertices());
    attribute(gpu.positions, gl_attr::position, 3);
    gpu.hasNormals = !mesh.normals().empty();
    gpu.hasUvs = !mesh.uvs().empty();
    gpu.hasColors = !mesh.colors().empty();
    // Attributes a mesh lacks read the constant values the renderer sets before drawing.
    if (gpu.hasNormals) {
        fillBuffer(gpu.normals, GL_ARRAY_BUFFER, mesh.normals());
        attribute(gpu.normals, gl_attr::normal, 3);
    } else {
        // A previous version of the mesh may have had normals and left this array enabled in the
        // reused vertex array, so it is switched off explicitly. The same goes for uvs and colours
        // below.
        glDisableVertexAttribArray(gl_attr::normal);
    }
    if (gpu.hasUvs) {
        fillBuffer(gpu.uvs, GL_ARRAY_BUFFER, mesh.uvs());
        attribute(gpu.uvs, gl_attr::uv, 2);
    } else {
        glDisableVertexAttribArray(gl_attr::uv);
    }
    if (gpu.hasColors) {
        fillBuffer(gpu.colors, GL_ARRAY_BUFFER, mesh.colors());
        attribute(gpu.colors, gl_attr::color, 4);
    } else {
        glDisableVertexAttribArray(gl_attr::color);
    }
    fillBuffer(gpu.indices, GL_ELEMENT_ARRAY_BUFFER, mesh.triangles());
    gpu.indexCount = static_cast<int>(mesh.triangles().size());
    // Per instance: the model matrix's four columns, one attribute each, then the colour.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Five vec4 attributes at locations 4 to 8, with a stride of 20 floats or 80 bytes. For a = 4
    // the offset is 64 bytes, the material colour after the matrix, so materialColor must stay at
    // modelColumn0 + 4.
    for (int a = 0; a < gl_attr::instanceFloats / 4; ++a) {
        glEnableVertexAttribArray(gl_attr::modelColumn0 + a);
        glVertexAttribPointer(gl_attr::modelColumn0 + a, 4, GL_FLOAT, GL_FALSE, gl_attr::instanceFloats * sizeof(float),
                              reinterpret_cast<const void*>(a * 4 * sizeof(float)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(gl_attr::modelColumn0 + a, 1);
    }
    gpu.version = mesh.version();
}

// Leaves the mesh's vertex array bound on both paths. The instance buffer is recorded at upload
// alone, so callers must pass the same buffer for as long as the copy lives. The reference stays
// valid while other meshes are added, but not once freeUnused erases this entry.
const GpuResources::GpuMesh& GpuResources::bindMesh(const Mesh& mesh, unsigned instanceBuffer) {
    GpuMesh& gpu = meshes_[mesh.id()];
    if (gpu.version != mesh.version())
        upload(gpu, mesh, instanceBuffer);
    else
        glBindVertexArray(gpu.vao);
    gpu.lastUsedFrame = frame_;
    return gpu;
}

// An upload changes the texture binding of the active unit and a cache hit does not, so callers
// must bind the returned name themselves.
unsigned GpuResources::texture(const Texture& texture) {
    GpuTexture& gpu = textures_[texture.id()];
    gpu.lastUsedFrame = frame_;
    if (gpu.version == texture.version()) return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(texture.filter(), true));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(texture.filter(), false));
    GLint wrap = texture.wrap() == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The trilinear minification filter reads mipmaps, and without a full set the texture would be
    // incomplete. It must follow the upload of level 0, from which the smaller levels are built.
    if (texture.filter() == TextureFilter::Trilinear) glGenerateMipmap(GL_TEXTURE_2D);
    gpu.version = texture.version();
    return gpu.id;
}

// Has its own map, so its keys cannot collide with texture asset ids. The alpha bytes are read
// just when the key is new or the version has changed.
unsigned GpuResources::alphaTexture(std::uint64_t key, std::uint64_t version, int width, int height,
                                    const unsigned char* alpha) {
    GpuTexture& gpu = alphaTextures_[key];
    gpu.lastUsedFrame = frame_;
    if (gpu.id && gpu.version == version) return gpu.id;
    if (!gpu.id) glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // One byte per pixel makes rows of odd length: at width 5, the default alignment of 4 would
    // step 8 bytes per row instead of 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.version = version;
    return gpu.id;
}

void GpuResources::freeUnused(std::uint64_t unusedFrames) {
    // Guards the unsigned subtraction below, which would wrap round to a huge number in the early
    // frames.
    if (frame_ < unusedFrames) return;
    // At frame 1000 with 600 unused frames allowed, oldest is 400: a copy last used in frame 400
    // stays and one from 399 goes.
    const std::uint64_t oldest = frame_ - unusedFrames;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.lastUsedFrame >= oldest) {
            ++it;
            continue;
        }
        release(it->second);
        it = meshes_.erase(it);
    }
    for (auto* table : {&textures_, &alphaTextures_})
        for (auto it = table->begin(); it != table->end();) {
            if (it->second.lastUsedFrame >= oldest) {
                ++it;
                continue;
            }
            glDeleteTextures(1, &it->second.id);
            it = table->erase(it);
        }
}

}  // namespace platform
