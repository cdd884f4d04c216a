// Turns lists of draw items into GL calls. Callers (cameras, canvases) fill one
// pass per target each frame; EndFrame sorts, skips the frame when it would
// look the same as the last one drawn, and otherwise draws every pass. With no
// GL context it is the null renderer: passes are still sorted and counted.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/Matrix4.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// How a draw reads and writes the stencil. UI masks mark their area (pass op
// increment), their children test against that mark, and a second draw of the
// mask with decrement removes the mark after the children.
struct StencilState {
    enum class OpEnum { Keep, Replace, Increment, Decrement };
    bool Enabled = false;
    int Ref = 0;
    int Compare = 8; // numbering as Material's "_StencilComp"; 8 always
    OpEnum PassOp = OpEnum::Keep;
    bool ColorWrite = true;
    bool operator==(const StencilState&) const = default;
};

struct DrawItem {
    const Mesh* MeshData = nullptr;
    const Material* Mat = nullptr;
    // Values overriding the material's for this item only; may be null.
    const MaterialProperties* Block = nullptr;
    // When set, bound as "_MainTex" over the material's (UI sprites, glyphs).
    std::shared_ptr<Texture> MainTexture;
    Matrix4 Model;
    // Sorting keys, in order of precedence: queue, sorting layer, order in
    // layer, depth (larger z first, since smaller z is nearer), then sequence.
    int Queue = RenderQueueOpaque;
    int SortingLayer = 0;
    int SortingOrder = 0;
    float Depth = 0;
    uint64_t Sequence = 0;
    StencilState Stencil;
    // A sub-range of the mesh's indices; count -1 draws to the end.
    int IndexStart = 0;
    int IndexCount = -1;
};

struct RenderPass {
    // Null draws to the window.
    RenderTexture* Target = nullptr;
    int PixelWidth = 0;
    int PixelHeight = 0;
    bool ClearColor = true;
    Color Clear = Color::Black();
    bool ClearStencil = true;
    Matrix4 ViewProjection;
    // Cameras sort their items; canvases hand them over already in drawing order.
    bool SortItems = true;
    std::vector<DrawItem> Items;
};

struct RenderStats {
    int Passes = 0;
    int DrawCalls = 0;
    int Triangles = 0;
    bool Drew = false;
};

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the passes of the previous frame.
    void BeginFrame();
    // Passes run in the order they were added.
    void AddPass(RenderPass pass);
    // Draws the frame unless it matches the last one drawn and force is off.
    // Returns true when it drew (the caller then presents).
    bool EndFrame(bool force = false);
    // The next EndFrame draws whatever its contents (window exposed, resized).
    void Invalidate() { _lastSignature = 0; }

    // Scaled seconds given to shaders as "_Time".
    void SetShaderTime(float seconds) { _shaderTime = seconds; }
    const RenderStats& LastStats() const { return _stats; }
    const std::vector<RenderPass>& Passes() const { return _passes; }

    // The order items of a sorted pass are drawn in.
    static void Sort(std::vector<DrawItem>& items);

private:
    uint64_t Signature() const;
    void DrawPass(RenderPass& pass);
    void DrawItemNow(const DrawItem& item, const RenderPass& pass);
    void ApplyBlend(const Material& mat, const MaterialProperties* block);
    void ApplyStencil(const StencilState& stencil, const Material& mat, const MaterialProperties* block);
    void ApplyUniforms(Shader& shader, const DrawItem& item, const RenderPass& pass);

    std::vector<RenderPass> _passes;
    uint64_t _lastSignature = 0;
    float _shaderTime = 0;
    RenderStats _stats;
};

} // namespace engine
