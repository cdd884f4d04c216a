// Mesh storage and its interleaved GPU buffers.
#include "engine/render/Mesh.h"

#include "engine/render/Gl.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

// Keeps mesh geometry on the CPU and turns it into one interleaved vertex buffer and one index
// buffer when a draw asks for them. Setters replace a whole array and mark the GPU copy stale; the
// next bind with a context uploads everything again, and later binds reuse it. The arrays may be
// set in any order and differ in length, since gaps are filled and bad triangles dropped only at
// upload.
struct PackedVertex {
    float x, y, z;
    float u, v;
    uint8_t r, g, b, a;
};

// Rounds to the nearest step and clamps first: 0.5 becomes 128, and 1.7 becomes 255 instead of
// wrapping round.
uint8_t ToByte(float c) { return uint8_t(std::clamp(c, 0.0f, 1.0f) * 255.0f + 0.5f); }

} // namespace

Mesh::~Mesh() {
    if (!Gl::HasContext()) return;
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_ebo) glDeleteBuffers(1, &_ebo);
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    Touch();
}
void Mesh::SetUVs(std::vector<Vec2> uvs) {
    _uvs = std::move(uvs);
    Touch();
}
void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    Touch();
}
void Mesh::SetTriangles(std::vector<uint32_t> indices) {
    _indices = std::move(indices);
    Touch();
}

void Mesh::Clear() {
    _vertices.clear();
    _uvs.clear();
    _colors.clear();
    _indices.clear();
    Touch();
}

Bounds Mesh::LocalBounds() const {
    if (_vertices.empty()) return {};
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first vertex sets both corners; the early return above keeps these
    // infinities from reaching a caller with an empty mesh.
    Bounds b{{inf, inf, inf}, {-inf, -inf, -inf}};
    for (const Vec3& v : _vertices) {
        b.Min = {std::min(b.Min.x, v.x), std::min(b.Min.y, v.y), std::min(b.Min.z, v.z)};
        b.Max = {std::max(b.Max.x, v.x), std::max(b.Max.y, v.y), std::max(b.Max.z, v.z)};
    }
    return b;
}

void Mesh::Upload() {
    std::vector<PackedVertex> packed(_vertices.size());
    for (size_t i = 0; i < _vertices.size(); ++i) {
        Vec2 uv = i < _uvs.size() ? _uvs[i] : Vec2{};
        Color c = i < _colors.size() ? _colors[i] : Color::White();
        packed[i] = {_vertices[i].x, _vertices[i].y, _vertices[i].z, uv.x,       uv.y,
                     ToByte(c.r),    ToByte(c.g),    ToByte(c.b),    ToByte(c.a)};
    }
    // Indices that point past the vertices would read garbage on the GPU; drop
    // the whole triangle instead.
    std::vector<uint32_t> indices;
    indices.reserve(_indices.size());
    // Leftover indices that make no full triangle are skipped: 8 indices give two triangles.
    for (size_t t = 0; t + 2 < _indices.size(); t += 3) {
        if (_indices[t] < packed.size() && _indices[t + 1] < packed.size() && _indices[t + 2] < packed.size())
            indices.insert(indices.end(), {_indices[t], _indices[t + 1], _indices[t + 2]});
    }

    // The three objects are made together and kept for the mesh's life, so _vao alone tells
    // whether they exist.
    if (!_vao) {
        glGenVertexArrays(1, &_vao);
        glGenBuffers(1, &_vbo);
        glGenBuffers(1, &_ebo);
    }
    // Bound before the rest because the vertex array records the index buffer and the attribute
    // layout set below; later binds then need only this one call.
    glBindVertexArray(_vao);
    GLenum usage = _dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    size_t vbytes = packed.size() * sizeof(PackedVertex);
    // A dynamic mesh reuses its storage while the data fits. At 24 bytes a vertex, room for 100 is
    // 2400 bytes: 80 vertices overwrite the front of it, 120 allocate anew.
    if (vbytes > _vboCapacity || !_dynamic) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vbytes), packed.data(), usage);
        _vboCapacity = vbytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(vbytes), packed.data());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    size_t ibytes = indices.size() * sizeof(uint32_t);
    if (ibytes > _eboCapacity || !_dynamic) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(ibytes), indices.data(), usage);
        _eboCapacity = ibytes;
    } else {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, GLsizeiptr(ibytes), indices.data());
    }
    glEnableVertexAttribArray(Shader::PositionLocation);
    glVertexAttribPointer(Shader::PositionLocation, 3, GL_FLOAT, GL_FALSE, sizeof(PackedVertex), nullptr);
    glEnableVertexAttribArray(Shader::UVLocation);
    glVertexAttribPointer(Shader::UVLocation, 2, GL_FLOAT, GL_FALSE, sizeof(PackedVertex),
                          reinterpret_cast<void*>(offsetof(PackedVertex, u)));
    glEnableVertexAttribArray(Shader::ColorLocation);
    // GL_TRUE maps the bytes 0..255 back to 0..1 for the shader.
    glVertexAttribPointer(Shader::ColorLocation, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PackedVertex),
                          reinterpret_cast<void*>(offsetof(PackedVertex, r)));
    _uploadedIndexCount = int(indices.size());
    _uploaded = true;
}

// Leaves the vertex array bound on either path. Without a context the mesh stays marked stale, so
// it uploads once there is one.
int Mesh::Bind() {
    if (!Gl::HasContext()) return 0;
    if (!_uploaded)
        Upload();
    else
        glBindVertexArray(_vao);
    return _uploadedIndexCount;
}

} // namespace engine
