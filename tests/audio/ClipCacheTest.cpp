// The clip cache: what it keeps comes back as it was; a damaged one (cut
// short, a changed byte, another format or other recipes, other clips) is
// refused, never played, and the library makes the clips again and writes
// a good cache in its place.
#include "audio/ClipCache.h"

#include "audio/ClipLibrary.h"
#include "engine/base/Files.h"
#include "engine/base/Hash.h"
#include "engine/base/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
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
    const size_t versionAt = 8, stampAt = 12, firstSampleAt = good.size() - 8 - 8 * 2 - 4 * 2;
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
        {"a sample changed", [&](auto& b) { b[firstSampleAt] ^= 0x40; }},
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
    const std::vector<engine::AudioClipPtr> silent = [] {
        std::vector<engine::AudioClipPtr> clips;
        for (const auto& name : ClipLibrary::AllNames())
            clips.push_back(engine::AudioClip::FromPcm(name, std::vector<float>(480, 0.0f), 48000, 1));
        return clips;
    }();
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

} // namespace
