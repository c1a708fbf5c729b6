/*
 * Guards the arrays of a mesh: each array setter checks its input against what is stored, and on a
 * mismatch returns false with nothing changed. Vertices therefore go in first, because attributes
 * must match their count and indices must stay below it. A successful change raises version_,
 * while the bounds follow from the vertices alone.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Log.h"
#include "platform/render/AssetId.h"

#include <algorithm>

namespace platform {

Mesh::Mesh(std::string name) : id_(nextAssetId()), name_(std::move(name)) {}

std::shared_ptr<Mesh> Mesh::clone() const {
    // The copy constructor is private, so std::make_shared could not call it.
    std::shared_ptr<Mesh> copy(new Mesh(*this));
    // The copy brought the source's id along; RenderWorld's batch order needs distinct ids to keep
    // the two meshes apart.
    copy->id_ = nextAssetId();
    return copy;
}

bool Mesh::setVertices(std::span<const Vec3> vertices) {
    if (vertices.size() != vertices_.size()) {
        std::uint32_t highest = triangles_.empty() ? 0 : *std::max_element(triangles_.begin(), triangles_.end());
        // If the highest index is 5, six vertices pass and five are refused. The test for no
        // triangles matters because highest is then 0, which would refuse an empty vertex list.
        if (!triangles_.empty() && highest >= vertices.size()) {
            Log::error("mesh '" + name_ + "': " + std::to_string(vertices.size()) +
                       " vertices are too few for its triangles, which use vertex " + std::to_string(highest) +
                       "; vertices kept (clear the mesh first to rebuild it)");
            return false;
        }
        normals_.clear();
        uvs_.clear();
        colors_.clear();
    }
    vertices_.assign(vertices.begin(), vertices.end());
    recalculateBounds();
    ++version_;
    return true;
}

template <class T>
bool Mesh::setAttribute(std::vector<T>& attribute, std::span<const T> values, const char* what) {
    // An empty span passes at any vertex count and removes the attribute.
    if (!values.empty() && values.size() != vertices_.size()) {
        Log::error("mesh '" + name_ + "': " + std::to_string(values.size()) + " " + what + " given for " +
                   std::to_string(vertices_.size()) + " vertices; " + what + " kept");
        return false;
    }
    attribute.assign(values.begin(), values.end());
    ++version_;
    return true;
}

bool Mesh::setNormals(std::span<const Vec3> normals) { return setAttribute(normals_, normals, "normals"); }

bool Mesh::setUvs(std::span<const Vec2> uvs) { return setAttribute(uvs_, uvs, "uvs"); }

bool Mesh::setColors(std::span<const Color> colors) { return setAttribute(colors_, colors, "colours"); }

bool Mesh::setTriangles(std::span<const std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::error("mesh '" + name_ + "': " + std::to_string(indices.size()) +
                   " indices do not make whole triangles; triangles kept");
        return false;
    }
    // Checked before anything is assigned, so one bad index leaves the old triangles whole.
    auto outside = std::find_if(indices.begin(), indices.end(), [&](std::uint32_t i) { return i >= vertices_.size(); });
    if (outside != indices.end()) {
        Log::error("mesh '" + name_ + "': index " + std::to_string(*outside) + " names no vertex (it has " +
                   std::to_string(vertices_.size()) + "); triangles kept");
        return false;
    }
    triangles_.assign(indices.begin(), indices.end());
    ++version_;
    return true;
}

void Mesh::recalculateNormals() {
    // Sized from the vertices, so it also works when the mesh had no normals yet.
    normals_.assign(vertices_.size(), Vec3::zero());
    for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Not normalised: its length is twice the triangle's area, which is the weight.
        Vec3 face = Vec3::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += face;
        normals_[b] += face;
        normals_[c] += face;
    }
    for (Vec3& n : normals_) n = n.normalized();
    ++version_;
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts as a point on the first vertex, so the box grows to the vertices' own extent and does
    // not take in the origin needlessly.
    bounds_ = {vertices_.front(), vertices_.front()};
    for (const Vec3& v : vertices_) bounds_.encapsulate(v);
}

void Mesh::clear() {
    vertices_.clear();
    normals_.clear();
    uvs_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    closed_ = false;
    // Raised and not reset, so a cleared and refilled mesh does not return to a version number it
    // already had.
    ++version_;
}

}  // namespace platform
