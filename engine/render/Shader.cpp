// Shader compilation, the shared shader table and warm-up.
#include "engine/render/Shader.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/render/Gl.h"
#include "engine/render/ProgramCache.h"

#include <filesystem>
#include <sstream>

namespace engine {

namespace {

// Shown in place of any shader that does not compile or cannot be found.
const char* FallbackSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
uniform mat4 u_MVP;
void main() { gl_Position = u_MVP * vec4(a_Position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 o_Color;
void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

// The vertex stage nearly every shader wants; files that need another write
// their own "#ifdef VERTEX" section.
const char* StandardVertexStage = R"(
#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform mat4 u_MVP;
out vec2 v_UV;
out vec4 v_Color;
void main() {
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = u_MVP * vec4(a_Position, 1.0);
}
#endif
)";

// The fragment stage of plain textured, tinted drawing: "_MainTex" times the
// vertex colour times "_Color"; files that draw otherwise write their own
// "#ifdef FRAGMENT" section.
const char* StandardFragmentStage = R"(
#ifdef FRAGMENT
in vec2 v_UV;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_UV) * v_Color * _Color;
}
#endif
)";

std::string WithStandardStages(const std::string& source) {
    std::string full = source;
    if (source.find("#ifdef VERTEX") == std::string::npos) full = StandardVertexStage + full;
    if (source.find("#ifdef FRAGMENT") == std::string::npos) full += StandardFragmentStage;
    return full;
}

std::map<std::string, std::shared_ptr<Shader>>& Table() {
    static std::map<std::string, std::shared_ptr<Shader>> table;
    return table;
}

std::string ShaderFolder() { return Files::Join(Paths::AssetsPath(), "shaders"); }

// The file a "// @code <name>" header line names, empty when there is none.
std::string CodeFileNamed(const std::string& source) {
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string slashes, key, name;
        words >> slashes >> key >> name;
        if (slashes == "//" && key == "@code") return name;
    }
    return {};
}

bool IsHeaderLine(const std::string& line) {
    std::istringstream words(line);
    std::string slashes, key;
    words >> slashes >> key;
    return slashes == "//" && !key.empty() && key[0] == '@';
}

// A file that names another's code: its own header lines, then the other's
// stages without that file's header, so its queue, blending and defaults stay
// its own. The other file must have code of its own. Empty with the reason
// when the code cannot be had.
std::string WithNamedCode(const std::string& source, const std::string& folder, std::string& problem) {
    const std::string codeName = CodeFileNamed(source);
    if (codeName.empty()) return source;
    const std::string codePath = Files::Join(folder, codeName + ".glsl");
    auto code = Files::ReadText(codePath);
    if (!code) {
        problem = "names the code of " + codePath + ", which cannot be read";
        return {};
    }
    if (!CodeFileNamed(*code).empty()) {
        problem = "names the code of " + codePath + ", which names another's in turn";
        return {};
    }
    std::string full;
    std::istringstream header(source), stages(*code);
    std::string line;
    while (std::getline(header, line))
        if (IsHeaderLine(line)) full += line + "\n";
    while (std::getline(stages, line))
        if (!IsHeaderLine(line)) full += line + "\n";
    return full;
}

// The text handed to the compiler for one stage. Precision first, so each
// file only writes its own logic.
std::string StageText(const std::string& define, const std::string& source) {
    return "#version 300 es\n#define " + define + "\nprecision highp float;\n" + source;
}

unsigned CompileStage(GLenum stage, const std::string& define, const std::string& text, const std::string& name) {
    const char* ptr = text.c_str();
    GLuint id = glCreateShader(stage);
    glShaderSource(id, 1, &ptr, nullptr);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(id, sizeof log, nullptr, log);
        Log::Error("Shader " + name + " (" + define + ") does not compile: " + log);
        glDeleteShader(id);
        return 0;
    }
    return id;
}

struct VertexInput {
    GLuint location;
    const char* name;
};
constexpr VertexInput VertexInputs[] = {
    {Shader::PositionLocation, "a_Position"}, {Shader::UVLocation, "a_UV"}, {Shader::ColorLocation, "a_Color"}};

// Programs made, from source or from the cache, and of them those compiled.
int programsMade = 0;
int programsCompiled = 0;
// A compile since the compiler's tables were last let go.
bool compilerHeld = false;

unsigned CompileAndLink(const std::string& vertexText, const std::string& fragmentText, const std::string& name) {
    ++programsCompiled;
    compilerHeld = true;
    GLuint vs = CompileStage(GL_VERTEX_SHADER, "VERTEX", vertexText, name);
    GLuint fs = CompileStage(GL_FRAGMENT_SHADER, "FRAGMENT", fragmentText, name);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    for (const VertexInput& input : VertexInputs) glBindAttribLocation(program, input.location, input.name);
    ProgramCache::PrepareLink(program);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error("Shader " + name + " does not link: " + log);
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

// A program from the binary cache when it has this one, otherwise compiled
// and linked, and then kept in the cache for the next start.
unsigned LinkProgram(const std::string& source, const std::string& name) {
    ++programsMade;
    const std::string vertexText = StageText("VERTEX", source);
    const std::string fragmentText = StageText("FRAGMENT", source);
    // Everything the link depends on: the vertex inputs' locations and both stages.
    std::string key;
    for (const VertexInput& input : VertexInputs)
        key += std::string(input.name) + " " + std::to_string(input.location) + "\n";
    key += vertexText + "\n" + fragmentText;
    if (unsigned program = ProgramCache::Load(key, name)) return program;
    unsigned program = CompileAndLink(vertexText, fragmentText, name);
    ProgramCache::Store(program, key, name);
    return program;
}

// The code of a shader without its comment lines, so shaders that differ
// only in their header share a program.
std::string CodeOf(const std::string& source) {
    std::istringstream lines(source);
    std::string code, line;
    while (std::getline(lines, line)) {
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line.compare(first, 2, "//") == 0) continue;
        code += line;
        code += '\n';
    }
    return code;
}

} // namespace

struct Shader::Linked {
    unsigned program = 0;
    bool valid = false; // false: the code failed and the fallback stands in
    std::map<std::string, Uniform> uniforms;

    Linked() = default;
    Linked(const Linked&) = delete;
    Linked& operator=(const Linked&) = delete;
    ~Linked() {
        if (program && Gl::HasContext()) glDeleteProgram(program);
    }
};

namespace {

// Linked programs by context and code; a program goes with its last shader.
std::map<std::string, std::weak_ptr<Shader::Linked>>& LinkedPrograms() {
    static std::map<std::string, std::weak_ptr<Shader::Linked>> programs;
    return programs;
}

} // namespace

Shader::Shader(std::string name, const std::string& source)
    : _name(std::move(name)), _source(WithStandardStages(source)) {
    ParseHeader(source);
}

Shader::~Shader() = default;

void Shader::ParseHeader(const std::string& source) {
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string slashes, key;
        words >> slashes >> key;
        if (slashes != "//") continue;
        if (key == "@queue") words >> _queue;
        if (key == "@blend") words >> _srcBlend >> _dstBlend;
        if (key == "@stencil") words >> _stencilComp;
        if (key == "@default") {
            std::string name;
            std::vector<float> v;
            words >> name;
            for (float f; words >> f;) v.push_back(f);
            if (v.size() == 1)
                _defaults.SetFloat(name, v[0]);
            else if (v.size() == 4)
                _defaults.SetColor(name, {v[0], v[1], v[2], v[3]});
        }
    }
}

void Shader::Build() {
    _built = true;
    if (!Gl::HasContext()) {
        // Headless: nothing to compile, but materials still work on the CPU side.
        _valid = !_missing;
        return;
    }
    const std::string key = std::to_string(Gl::ContextGeneration()) + "\n" + CodeOf(_source);
    auto& programs = LinkedPrograms();
    if (auto found = programs.find(key); found != programs.end()) _linked = found->second.lock();
    if (!_linked) {
        _linked = std::make_shared<Linked>();
        programs[key] = _linked;
        Link(*_linked, _source, _name);
    }
    _valid = _linked->valid && !_missing;
}

void Shader::Link(Linked& linked, const std::string& source, const std::string& name) {
    linked.program = LinkProgram(source, name);
    linked.valid = linked.program != 0;
    if (!linked.valid) linked.program = LinkProgram(FallbackSource, "fallback");
    if (!linked.program) return;

    // Record every active uniform and give each sampler its own texture unit.
    GLint count = 0;
    glGetProgramiv(linked.program, GL_ACTIVE_UNIFORMS, &count);
    glUseProgram(linked.program);
    int nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buffer[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(linked.program, GLuint(i), sizeof buffer, nullptr, &size, &type, buffer);
        Uniform u;
        u.location = glGetUniformLocation(linked.program, buffer);
        u.type = type;
        if (type == GL_SAMPLER_2D) {
            u.textureUnit = nextUnit++;
            glUniform1i(u.location, u.textureUnit);
        }
        linked.uniforms[buffer] = u;
    }
}

unsigned Shader::Program() {
    if (!_built) Build();
    return _linked ? _linked->program : 0;
}

const Shader::Uniform* Shader::FindUniform(const std::string& name) {
    const auto& uniforms = Uniforms();
    auto it = uniforms.find(name);
    return it == uniforms.end() ? nullptr : &it->second;
}

const std::map<std::string, Shader::Uniform>& Shader::Uniforms() {
    static const std::map<std::string, Uniform> none;
    if (!_built) Build();
    return _linked ? _linked->uniforms : none;
}

std::string Shader::PathOf(const std::string& name) { return Files::Join(ShaderFolder(), name + ".glsl"); }

std::string Shader::CheckSource(const std::string& source) {
    if (source.empty()) return "is empty";
    if (source.back() != '\n') return "does not end with a line break (cut short?)";
    std::istringstream lines(source);
    std::string line;
    int depth = 0, braces = 0, number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream words(line);
        std::string first, key;
        words >> first;
        if (first == "//") {
            words >> key;
            if (key.empty() || key[0] != '@') continue;
            std::vector<std::string> rest;
            for (std::string w; words >> w;) rest.push_back(w);
            size_t wanted = key == "@queue" || key == "@stencil" || key == "@code" ? 1 : key == "@blend" ? 2 : 0;
            bool ok = key == "@default" ? (rest.size() == 2 || rest.size() == 5) : wanted > 0 && rest.size() == wanted;
            if (!ok) return "has a malformed header line " + std::to_string(number) + ": " + line;
            continue;
        }
        if (first.rfind("#if", 0) == 0) ++depth;
        if (first == "#endif" && --depth < 0) return "has an #endif without #if at line " + std::to_string(number);
        size_t comment = line.find("//");
        for (char c : line.substr(0, comment)) braces += c == '{' ? 1 : c == '}' ? -1 : 0;
        if (braces < 0) return "closes a brace it never opened at line " + std::to_string(number);
    }
    if (depth != 0) return "leaves an #if open (cut short?)";
    if (braces != 0) return "leaves a brace open (cut short?)";
    if (!CodeFileNamed(source).empty() && CodeOf(source).find_first_not_of(" \t\n") != std::string::npos)
        return "names another file's code (@code) but has code of its own";
    return {};
}

std::string Shader::CheckFile(const std::string& path) {
    if (!Files::Exists(path)) return path + " is missing";
    auto text = Files::ReadText(path);
    if (!text) return path + " cannot be read: " + Files::LastError().Text();
    if (std::string problem = CheckSource(*text); !problem.empty()) return path + " " + problem;
    std::string problem;
    const std::string full = WithNamedCode(*text, std::filesystem::path(path).parent_path().string(), problem);
    if (!problem.empty()) return path + " " + problem;
    if (!Gl::HasContext()) return {};
    // A shipped shader is checked through the shared table, so the program the
    // check links is the one the game then draws with, not one thrown away.
    const std::string name = std::filesystem::path(path).stem().string();
    std::shared_ptr<Shader> shader = path == PathOf(name) ? Find(name) : std::make_shared<Shader>(name, full);
    shader->Program();
    return shader->IsValid() ? std::string() : path + " does not compile or link (the log says why)";
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& table = Table();
    if (auto it = table.find(name); it != table.end()) return it->second;
    std::string path = PathOf(name);
    auto text = Files::ReadText(path);
    if (!text) Log::Error("Shader " + name + " not found at " + path + "; drawing it in magenta");
    std::string problem;
    std::string source = text ? WithNamedCode(*text, ShaderFolder(), problem) : std::string();
    if (!problem.empty()) Log::Error("Shader " + name + " " + problem + "; drawing it in magenta");
    const bool missing = !text || !problem.empty();
    auto shader = std::make_shared<Shader>(name, missing ? std::string(FallbackSource) : source);
    shader->_missing = missing;
    table[name] = shader;
    return shader;
}

bool Shader::WarmUp(const std::string& name) {
    auto shader = Find(name);
    shader->Program();
    return shader->IsValid();
}

int Shader::LinkCount() { return programsMade; }

int Shader::CompileCount() { return programsCompiled; }

bool Shader::ReleaseCompiler() {
    const bool release = compilerHeld && Gl::HasContext();
    if (release) glReleaseShaderCompiler();
    compilerHeld = false;
    return release;
}

int Shader::WarmUpAll() {
    std::error_code ec;
    int failed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ShaderFolder(), ec)) {
        if (entry.path().extension() != ".glsl") continue;
        auto shader = Find(entry.path().stem().string());
        shader->Program();
        if (!shader->IsValid()) ++failed;
    }
    if (ec) Log::Error("Cannot list the shaders in " + ShaderFolder() + ": " + ec.message());
    return failed;
}

void Shader::ReleaseAll() { Table().clear(); }

} // namespace engine
