// Pass sorting, redraw detection and GL state for each draw.
#include "engine/render/Renderer.h"

#include "engine/base/Hash.h"
#include "engine/render/Gl.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Collects the passes of a frame and draws them only when something that was hashed has changed or
// the caller forces it. BeginFrame empties the list, AddPass fills it, and EndFrame sorts the
// items, compares Signature with that of the last drawn frame and runs DrawPass on each pass if
// needed. DrawPass binds and clears the target, then DrawItemNow sets program, uniforms, blending
// and stencil for one item at a time. Settings given by name are resolved through FindValue.
GLenum BlendFactor(int n) {
    static const GLenum factors[] = {GL_ZERO,
                                     GL_ONE,
                                     GL_DST_COLOR,
                                     GL_SRC_COLOR,
                                     GL_ONE_MINUS_DST_COLOR,
                                     GL_SRC_ALPHA,
                                     GL_ONE_MINUS_SRC_COLOR,
                                     GL_DST_ALPHA,
                                     GL_ONE_MINUS_DST_ALPHA,
                                     GL_SRC_ALPHA_SATURATE,
                                     GL_ONE_MINUS_SRC_ALPHA};
    // The number is a position in the table, so 5 gives GL_SRC_ALPHA and 10 gives
    // GL_ONE_MINUS_SRC_ALPHA; keep the order of the entries. Numbers outside 0 to 10 fall back to
    // GL_ONE.
    return n >= 0 && n <= 10 ? factors[n] : GL_ONE;
}

GLenum CompareFunc(int n) {
    static const GLenum funcs[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                   GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    // Both 0 and 8 mean GL_ALWAYS, as does a number outside the table.
    return n >= 0 && n <= 8 ? funcs[n] : GL_ALWAYS;
}

GLenum StencilOp(StencilState::OpEnum op) {
    switch (op) {
    case StencilState::OpEnum::Replace: return GL_REPLACE;
    case StencilState::OpEnum::Increment: return GL_INCR;
    case StencilState::OpEnum::Decrement: return GL_DECR;
    default: return GL_KEEP;
    }
}

// FNV-1a over raw bytes: cheap, and a collision only costs one missed redraw.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    // Feeds the running hash back in as the start value, so the order of the calls matters as well
    // as their data.
    void Bytes(const void* data, size_t n) { h = Fnv1a(data, n, h); }
    // Hashes the object's own bytes. A pointer therefore counts as an address, not as what it
    // points to, which is why Signature adds version numbers beside pointers. Don't pass a string
    // or vector: its heap contents would be left out.
    template <typename T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
};

// Looks a value up in the block first, then in the material, then in the
// shader's declared defaults.
const MaterialValue* FindValue(const std::string& name, const Material& mat, const MaterialProperties* block) {
    // The result points into the block, the material or the shader's defaults, so use it before
    // any of them changes. Null means that none of the three has the name.
    if (block) {
        auto it = block->Values().find(name);
        if (it != block->Values().end()) return &it->second;
    }
    auto it = mat.Values().find(name);
    if (it != mat.Values().end()) return &it->second;
    const auto& defaults = mat.GetShader()->Defaults().Values();
    auto d = defaults.find(name);
    return d != defaults.end() ? &d->second : nullptr;
}

// Accepts a float or an int; a missing value, colour, vector or texture gives the fallback.
float NumberOf(const MaterialValue* v, float fallback) {
    if (!v) return fallback;
    if (auto f = std::get_if<float>(v)) return *f;
    if (auto i = std::get_if<int>(v)) return float(*i);
    return fallback;
}

} // namespace

Renderer::~Renderer() = default;

void Renderer::BeginFrame() { _passes.clear(); }

void Renderer::AddPass(RenderPass pass) { _passes.push_back(std::move(pass)); }

void Renderer::Sort(std::vector<DrawItem>& items) {
    // Queue decides first, then layer, then order. With those equal the larger depth is drawn
    // first, so depth 5 comes before depth 2 and the nearer item can blend over it; Sequence
    // settles what is left.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.Queue != b.Queue) return a.Queue < b.Queue;
        if (a.SortingLayer != b.SortingLayer) return a.SortingLayer < b.SortingLayer;
        if (a.SortingOrder != b.SortingOrder) return a.SortingOrder < b.SortingOrder;
        if (a.Depth != b.Depth) return a.Depth > b.Depth;
        return a.Sequence < b.Sequence;
    });
}

uint64_t Renderer::Signature() const {
    Hasher h;
    for (const RenderPass& pass : _passes) {
        h.Add(pass.Target);
        h.Add(pass.PixelWidth);
        h.Add(pass.PixelHeight);
        h.Add(pass.ClearColor);
        h.Add(pass.Clear);
        h.Add(pass.ViewProjection.m);
        for (const DrawItem& item : pass.Items) {
            h.Add(item.MeshData);
            // The address alone would miss a mesh edited in place, so its version goes in too.
            if (item.MeshData) h.Add(item.MeshData->Version());
            h.Add(item.Mat);
            if (item.Mat) {
                h.Add(item.Mat->Version());
                // Hashed apart from the material's version so that a different shader object also
                // changes the signature.
                h.Add(item.Mat->GetShader().get());
                // Shaders that animate on their own need every frame.
                if (item.Mat->GetShader()->FindUniform("_Time")) h.Add(_shaderTime);
                // A texture can change its pixels while the material keeps the same pointer, so
                // the texture's own version is added.
                for (const auto& [name, value] : item.Mat->Values())
                    if (auto t = std::get_if<std::shared_ptr<Texture>>(&value); t && *t) h.Add((*t)->Version());
            }
            if (item.Block) {
                h.Add(item.Block);
                h.Add(item.Block->Version());
            }
            h.Add(item.MainTexture.get());
            if (item.MainTexture) h.Add(item.MainTexture->Version());
            h.Add(item.Model.m);
            h.Add(item.Stencil);
            h.Add(item.IndexStart);
            h.Add(item.IndexCount);
        }
    }
    // Setting the lowest bit makes hashes 6 and 7 both come out as 7, a negligible loss out of 64
    // bits.
    return h.h | 1; // never 0, which means "invalidated"
}

bool Renderer::EndFrame(bool force) {
    _stats = {};
    // Sorting comes before hashing because the signature depends on item order. Passes with
    // SortItems off keep the order they were given in.
    for (RenderPass& pass : _passes)
        if (pass.SortItems) Sort(pass.Items);
    uint64_t signature = Signature();
    const bool draw = force || signature != _lastSignature;
    if (draw) {
        _lastSignature = signature;
        _stats.Drew = true;
        for (RenderPass& pass : _passes) DrawPass(pass);
    }
    // The programs first drawn this frame are linked: the compiler can go.
    Shader::ReleaseCompiler();
    return draw;
}

void Renderer::DrawPass(RenderPass& pass) {
    ++_stats.Passes;
    // Without a context nothing is drawn, but the items are still counted as draw calls so the
    // statistics stay usable.
    if (!Gl::HasContext()) {
        _stats.DrawCalls += int(pass.Items.size());
        return;
    }
    // Remembered so that the pass leaves the active target as it found it.
    RenderTexture* previous = RenderTexture::Active();
    RenderTexture::SetActive(pass.Target);
    glViewport(0, 0, pass.PixelWidth, pass.PixelHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE); // run-time meshes come in either winding
    GLbitfield clear = 0;
    if (pass.ClearColor) {
        // glClear obeys the write masks, and ApplyStencil may have left colour writes off after
        // the last item, so they are opened first.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(pass.Clear.r, pass.Clear.g, pass.Clear.b, pass.Clear.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.ClearStencil) {
        // Same reason as for colour: an item whose stencil operation is Keep leaves this mask at
        // 0, and the clear would then do nothing.
        glStencilMask(0xFF);
        glClearStencil(0);
        clear |= GL_STENCIL_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    for (const DrawItem& item : pass.Items) DrawItemNow(item, pass);
    RenderTexture::SetActive(previous);
    Gl::CheckError("drawing a pass");
}

void Renderer::DrawItemNow(const DrawItem& item, const RenderPass& pass) {
    // A renderer without a material or mesh is skipped, not drawn in a default look.
    if (!item.Mat || !item.MeshData) return;
    Shader& shader = *item.Mat->GetShader();
    unsigned program = shader.Program();
    if (!program) return;
    int count = const_cast<Mesh*>(item.MeshData)->Bind();
    // Start and length are fitted to the indices the mesh has, and a negative IndexCount means "up
    // to the end". With 12 indices and start 6, a count of -1 or 9 both give n = 6.
    int start = std::clamp(item.IndexStart, 0, count);
    int n = item.IndexCount < 0 ? count - start : std::min(item.IndexCount, count - start);
    if (n <= 0) return;
    // Must precede ApplyUniforms, since glUniform calls write to the program in use.
    glUseProgram(program);
    ApplyUniforms(shader, item, pass);
    ApplyBlend(*item.Mat, item.Block);
    ApplyStencil(item.Stencil, *item.Mat, item.Block);
    // With an element buffer bound, the last argument is a byte offset, not an address: start 6
    // becomes 24.
    glDrawElements(GL_TRIANGLES, n, GL_UNSIGNED_INT, reinterpret_cast<void*>(uintptr_t(start) * sizeof(uint32_t)));
    ++_stats.DrawCalls;
    _stats.Triangles += n / 3;
}

void Renderer::ApplyBlend(const Material& mat, const MaterialProperties* block) {
    const Shader& shader = *mat.GetShader();
    int src = int(NumberOf(FindValue("_SrcBlend", mat, block), float(shader.DefaultSrcBlend())));
    int dst = int(NumberOf(FindValue("_DstBlend", mat, block), float(shader.DefaultDstBlend())));
    // Two zeros are read as "not declared", so a material can't ask for zero/zero blending. A
    // transparent one then gets 5 and 10, ordinary alpha blending; an opaque one turns blending
    // off.
    if (src == 0 && dst == 0) {
        // Nothing declared: blend with alpha in the transparent queues only.
        if (!mat.IsTransparent()) {
            glDisable(GL_BLEND);
            return;
        }
        src = 5;
        dst = 10;
    }
    glEnable(GL_BLEND);
    glBlendFunc(BlendFactor(src), BlendFactor(dst));
}

void Renderer::ApplyStencil(const StencilState& stencil, const Material& mat, const MaterialProperties* block) {
    bool colour = stencil.ColorWrite;
    // Set before the early return below, so a mask that hides its own graphic works and the next
    // item gets its colour writes back.
    glColorMask(colour, colour, colour, colour);
    const MaterialValue* comp = FindValue("_StencilComp", mat, block);
    int shaderComp = mat.GetShader()->DefaultStencilComp();
    // The test is off only when the item, the named values and the shader all ask for nothing.
    if (!stencil.Enabled && !comp && !shaderComp) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // A "_StencilComp" value wins, then a non-zero shader default, then the item's own comparison.
    int compare = int(NumberOf(comp, float(shaderComp ? shaderComp : stencil.Compare)));
    // An inverted mask outside any mask still tests against the first mark.
    int ref = stencil.Enabled ? stencil.Ref : 1;
    glStencilFunc(CompareFunc(compare), ref, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, StencilOp(stencil.PassOp));
    // Keep never changes the buffer, so writing is closed for it; the other operations may write
    // all eight bits.
    glStencilMask(stencil.PassOp == StencilState::OpEnum::Keep ? 0x00 : 0xFF);
}

void Renderer::ApplyUniforms(Shader& shader, const DrawItem& item, const RenderPass& pass) {
    // Driven by what the shader declares, so material values it has no uniform for are ignored.
    // The built-in names are handled first, and a material can't override them.
    for (const auto& [name, uniform] : shader.Uniforms()) {
        if (name == "u_MVP") {
            Matrix4 mvp = pass.ViewProjection * item.Model;
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, mvp.m.data());
            continue;
        }
        if (name == "u_Model") {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, item.Model.m.data());
            continue;
        }
        if (name == "_Time") {
            glUniform1f(uniform.location, _shaderTime);
            continue;
        }
        if (name == "_ScreenParams") {
            glUniform4f(uniform.location, float(pass.PixelWidth), float(pass.PixelHeight), 0, 0);
            continue;
        }
        if (uniform.type == GL_SAMPLER_2D) {
            std::shared_ptr<Texture> texture;
            // The item's own texture takes precedence over block and material, but only for
            // "_MainTex".
            if (name == "_MainTex" && item.MainTexture)
                texture = item.MainTexture;
            else if (const MaterialValue* v = FindValue(name, *item.Mat, item.Block))
                if (auto t = std::get_if<std::shared_ptr<Texture>>(v)) texture = *t;
            // White leaves a colour unchanged when multiplied, and it gives the sampler a texture
            // to read when none is set.
            if (!texture) texture = Texture::White();
            glActiveTexture(GL_TEXTURE0 + uniform.textureUnit);
            glBindTexture(GL_TEXTURE_2D, texture->Id());
            continue;
        }
        const MaterialValue* value = FindValue(name, *item.Mat, item.Block);
        if (!value) continue;
        switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, NumberOf(value, 0)); break;
        case GL_INT:
        case GL_BOOL: glUniform1i(uniform.location, int(NumberOf(value, 0))); break;
        case GL_FLOAT_VEC4:
            // Both a Color and a Vec4 can fill a four-part uniform; the three-part case below
            // drops the last component.
            if (auto c = std::get_if<Color>(value))
                glUniform4f(uniform.location, c->r, c->g, c->b, c->a);
            else if (auto v = std::get_if<Vec4>(value))
                glUniform4f(uniform.location, v->x, v->y, v->z, v->w);
            break;
        case GL_FLOAT_VEC3:
            if (auto c = std::get_if<Color>(value))
                glUniform3f(uniform.location, c->r, c->g, c->b);
            else if (auto v = std::get_if<Vec4>(value))
                glUniform3f(uniform.location, v->x, v->y, v->z);
            break;
        case GL_FLOAT_VEC2:
            if (auto v = std::get_if<Vec4>(value)) glUniform2f(uniform.location, v->x, v->y);
            break;
        default: break;
        }
    }
    // The loop may end on another unit; going back to unit 0 keeps later glBindTexture calls from
    // landing there.
    glActiveTexture(GL_TEXTURE0);
}

} // namespace engine
