// What the services draw, headless: the advert's countdown and close, the
// share chooser's three ways out, and the sharing capture's picture and
// overlays whatever happens.
#include "core/util/DebugHelper.h"
#include "core/widgets/PleaseWaitUIController.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/render/ViewPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextLabel.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/CrashReporter.h"
#include "services/view/AchievementsListUIController.h"
#include "services/view/AdvertPlayerUIController.h"
#include "services/view/ShareChooserUIController.h"
#include "services/view/SharingController.h"
#include "services/view/SignInPromptUIController.h"
#include "services/view/UserFeedbackUIController.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace services_view_test {
namespace {

using odlet::AdShowResultEnum;

// Builds a scene with the real view controllers on a headless app. The tests then press the
// buttons through the views and step frames by hand, so nothing moves between two checks unless a
// test steps it.
class ServicesViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static owners outlive a test, so they are reset here as well as in TearDown: a test
        // starts clean even after one that left state behind.
        engine::ProcessState::Reset();
        temp.emplace("services-view-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        temp->UseAsDataFolder();
        odlet::DebugHelper::SetDebugBuild(true);
        engine::AppConfig config;
        config.Headless = true;
        engine::WindowOptions window;
        window.Headless = true;
        app = engine::ViewPlatform::CreateApp(config, window);
        // The builder only runs once the scene is loaded. The pointers it fills are null until
        // then, which is why SetUp ends with a load and a step before any test body uses them.
        engine::SceneManager::Register("GlobalScene", [this](engine::Scene& scene) {
            controllers = scene.CreateObject("Global Controllers");
            wait = odlet::PleaseWaitUIController::AddTo(*controllers);
            player = odlet::AdvertPlayerUIController::AddTo(*controllers);
            chooser = odlet::ShareChooserUIController::AddTo(*controllers);
            // Stands in for opening the picture outside the app: it notes the path and reports
            // success, so the tests can count the openings.
            chooser->OpenFile = [this](const std::string& file) {
                opened.push_back(file);
                return true;
            };
            sharing = scene.CreateObject("Sharing")->AddComponent<odlet::SharingController>();
            sharing->_sharingParent = scene.CreateObject("SharingParent");
            sharing->_watermark = scene.CreateObject("Watermark");
        });
        engine::SceneManager::LoadScene("GlobalScene");
        app->Step();
    }

    void TearDown() override {
        // The app goes first, while the static owners and the data folder its objects use are
        // still there. The folder is removed last.
        app.reset();
        engine::ProcessState::Reset();
        temp.reset();
    }

    std::optional<testing_support::TempFolder> temp;
    std::unique_ptr<engine::App> app;
    // These pointers are borrowed from the scene's objects and must not be used once the app is
    // gone.
    engine::GameObject* controllers = nullptr;
    odlet::PleaseWaitUIController* wait = nullptr;
    odlet::AdvertPlayerUIController* player = nullptr;
    odlet::ShareChooserUIController* chooser = nullptr;
    odlet::SharingController* sharing = nullptr;
    std::vector<std::string> opened;
};

// Closing after 60 frames must give Skipped and after 5 * 60 + 2 = 302 frames Finished, so the
// countdown has to end somewhere between the two. The same player serves both cases, which also
// shows that it can play again after a close.
TEST_F(ServicesViewTest, TheAdvertIsWatchedOnlyWhenClosedAfterItsCountdown) {
    struct Case {
        int frames;
        AdShowResultEnum result;
    } cases[] = {{60, AdShowResultEnum::Skipped}, {5 * 60 + 2, AdShowResultEnum::Finished}};
    for (const Case& c : cases) {
        std::vector<AdShowResultEnum> results;
        player->Play("LocalVideoNetwork", [&](AdShowResultEnum r) { results.push_back(r); });
        EXPECT_TRUE(player->IsPlaying());
        app->RunFrames(c.frames);
        player->CloseButton()->Click();
        // The result is expected as soon as the click returns, with no frame stepped, and exactly
        // once.
        EXPECT_EQ(results, std::vector<AdShowResultEnum>{c.result}) << c.frames;
        EXPECT_FALSE(player->IsPlaying());
    }
}

TEST_F(ServicesViewTest, TheAdvertPlaysTheNetworksVideoFinishedBeforeClosed) {
    auto* ads = controllers->AddComponent<odlet::AdsManager>();
    ads->_usePrimaryAdNetwork = false;
    ads->LoadDelaySeconds = 0.1f;
    // Joins the manager to the real advert view: the view's close result goes back through
    // onClosed, and the manager turns it into the two events recorded below.
    ads->Player = [this](const std::string& network, std::function<void(AdShowResultEnum)> onClosed) {
        player->Play(network, std::move(onClosed));
    };
    std::vector<std::string> events;
    ads->RewardedAdFinishedEvent.Subscribe([&](const void*, const engine::NoArgs&) { events.push_back("Finished"); });
    ads->RewardedAdClosedEvent.Subscribe([&](const void*, const engine::NoArgs&) { events.push_back("Closed"); });
    ads->Init();
    // The load delay is a tenth of a second, about 6 frames at 60 a second, so 20 frames leave
    // room for the advert to become available.
    app->RunFrames(20);
    ASSERT_TRUE(ads->IsRewardedVideoAdAvailable());
    ads->ShowRewardedVideoAd();
    app->RunFrames(5 * 60 + 2);
    player->CloseButton()->Click();
    // One click raises both events. The order matters to a listener that acts on the close and
    // needs to know by then whether the reward was earned.
    EXPECT_EQ(events, (std::vector<std::string>{"Finished", "Closed"}));
}

TEST_F(ServicesViewTest, TheShareChooserOpensCopiesOrCancels) {
    struct Case {
        // A plain function pointer picks the button, since the views only exist once the chooser
        // does. The captureless generic lambdas below convert to it.
        engine::Button* (*button)(const odlet::ShareChooserUIController::Views&);
        size_t opens;
        std::string clipboard;
    } cases[] = {
        {[](const auto& v) { return v.OpenButton; }, 1, ""},
        {[](const auto& v) { return v.CopyButton; }, 0, "Help me!\nFive more seconds, please"},
        {[](const auto& v) { return v.CancelButton; }, 0, ""},
    };
    for (const Case& c : cases) {
        // The chooser, the list and the clipboard are shared by the cases, so both traces are
        // cleared first. Otherwise the text copied by the second case would still be there when
        // the third expects none.
        opened.clear();
        engine::Clipboard::SetText("");
        chooser->Share("/tmp/sharing-img.png", "Help me!", "Five more seconds, please");
        EXPECT_TRUE(chooser->IsDisplayed());
        c.button(chooser->GetViews())->Click();
        // Each of the three ways out hides the chooser within the click itself.
        EXPECT_FALSE(chooser->IsDisplayed());
        EXPECT_EQ(opened.size(), c.opens);
        EXPECT_EQ(engine::Clipboard::LastText(), c.clipboard);
    }
}

// The PNG header's width, height, bit depth and colour type.
struct PngHeader {
    uint32_t width = 0, height = 0;
    int depth = 0, colourType = -1;
};
// Reads fixed offsets: after the 8-byte signature come the chunk's length and type, 4 bytes each,
// so the width starts at 16, the height at 20, and the depth and colour type are bytes 24 and 25.
PngHeader ReadPngHeader(const std::vector<uint8_t>& bytes) {
    auto be32 = [&](size_t at) {
        // PNG numbers are big-endian: bytes 0, 0, 0, 6 give 6. The casts come before the shifts
        // because a byte would otherwise be promoted to a signed int, which a shift by 24 can
        // overflow.
        return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
    };
    // 33 bytes are the signature plus the whole header chunk (8 + 4 + 4 + 13 + 4). Anything
    // shorter or without the letters gives the default header, whose colour type of -1 matches no
    // real PNG.
    if (bytes.size() < 33 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return {};
    return {be32(16), be32(20), bytes[24], bytes[25]};
}

TEST_F(ServicesViewTest, TheCaptureIsSavedAsAnRgbPngAndHandedToTheChooser) {
    engine::CapturedImage image;
    image.Width = 6;
    image.Height = 10; // portrait
    // Three bytes a pixel, 180 in all, with no alpha. The unequal sides would show a width and
    // height that were swapped on the way to the file.
    image.Pixels.assign(6 * 10 * 3, 200);
    // The lambda refers to the local image, which therefore has to stay alive until the routine
    // has taken its picture.
    sharing->Capture = [&] { return image; };
    engine::RoutineHandle share = sharing->StartRoutine(sharing->DoTakeScreenshotAndShare(
        controllers, odlet::SharingQualityEnum::HD, true, "Help me!", "Five more seconds"));
    // No frame has been stepped yet: the routine runs up to its first wait inside StartRoutine, so
    // the overlays are already up here.
    EXPECT_TRUE(wait->IsDisplayed());
    EXPECT_TRUE(sharing->_sharingParent->ActiveSelf());
    EXPECT_TRUE(sharing->_watermark->ActiveSelf());
    app->RunFrames(3);
    EXPECT_TRUE(share.IsFinished());
    std::optional<std::vector<uint8_t>> png = engine::Files::ReadBytes(odlet::SharingController::SharedFilePath());
    // An assertion and not an expectation, because the next line dereferences the optional.
    ASSERT_TRUE(png);
    PngHeader header = ReadPngHeader(*png);
    EXPECT_EQ(header.width, 6u);
    EXPECT_EQ(header.height, 10u);
    EXPECT_EQ(header.depth, 8);
    EXPECT_EQ(header.colourType, 2) << "RGB, no alpha";
    EXPECT_TRUE(chooser->IsDisplayed());
    EXPECT_FALSE(wait->IsDisplayed());
    EXPECT_FALSE(sharing->_sharingParent->ActiveSelf());
    EXPECT_EQ(odlet::AnalyticsManager::RecordedCalls().back(),
              (odlet::AnalyticsCall{"SetUserProperty", "has_shared", "True", ""}));
}

// Three ways for a share to go wrong: the capture gives nothing, the quality is refused, or the
// routine is stopped before its end. In each one the wait screen and the sharing parent must go
// and the chooser must stay shut.
TEST_F(ServicesViewTest, TheOverlaysGoWhateverFails) {
    struct Case {
        const char* name;
        odlet::SharingQualityEnum quality;
        bool picture;
        bool stopHalfway;
        // The log line the case must leave behind. Empty means that no line is asked for.
        const char* line;
    } cases[] = {
        {"no picture", odlet::SharingQualityEnum::HD, false, false, "screenshot is null, file not saved"},
        {"unknown quality", odlet::SharingQualityEnum::A4_300_DPI, true, false, "Unknown quality : A4_300_DPI"},
        {"stopped while waiting", odlet::SharingQualityEnum::HD, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::CapturedImage image;
        // Without a picture the image stays as default-constructed, with no pixels. With one it is
        // 2 by 2, hence 2 * 2 * 3 = 12 bytes.
        if (c.picture) {
            image.Width = image.Height = 2;
            image.Pixels.assign(12, 0);
        }
        sharing->Capture = [image] { return image; };
        engine::LogCapture log;
        engine::RoutineHandle share =
            sharing->StartRoutine(sharing->DoTakeScreenshotAndShare(controllers, c.quality, false, "s", "t"));
        // Stopped before any frame, the routine never reaches the steps after its first wait, so
        // hiding the overlays cannot depend on those steps running.
        if (c.stopHalfway) sharing->StopRoutine(share);
        app->RunFrames(3);
        EXPECT_FALSE(wait->IsDisplayed());
        EXPECT_FALSE(sharing->_sharingParent->ActiveSelf());
        EXPECT_FALSE(chooser->IsDisplayed());
        if (*c.line) {
            EXPECT_TRUE(log.Contains(c.line)) << c.line;
        }
    }
}

TEST_F(ServicesViewTest, TheSignInQuestionWaitsForAScreenWhereItCanBeAnswered) {
    auto* prompt = odlet::SignInPromptUIController::AddTo(*controllers);
    app->Step();
    bool canShow = false;
    // Reads the local flag by reference, so changing the flag later changes the answer without
    // setting the hook again.
    prompt->CanShow = [&] { return canShow; };
    std::vector<bool> answers;
    prompt->Ask([&](bool yes) { answers.push_back(yes); });
    // The question is kept and not dropped while the screen is unsuitable: three frames pass
    // unseen, then one step after the flag turns true is enough to display it.
    app->RunFrames(3);
    EXPECT_FALSE(prompt->IsDisplayed());
    canShow = true;
    app->Step();
    ASSERT_TRUE(prompt->IsDisplayed());
    prompt->GetViews().YesButton->Click();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(prompt->IsDisplayed());
}

TEST_F(ServicesViewTest, TheAchievementsListMarksWhatIsUnlocked) {
    auto* list = odlet::AchievementsListUIController::AddTo(*controllers);
    app->Step();
    // The first argument holds the unlocked ids and the second gives the id for a row. Rows 0 and
    // 19 map to unlocked ids and the others to "other", which is not in the list, so row 1 must
    // stay unmarked.
    list->Show({"ach.rank2", "ach.askedafriend"}, [](size_t row) {
        return row == 0    ? std::optional<std::string>("ach.rank2")
               : row == 19 ? std::optional<std::string>("ach.askedafriend")
                           : std::optional<std::string>("other");
    });
    // Stops the test if the count is wrong, since row 19 below is the last of 20.
    ASSERT_EQ(list->GetViews().Rows.size(), 20u);
    EXPECT_TRUE(list->IsMarked(0));
    EXPECT_FALSE(list->IsMarked(1));
    EXPECT_TRUE(list->IsMarked(19));
    list->GetViews().CloseButton->Click();
    EXPECT_FALSE(list->IsDisplayed());
}

// Text is held as UTF-8, where "é" takes two bytes and "ᵉ" three. Removing a single byte would
// leave a broken sequence, so the whole character has to go. An empty string stays empty.
TEST(InputFieldText, BackspaceTakesAWholeCharacter) {
    struct Case {
        std::string before, after;
    } cases[] = {{"figé", "fig"}, {"a", ""}, {"", ""}, {"3ᵉ", "3"}};
    for (const Case& c : cases) {
        std::string text = c.before;
        engine::InputField::PopCharacter(text);
        EXPECT_EQ(text, c.after) << c.before;
    }
    EXPECT_EQ(engine::InputField::CharacterCount("été"), 3u);
}

TEST_F(ServicesViewTest, TheFeedbackFormSendsWhatWasTypedAsFields) {
    auto* reporter = controllers->AddComponent<odlet::CrashReporter>();
    auto* form = odlet::UserFeedbackUIController::AddTo(*controllers, false);
    std::vector<std::pair<std::string, bool>> toasts;
    form->ShowToast = [&](const std::string& text, bool failed) { toasts.emplace_back(text, failed); };
    app->Step();
    form->Show();
    // Mixes accents, a line break, a semicolon and path characters, to show that the description
    // travels as plain data, unchanged, into the field and then the report.
    const std::string description = "Le jeu s'est figé\naprès la 3ᵉ partie ; ../../x";
    // No field has been focused by the test, so Show itself must have given the keyboard to the
    // description. The email field needs the explicit Focus below.
    engine::Input::InjectText(description);
    app->Step();
    form->GetViews().EmailInputField->Focus();
    engine::Input::InjectText("joueuse@exemple.fr\n"); // the line break is not kept on one line
    app->Step();
    EXPECT_EQ(form->GetViews().DescriptionInputField->Text(), description);
    EXPECT_EQ(form->GetViews().EmailInputField->Text(), "joueuse@exemple.fr");
    EXPECT_EQ(form->GetViews().DescriptionInputField->TextComponent->GetText(), description)
        << "only the field that has the keyboard shows the caret";
    form->GetViews().SendButton->Click();
    // The form closes on the click, but the toast is only checked after a further step, when the
    // report's outcome has arrived.
    EXPECT_FALSE(form->IsDisplayed());
    app->Step();
    EXPECT_EQ(toasts, (std::vector<std::pair<std::string, bool>>{
                          {"Report sent successfully. Thanks for your feedback !", false}}));
    std::vector<std::filesystem::path> reports;
    for (const auto& entry : std::filesystem::directory_iterator(temp->FsPath() / "reports"))
        reports.push_back(entry.path());
    // One click must make one report folder. The assertion also guards the indexing of reports[0]
    // below.
    ASSERT_EQ(reports.size(), 1u);
    auto manifest = nlohmann::json::parse(*engine::Files::ReadText((reports[0] / "report.json").string()));
    // The fields are found by position: the description first, then the email.
    EXPECT_EQ(manifest["fields"][0]["value"], description);
    EXPECT_EQ(manifest["fields"][1]["value"], "joueuse@exemple.fr");
    (void)reporter;
}

} // namespace
} // namespace services_view_test
