#pragma once

#include <cstdint>
#include <unordered_map>

namespace platform {

class Mesh;
class Texture;

// The GPU copies of meshes and textures, keyed by asset id and uploaded again when an
// asset's version changes. Copies not drawn for a while are freed, since the game side
// gives no word when an asset goes.
class GpuResources {
public:
    struct GpuMesh {
        unsigned vao = 0, positions = 0, normals = 0, uvs = 0, colors = 0, indices = 0;
        int indexCount = 0;
        bool hasNormals = false, hasUvs = false, hasColors = false;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    GpuResources() = default;
    GpuResources(const GpuResources&) = delete;
    GpuResources& operator=(const GpuResources&) = delete;
    ~GpuResources();

    // The mesh's vertex array, bound; instanceBuffer feeds the per-instance matrices.
    const GpuMesh& bindMesh(const Mesh& mesh, unsigned instanceBuffer);
    // The texture's GL name (uploaded if needed).
    unsigned texture(const Texture& texture);
    // A GL_R8 texture holding coverage bytes, such as a font atlas.
    unsigned alphaTexture(std::uint64_t key, std::uint64_t version, int width, int height,
                          const unsigned char* alpha);
    void beginFrame() { ++frame_; }
    void freeUnused(std::uint64_t unusedFrames);

private:
    struct GpuTexture {
        unsigned id = 0;
        std::uint64_t version = 0;
        std::uint64_t lastUsedFrame = 0;
    };
    void upload(GpuMesh& gpu, const Mesh& mesh, unsigned instanceBuffer);
    static void release(GpuMesh& gpu);

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    std::unordered_map<std::uint64_t, GpuTexture> alphaTextures_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
