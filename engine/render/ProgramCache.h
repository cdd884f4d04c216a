// Linked programs kept as the driver's own binaries in the cache folder, so a
// later start loads them (glProgramBinary) instead of compiling the GLSL again:
// under software GL a compile builds some 7 MB of compiler tables and takes
// several milliseconds, a load neither.
//
// One file per program, "programs/<hash of its source>.bin" in the cache
// folder: a link reads only its own few kilobytes, a new program writes only
// its own file (two starts writing at once lose nothing), damage costs one
// program, and a changed driver replaces the file of the same source instead
// of adding one.
//
// A file is used only when everything about it holds: its mark and format
// version, the driver that made it (GL_VENDOR, GL_RENDERER, GL_VERSION), the
// program's whole source (both stages as compiled), a binary format the
// context offers, and the checksum over all of it; then the driver itself
// must accept the binary. Anything else is logged once at Info level and the
// file is never used: the program is compiled from source and the file
// written anew. A context that offers no binary format simply compiles.
//
// The file: "ODLPROGS", the format version, the driver, the source, the binary
// format, the binary, then the 64-bit FNV-1a checksum of every byte before it.
// Texts and the binary are preceded by their length; numbers are little-endian.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class ProgramCache {
public:
    static constexpr uint32_t FormatVersion = 1;
    static constexpr const char* FolderName = "programs";

    struct Entry {
        uint32_t Version = FormatVersion;
        std::string Driver;
        std::string Source;
        uint32_t BinaryFormat = 0;
        std::vector<uint8_t> Binary;
    };
    struct ReadResult {
        Entry File;
        std::string Problem; // empty when the file is whole and well formed
        bool Ok() const { return Problem.empty(); }
    };

    // The bytes of a file, checksum included.
    static std::vector<uint8_t> Encode(const Entry& entry);
    // The parts of a whole, well-formed file of this format version; whether
    // they serve a given driver and source is the caller's question.
    static ReadResult Decode(const std::vector<uint8_t>& bytes);

    // "<cache folder>/programs"; empty when there is no cache folder.
    static std::string Folder();
    static std::string PathFor(const std::string& source);
    // The current context's driver, as files record it.
    static std::string DriverText();

    // Sets the hint that the program's binary will be read back; call it
    // before glLinkProgram.
    static void PrepareLink(unsigned program);
    // A program made from the cached binary of this source, or 0 when there is
    // none that serves (a file that was there and did not serve is logged).
    // `name` is only for the log.
    static unsigned Load(const std::string& source, const std::string& name);
    // Keeps a program just linked from this source for later starts. The
    // binary is read here; the file is written on a worker thread, so no frame
    // waits for the disk. A write that fails is logged once and writing stops
    // for the process.
    static void Store(unsigned program, const std::string& source, const std::string& name);
    // Returns once every write asked for so far is done.
    static void WaitForWrites();

    // Tests stand in for a context with no binary format to offer (some GL ES
    // drivers have none).
    static void SetNoBinaryFormatsForTesting(bool none);
    // Waits for the writes and forgets the driver and a failed write.
    static void Reset();
};

} // namespace engine
