// The board's catalogues at start-up: the shipped files load and pass their
// checks, and a damaged copy of one fails the load with the file and the
// place named, leaving its registry entry empty.
#include "BoardFixture.h"
#include "board/MaterialLibrarySO.h"
#include "board/PatternLibrarySO.h"
#include "board/SpriteLibrarySO.h"
#include "board/ThemeLibrarySO.h"
#include "core/config/ConfigReader.h"
#include "core/config/ConfigRegistry.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <functional>

namespace odlet {
namespace {

// Read and never written here: the damage cases parse these files, change the parsed copy and save
// it to a temporary folder.
const std::string ShippedFolder = std::string(ODLET_ASSETS_DIR) + "/config";

// One row of the damage table. Damage edits the parsed JSON in memory, and the test saves the
// result under FileName and loads it. ExpectedError is searched for anywhere in the message, so a
// row may leave out the file name; the test checks that prefix separately for every row.
struct DamageCase {
    const char* Name;
    const char* FileName;
    // A std::function rather than a function pointer, because several rows capture the firstLayer
    // helper and a capturing lambda does not convert to a plain pointer.
    std::function<void(ConfigJson&)> Damage;
    std::string ExpectedError; // a part of the message
};

// The registry is static state shared by every test in the program, so this fixture empties it on
// both sides of a test: entries left by others cannot make EntryIsSet true, and entries made here
// do not reach the next test.
class CatalogueLoadTest : public ::testing::Test {
protected:
    // The clear has to come before the load, or it would wipe the pack library again. A failed
    // ASSERT in SetUp makes GoogleTest skip the test body, so a pack file that does not load is
    // reported here and not as a string of misleading failures later.
    void SetUp() override {
        ConfigRegistry::Clear();
        // The pattern and theme checks look at the names the shipped packs use.
        ASSERT_TRUE(
            ConfigRegistry::LoadAsset(ShippedFolder, "PatternPackLibrarySO.json", ConfigRegistry::PatternPackLibrary));
    }
    void TearDown() override { ConfigRegistry::Clear(); }

    // A name that matches none of the three comparisons gets the sprite loader. A new catalogue
    // therefore needs its own branch both here and in EntryIsSet, and the two must agree, or a
    // test would load one catalogue and look at the entry of another.
    static ConfigRegistry::AssetLoader LoaderOf(const std::string& fileName) {
        if (fileName == "PatternLibrarySO.json") return PatternLibrarySO::Loader();
        if (fileName == "ThemeLibrarySO.json") return ThemeLibrarySO::Loader();
        if (fileName == "MaterialLibrarySO.json") return MaterialLibrarySO::Loader();
        return SpriteLibrarySO::Loader();
    }
    static bool EntryIsSet(const std::string& fileName) {
        if (fileName == "PatternLibrarySO.json") return ConfigRegistry::PatternLibrary != nullptr;
        if (fileName == "ThemeLibrarySO.json") return ConfigRegistry::ThemeLibrary != nullptr;
        if (fileName == "MaterialLibrarySO.json") return ConfigRegistry::MaterialLibrary != nullptr;
        return ConfigRegistry::SpriteLibrary != nullptr;
    }
    // Parses the file anew on each call, so an edit made for one damage case cannot carry over to
    // the next.
    static ConfigJson Shipped(const std::string& fileName) {
        return ConfigJson::parse(*engine::Files::ReadText(ShippedFolder + "/" + fileName));
    }
};

// The registry is not cleared between the four files, so each later load runs with the entries of
// the earlier ones in place.
TEST_F(CatalogueLoadTest, TheShippedCataloguesLoadAndPassTheirChecks) {
    for (const char* fileName :
         {"MaterialLibrarySO.json", "SpriteLibrarySO.json", "PatternLibrarySO.json", "ThemeLibrarySO.json"}) {
        SCOPED_TRACE(fileName);
        ConfigLoadResult result = LoaderOf(fileName).Load(ShippedFolder);
        EXPECT_TRUE(result) << result.Error;
        // Warnings count as failures for shipped files. Calling front() is fine although the list
        // is normally empty: GoogleTest evaluates the streamed message only when the expectation
        // fails, and then there is at least one warning.
        EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
        EXPECT_TRUE(EntryIsSet(fileName));
    }
}

// Every picture the sprite library names is shipped: a name without its file
// shows a placeholder and an error in the log on every screen that asks for it.
TEST_F(CatalogueLoadTest, EverySpriteTheLibraryNamesIsShipped) {
    // Walks the whole JSON tree depth first. It is a std::function captured by reference because a
    // lambda held in an auto variable could not call itself by name. The path grows on the way
    // down: the first entry of LevelSprites is reported as "/LevelSprites[0]". Empty strings,
    // numbers, flags and nulls are passed over.
    std::function<void(const ConfigJson&, const std::string&)> check = [&](const ConfigJson& node,
                                                                           const std::string& path) {
        if (node.is_object())
            for (auto it = node.begin(); it != node.end(); ++it) check(it.value(), path + "/" + it.key());
        else if (node.is_array())
            for (size_t i = 0; i < node.size(); ++i) check(node[i], path + "[" + std::to_string(i) + "]");
        else if (node.is_string() && !node.get<std::string>().empty()) {
            // The library stores names without an extension, so either an .svg or a .png file of
            // that name satisfies the check.
            std::string file = std::string(ODLET_ASSETS_DIR) + "/sprites/" + node.get<std::string>();
            EXPECT_TRUE(engine::Files::Exists(file + ".svg") || engine::Files::Exists(file + ".png"))
                << path << " names " << node.get<std::string>();
        }
    };
    check(Shipped("SpriteLibrarySO.json"), "");
}

// The rows depend on the shipped data: they rely on positions and on names such as "dots_1",
// "stripes_3" and "Lagoon". Reordering or renaming entries in the shipped catalogues can therefore
// break a row although the loaders still work.
TEST_F(CatalogueLoadTest, ADamagedCatalogueFailsTheLoadNamingTheFileAndThePlace) {
    // The explicit reference return type matters: with a deduced type the lambda would return a
    // copy of the layer, the edits would be lost and the file would load undamaged.
    auto firstLayer = [](ConfigJson& file) -> ConfigJson& { return file["_patterns"][0]["Material"]["Layers"][0]; };
    // Each row breaks one thing, so that the expected message is the one reported. Indexes count
    // from zero while the messages give totals: erasing LevelSprites element 11 removes the
    // twelfth sprite, and the message says 12 expected, 11 found.
    const DamageCase cases[] = {
        {"a pattern without layers", "PatternLibrarySO.json",
         [](ConfigJson& f) { f["_patterns"][0]["Material"]["Layers"] = ConfigJson::array(); },
         "PatternLibrarySO.json: _patterns[0].Material.Layers: expected 1 to 4 layers, found 0"},
        {"a pattern with five layers", "PatternLibrarySO.json",
         [](ConfigJson& f) {
             // Pads with copies of the first layer, which is valid, so the count is the only rule
             // broken: a pattern with two layers gets three copies.
             ConfigJson& layers = f["_patterns"][0]["Material"]["Layers"];
             while (layers.size() < 5) layers.push_back(layers[0]);
         },
         "_patterns[0].Material.Layers: expected 1 to 4 layers, found 5"},
        {"a layer without its art", "PatternLibrarySO.json", [&](ConfigJson& f) { firstLayer(f).erase("Motif"); },
         "_patterns[0].Material.Layers[0].Motif: missing"},
        {"a layer of unknown art", "PatternLibrarySO.json", [&](ConfigJson& f) { firstLayer(f)["Motif"] = "dotz"; },
         "_patterns[0].Material.Layers[0].Motif: unknown layer art \"dotz\""},
        {"a tint for a layer the pattern lacks", "PatternLibrarySO.json",
         [](ConfigJson& f) { f["_patterns"][0]["Tex4TintVariation"] = "ThemeColor"; },
         "_patterns[0].Tex4TintVariation: tints layer 4, which the pattern lacks"},
        {"an unknown tint name", "PatternLibrarySO.json",
         [](ConfigJson& f) { f["_patterns"][1]["BGTintVariation"] = "Purple"; },
         "PatternLibrarySO.json: _patterns[1].BGTintVariation: unknown name \"Purple\""},
        {"a colour out of range", "PatternLibrarySO.json",
         [&](ConfigJson& f) {
             // The braced list becomes a JSON array of three numbers. 1 and 0 lie within the
             // range, so 2 is the one value to be refused.
             firstLayer(f)["_Tint"] = {1, 2, 0};
         },
         "_patterns[0].Material.Layers[0]._Tint: colour component 2 out of 0..1"},
        {"a scale that is not a number", "PatternLibrarySO.json",
         [&](ConfigJson& f) { firstLayer(f)["Scale"] = "big"; },
         "_patterns[0].Material.Layers[0].Scale: expected a number, found a string"},
        {"two patterns of one name", "PatternLibrarySO.json",
         [](ConfigJson& f) { f["_patterns"][1]["Name"] = f["_patterns"][0]["Name"]; },
         "_patterns[1].Name: \"dots_1\" names two patterns"},
        {"a pattern a pack lists is missing", "PatternLibrarySO.json",
         [](ConfigJson& f) { f["_patterns"].erase(f["_patterns"].begin() + 7); },
         "pattern \"stripes_3\" of pack pack.stripes (PatternPackLibrarySO.json: _patternsPacks[1]._patterns[2]) is "
         "not in the catalogue"},
        {"a theme of three colours", "ThemeLibrarySO.json",
         [](ConfigJson& f) { f["_colorThemes"][2]["Colors"].erase(3); },
         "ThemeLibrarySO.json: _colorThemes[2].Colors: expected 4 colours"},
        {"a theme without a name", "ThemeLibrarySO.json", [](ConfigJson& f) { f["_colorThemes"][0].erase("Name"); },
         "_colorThemes[0].Name: missing"},
        {"no colour theme", "ThemeLibrarySO.json", [](ConfigJson& f) { f["_colorThemes"] = ConfigJson::array(); },
         "_colorThemes: at least one colour theme is needed"},
        {"no starter-friendly theme", "ThemeLibrarySO.json",
         [](ConfigJson& f) {
             // The flag is cleared on all themes, since a single one left set would satisfy the
             // rule. The loop variable is a reference so that the change reaches the file.
             for (ConfigJson& theme : f["_colorThemes"]) theme["IsStarterFriendly"] = false;
         },
         "_colorThemes: at least one starter-friendly theme is needed"},
        {"a pack's preferred theme is missing", "ThemeLibrarySO.json",
         [](ConfigJson& f) { f["_colorThemes"][0]["Name"] = "Lagoons"; },
         "theme \"Lagoon\", preferred by pack pack.dots (PatternPackLibrarySO.json: "
         "_patternsPacks[0]._preferredTheme)"},
        {"a flag that is not a flag", "ThemeLibrarySO.json",
         [](ConfigJson& f) { f["_colorThemes"][0]["IsStarterFriendly"] = "yes"; },
         "_colorThemes[0].IsStarterFriendly: expected true or false"},
        {"a material without shader", "MaterialLibrarySO.json", [](ConfigJson& f) { f["Outline"].erase("Shader"); },
         "MaterialLibrarySO.json: Outline.Shader: missing"},
        {"an overlay without texture", "MaterialLibrarySO.json",
         [](ConfigJson& f) { f["TexFlippedToGenerateFalseOdlet"] = ""; },
         "TexFlippedToGenerateFalseOdlet: missing texture name"},
        {"a sprite name with a space", "SpriteLibrarySO.json",
         [](ConfigJson& f) { f["Booster_Hint"] = "booster hint"; },
         "SpriteLibrarySO.json: Booster_Hint: \"booster hint\" is not a sprite name"},
        {"an empty sprite name", "SpriteLibrarySO.json", [](ConfigJson& f) { f["Check"] = ""; },
         "Check: missing sprite name"},
        {"a level sprite short", "SpriteLibrarySO.json", [](ConfigJson& f) { f["LevelSprites"].erase(11); },
         "LevelSprites: expected one sprite per deck level (12), found 11"},
    };
    // One folder serves all cases, and a later case for the same file overwrites the earlier copy.
    testing_support::TempFolder folder("board-catalogues");
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ConfigJson file = Shipped(c.FileName);
        c.Damage(file);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file. A named stream could still hold unwritten text when Load reads it.
        std::ofstream(folder.File(c.FileName)) << file.dump(2);
        // A new capture for each case, so that an error logged for an earlier case of the same
        // file cannot satisfy the check below.
        engine::LogCapture log;
        ConfigLoadResult result = LoaderOf(c.FileName).Load(folder.Path());
        EXPECT_FALSE(result);
        EXPECT_NE(result.Error.find(c.ExpectedError), std::string::npos) << result.Error;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the file name.
        EXPECT_EQ(result.Error.rfind(c.FileName, 0), 0u) << result.Error;
        EXPECT_FALSE(EntryIsSet(c.FileName));
        EXPECT_TRUE(log.Contains(engine::LogKind::Error, c.FileName));
    }
}

TEST_F(CatalogueLoadTest, ABrokenOrMissingFileFailsWithoutACrash) {
    testing_support::TempFolder folder("board-catalogues");
    engine::LogCapture log;
    std::ofstream(folder.File("PatternLibrarySO.json")) << "{ \"_patterns\": [ { \"Name\": ";
    ConfigLoadResult broken = PatternLibrarySO::Loader().Load(folder.Path());
    EXPECT_FALSE(broken);
    EXPECT_EQ(broken.Error.rfind("PatternLibrarySO.json:1:", 0), 0u) << broken.Error;
    // The folder holds just the pattern file written above, so the theme loader finds no file at
    // all.
    ConfigLoadResult missing = ThemeLibrarySO::Loader().Load(folder.Path());
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.Error.find("ThemeLibrarySO.json"), std::string::npos);
}

} // namespace
} // namespace odlet
