// The program binaries kept in the cache folder: a program compiled once is
// loaded at the next link and draws the same; a file that is damaged, foreign
// or refused by the driver is never used, said once, and written anew; a
// context without binary formats, or a folder that cannot take the files,
// only compiles. Every test has a cache folder of its own.
#include "engine/render/ProgramCache.h"

#include "ViewTestSupport.h"
#include "engine/base/Files.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadDispatcher.h"
#include "engine/base/Paths.h"
#include "engine/render/Gl.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

using namespace engine;
using viewtest::PixelAt;
using viewtest::PixelNear;

namespace {

// A gradient times a tint, so a program that lost its uniforms or its inputs
// would not draw the same.
const std::string GradientSource = "// @default _Tint 1 1 1 1\n"
                                   "#ifdef FRAGMENT\n"
                                   "in vec2 v_UV;\n"
                                   "uniform vec4 _Tint;\n"
                                   "out vec4 o_Color;\n"
                                   "void main() { o_Color = vec4(v_UV.x, v_UV.y, 0.5, 1.0) * _Tint; }\n"
                                   "#endif\n";
// Declares no _Tint, so the tint that LinkAndDraw sets on each material has nothing to act on
// here. The colour comes out as about (64, 128, 255), since 0.25 * 255 is 64 and 0.5 * 255 is 128.
const std::string FlatSource = "#ifdef FRAGMENT\n"
                               "out vec4 o_Color;\n"
                               "void main() { o_Color = vec4(0.25, 0.5, 1.0, 1.0); }\n"
                               "#endif\n";

// Points along the drawn quad where the gradient differs.
constexpr int SampleXs[] = {10, 100, 190};
// Crossed with SampleXs this gives nine points, all inside the 200 by 200 quad and away from its
// edges.
constexpr int SampleYs[] = {10, 100, 190};

// The cache, the shader counters and the dispatcher are static and outlive a test, so the fixture
// resets the cache at both ends and the tests compare counter differences, not totals.
class ProgramCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so nothing is drawn
        // without a window; TearDown still runs.
        ASSERT_FALSE(viewtest::SharedWindow().IsHeadless()) << "window tests need a display (run under xvfb-run)";
        ProgramCache::Reset();
        Paths::SetCacheFolder(_temp.File("cache"));
        // Lines still queued by an earlier test's worker are delivered now, before the body starts
        // a LogCapture that would count them as its own.
        MainThreadDispatcher::Drain();
    }
    void TearDown() override {
        // Tests that call SetNoBinaryFormatsForTesting do not undo it themselves; this reset is
        // what stands between that setting and the next test.
        ProgramCache::Reset();
        MainThreadDispatcher::Drain();
    }

    // Makes a new shader of this source, links it (from the cache or not) and
    // draws it over (0, 0)-(200, 200). `compiled` says whether the link
    // compiled, `released` whether the compiler then had tables to let go.
    struct Drawn {
        CapturedImage Image;
        // False when the shader did not compile. Program() alone would not show this, because a
        // fallback program stands in then.
        bool Valid = false;
        bool Compiled = false;
        bool Released = false;
    };
    // Finds out what the link did from the outside, by reading the static counters before and
    // after it. The shader, material and mesh are local, so the program's last owner goes when the
    // call returns, and a second call with the same source has to link again instead of sharing
    // the live program.
    Drawn LinkAndDraw(const std::string& source, const std::string& name) {
        Drawn drawn;
        // Lets go of tables left by an earlier compile, so that the second ReleaseCompiler below
        // answers for this link alone.
        Shader::ReleaseCompiler();
        const int links = Shader::LinkCount();
        const int compiles = Shader::CompileCount();
        auto shader = std::make_shared<Shader>(name, source);
        // A shader links at first use. Asking for the program here puts the link between the
        // counter readings instead of inside the draw.
        shader->Program();
        // A load from the cache counts as a link too; only CompileCount tells the two apart.
        EXPECT_EQ(Shader::LinkCount(), links + 1) << "every fresh shader makes one program";
        drawn.Compiled = Shader::CompileCount() == compiles + 1;
        // Asked before anything is drawn, so the answer cannot include work done by the frame.
        drawn.Released = Shader::ReleaseCompiler();
        drawn.Valid = shader->IsValid();

        Material material(shader);
        // Halves green only. At the middle of the quad the gradient is (0.5, 0.5, 0.5), which the
        // tint turns into (0.5, 0.25, 0.5), or about (128, 64, 128).
        material.SetColor("_Tint", {1, 0.5f, 1, 1});
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{0, 0, 0}, {200, 0, 0}, {200, 200, 0}, {0, 200, 0}});
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        const int width = viewtest::SharedWindow().PixelWidth(), height = viewtest::SharedWindow().PixelHeight();
        RenderPass pass;
        pass.PixelWidth = width;
        pass.PixelHeight = height;
        pass.Clear = {0, 0, 0, 1};
        // One unit is one pixel, so the quad's corners and the sample points are in the same
        // coordinates.
        pass.ViewProjection = Matrix4::Orthographic(0, float(width), 0, float(height), -100, 100);
        DrawItem item;
        // The item holds plain pointers to the mesh and the material; both must live until
        // EndFrame has drawn the pass.
        item.MeshData = mesh.get();
        item.Mat = &material;
        item.Queue = material.RenderQueue();
        pass.Items.push_back(item);
        Renderer renderer;
        renderer.BeginFrame();
        renderer.AddPass(std::move(pass));
        EXPECT_TRUE(renderer.EndFrame(true));
        drawn.Image = viewtest::CaptureAndSave(ScreenshotName(name));
        return drawn;
    }

    // Tests run side by side: each picture has a name of its own.
    std::string ScreenshotName(const std::string& shader) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The counter keeps two draws of one shader in the same test apart, as in "..._Gradient_1"
        // and "..._Gradient_2".
        std::string name = std::string("program_cache_") + test->name() + "_" + shader + "_" + std::to_string(++_drawn);
        // The name of a parameterised test has a slash before its parameter, as in ".../Empty",
        // which in a file name would mean a subfolder.
        std::replace(name.begin(), name.end(), '/', '_');
        return name;
    }

    // The tolerance is 0: a loaded program must give exactly the pixels of the compiled one, not
    // merely close ones.
    static void ExpectSamePixels(const CapturedImage& a, const CapturedImage& b, const std::string& what) {
        for (int x : SampleXs)
            for (int y : SampleYs) {
                viewtest::Rgb expected = PixelAt(a, x, y);
                EXPECT_TRUE(PixelNear(b, x, y, expected, 0)) << what << " at (" << x << ", " << y << ")";
            }
    }

    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> files;
        std::error_code ec;
        // With the error code a folder that does not exist yet gives an empty list instead of an
        // exception. The order of entries is unspecified, so whole lists are compared only where
        // one file is expected.
        for (const auto& entry : std::filesystem::directory_iterator(ProgramCache::Folder(), ec))
            files.push_back(entry.path().string());
        return files;
    }

    // The lines the cache wrote, once the worker's lines reached the main loop.
    static std::vector<LogEntry> CacheLines(const LogCapture& log) {
        // Without this, lines logged on the worker would still be queued and missing from the
        // capture. The capture is not cleared, so repeated calls count from its start.
        MainThreadDispatcher::Drain();
        std::vector<LogEntry> lines;
        for (const LogEntry& entry : log.Entries())
            if (entry.Message.find("(ProgramCache)") != std::string::npos) lines.push_back(entry);
        return lines;
    }

    // The framework makes a new fixture object for each test, and with it a new folder.
    testing_support::TempFolder _temp{"program-cache"};
    int _drawn = 0;
};

TEST_F(ProgramCacheTest, AProgramCompiledOnceIsLoadedAtTheNextLinkAndDrawsTheSame) {
    LogCapture log;
    Drawn first = LinkAndDraw(GradientSource, "Gradient");
    ASSERT_TRUE(first.Valid);
    EXPECT_TRUE(first.Compiled) << "nothing was cached yet";
    EXPECT_TRUE(first.Released) << "a compile built the compiler's tables";
    EXPECT_TRUE(PixelNear(first.Image, 100, 100, {128, 64, 128}, 6)) << "the gradient times the tint";
    // Files are written by a worker; looking into the folder before it is done could find nothing.
    ProgramCache::WaitForWrites();
    ASSERT_EQ(CacheFiles().size(), 1u) << "one file for the one program";

    Drawn second = LinkAndDraw(GradientSource, "Gradient");
    ASSERT_TRUE(second.Valid);
    EXPECT_FALSE(second.Compiled) << "the binary was loaded";
    EXPECT_FALSE(second.Released) << "a load built no compiler tables to let go";
    ExpectSamePixels(first.Image, second.Image, "the loaded program");

    // Another program has a file of its own; the first one is still served.
    Drawn flat = LinkAndDraw(FlatSource, "Flat");
    EXPECT_TRUE(flat.Compiled);
    EXPECT_TRUE(PixelNear(flat.Image, 100, 100, {64, 128, 255}));
    ProgramCache::WaitForWrites();
    EXPECT_EQ(CacheFiles().size(), 2u);
    // Both links come after both files exist, so this also shows that writing the second left the
    // first usable.
    EXPECT_FALSE(LinkAndDraw(GradientSource, "Gradient").Compiled);
    EXPECT_FALSE(LinkAndDraw(FlatSource, "Flat").Compiled);

    EXPECT_TRUE(CacheLines(log).empty()) << "a cache that serves says nothing";
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
    EXPECT_FALSE(Gl::CheckError("after loading programs"));
}

// A fault written into a good file, and the words the log line gives for it.
struct Damage {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* Name;
    std::function<void(std::vector<uint8_t>&)> Apply;
    // Only a part of the line, searched for as a substring.
    const char* Said;
};

// Changes a decoded file and writes it again whole, checksum and all: the
// checks past the checksum must catch these.
std::function<void(std::vector<uint8_t>&)> Rewritten(std::function<void(ProgramCache::Entry&)> change) {
    // The change is captured by copy because the table entry keeps this function long after
    // Rewritten has returned.
    return [change](std::vector<uint8_t>& bytes) {
        ProgramCache::ReadResult read = ProgramCache::Decode(bytes);
        ASSERT_TRUE(read.Ok()) << read.Problem;
        change(read.File);
        bytes = ProgramCache::Encode(read.File);
    };
}

// The expected words also pin the order of the checks. Twelve bytes are "cut short" before any sum
// is compared, while half a file is long enough to reach the checksum and fail there. Sixty-four
// x's are named as foreign, not as a bad sum. The last 8 bytes are the checksum, so the byte at
// size - 20 lies before it.
const Damage Damages[] = {
    {"Empty", [](std::vector<uint8_t>& bytes) { bytes.clear(); }, "cut short"},
    {"CutShort", [](std::vector<uint8_t>& bytes) { bytes.resize(bytes.size() / 2); }, "checksum"},
    {"CutBeforeTheChecksum", [](std::vector<uint8_t>& bytes) { bytes.resize(12); }, "cut short"},
    {"AByteOfTheBinaryChanged", [](std::vector<uint8_t>& bytes) { bytes[bytes.size() - 20] ^= 0x40; }, "checksum"},
    {"AByteOfTheChecksumChanged", [](std::vector<uint8_t>& bytes) { bytes.back() ^= 0x01; }, "checksum"},
    {"NotACacheFile", [](std::vector<uint8_t>& bytes) { bytes.assign(64, 'x'); }, "not a program cache file"},
    {"BytesAfterTheBinary",
     [](std::vector<uint8_t>& bytes) {
         // Takes off the old 8-byte checksum, adds four stray bytes and signs the result again,
         // low byte first (i = 0 gives bits 0 to 7). The sum is then right, and only the check of
         // the lengths can notice.
         bytes.resize(bytes.size() - 8);
         bytes.insert(bytes.end(), {1, 2, 3, 4});
         const uint64_t sum = Fnv1a(bytes.data(), bytes.size());
         for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(sum >> (8 * i)));
     },
     "bytes after"},
    {"AnotherFormatVersion", Rewritten([](ProgramCache::Entry& e) { e.Version = ProgramCache::FormatVersion + 1; }),
     "format version"},
    {"AnotherDriver", Rewritten([](ProgramCache::Entry& e) { e.Driver = "Another vendor\nAnother GPU\n9.9"; }),
     "another driver"},
    {"AnotherDriverVersion", Rewritten([](ProgramCache::Entry& e) { e.Driver += ".1"; }), "another driver"},
    {"AnotherProgramsSource", Rewritten([](ProgramCache::Entry& e) { e.Source += "// edited\n"; }), "another program"},
    {"AFormatTheDriverDoesNotOffer", Rewritten([](ProgramCache::Entry& e) { e.BinaryFormat ^= 0x5a5a; }),
     "not one this driver offers"},
    {"AnEmptyBinary", Rewritten([](ProgramCache::Entry& e) { e.Binary.clear(); }), "binary is empty"},
    {"ABinaryTheDriverRefuses", Rewritten([](ProgramCache::Entry& e) {
         // Flipping every bit keeps the length, and Encode makes a matching checksum, so only the
         // driver itself can turn this down.
         for (uint8_t& b : e.Binary) b = static_cast<uint8_t>(~b);
     }),
     "driver refuses"},
    {"ABinaryCutShortInside", Rewritten([](ProgramCache::Entry& e) { e.Binary.resize(e.Binary.size() / 2); }),
     "driver refuses"},
};

// Found by the test framework through the argument's namespace; without it a failing case would be
// shown as raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Name; }

class DamagedProgramCacheTest : public ProgramCacheTest, public ::testing::WithParamInterface<Damage> {};

// Makes a good file, spoils it in place, then links the same source twice: the first link must
// compile and replace the file, the second must load the replacement.
TEST_P(DamagedProgramCacheTest, IsNeverUsedIsSaidOnceAndIsWrittenAnew) {
    const Damage& damage = GetParam();
    Drawn good = LinkAndDraw(GradientSource, "Gradient");
    ASSERT_TRUE(good.Valid);
    ProgramCache::WaitForWrites();
    const std::vector<std::string> files = CacheFiles();
    ASSERT_EQ(files.size(), 1u);
    auto bytes = Files::ReadBytes(files[0]);
    ASSERT_TRUE(bytes);
    damage.Apply(*bytes);
    ASSERT_TRUE(Files::WriteBytesAtomic(files[0], *bytes));

    // Started after the good link, so whatever it holds comes from meeting the damaged file.
    LogCapture log;
    Drawn again = LinkAndDraw(GradientSource, "Gradient");
    EXPECT_TRUE(again.Valid);
    EXPECT_TRUE(again.Compiled) << "compiled from source, the file not used";
    ExpectSamePixels(good.Image, again.Image, "the program compiled again");
    std::vector<LogEntry> lines = CacheLines(log);
    ASSERT_EQ(lines.size(), 1u) << "one line for the file";
    // An unusable file is an ordinary line, whereas a folder that cannot be written is a warning,
    // as the last test expects.
    EXPECT_EQ(lines[0].Kind, LogKind::Log) << lines[0].Message;
    EXPECT_NE(lines[0].Message.find("Gradient"), std::string::npos) << lines[0].Message;
    EXPECT_NE(lines[0].Message.find(damage.Said), std::string::npos) << lines[0].Message;
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
    EXPECT_EQ(log.Count(LogKind::Warning), 0u);
    // A refused binary can raise a GL error, which must not be left for later calls to find.
    EXPECT_FALSE(Gl::CheckError("after a damaged program file"));

    // The file was written anew, whole, for this driver.
    ProgramCache::WaitForWrites();
    // The same path again: the new file replaces the damaged one and none is added beside it.
    ASSERT_EQ(CacheFiles(), files);
    auto rewritten = Files::ReadBytes(files[0]);
    ASSERT_TRUE(rewritten);
    ProgramCache::ReadResult read = ProgramCache::Decode(*rewritten);
    ASSERT_TRUE(read.Ok()) << read.Problem;
    EXPECT_EQ(read.File.Driver, ProgramCache::DriverText());
    Drawn loaded = LinkAndDraw(GradientSource, "Gradient");
    EXPECT_FALSE(loaded.Compiled) << "the new file serves";
    ExpectSamePixels(good.Image, loaded.Image, "the program loaded from the new file");
    // Still one in total, counting the line from the first link, so the load added none.
    EXPECT_EQ(CacheLines(log).size(), 1u) << "nothing more to say";
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedProgramCacheTest, ::testing::ValuesIn(Damages),
                         [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.Name); });

TEST_F(ProgramCacheTest, AContextWithNoBinaryFormatOnlyCompilesAndSaysNothing) {
    ProgramCache::SetNoBinaryFormatsForTesting(true);
    LogCapture log;
    Drawn first = LinkAndDraw(GradientSource, "Gradient");
    Drawn second = LinkAndDraw(GradientSource, "Gradient");
    EXPECT_TRUE(first.Valid);
    EXPECT_TRUE(first.Compiled);
    EXPECT_TRUE(second.Compiled);
    // The second link built compiler tables again, which confirms a real compile.
    EXPECT_TRUE(second.Released);
    ExpectSamePixels(first.Image, second.Image, "the second compile");
    ProgramCache::WaitForWrites();
    EXPECT_TRUE(CacheFiles().empty()) << "nothing is kept";
    MainThreadDispatcher::Drain();
    // The message after << is evaluated only on failure, when there is an entry, so front() is not
    // called on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().Message;
    EXPECT_FALSE(Gl::CheckError("after compiling without binary formats"));
}

// The cache folder cannot take the files (its "programs" is a file): the
// programs are compiled and drawn as ever, and the failure is one line.
TEST_F(ProgramCacheTest, AFolderThatCannotTakeTheFilesIsOneLine) {
    ASSERT_TRUE(Files::CreateDirectories(Paths::TemporaryCachePath()));
    // A plain file now holds the folder's name, so no folder can be made there. Its parent has to
    // exist first, hence the line above.
    ASSERT_TRUE(Files::WriteBytesAtomic(ProgramCache::Folder(), {'n', 'o'}));
    LogCapture log;
    // Two rounds of two programs give four compiles with nothing kept, against the single line
    // expected below.
    for (int round = 0; round < 2; ++round) {
        Drawn gradient = LinkAndDraw(GradientSource, "Gradient");
        Drawn flat = LinkAndDraw(FlatSource, "Flat");
        EXPECT_TRUE(gradient.Valid && flat.Valid);
        EXPECT_TRUE(gradient.Compiled && flat.Compiled) << "nothing could be kept, round " << round;
        EXPECT_TRUE(PixelNear(flat.Image, 100, 100, {64, 128, 255}));
        // Waiting in each round lets the failed writes finish before the next links and before the
        // lines are counted.
        ProgramCache::WaitForWrites();
    }
    std::vector<LogEntry> lines = CacheLines(log);
    ASSERT_EQ(lines.size(), 1u) << "one line however many programs";
    EXPECT_EQ(lines[0].Kind, LogKind::Warning);
    EXPECT_NE(lines[0].Message.find(ProgramCache::Folder()), std::string::npos) << lines[0].Message;
    EXPECT_EQ(log.Count(LogKind::Error), 0u);
}

} // namespace
