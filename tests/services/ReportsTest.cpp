// Crash and feedback reports: the log file's entries and its halving, what
// each report folder holds and in which order, the reporter switched off, a
// report that cannot be written, typed text that stays data, and the
// screenshot's size.
#include "ServicesFixture.h"
#include "engine/base/Files.h"
#include "services/AnalyticsManager.h"
#include "services/CrashReporter.h"
#include "services/LocalServiceFiles.h"
#include "services/LogFileMirror.h"
#include "services/RemoteConfigManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <vector>

namespace services_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using odlet::CrashReporter;

// The order of these lists is the order of the attachments in a report. The parked progress file
// is in neither list because it follows a rule of its own.
odlet::CrashReporterSettings TestSettings() {
    odlet::CrashReporterSettings settings;
    settings.MaxLogFileLength = 500000;
    settings.CrashReportFiles = {"Deck.bin", "GameCompletion.bin", "SkipperStockDateTimes.bin", "ChestDateTimes.bin",
                                 "Dailies.bin"};
    settings.FeedbackReportFiles = settings.CrashReportFiles;
    // The feedback list was copied from the crash list just before, so this adds the statistics to
    // feedback alone.
    settings.FeedbackReportFiles.push_back("StatData.bin");
    settings.ParkedProgressFile = "GameCompletion.bin.lock";
    return settings;
}

class ReportsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The reporter asks this component whether crash reports are enabled. It is never
        // initialised here, so its field keeps the initial true until a test changes it.
        remote = controllers->AddComponent<odlet::RemoteConfigManager>();
        reporter = controllers->AddComponent<CrashReporter>(true);
        reporter->SettingsSource = [] { return TestSettings(); };
    }

    void WriteSave(const std::string& name) {
        // The content is made from the name, so a copy in a report can be matched to the file it
        // came from.
        ASSERT_TRUE(engine::Files::WriteTextAtomic(temp->File(name), "bytes of " + name));
    }

    fs::path ReportsFolder() const { return temp->FsPath() / "reports"; }

    // The finished report folders, oldest first.
    std::vector<fs::path> Reports() const {
        std::vector<fs::path> folders;
        // Before the first report the folder does not exist, and iterating over it would throw, so
        // that case gives an empty list.
        if (fs::is_directory(ReportsFolder()))
            for (const auto& entry : fs::directory_iterator(ReportsFolder())) folders.push_back(entry.path());
        // A directory is listed in no particular order, so the paths are sorted to make the result
        // repeatable.
        std::sort(folders.begin(), folders.end());
        return folders;
    }

    // Needs the folder of a finished report. Malformed text makes the parser throw, which ends the
    // test.
    static json Manifest(const fs::path& folder) {
        return json::parse(*engine::Files::ReadText((folder / "report.json").string()));
    }

    static std::vector<std::string> AttachmentNames(const json& manifest) {
        std::vector<std::string> names;
        for (const json& a : manifest["attachments"]) names.push_back(a["fileName"]);
        return names;
    }

    odlet::RemoteConfigManager* remote = nullptr;
    CrashReporter* reporter = nullptr;
};

TEST_F(ReportsTest, EachReportCarriesItsFilesInOrderWithTheirCopies) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        bool feedback;
        V onDisk;
        // The log comes first, then the listed files that exist, in the order of the settings;
        // absent files are skipped without an error. A parked progress file goes last and only
        // into a crash report: the feedback case has one on disk and does not attach it.
        V attached;
    } cases[] = {
        {"crash, every file",
         false,
         {"Deck.bin", "GameCompletion.bin", "SkipperStockDateTimes.bin", "ChestDateTimes.bin", "Dailies.bin",
          "StatData.bin"},
         {"log.log", "Deck.bin", "GameCompletion.bin", "SkipperStockDateTimes.bin", "ChestDateTimes.bin",
          "Dailies.bin"}},
        {"crash, only the progress file", false, {"GameCompletion.bin"}, {"log.log", "GameCompletion.bin"}},
        {"crash, a parked progress file",
         false,
         {"Dailies.bin", "GameCompletion.bin.lock"},
         {"log.log", "Dailies.bin", "GameCompletion.bin.lock"}},
        {"feedback, with the statistics",
         true,
         {"GameCompletion.bin", "StatData.bin", "GameCompletion.bin.lock"},
         {"log.log", "GameCompletion.bin", "StatData.bin"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the reports of the case before, so the count of one below belongs to this case.
        fs::remove_all(ReportsFolder());
        // Every name any case uses is removed, since a file left over from an earlier case would
        // turn up as an extra attachment.
        for (const char* name : {"Deck.bin", "GameCompletion.bin", "SkipperStockDateTimes.bin", "ChestDateTimes.bin",
                                 "Dailies.bin", "StatData.bin", "GameCompletion.bin.lock"})
            fs::remove(temp->File(name));
        for (const std::string& name : c.onDisk) WriteSave(name);
        if (c.feedback) {
            reporter->SendFeedbackReport("It froze", "me@example.org", true, {});
        } else {
            reporter->SendUserReportWithSaveFiles();
        }
        // Sending only starts the report; it is on disk after this one frame.
        app->Step();

        std::vector<fs::path> reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        json manifest = Manifest(reports[0]);
        EXPECT_EQ(AttachmentNames(manifest), c.attached);
        EXPECT_EQ(manifest["attachments"][0]["name"], "Log");
        EXPECT_EQ(manifest["attachments"][0]["contentType"], "text/plain");
        EXPECT_EQ(manifest["dimensions"][0]["name"], "Platform.Version");
        EXPECT_EQ(manifest["kind"], c.feedback ? "feedback" : "crash");
        // The two fields of feedback are the description and the email; a crash report has none.
        EXPECT_EQ(manifest["fields"].size(), c.feedback ? 2u : 0u);
        // Starts at 1 because entry 0 is the log, which has another content type and no fixed text
        // to compare.
        for (size_t i = 1; i < c.attached.size(); ++i) {
            EXPECT_EQ(manifest["attachments"][i]["contentType"], "application/octet-stream");
            EXPECT_EQ(engine::Files::ReadText((reports[0] / "attachments" / c.attached[i]).string()),
                      "bytes of " + c.attached[i]);
        }
    }
}

TEST_F(ReportsTest, ACrashReportCarriesTheScreenshotItWasGiven) {
    reporter->Client().ScreenshotSource = [] {
        // The size comes together with a function that writes the picture to a given path. A short
        // text is enough here, as only the file's presence and the recorded size are checked.
        return odlet::ReportScreenshot{
            608, 1080, [](const std::string& path) { return engine::Files::WriteTextAtomic(path, "png"); }};
    };
    reporter->SendUserReportWithSaveFiles();
    // Both reports are asked for before any frame runs, so one Step has to write two, each into
    // its own folder.
    reporter->SendFeedbackReport("", "", false, {});
    app->Step();
    std::vector<fs::path> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    for (const fs::path& folder : reports) {
        json manifest = Manifest(folder);
        // The kind is read from the manifest, so the test does not depend on which of the two
        // folders sorts first.
        bool crash = manifest["kind"] == "crash";
        EXPECT_EQ(fs::exists(folder / "screenshot.png"), crash) << "feedback has no picture";
        if (crash) {
            EXPECT_EQ(manifest["screenshot"], json({{"file", "screenshot.png"}, {"width", 608}, {"height", 1080}}));
        }
    }
}

TEST_F(ReportsTest, WithCrashReportsOffOnlyFeedbackIsSent) {
    remote->IsCrashReporterEnabled = false;
    engine::LogCapture log;
    reporter->SendUserReportWithSaveFiles();
    // Checked before any frame has run: the refusal is logged during the call itself.
    EXPECT_TRUE(log.Contains("IsCrashReporterEnabled is false ==> no crash report generated"));
    std::vector<bool> outcomes;
    reporter->SendFeedbackReport("Hello", "", false, [&](bool sent) { outcomes.push_back(sent); });
    app->RunFrames(2);
    EXPECT_EQ(outcomes, std::vector<bool>{true}) << "the client runs while a report is in flight";
    // A single report, and that one feedback, shows that the refused crash report was not written
    // later either.
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Manifest(Reports()[0])["kind"], "feedback");
}

TEST_F(ReportsTest, AReportThatCannotBeWrittenFailsAndLeavesTheSavesAlone) {
    WriteSave("GameCompletion.bin");
    // Started before the reports are sent, because the last checks read what analytics leaves in
    // the user properties file.
    odlet::AnalyticsManager::Init(true, false);
    // A regular file at this path keeps the reports folder from being created, whatever the user's
    // permissions.
    ASSERT_TRUE(engine::Files::WriteTextAtomic(ReportsFolder().string(), "a file where the folder should be"));
    engine::LogCapture log;
    std::vector<bool> outcomes;
    reporter->SendUserReportWithSaveFiles();
    reporter->SendFeedbackReport("x", "y", true, [&](bool sent) { outcomes.push_back(sent); });
    app->Step();
    EXPECT_TRUE(log.Contains(engine::LogKind::Error, "(CrashReporter) Error sending report"));
    // The callback is told about the failure once, rather than being left without an answer.
    EXPECT_EQ(outcomes, std::vector<bool>{false});
    EXPECT_EQ(engine::Files::ReadText(temp->File("GameCompletion.bin")), "bytes of GameCompletion.bin");
    // Read from disk, so the properties must have been stored and not only set in memory. The
    // values are texts, "True" and not a JSON true.
    auto properties = json::parse(*engine::Files::ReadText(temp->File(odlet::LocalServiceFiles::UserProperties)));
    EXPECT_EQ(properties["has_submitted_crash"], "True") << "sent or failed";
    EXPECT_EQ(properties["has_submitted_feedback"], "True");
}

TEST_F(ReportsTest, TypedFeedbackIsOnlyDataInTheReport) {
    // Mixes a relative path, a line break, shell syntax, quotes and letters outside ASCII, each of
    // which could be changed or acted on along the way.
    const std::string description = "../../escape\n$(touch pwned) `rm -rf /`; \"quoted\" ünïcode";
    const std::string email = "/etc/passwd";
    reporter->SendFeedbackReport(description, email, false, {});
    app->Step();
    ASSERT_EQ(Reports().size(), 1u);
    json manifest = Manifest(Reports()[0]);
    // Equality after writing and parsing shows that both texts come back unchanged, with nothing
    // stripped or escaped twice.
    EXPECT_EQ(manifest["fields"],
              json::array({{{"name", "Description"}, {"value", description}}, {{"name", "Email"}, {"value", email}}}));
    std::vector<std::string> files;
    // Walks the whole data folder, because two levels up from a report's folder is the data folder
    // itself, where a file named after the typed path would land. Names are taken relative to it,
    // so its own path cannot match by accident.
    for (const auto& entry : fs::recursive_directory_iterator(temp->FsPath()))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), temp->FsPath()).string());
    for (const std::string& file : files) {
        EXPECT_EQ(file.find("escape"), std::string::npos) << file;
        EXPECT_EQ(file.find("pwned"), std::string::npos) << file;
    }
}

TEST_F(ReportsTest, AReportAskedForJustBeforeQuittingIsWrittenBeforeTheGameGoes) {
    reporter->SendUserReportWithSaveFiles();
    // Quits before any frame has run, so the report is still waiting. The one frame that follows
    // is its last chance to be written.
    app->Quit();
    app->Step();
    EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(ReportsTest, TheLogFileHoldsEachMessageInThreeLines) {
    engine::Log::Warning("Something odd");
    // Read without running a frame, so the entry must reach the file during the logging call.
    std::string text = engine::Files::ReadText(reporter->LogFilePath()).value_or("");
    // Cuts from the last occurrence to the end of the file, so three line breaks mean three lines.
    // Another message logged in between would raise the count.
    std::string entry = text.substr(text.rfind("Warning: Something odd"));
    EXPECT_EQ(std::count(entry.begin(), entry.end(), '\n'), 3) << entry;
}

TEST_F(ReportsTest, TheLogFileIsHalvedByLinesOnceItPassesItsLimit) {
    const std::string path = temp->File("mirror.log");
    engine::LogEntry same;
    same.Message = "same";
    // The limit is built from the measured length of one entry, so the test goes on holding if the
    // layout of an entry changes.
    const auto entryLength = static_cast<int64_t>(odlet::LogFileMirror::EntryText(same).size());
    odlet::LogFileMirror mirror;
    // Room for exactly two entries: the second fills the file to its limit and the third goes past
    // it.
    mirror.MaxLength = 2 * entryLength;
    mirror.Start(path);
    engine::LogCapture log;
    engine::Log::Info("same");
    engine::Log::Info("same");
    EXPECT_EQ(engine::Files::Length(path), uint64_t(2 * entryLength));
    EXPECT_FALSE(log.Contains("Stripped log file")) << "a file at the limit stays whole";
    engine::Log::Info("same");
    EXPECT_TRUE(log.Contains("Stripped log file (removed 4 lines)")) << "nine lines, 4.5 rounds to even";
    std::string text = *engine::Files::ReadText(path);
    // The notice goes in after the halving, behind the five lines that remain of the nine.
    EXPECT_NE(text.find("Log: Stripped log file (removed 4 lines)"), std::string::npos)
        << "the line is itself mirrored";
    EXPECT_EQ(Lines(log, "Stripped log file"), 1) << "its own line does not strip again";
}

TEST(LogFileStrip, HalfTheLinesGoRoundedToEven) {
    testing_support::TempFolder temp("log-strip");
    struct Case {
        int lines;
        // Half of 5 is 2.5 and gives 2, while half of 7 is 3.5 and gives 4: a tie goes to the even
        // number, not always down. A single line gives 0.5, so 0, and the file keeps it.
        size_t removed;
    } cases[] = {{5, 2}, {7, 4}, {6, 3}, {1, 0}, {3, 2}};
    for (const Case& c : cases) {
        std::string text;
        for (int i = 0; i < c.lines; ++i) text += "line " + std::to_string(i) + "\n";
        ASSERT_TRUE(engine::Files::WriteTextAtomic(temp.File("log.log"), text));
        EXPECT_EQ(odlet::LogFileMirror::StripFirstHalf(temp.File("log.log")), c.removed) << c.lines;
        // The last line must survive in each case, which shows that lines are taken from the
        // beginning, the oldest part of a log.
        EXPECT_EQ(engine::Files::ReadText(temp.File("log.log"))->rfind("line " + std::to_string(c.lines - 1)) !=
                      std::string::npos,
                  c.lines > 0);
    }
}

// The width follows from the height: 1440 x 1080 / 2560 is 607.5, which becomes 608, and 2560 x
// 1080 / 1440 is exactly 1920. A screen of 720 lines is not enlarged, and an empty screen gives an
// empty size instead of a division by zero.
TEST(ReportScreenshot, AtMost1080HighInTheScreensProportions) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    } cases[] = {
        {1440, 2560, 608, 1080},                        // 607.5 rounds to even
        {1080, 1920, 608, 1080},  {405, 720, 405, 720}, // a short screen keeps its height
        {2560, 1440, 1920, 1080}, {0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CrashReporter::ScreenshotBounds(c.width, c.height), std::make_pair(c.expectedWidth, c.expectedHeight))
            << c.width << "x" << c.height;
}

} // namespace
} // namespace services_test
