// RIFF/WAVE writer for 16-bit PCM.
#include "engine/audio/WavFile.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace engine {

namespace {

// Lowest byte first, whatever the machine's byte order: 0x01020304 goes out as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// A four-letter chunk tag. Byte by byte: GCC 12 misreads a ranged insert from
// a string literal as an overflow.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

bool WavFile::Write(const std::string& path, const std::vector<float>& interleaved, int channels, int sampleRate) {
    if (channels <= 0 || sampleRate <= 0) {
        Log::Error("WavFile: invalid format for " + path);
        return false;
    }
    // The vector holds samples, not frames, so the channel count is already in its size: 480
    // stereo frames are 960 floats and 1920 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // chunk's header make 36.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    PutU16(bytes, 1); // integer PCM
    PutU16(bytes, static_cast<uint16_t>(channels));
    PutU32(bytes, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 48000 Hz stereo gives 192000, and the frame size below is then 4.
    PutU32(bytes, static_cast<uint32_t>(sampleRate * channels * 2));
    PutU16(bytes, static_cast<uint16_t>(channels * 2));
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    for (float s : interleaved) {
        // NaN would pass through clamp and reach lround, so it becomes silence first. An infinity
        // becomes silence too, not full scale.
        float clipped = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
        // One scale for both signs keeps the range symmetric: -1 gives -32767, never -32768.
        PutU16(bytes, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clipped * 32767.0f))));
    }
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) Files::CreateDirectories(folder.string());
    if (!Files::WriteBytesAtomic(path, bytes)) {
        Log::Error("WavFile: could not write " + path);
        return false;
    }
    return true;
}

} // namespace engine
