// A GLSL ES 3.00 program built from one file holding both stages, plus the
// defaults it declares for the materials that use it. Shaders are shared:
// Shader::Find hands out one instance per name, loaded from assets/shaders.
//
// File format: plain GLSL without a #version line; the vertex stage sits in
// "#ifdef VERTEX" and the fragment stage in "#ifdef FRAGMENT". A file without a
// vertex stage gets the standard one: position through u_MVP, and the uv and
// vertex colour handed on as v_UV and v_Color; one without a fragment stage
// gets the standard one: "_MainTex" times the vertex colour times "_Color"
// (so it declares "// @default _Color 1 1 1 1"). Header comments
// of the form "// @queue 3000" and "// @blend 5 10" (source, destination blend
// factors by number) give the default render queue and blending; "// @stencil 6"
// a default stencil comparison; "// @default _Color 1 1 1 1" the value a
// uniform takes when neither the material nor a property block sets it
// (GL would leave it at zero, which is black and fully transparent).
// "// @code Backdrop" makes a file of header lines alone take its stages from
// Backdrop.glsl (whose own header it leaves aside): looks that share their
// code then share one program, each keeping its queue, blending and defaults.
#pragma once

#include "engine/render/MaterialProperties.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The standard queues: opaque geometry first, then blended geometry.
constexpr int RenderQueueOpaque = 2000;
constexpr int RenderQueueTransparent = 3000;

class Shader {
public:
    // Vertex inputs every shader uses, bound to fixed locations.
    static constexpr int PositionLocation = 0;
    static constexpr int UVLocation = 1;
    static constexpr int ColorLocation = 2;

    // Builds a shader from source text. On a compile error the error is logged
    // and the program falls back to a magenta one, so a broken shader is visible
    // instead of silently missing.
    Shader(std::string name, const std::string& source);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // The shared shader of that name (file assets/shaders/<name>.glsl); the
    // magenta fallback, with a log line, when the file is missing.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // A program is linked when it is first drawn (or asked for its uniforms),
    // once. WarmUp links one shared shader ahead of that, say on a loading
    // screen's frame before the scene that draws it; false when it does not
    // build (the magenta fallback then stands in, as on a first draw).
    static bool WarmUp(const std::string& name);
    // Compiles and links every shader file found; the data checks and tests
    // use it. Returns how many failed.
    static int WarmUpAll();
    // How many programs this process has made, the fallback included: linked
    // from source or loaded from the binary cache (ProgramCache). Shaders
    // whose code is the same, whatever their header comments (queue,
    // blending, stencil, defaults), share one program, made once.
    static int LinkCount();
    // How many of those were compiled from source: the others were loaded.
    static int CompileCount();
    // Lets the compiler's tables of built-in functions go when a compile since
    // the last call built them: some 7 MB under software GL, made again in a
    // few milliseconds by the next compile. The renderer calls it after each
    // frame, so the compiles of one frame share one set; a frame that only
    // loaded programs from the cache has nothing to let go. True when it let
    // them go.
    static bool ReleaseCompiler();
    // Drops every shared shader (the GL context is going away).
    static void ReleaseAll();

    // assets/shaders/<name>.glsl.
    static std::string PathOf(const std::string& name);
    // Empty when a shader file is whole: readable, ending with a line break,
    // its header lines well formed, its #ifdef/#endif and braces balanced, and,
    // when a GL context exists, compiling and linking. Otherwise what is wrong.
    // The file of a shipped shader (PathOf) is linked as the shared shader
    // Find hands out, and stays linked for the game to draw with.
    static std::string CheckFile(const std::string& path);
    static std::string CheckSource(const std::string& source);

    const std::string& Name() const { return _name; }
    bool IsValid() const { return _valid; }
    unsigned Program();
    int DefaultQueue() const { return _queue; }
    // Blend factors as numbers (0 none given); see Material for the numbering.
    int DefaultSrcBlend() const { return _srcBlend; }
    int DefaultDstBlend() const { return _dstBlend; }
    // 0 when the shader declares no stencil comparison.
    int DefaultStencilComp() const { return _stencilComp; }
    const MaterialProperties& Defaults() const { return _defaults; }

    // An active uniform of the linked program.
    struct Uniform {
        int location = -1;
        unsigned type = 0; // GL type enum
        int textureUnit = -1;
    };
    // Null when the program has no such active uniform.
    const Uniform* FindUniform(const std::string& name);
    const std::map<std::string, Uniform>& Uniforms();

    // A linked program, shared by every shader of the same code (Shader.cpp).
    struct Linked;

private:
    void ParseHeader(const std::string& source);
    void Build();
    static void Link(Linked& linked, const std::string& source, const std::string& name);

    std::string _name;
    std::string _source;
    std::shared_ptr<Linked> _linked;
    bool _built = false;
    bool _valid = false;
    bool _missing = false; // the file was not found: the fallback stands in
    int _queue = RenderQueueOpaque;
    int _srcBlend = 0;
    int _dstBlend = 0;
    int _stencilComp = 0;
    MaterialProperties _defaults;
};

} // namespace engine
