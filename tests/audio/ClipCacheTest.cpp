// The clip cache: what it keeps comes back as it was; a damaged one (cut
// short, a changed byte, another format or other recipes, other clips) is
// refused, never played, and the library makes the clips again and writes
// a good cache in its place. A good cache file is mapped and its clips read
// their samples in place, for as long as they live, whatever becomes of the
// file; where it cannot be mapped it is read.
#include "audio/ClipCache.h"

#include "audio/ClipLibrary.h"
#include "engine/base/Files.h"
#include "engine/base/Hash.h"
#include "engine/base/MainThreadDispatcher.h"
#include "tests/support/ResidentMemory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <sys/mman.h>
#include <thread>
#include <unistd.h>

namespace {

using odlet::ClipCache;
using odlet::ClipLibrary;

std::vector<engine::AudioClipPtr> SmallClips() {
    return {engine::AudioClip::FromPcm("tick", {0.0f, 0.5f, -0.5f, 1.0f}, 48000, 1),
            engine::AudioClip::FromPcm("pad", {0.1f, -0.1f, 0.2f, -0.2f}, 24000, 2)};
}
const std::vector<std::string> kNames = {"tick", "pad"};
const std::string kStamp = "recipes of this test";

// Puts the checksum right after a change, so a check other than the
// checksum's is what refuses the bytes.
void Reseal(std::vector<uint8_t>& bytes) {
    uint64_t sum = engine::Fnv1a(bytes.data(), bytes.size() - 8);
    for (int i = 0; i < 8; ++i) bytes[bytes.size() - 8 + i] = static_cast<uint8_t>(sum >> (8 * i));
}

// A cache as the first format wrote it: each clip's name and numbers right
// before its samples (at whatever offset the names left), sealed as today.
std::vector<uint8_t> EncodeFirstFormat(const std::vector<engine::AudioClipPtr>& clips, const std::string& stamp) {
    std::vector<uint8_t> out = {'O', 'D', 'L', 'C', 'L', 'I', 'P', 'S'};
    auto u32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto text = [&](const std::string& t) {
        u32(static_cast<uint32_t>(t.size()));
        out.insert(out.end(), t.begin(), t.end());
    };
    u32(1);
    text(stamp);
    u32(static_cast<uint32_t>(clips.size()));
    for (const auto& clip : clips) {
        text(clip->Name());
        u32(static_cast<uint32_t>(clip->SampleRate()));
        u32(static_cast<uint32_t>(clip->Channels()));
        const size_t samples = clip->SizeInBytes() / 2;
        u32(static_cast<uint32_t>(samples));
        for (size_t i = 0; i < samples; ++i) {
            out.push_back(static_cast<uint8_t>(clip->Data()[i]));
            out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(clip->Data()[i]) >> 8));
        }
    }
    out.resize(out.size() + 8);
    Reseal(out);
    return out;
}

void* RefuseMapping(void*, size_t, int, int, int, off_t) {
    errno = ENODEV;
    return MAP_FAILED;
}

TEST(ClipCacheTest, GivesBackTheClipsItKeeps) {
    auto clips = SmallClips();
    ClipCache::ReadResult read = ClipCache::Decode(ClipCache::Encode(clips, kStamp), kStamp, kNames);
    ASSERT_TRUE(read.Ok()) << read.Problem;
    ASSERT_EQ(read.Clips.size(), clips.size());
    for (size_t i = 0; i < clips.size(); ++i) {
        EXPECT_EQ(read.Clips[i]->Name(), clips[i]->Name());
        EXPECT_EQ(read.Clips[i]->SampleRate(), clips[i]->SampleRate());
        EXPECT_EQ(read.Clips[i]->Channels(), clips[i]->Channels());
        EXPECT_EQ(read.Clips[i]->Samples(), clips[i]->Samples());
    }
}

TEST(ClipCacheTest, RefusesEveryKindOfDamage) {
    const std::vector<uint8_t> good = ClipCache::Encode(SmallClips(), kStamp);
    const size_t versionAt = 8, stampAt = 12, lastClipSamplesAt = good.size() - 8 - 4 * 2;
    // The zeros between the table and the samples: the table ends 4 + 4 + 4
    // bytes after the last name, then up to the next multiple of 16.
    const size_t tableEnd = 12 + 4 + kStamp.size() + 4 + (4 + 4 + 12) + (4 + 3 + 12);
    ASSERT_NE(tableEnd % ClipCache::SampleAlignment, 0u) << "this test needs zeros after the table";
    const size_t firstClipSamplesAt = tableEnd + ClipCache::SampleAlignment - tableEnd % ClipCache::SampleAlignment;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::string stamp = kStamp;
        std::vector<std::string> names = kNames;
    } cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"cut to its mark", [](auto& b) { b.resize(8); }},
        {"cut in the middle", [](auto& b) { b.resize(b.size() / 2); }},
        {"cut by its last byte", [](auto& b) { b.pop_back(); }},
        {"a sample changed", [&](auto& b) { b[lastClipSamplesAt] ^= 0x40; }},
        {"a sample of the first clip changed", [&](auto& b) { b[firstClipSamplesAt] ^= 0x01; }},
        {"the checksum changed", [](auto& b) { b.back() ^= 1; }},
        {"another mark", [](auto& b) { b[0] = 'X'; }},
        {"another format version",
         [&](auto& b) {
             b[versionAt] = static_cast<uint8_t>(ClipCache::FormatVersion + 1);
             Reseal(b);
         }},
        {"a stamp cut short",
         [&](auto& b) {
             b[stampAt] = 0xFF; // its length runs past the end
             Reseal(b);
         }},
        {"the format before this one", [](auto& b) { b = EncodeFirstFormat(SmallClips(), kStamp); }},
        {"the table not followed by zeros",
         [&](auto& b) {
             b[tableEnd] = 1;
             Reseal(b);
         }},
        {"a clip longer than the file",
         [&](auto& b) {
             b[tableEnd - 4 + 1] = 0x10; // the last clip's sample count, plus 4096
             Reseal(b);
         }},
        {"bytes after the last clip",
         [](auto& b) {
             b.insert(b.end() - 8, 3, 0);
             Reseal(b);
         }},
        {"made by other recipes", [](auto&) {}, "recipes of an older build"},
        {"other clips asked for", [](auto&) {}, kStamp, {"tick", "chime"}},
        {"fewer clips than asked for", [](auto&) {}, kStamp, {"tick", "pad", "bell"}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        ClipCache::ReadResult read = ClipCache::Decode(bytes, c.stamp, c.names);
        EXPECT_FALSE(read.Ok()) << c.what;
        EXPECT_TRUE(read.Clips.empty()) << c.what << ": nothing of a damaged cache is given";
    }
}

class ClipCacheLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = (std::filesystem::temp_directory_path() / ("odlet-clip-cache-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = folder + "/" + ClipCache::FileName;
        made.Build();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Builds in the background from the cache file, draining the main loop's
    // queue until every clip is there (a bound against a hang, not a timing).
    bool BuildFromCache(ClipLibrary& clips) {
        clips.SetCacheFile(path);
        clips.BuildInBackground(3);
        auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!clips.IsComplete() && std::chrono::steady_clock::now() < giveUp) {
            engine::MainThreadDispatcher::Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return clips.IsComplete();
    }

    // The cache file holds a good copy of the clips the library makes.
    void ExpectAGoodCache() {
        ClipCache::ReadResult read = ClipCache::Read(path, ClipLibrary::RecipesStamp(), ClipLibrary::AllNames());
        ASSERT_TRUE(read.Ok()) << read.Problem;
        for (size_t i = 0; i < read.Clips.size(); ++i)
            EXPECT_EQ(read.Clips[i]->Samples(), made.Find(ClipLibrary::AllNames()[i])->Samples());
    }

    void ExpectTheMadeClips(const ClipLibrary& clips) {
        for (const auto& name : ClipLibrary::AllNames())
            ASSERT_EQ(clips.Find(name)->Samples(), made.Find(name)->Samples()) << name;
    }

    void ExpectTheMadeClips(const std::vector<engine::AudioClipPtr>& clips) {
        ASSERT_EQ(clips.size(), ClipLibrary::AllNames().size());
        for (size_t i = 0; i < clips.size(); ++i)
            ASSERT_EQ(clips[i]->Samples(), made.Find(ClipLibrary::AllNames()[i])->Samples()) << clips[i]->Name();
    }

    // Every clip the library names, short and silent: a cache that is not the
    // library's own making.
    static std::vector<engine::AudioClipPtr> SilentClips() {
        std::vector<engine::AudioClipPtr> clips;
        for (const auto& name : ClipLibrary::AllNames())
            clips.push_back(engine::AudioClip::FromPcm(name, std::vector<float>(480, 0.0f), 48000, 1));
        return clips;
    }

    std::vector<engine::AudioClipPtr> MadeClips() const {
        std::vector<engine::AudioClipPtr> clips;
        for (const auto& name : ClipLibrary::AllNames()) clips.push_back(made.Find(name));
        return clips;
    }

    ClipCache::ReadResult ReadTheCache() const {
        return ClipCache::Read(path, ClipLibrary::RecipesStamp(), ClipLibrary::AllNames());
    }

    std::string folder, path;
    ClipLibrary made;
};

TEST_F(ClipCacheLibraryTest, AFirstStartMakesTheClipsAndTheNextReadsThemBack) {
    {
        ClipLibrary first;
        ASSERT_TRUE(BuildFromCache(first));
        EXPECT_FALSE(first.CameFromCache()) << "there was no cache yet";
        ExpectTheMadeClips(first);
    }
    // The last worker writes the cache as it finishes; a library waits for its workers as it goes.
    ExpectAGoodCache();

    ClipLibrary next;
    ASSERT_TRUE(BuildFromCache(next));
    EXPECT_TRUE(next.CameFromCache());
    ExpectTheMadeClips(next);
}

TEST_F(ClipCacheLibraryTest, ADamagedCacheIsNeverPlayedAndIsWrittenAnew) {
    const std::vector<engine::AudioClipPtr> silent = SilentClips();
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>()> bytes;
    } cases[] = {
        {"cut short",
         [&] {
             auto b = ClipCache::Encode(silent, ClipLibrary::RecipesStamp());
             b.resize(b.size() * 2 / 3);
             return b;
         }},
        {"a changed byte",
         [&] {
             auto b = ClipCache::Encode(silent, ClipLibrary::RecipesStamp());
             b[b.size() / 2] ^= 0x10;
             return b;
         }},
        {"made by other recipes", [&] { return ClipCache::Encode(silent, "odlet 0.0.0, recipes of long ago"); }},
        {"of the format before this one", [&] { return EncodeFirstFormat(silent, ClipLibrary::RecipesStamp()); }},
        {"another format version",
         [&] {
             auto b = ClipCache::Encode(silent, ClipLibrary::RecipesStamp());
             b[8] = static_cast<uint8_t>(ClipCache::FormatVersion + 1);
             Reseal(b);
             return b;
         }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(engine::Files::WriteBytesAtomic(path, c.bytes())) << c.what;
        {
            ClipLibrary clips;
            ASSERT_TRUE(BuildFromCache(clips)) << c.what;
            EXPECT_FALSE(clips.CameFromCache()) << c.what;
            // The silent clips of the damaged file never reach the library.
            ExpectTheMadeClips(clips);
        }
        ExpectAGoodCache();
    }

    // A whole cache of this build is played as it is: the check above is
    // what kept the silent clips out, not a cache never read.
    ASSERT_TRUE(ClipCache::Write(path, silent, ClipLibrary::RecipesStamp()));
    ClipLibrary clips;
    ASSERT_TRUE(BuildFromCache(clips));
    EXPECT_TRUE(clips.CameFromCache());
    EXPECT_EQ(clips.Find(ClipLibrary::AllNames().front())->Samples(), silent.front()->Samples());
}

// The clips of a good cache file are not copied: each reads its samples in
// place from the mapping, and checking the file leaves its pages untouched,
// so a clip never played costs no resident memory.
TEST_F(ClipCacheLibraryTest, AGoodCacheFileIsMappedAndItsClipsReadInPlace) {
    ASSERT_TRUE(ClipCache::Write(path, MadeClips(), ClipLibrary::RecipesStamp()));
    ClipCache::ReadResult read = ReadTheCache();
    ASSERT_TRUE(read.Ok()) << read.Problem;
    ASSERT_TRUE(read.File && read.File->IsMapped());
    const uint8_t* from = read.File->Data();
    const uint8_t* to = from + read.File->Size();
    const long resident = testing_support::ResidentBytesOfMappingAt(from);
    for (const auto& clip : read.Clips) {
        const auto* at = reinterpret_cast<const uint8_t*>(clip->Data());
        EXPECT_TRUE(clip->IsShared()) << clip->Name();
        EXPECT_TRUE(at >= from && at + clip->SizeInBytes() <= to) << clip->Name() << " reads from the mapping";
        EXPECT_EQ(reinterpret_cast<uintptr_t>(at) % alignof(int16_t), 0u) << clip->Name();
    }
    // The table's first pages (and the few the system maps around them), not the samples.
    EXPECT_GE(resident, 0);
    EXPECT_LT(resident, static_cast<long>(read.File->Size() / 10))
        << "of " << read.File->Size() << " bytes, after the checksum and the table were read";
    ExpectTheMadeClips(read.Clips);
}

TEST_F(ClipCacheLibraryTest, ClipsReadFromTheCacheOutliveTheFile) {
    const std::vector<engine::AudioClipPtr> silent = SilentClips();
    struct Case {
        const char* what;
        std::function<bool()> change;
    } cases[] = {
        {"written anew", [&] { return ClipCache::Write(path, silent, ClipLibrary::RecipesStamp()); }},
        {"removed", [&] { return engine::Files::Delete(path); }},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(ClipCache::Write(path, MadeClips(), ClipLibrary::RecipesStamp())) << c.what;
        std::vector<engine::AudioClipPtr> clips = ReadTheCache().Clips;
        ASSERT_TRUE(c.change()) << c.what;
        ExpectTheMadeClips(clips);
    }
    // What was written anew is what the next start reads.
    ASSERT_TRUE(ClipCache::Write(path, silent, ClipLibrary::RecipesStamp()));
    ClipCache::ReadResult next = ReadTheCache();
    ASSERT_TRUE(next.Ok()) << next.Problem;
    EXPECT_EQ(next.Clips.front()->Samples(), silent.front()->Samples());
}

TEST_F(ClipCacheLibraryTest, ACacheThatCannotBeMappedIsReadInstead) {
    ASSERT_TRUE(ClipCache::Write(path, MadeClips(), ClipLibrary::RecipesStamp()));
    engine::ScopedMappedFileCalls calls;
    calls->Map = RefuseMapping;
    ClipCache::ReadResult read = ReadTheCache();
    ASSERT_TRUE(read.Ok()) << read.Problem;
    EXPECT_FALSE(read.File->IsMapped());
    ExpectTheMadeClips(read.Clips);

    ClipLibrary clips;
    ASSERT_TRUE(BuildFromCache(clips));
    EXPECT_TRUE(clips.CameFromCache());
    ExpectTheMadeClips(clips);
}

} // namespace
