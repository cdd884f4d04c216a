// A run-time mesh: positions (z usually 0), optional UVs and colours, and
// index triples. Whoever builds it owns it (shared with its renderers). The GPU
// copy is refreshed lazily, at the first draw after a change.
#pragma once

#include "engine/base/Vector.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Bounds {
    Vec3 Min, Max;
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Size() const { return Max - Min; }
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Geometry. Missing UVs read as (0, 0) and missing colours as white.
    void SetVertices(std::vector<Vec3> vertices);
    void SetUVs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color> colors);
    void SetTriangles(std::vector<uint32_t> indices);
    void Clear();
    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<Vec2>& UVs() const { return _uvs; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<uint32_t>& Triangles() const { return _indices; }
    Bounds LocalBounds() const;

    // Meshes rebuilt every frame (UI batches) use a streaming buffer.
    void MarkDynamic() { _dynamic = true; }
    // Grows at every change, for redraw detection.
    uint64_t Version() const { return _version; }

    // Uploads if needed and binds the vertex array; returns the index count.
    int Bind();

private:
    void Upload();
    void Touch() {
        ++_version;
        _uploaded = false;
    }

    std::vector<Vec3> _vertices;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<uint32_t> _indices;
    uint64_t _version = 1;
    bool _uploaded = false;
    bool _dynamic = false;
    unsigned _vao = 0, _vbo = 0, _ebo = 0;
    size_t _vboCapacity = 0, _eboCapacity = 0;
    int _uploadedIndexCount = 0;
};

} // namespace engine
