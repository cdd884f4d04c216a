// A missing or unreadable asset is reported once, however often it is asked
// for again (every frame, at every size), not once a frame.
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Runs each test against a temporary asset folder that holds only what the test puts in it. Paths
// and the font and sprite caches are static, so they are emptied on both sides of a test and the
// former folder is put back.
class AssetFailure : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(_assets.FsPath() / "fonts");
        fs::create_directories(_assets.FsPath() / "sprites");
        _previous = engine::Paths::AssetsPath();
        engine::Paths::SetAssetsFolder(_assets.Path());
        // Released after the folder is switched, so that nothing loaded from the former folder can
        // answer a request in the test.
        engine::Font::ReleaseAll();
        engine::SpriteLoader::ReleaseAll();
    }
    void TearDown() override {
        engine::Font::ReleaseAll();
        engine::SpriteLoader::ReleaseAll();
        engine::Paths::SetAssetsFolder(_previous);
    }
    // Left out of SetUp because the tests need different folders: one needs the fallback face,
    // another needs it absent.
    void ShipRegularFont() {
        fs::copy_file(fs::path(ODLET_ASSETS_DIR) / "fonts" / "Comfortaa-Regular.ttf",
                      _assets.FsPath() / "fonts" / "Comfortaa-Regular.ttf");
    }
    testing_support::TempFolder _assets{"asset-failure"};
    std::string _previous;
};

TEST_F(AssetFailure, AMissingFontIsLoggedOnceAndTheRegularFaceStandsIn) {
    ShipRegularFont();
    engine::LogCapture log;
    for (int frame = 0; frame < 240; ++frame) {
        // Asks for sizes 20, 21 and 22 in turn, 80 times each. A single error in the end shows
        // that the failure is remembered per file and not per size.
        auto font = engine::Font::Get("Comfortaa-Bold", 20 + frame % 3);
        ASSERT_TRUE(font);
    }
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "Comfortaa-Bold.ttf"));
}

TEST_F(AssetFailure, WithoutTheRegularFaceThereIsNoFontAndOneLogLine) {
    engine::LogCapture log;
    for (int frame = 0; frame < 240; ++frame) EXPECT_FALSE(engine::Font::Get(engine::Font::DefaultName, 24));
    EXPECT_EQ(log.Count(engine::LogKind::Error), 1u);
    EXPECT_NE(engine::Font::CheckFile(engine::Font::PathOf(engine::Font::DefaultName)), "");
}

TEST_F(AssetFailure, AnUnreadableSpriteIsLoggedOnceWhateverTheSizesAsked) {
    // The file exists but stops in the middle of an attribute, so it can be read but not parsed.
    // The temporary stream closes at the end of this statement, which puts the text on disk before
    // the loader opens it.
    std::ofstream(_assets.File("sprites/round_panel.svg")) << "<svg xmlns=\"http://www.w3.org/2000/svg\" wid";
    engine::LogCapture log;
    for (int frame = 0; frame < 120; ++frame) {
        // Goes through sizes 0, 32, 64 and 96. The circle file was never written, so the two
        // errors are one for a cut file and one for a missing file.
        engine::SpriteLoader::Get("round_panel", 32 * (frame % 4));
        engine::SpriteLoader::Get("circle", 0);
    }
    EXPECT_EQ(log.Count(engine::LogKind::Error), 2u) << "one line per file";
    EXPECT_NE(engine::SpriteLoader::CheckFile(_assets.File("sprites/round_panel.svg")), "")
        << "the data check sees the cut file";
}

} // namespace
