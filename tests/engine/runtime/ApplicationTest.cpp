// The application facts, quitting, and which addresses reach the browser.
#include "engine/app/Application.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using engine::Application;

TEST(Application, OnlyWebAddressesAreHandedToTheBrowser) {
    std::vector<std::string> opened;
    // The recorder takes the browser's place, so nothing opens on the machine that runs the tests.
    // It holds a reference to the local list and must be removed before the test returns.
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::LogCapture log;
    // An address and whether it may pass. The address with spaces in front is refused, so the
    // start is compared as written, without trimming.
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://odlet.example/terms.html", true},
        {"http://odlet.example/how-to-play-fr.html", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"  https://odlet.example", false},
        {"", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
        // Checks the recorder as well as the result: a refused address must not reach the opener
        // at all.
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
    // Four of the six rows are refused, the empty address included, and each refusal leaves one
    // warning.
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 4u);
    Application::SetUrlOpener({});
}

TEST(Application, WithoutAPlatformBrowserAWebAddressIsRefusedWithAWarning) {
    // The runtime alone has no browser hand-off: the view platform brings SDL's.
    Application::SetUrlOpener({});
    // There are two places for an opener, and both must be empty to reach the refusal. With the
    // first one empty, the system opener set further down is the one that gets the address.
    Application::SetSystemUrlOpener({});
    engine::LogCapture log;
    EXPECT_FALSE(Application::OpenURL("https://odlet.example/terms.html"));
    EXPECT_TRUE(log.Contains(engine::LogKind::Warning, "No browser"));

    std::vector<std::string> opened;
    Application::SetSystemUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(Application::OpenURL("https://odlet.example/terms.html"));
    EXPECT_EQ(opened.size(), 1u);
    // This recorder refers to a local list too, so it is taken out before that list is gone.
    Application::SetSystemUrlOpener({});
}

TEST(Application, OnlyAPageShippedAsAnHtmlFileOpensLocally) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    engine::LogCapture log;
    // The space in the folder's name is deliberate, because the address must carry it as "%20".
    // The process id separates test programs running at the same time.
    std::string folder = std::string(ODLET_BUILD_DIR) + "/test-tmp/local page " + std::to_string(::getpid());
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/terms.html") << "<html></html>";
    // The file really exists, so its refusal below comes from its kind. The missing page has the
    // right ending and is refused because it is not there.
    std::ofstream(folder + "/run.desktop") << "[Desktop Entry]";
    EXPECT_TRUE(Application::OpenLocalPage(folder + "/terms.html"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].rfind("file:///", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find("/local%20page%20"), std::string::npos) << "spaces are escaped: " << opened[0];
    EXPECT_FALSE(Application::OpenLocalPage(folder + "/run.desktop")) << "only pages, never something that runs";
    EXPECT_FALSE(Application::OpenLocalPage(folder + "/missing.html"));
    // Still the one page from before, so neither refused file reached the opener.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogKind::Warning), 2u);
    Application::SetUrlOpener({});
    std::filesystem::remove_all(folder);
}

TEST(Application, DesktopBuildsKnowWhoAndWhereTheyAre) {
    // Compares the characters of two C strings, where a plain equality check would compare their
    // addresses.
    EXPECT_STREQ(Application::ProductName(), "Odlet");
    // The expected version is a macro and not a literal, so a new version number needs no change
    // in this test.
    EXPECT_STREQ(Application::Version(), ODLET_VERSION);
    EXPECT_EQ(Application::PlatformName(), "Linux");
    EXPECT_FALSE(Application::IsMobilePlatform()) << "the frame-rate cap is for phones only";
    Application::Quit(); // no app running: nothing to do, and no crash
}

} // namespace
