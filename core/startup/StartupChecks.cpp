// Checking the shipped files: each kind by the reader the game uses for it.
#include "core/startup/StartupChecks.h"

#include "core/config/ConfigRegistry.h"
#include "core/config/SettingsSO.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <filesystem>
#include <memory>

namespace odlet {

namespace fs = std::filesystem;

namespace {

// The names of a folder's files with one extension, sorted.
std::vector<std::string> NamesIn(const std::string& folder, const std::string& extension) {
    std::vector<std::string> names;
    std::error_code ec;
    // Passing the error code makes a missing or unreadable folder give an empty range instead of
    // an exception, so the caller gets an empty list. The extension has to match exactly, dot
    // included.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == extension) names.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the reports in the same order from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// The required names first, then every other file of the folder.
std::vector<std::string> RequiredThenPresent(const std::vector<std::string>& required, const std::string& folder,
                                             const std::string& extension) {
    // Starting from the required names keeps an absent required file in the list, so that its own
    // check reports it; a folder listing alone would pass over it. With UIDefault and Text
    // required and Blur and Text present, the result is UIDefault, Text, Blur.
    std::vector<std::string> names = required;
    for (const std::string& name : NamesIn(folder, extension))
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

std::string AssetsFolder() { return engine::Paths::AssetsPath(); }

} // namespace

const std::vector<std::string>& StartupChecks::BoxFonts() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid for the callers.
    static const std::vector<std::string> fonts{engine::Font::DefaultName};
    return fonts;
}

const std::vector<std::string>& StartupChecks::BoxShaders() {
    // Images (the panel, the backdrop, the button) and text labels.
    static const std::vector<std::string> shaders{"UIDefault", "Text"};
    return shaders;
}

const std::vector<std::string>& StartupChecks::NamedShaders() {
    // A name the code starts to use belongs here: the folder scan finds just the files that are
    // there and cannot tell that one is absent.
    static const std::vector<std::string> shaders{"UIDefault", "Text", "Particle", "ParticleAdditive"};
    return shaders;
}

const std::vector<std::string>& StartupChecks::NamedSprites() {
    static const std::vector<std::string> sprites{"round_panel", "circle"};
    return sprites;
}

std::string StartupChecks::CheckAssetsFolder() {
    std::string folder = AssetsFolder();
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    if (!fs::is_directory(folder, ec))
        return "the assets folder " + folder + " is missing (ODLET_ASSETS_DIR can point to another one)";
    // Only presence is tested, and the first absent file ends the check.
    for (const std::string& file : {std::string("config/SettingsSO.json"), std::string("localization/terms.json")}) {
        if (!engine::Files::Exists(engine::Files::Join(folder, file)))
            return "the assets folder " + folder + " has no " + file + "; it is not the game's assets folder";
    }
    return {};
}

std::string StartupChecks::CheckBoxAssets() {
    // Unlike CheckShippedFiles, this returns at the first problem, with the font tried before the
    // shaders.
    for (const std::string& font : BoxFonts())
        if (std::string problem = engine::Font::CheckFile(engine::Font::PathOf(font)); !problem.empty()) return problem;
    // The shipped shaders are checked as the shared ones: the loading screen
    // and the menu then draw with the programs linked here.
    for (const std::string& shader : BoxShaders())
        if (std::string problem = engine::Shader::CheckFile(engine::Shader::PathOf(shader)); !problem.empty())
            return problem;
    return {};
}

bool StartupChecks::CheckShippedFiles(std::ostream& out) {
    // Problems are gathered instead of returned one at a time, so a single run lists them
    // together; even a failed folder check does not end it.
    std::vector<std::string> errors;
    std::string assets = AssetsFolder();
    if (std::string problem = CheckAssetsFolder(); !problem.empty()) errors.push_back(problem);

    std::string fontFolder = engine::Files::Join(assets, "fonts");
    for (const std::string& font : RequiredThenPresent(BoxFonts(), fontFolder, ".ttf"))
        if (std::string problem = engine::Font::CheckFile(engine::Font::PathOf(font)); !problem.empty())
            errors.push_back(problem);

    // A hidden window gives a GL context to compile the shaders in; without a
    // display they are checked as text only.
    engine::WindowOptions hidden;
    hidden.Hidden = true;
    hidden.Width = hidden.Height = 16;
    hidden.Title = "odlet --check-data";
    // The window has to outlive the shader loop below, since its context is the one the shaders
    // compile in.
    std::unique_ptr<engine::Window> window = engine::Window::Create(hidden);
    // Written straight to out and not added to errors, so the lack of a display does not by itself
    // fail the check.
    if (window->IsHeadless())
        out << "note: shaders checked as text only: no GL context (" << engine::Window::LastCreateError() << ")\n";
    std::string shaderFolder = engine::Files::Join(assets, "shaders");
    for (const std::string& shader : RequiredThenPresent(NamedShaders(), shaderFolder, ".glsl"))
        if (std::string problem = engine::Shader::CheckFile(engine::Shader::PathOf(shader)); !problem.empty())
            errors.push_back(problem);
    // The shared programs belong to the hidden window's context, so they are released while that
    // window still exists.
    engine::Shader::ReleaseAll();
    window.reset();

    std::string spriteFolder = engine::Files::Join(assets, "sprites");
    // Names are merged by stem over both extensions: circle.svg and circle.png would give one
    // entry, circle, checked once at the path PathOf gives.
    std::vector<std::string> sprites = NamedSprites();
    for (const char* extension : {".svg", ".png"})
        for (const std::string& name : NamesIn(spriteFolder, extension))
            if (std::find(sprites.begin(), sprites.end(), name) == sprites.end()) sprites.push_back(name);
    for (const std::string& sprite : sprites) {
        std::string path = engine::SpriteLoader::PathOf(sprite);
        // Existence is tested apart from the content check so that the message can name both
        // accepted extensions.
        if (!engine::Files::Exists(path)) {
            errors.push_back("the sprite " + sprite + " is missing: neither " + sprite + ".svg nor " + sprite +
                             ".png is in " + spriteFolder);
        } else if (std::string problem = engine::SpriteLoader::CheckFile(path); !problem.empty()) {
            errors.push_back(problem);
        }
    }

    // The terms page the consent panel opens, when it is a shipped one.
    if (ConfigRegistry::Settings) {
        const std::string& url = ConfigRegistry::Settings->TermsOfServiceURL;
        // rfind from position 0 can match just at the start, so this is a prefix test. A web
        // address is left alone; other text, such as terms.html, is taken as a path inside the
        // assets folder.
        if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
            std::string page = engine::Files::Join(assets, url);
            auto text = engine::Files::ReadText(page);
            // The closing tag stands for completeness: a page cut off partway through lacks it.
            if (!text)
                errors.push_back("the terms page " + page + " is missing or unreadable");
            else if (text->find("</html>") == std::string::npos)
                errors.push_back("the terms page " + page + " is not a whole page");
        }
    }
    // Errors follow the note, if there is one, in the order the checks ran.
    for (const std::string& error : errors) out << "error: " << error << "\n";
    return errors.empty();
}

} // namespace odlet
