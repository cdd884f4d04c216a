// Writing and checking the clip cache.
#include "audio/ClipCache.h"

#include "engine/base/Files.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"

#include <cstring>

namespace odlet {

namespace {

constexpr char kMark[8] = {'O', 'D', 'L', 'C', 'L', 'I', 'P', 'S'};
// Far above any clip the game makes; a count beyond it is damage, not a clip.
constexpr uint32_t kMostSamples = 48000u * 2u * 60u;
constexpr uint32_t kLongestName = 256;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutText(std::vector<uint8_t>& out, const std::string& text) {
    PutU32(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Reads forward through the bytes; any read past the end fails from then on.
struct Reader {
    const std::vector<uint8_t>& Bytes;
    size_t End;
    size_t At = 0;
    bool Failed = false;

    bool Has(size_t count) {
        if (Failed || End - At < count) Failed = true;
        return !Failed;
    }
    uint32_t U32() {
        if (!Has(4)) return 0;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Bytes[At + i]) << (8 * i);
        At += 4;
        return v;
    }
    std::string Text(uint32_t longest) {
        uint32_t size = U32();
        if (size > longest || !Has(size)) {
            Failed = true;
            return {};
        }
        std::string text(reinterpret_cast<const char*>(Bytes.data() + At), size);
        At += size;
        return text;
    }
};

} // namespace

std::vector<uint8_t> ClipCache::Encode(const std::vector<engine::AudioClipPtr>& clips, const std::string& stamp) {
    std::vector<uint8_t> out(std::begin(kMark), std::end(kMark));
    PutU32(out, FormatVersion);
    PutText(out, stamp);
    PutU32(out, static_cast<uint32_t>(clips.size()));
    for (const auto& clip : clips) {
        PutText(out, clip->Name());
        PutU32(out, static_cast<uint32_t>(clip->SampleRate()));
        PutU32(out, static_cast<uint32_t>(clip->Channels()));
        const size_t samples = static_cast<size_t>(clip->FrameCount()) * clip->Channels();
        PutU32(out, static_cast<uint32_t>(samples));
        for (size_t i = 0; i < samples; ++i) {
            auto v = static_cast<uint16_t>(clip->Data()[i]);
            out.push_back(static_cast<uint8_t>(v));
            out.push_back(static_cast<uint8_t>(v >> 8));
        }
    }
    PutU64(out, engine::Fnv1a(out.data(), out.size()));
    return out;
}

ClipCache::ReadResult ClipCache::Decode(const std::vector<uint8_t>& bytes, const std::string& stamp,
                                        const std::vector<std::string>& names) {
    ReadResult result;
    auto fail = [&result](std::string problem) {
        result.Clips.clear();
        result.Problem = std::move(problem);
        return result;
    };
    if (bytes.size() < sizeof(kMark) + 8) return fail("it is cut short");
    if (std::memcmp(bytes.data(), kMark, sizeof(kMark)) != 0) return fail("it is not a clip cache");
    // The checksum first: nothing of a damaged file is read further.
    const size_t body = bytes.size() - 8;
    uint64_t stored = 0;
    for (int i = 0; i < 8; ++i) stored |= static_cast<uint64_t>(bytes[body + i]) << (8 * i);
    if (stored != engine::Fnv1a(bytes.data(), body)) return fail("its checksum does not match");

    Reader in{bytes, body, sizeof(kMark)};
    const uint32_t version = in.U32();
    if (!in.Failed && version != FormatVersion) return fail("its format version is " + std::to_string(version));
    const std::string madeBy = in.Text(kLongestName);
    if (!in.Failed && madeBy != stamp) return fail("it was made by other recipes (" + madeBy + ")");
    const uint32_t count = in.U32();
    if (!in.Failed && count != names.size()) return fail("it holds " + std::to_string(count) + " clips");
    for (uint32_t c = 0; c < count && !in.Failed; ++c) {
        std::string name = in.Text(kLongestName);
        const uint32_t rate = in.U32(), channels = in.U32(), samples = in.U32();
        if (in.Failed) break;
        if (name != names[c]) return fail("its clip " + std::to_string(c) + " is " + name + ", not " + names[c]);
        if (rate == 0 || rate > 384000 || (channels != 1 && channels != 2) || samples > kMostSamples ||
            samples % channels != 0 || !in.Has(size_t(samples) * 2))
            return fail("its clip " + name + " is not well formed");
        std::vector<int16_t> pcm(samples);
        for (uint32_t i = 0; i < samples; ++i)
            pcm[i] = static_cast<int16_t>(static_cast<uint16_t>(bytes[in.At + 2 * i]) |
                                          static_cast<uint16_t>(bytes[in.At + 2 * i + 1]) << 8);
        in.At += size_t(samples) * 2;
        auto clip = engine::AudioClip::FromPcm16(std::move(name), std::move(pcm), static_cast<int>(rate),
                                                 static_cast<int>(channels));
        if (!clip) return fail("its clip " + names[c] + " is not well formed");
        result.Clips.push_back(std::move(clip));
    }
    if (in.Failed) return fail("it is cut short");
    if (in.At != body) return fail("it has bytes after its last clip");
    return result;
}

ClipCache::ReadResult ClipCache::Read(const std::string& path, const std::string& stamp,
                                      const std::vector<std::string>& names) {
    if (!engine::Files::Exists(path)) return {{}, "there is none yet"};
    auto bytes = engine::Files::ReadBytes(path);
    if (!bytes) return {{}, "it cannot be read: " + engine::Files::LastError().Text()};
    return Decode(*bytes, stamp, names);
}

bool ClipCache::Write(const std::string& path, const std::vector<engine::AudioClipPtr>& clips,
                      const std::string& stamp) {
    if (engine::Files::WriteBytesAtomic(path, Encode(clips, stamp))) return true;
    engine::Log::Warning("(ClipCache) The clips could not be kept in " + path + ": " +
                         engine::Files::LastError().Text());
    return false;
}

} // namespace odlet
