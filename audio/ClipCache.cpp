// Writing and checking the clip cache.
#include "audio/ClipCache.h"

#include "engine/base/Bytes.h"
#include "engine/base/Files.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace odlet {

namespace {

// Packs finished clips into one sealed file and turns that file back into clips. Encode lays down
// a mark, a version, the stamp, a table of clips, zero padding, the samples and a checksum over
// all of it; Decode walks the same layout, so a change to one needs the same change in the other.
// Read and Write add the disk around them. Decode accepts a file only whole, with the caller's
// stamp and clip names in the caller's order; otherwise it returns no clips and a reason.
constexpr char kMark[8] = {'O', 'D', 'L', 'C', 'L', 'I', 'P', 'S'};
// Far above any clip the game makes; a count beyond it is damage, not a clip.
constexpr uint32_t kMostSamples = 48000u * 2u * 60u;
constexpr uint32_t kLongestName = 256;

using engine::PutU32;
using engine::PutU64;

void PutText(std::vector<uint8_t>& out, const std::string& text) { engine::PutBlock(out, text.data(), text.size()); }

// Rounds up to the next multiple: were the alignment 16, 33 would become 48 and 48 would stay 48.
// Encode and Decode both use it, so they agree on where the samples start.
size_t AlignUp(size_t at) {
    return (at + ClipCache::SampleAlignment - 1) / ClipCache::SampleAlignment * ClipCache::SampleAlignment;
}

// The checksum of the first `count` bytes. Of a mapped file it is read
// through the file a piece at a time, so the check leaves none of the
// mapping resident; false when the file cannot be read.
bool ChecksumOf(const engine::MappedFile& file, size_t count, uint64_t& sum) {
    // Bytes that are not mapped already sit in memory, so they are hashed in place.
    if (!file.IsMapped()) {
        sum = engine::Fnv1a(file.Data(), count);
        return true;
    }
    uint8_t piece[65536];
    // The sum is carried from piece to piece, which gives the same value as one pass over
    // everything. For 150000 bytes the pieces are 65536, 65536 and 18928.
    sum = engine::Fnv1aOffset;
    for (size_t at = 0; at < count; at += sizeof(piece)) {
        const size_t size = std::min(sizeof(piece), count - at);
        if (!file.ReadAt(at, piece, size)) return false;
        sum = engine::Fnv1a(piece, size, sum);
    }
    return true;
}

// One row of the table, kept until the whole file has been checked. Samples counts the values of
// all channels together: 48000 stereo frames are 96000 samples.
struct ClipEntry {
    std::string Name;
    uint32_t Rate = 0, Channels = 0, Samples = 0;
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
        PutU32(out, static_cast<uint32_t>(static_cast<size_t>(clip->FrameCount()) * clip->Channels()));
    }
    // The zeros bring the first sample to an aligned offset, because Decode may read the samples
    // in place as 16-bit integers.
    out.resize(AlignUp(out.size()), 0);
    for (const auto& clip : clips) {
        const size_t samples = static_cast<size_t>(clip->FrameCount()) * clip->Channels();
        for (size_t i = 0; i < samples; ++i) {
            // Going through unsigned keeps the bit pattern, and the low byte goes first on any
            // machine: -2 is 0xFFFE, stored as FE FF.
            auto v = static_cast<uint16_t>(clip->Data()[i]);
            out.push_back(static_cast<uint8_t>(v));
            out.push_back(static_cast<uint8_t>(v >> 8));
        }
    }
    // This has to come last: the sum covers every byte before it, and Decode takes the final eight
    // bytes as the sum.
    PutU64(out, engine::Fnv1a(out.data(), out.size()));
    return out;
}

ClipCache::ReadResult ClipCache::Decode(const std::vector<uint8_t>& bytes, const std::string& stamp,
                                        const std::vector<std::string>& names) {
    return Decode(engine::MappedFile::FromBytes(bytes), stamp, names);
}

ClipCache::ReadResult ClipCache::Decode(const engine::MappedFile::Ptr& file, const std::string& stamp,
                                        const std::vector<std::string>& names) {
    ReadResult result;
    // Drops clips already made, so a failure late in the file never hands back part of the set.
    auto fail = [&result](std::string problem) {
        result.Clips.clear();
        result.Problem = std::move(problem);
        return result;
    };
    if (!file) return fail("there is none");
    const size_t size = file->Size();
    const uint8_t* bytes = file->Data();
    // The least is 16 bytes, mark plus checksum, which also keeps the subtraction of 8 below from
    // wrapping around.
    if (size < sizeof(kMark) + 8) return fail("it is cut short");
    if (std::memcmp(bytes, kMark, sizeof(kMark)) != 0) return fail("it is not a clip cache");
    // The checksum first: nothing of a damaged file is read further.
    const size_t body = size - 8;
    uint8_t sealed[8];
    uint64_t sum = 0;
    if (!file->ReadAt(body, sealed, sizeof(sealed)) || !ChecksumOf(*file, body, sum))
        return fail("it cannot be read through");
    if (engine::ReadU64(sealed) != sum) return fail("its checksum does not match");

    // The reader ends at body, so the checksum can't be taken for content, and it starts just
    // after the mark.
    engine::ByteReader in{bytes, body, sizeof(kMark)};
    const uint32_t version = in.U32();
    // Failed is tested before each comparison, so a value that ran off the end is reported as a
    // file cut short, not as a wrong version, stamp or count.
    if (!in.Failed && version != FormatVersion) return fail("its format version is " + std::to_string(version));
    const std::string madeBy = in.Text(kLongestName);
    if (!in.Failed && madeBy != stamp) return fail("it was made by other recipes (" + madeBy + ")");
    const uint32_t count = in.U32();
    if (!in.Failed && count != names.size()) return fail("it holds " + std::to_string(count) + " clips");
    std::vector<ClipEntry> table;
    for (uint32_t c = 0; c < count && !in.Failed; ++c) {
        ClipEntry entry;
        entry.Name = in.Text(kLongestName);
        entry.Rate = in.U32(), entry.Channels = in.U32(), entry.Samples = in.U32();
        if (in.Failed) break;
        // The count was matched against names above, so c is a valid index. Order matters: the
        // same clips in another order are refused.
        if (entry.Name != names[c])
            return fail("its clip " + std::to_string(c) + " is " + entry.Name + ", not " + names[c]);
        // Channels is known to be 1 or 2 before the remainder is taken, so it never divides by
        // zero. A stereo clip of 7 samples is refused, as its last frame would be half missing.
        if (entry.Rate == 0 || entry.Rate > 384000 || (entry.Channels != 1 && entry.Channels != 2) ||
            entry.Samples > kMostSamples || entry.Samples % entry.Channels != 0)
            return fail("its clip " + entry.Name + " is not well formed");
        table.push_back(std::move(entry));
    }
    if (in.Failed) return fail("it is cut short");
    const size_t padding = AlignUp(in.At) - in.At;
    if (!in.Has(padding)) return fail("it is cut short");
    for (size_t i = 0; i < padding; ++i)
        if (bytes[in.At + i] != 0) return fail("its table is not followed by zeros");
    in.At += padding;

    // Every clip whole, before any is made: nothing of the samples is touched.
    size_t samplesAt = in.At;
    for (const auto& entry : table) {
        if (!in.Has(size_t(entry.Samples) * 2)) return fail("its clip " + entry.Name + " is cut short");
        in.At += size_t(entry.Samples) * 2;
    }
    // With the sizes added up, the samples must end exactly where the checksum begins.
    if (in.At != body) return fail("it has bytes after its last clip");

    for (auto& entry : table) {
        const uint8_t* at = bytes + samplesAt;
        samplesAt += size_t(entry.Samples) * 2;
        engine::AudioClipPtr clip;
        // On a little-endian machine the stored bytes already are the samples, so the clip points
        // into the file and is given the file along with the pointer. Elsewhere each sample is
        // rebuilt from its two bytes into a vector.
        if constexpr (std::endian::native == std::endian::little) {
            clip = engine::AudioClip::FromSharedPcm16(std::move(entry.Name), file, reinterpret_cast<const int16_t*>(at),
                                                      entry.Samples, static_cast<int>(entry.Rate),
                                                      static_cast<int>(entry.Channels));
        } else {
            std::vector<int16_t> pcm(entry.Samples);
            for (uint32_t i = 0; i < entry.Samples; ++i)
                pcm[i] =
                    static_cast<int16_t>(static_cast<uint16_t>(at[2 * i]) | static_cast<uint16_t>(at[2 * i + 1]) << 8);
            clip = engine::AudioClip::FromPcm16(std::move(entry.Name), std::move(pcm), static_cast<int>(entry.Rate),
                                                static_cast<int>(entry.Channels));
        }
        // The name comes from names because the entry's own was moved away; the number of clips
        // made so far is this clip's index.
        if (!clip) return fail("its clip " + names[result.Clips.size()] + " is not well formed");
        result.Clips.push_back(std::move(clip));
    }
    // Set only here, so a failed result carries no file.
    result.File = file;
    return result;
}

ClipCache::ReadResult ClipCache::Read(const std::string& path, const std::string& stamp,
                                      const std::vector<std::string>& names) {
    // Tested first so that a cache not yet written gets its own reason, apart from one that exists
    // but cannot be opened.
    if (!engine::Files::Exists(path)) return {{}, "there is none yet", nullptr};
    std::string problem;
    engine::MappedFile::Ptr file = engine::MappedFile::Open(path, &problem);
    if (!file) return {{}, "it cannot be read: " + problem, nullptr};
    return Decode(file, stamp, names);
}

// A failed write costs only a warning and a false result; the clips passed in are not changed.
bool ClipCache::Write(const std::string& path, const std::vector<engine::AudioClipPtr>& clips,
                      const std::string& stamp) {
    // Through a temporary file and a rename: a mapping of the file it replaces stays whole.
    if (engine::Files::WriteBytesAtomic(path, Encode(clips, stamp))) {
        // So that the next start maps it in small pages, a clip at a time.
        engine::MappedFile::DropCachedPages(path);
        return true;
    }
    engine::Log::Warning("(ClipCache) The clips could not be kept in " + path + ": " +
                         engine::Files::LastError().Text());
    return false;
}

} // namespace odlet
