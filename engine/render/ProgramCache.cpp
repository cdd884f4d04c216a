// Reading, checking and writing the cached program binaries.
#include "engine/render/ProgramCache.h"

#include "engine/base/Bytes.h"
#include "engine/base/Files.h"
#include "engine/base/Hash.h"
#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/ProcessState.h"
#include "engine/render/Gl.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {

namespace {

// Keeps linked GL programs on disk, filed by a hash of their source, so a later start can hand the
// driver a ready binary instead of compiling. A program is prepared before its link and stored
// after it: the binary is fetched and encoded on the calling thread, then a writer thread saves
// it. Loading checks the file, driver and full source before using the binary, and 0 sends the
// caller back to compiling. Facts about the context are kept per context generation, and one
// failed write stops the rest until a reset.
constexpr char kMark[8] = {'O', 'D', 'L', 'P', 'R', 'O', 'G', 'S'};
// Far above any driver string or shader the game has; a length beyond them is
// damage, not text.
constexpr uint32_t kLongestDriver = 4096;
constexpr uint32_t kLongestSource = 4u << 20;
constexpr uint32_t kLargestBinary = 64u << 20;

// What the current context offers, asked once per context.
struct ContextInfo {
    // The generation counter starts at 0 and only grows, so -1 matches no context and forces the
    // first query.
    int Generation = -1;
    std::string Driver;
    std::vector<GLint> Formats;
};

ContextInfo& TheContext() {
    static ContextInfo info;
    return info;
}

bool noFormatsForTesting = false;

// glGetString may return null, which std::string cannot be built from.
std::string GlText(GLenum what) {
    const auto* text = reinterpret_cast<const char*>(glGetString(what));
    return text ? text : "";
}

// Makes GL calls when the generation has changed, so a context must be current on the calling
// thread.
const ContextInfo& CurrentContext() {
    ContextInfo& info = TheContext();
    if (info.Generation == Gl::ContextGeneration()) return info;
    info = {};
    info.Generation = Gl::ContextGeneration();
    info.Driver = GlText(GL_VENDOR) + "\n" + GlText(GL_RENDERER) + "\n" + GlText(GL_VERSION);
    GLint count = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &count);
    // With no formats the list stays empty, which InUse takes to mean that the cache is off.
    if (count > 0) {
        info.Formats.resize(static_cast<size_t>(count));
        glGetIntegerv(GL_PROGRAM_BINARY_FORMATS, info.Formats.data());
    }
    return info;
}

// Whether programs go through the cache at all in this context.
bool InUse() {
    // The order matters: CurrentContext asks GL, so the context test has to come first.
    return Gl::HasContext() && !noFormatsForTesting && !CurrentContext().Formats.empty() &&
           !Paths::TemporaryCachePath().empty();
}

// Set by the first write that fails: the folder cannot take the files, and
// trying again for every program would only repeat the log line.
std::atomic<bool> writesFailed{false};

// Writes the files one after the other on a thread of its own, so a frame that
// links a program never waits for the disk (each write syncs the file and its
// folder). The thread starts with the first write and stays, asleep, for the
// next ones; at the end of the process it finishes what it was given.
class Writer {
public:
    ~Writer() {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Set under the lock, so the thread cannot miss it between testing its condition and
            // falling asleep.
            _stopping = true;
        }
        _wake.notify_all();
        if (_thread.joinable()) _thread.join();
    }

    void Post(std::string path, std::vector<uint8_t> bytes) {
        std::unique_lock<std::mutex> lock(_mutex);
        if (!_thread.joinable()) {
            try {
                // The new thread's Run first waits for the mutex held here, so it cannot look at
                // the queue before the job is in it.
                _thread = std::thread([this] { Run(); });
            } catch (const std::system_error& error) {
                // No thread to be had: written here and now.
                lock.unlock();
                Log::Warning(std::string("(ProgramCache) No thread to write the programs on: ") + error.what());
                // Nothing has been moved out of path and bytes at this point, so they are still
                // whole.
                Write(path, bytes);
                return;
            }
        }
        _jobs.push_back({std::move(path), std::move(bytes)});
        lock.unlock();
        _wake.notify_one();
    }

    void Wait() {
        std::unique_lock<std::mutex> lock(_mutex);
        // An empty queue is not enough: the last job leaves it before it is written, and _busy
        // covers that time.
        _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
    }

private:
    struct Job {
        std::string Path;
        std::vector<uint8_t> Bytes;
    };

    void Run() {
        std::unique_lock<std::mutex> lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            // Tested after waking instead of _stopping, so jobs still queued at the end are
            // written before the thread returns.
            if (_jobs.empty()) return; // stopping, and nothing left to write
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            _busy = true;
            // The lock is released during the write, so Post can queue more without waiting for
            // the disk.
            lock.unlock();
            Write(job.Path, job.Bytes);
            lock.lock();
            _busy = false;
            if (_jobs.empty()) _idle.notify_all();
        }
    }

    static void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
        // Also drops the jobs that were already queued when an earlier one failed.
        if (writesFailed.load()) return;
        const std::string folder = std::filesystem::path(path).parent_path().string();
        if (Files::CreateDirectories(folder) && Files::WriteBytesAtomic(path, bytes)) return;
        // The exchange lets only the first failure log, even if a write on a calling thread fails
        // at the same time.
        if (!writesFailed.exchange(true))
            Log::Warning("(ProgramCache) The linked programs cannot be kept in " + folder + ": " +
                         Files::LastError().Text() + "; they are compiled from source at each start");
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

// Initialised at program start for its side effect, the registration; the value itself is not
// needed.
[[maybe_unused]] const bool kReset =
    ProcessState::RegisterReset(ResetStageEnum::EngineServices, "engine::ProgramCache", [] { ProgramCache::Reset(); });

} // namespace

// Lays out the mark, version, driver, source, binary format and binary, then a checksum. Decode
// reads the same order, so a change to one needs the same change in the other and a new
// FormatVersion.
std::vector<uint8_t> ProgramCache::Encode(const Entry& entry) {
    std::vector<uint8_t> out(std::begin(kMark), std::end(kMark));
    out.reserve(out.size() + 64 + entry.Driver.size() + entry.Source.size() + entry.Binary.size());
    PutU32(out, entry.Version);
    PutBlock(out, entry.Driver.data(), entry.Driver.size());
    PutBlock(out, entry.Source.data(), entry.Source.size());
    PutU32(out, entry.BinaryFormat);
    PutBlock(out, entry.Binary.data(), entry.Binary.size());
    // The hash is worked out before the call appends it, so it covers all the bytes ahead of it
    // and not itself.
    PutU64(out, Fnv1a(out.data(), out.size()));
    return out;
}

ProgramCache::ReadResult ProgramCache::Decode(const std::vector<uint8_t>& bytes) {
    ReadResult result;
    auto fail = [&result](std::string problem) {
        // Clears what was read so far, so a failed result never carries half an entry.
        result.File = {};
        result.Problem = std::move(problem);
        return result;
    };
    // The smallest size is 16 bytes, mark plus checksum; without this test the subtraction for
    // body could wrap below zero.
    if (bytes.size() < sizeof(kMark) + 8) return fail("it is cut short");
    if (std::memcmp(bytes.data(), kMark, sizeof(kMark)) != 0) return fail("it is not a program cache file");
    // The checksum first: nothing of a damaged file is read further.
    const size_t body = bytes.size() - 8;
    if (ReadU64(bytes.data() + body) != Fnv1a(bytes.data(), body)) return fail("its checksum does not match");

    ByteReader in{bytes.data(), body, sizeof(kMark)};
    result.File.Version = in.U32();
    // Checked before the other fields, whose layout depends on it. A failed read is left to the
    // later test, which reports it as cut short.
    if (!in.Failed && result.File.Version != FormatVersion)
        return fail("its format version is " + std::to_string(result.File.Version));
    result.File.Driver = in.Text(kLongestDriver);
    result.File.Source = in.Text(kLongestSource);
    result.File.BinaryFormat = in.U32();
    result.File.Binary = in.Block(kLargestBinary);
    if (in.Failed) return fail("it is cut short");
    if (in.At != body) return fail("it has bytes after its binary");
    if (result.File.Binary.empty()) return fail("its binary is empty");
    return result;
}

std::string ProgramCache::Folder() {
    const std::string& cache = Paths::TemporaryCachePath();
    return cache.empty() ? std::string() : Files::Join(cache, FolderName);
}

// The name is 16 hex digits and ".bin", 20 characters, so it fits the buffer. The driver is not
// part of it: a program stored under another driver replaces the old file.
std::string ProgramCache::PathFor(const std::string& source) {
    const std::string folder = Folder();
    if (folder.empty()) return {};
    char name[24];
    std::snprintf(name, sizeof name, "%016llx.bin",
                  static_cast<unsigned long long>(Fnv1a(source.data(), source.size())));
    return Files::Join(folder, name);
}

std::string ProgramCache::DriverText() { return Gl::HasContext() ? CurrentContext().Driver : std::string(); }

// Has to run before the program is linked, because the hint takes effect at the link.
void ProgramCache::PrepareLink(unsigned program) {
    if (InUse()) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
}

// On success the caller owns the returned program, already linked. Any 0 means compile from
// source, and apart from a cache not in use or a file not there yet, the reason is logged.
unsigned ProgramCache::Load(const std::string& source, const std::string& name) {
    if (!InUse()) return 0;
    const std::string path = PathFor(source);
    if (!Files::Exists(path)) return 0; // not made yet: nothing to say
    auto notUsed = [&](const std::string& why) {
        Log::Info("(ProgramCache) The cached program of " + name + " is not used, " + why +
                  ": it is compiled from source");
        return 0u;
    };
    auto bytes = Files::ReadBytes(path);
    if (!bytes) return notUsed("it cannot be read: " + Files::LastError().Text());
    ReadResult read = Decode(*bytes);
    if (!read.Ok()) return notUsed(read.Problem);
    const ContextInfo& context = CurrentContext();
    if (read.File.Driver != context.Driver) return notUsed("it was made by another driver");
    // Different sources can share a hash and so a file name; comparing the whole text tells them
    // apart.
    if (read.File.Source != source) return notUsed("it holds another program");
    const auto& formats = context.Formats;
    if (std::find(formats.begin(), formats.end(), static_cast<GLint>(read.File.BinaryFormat)) == formats.end())
        return notUsed("its binary format is not one this driver offers");

    GLuint program = glCreateProgram();
    glProgramBinary(program, read.File.BinaryFormat, read.File.Binary.data(),
                    static_cast<GLsizei>(read.File.Binary.size()));
    GLint ok = 0;
    // glProgramBinary returns nothing, so the link status is what shows whether the driver took
    // the binary.
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        glDeleteProgram(program);
        return notUsed("the driver refuses its binary");
    }
    return program;
}

void ProgramCache::Store(unsigned program, const std::string& source, const std::string& name) {
    if (!program || writesFailed.load() || !InUse()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    Entry entry;
    entry.Driver = CurrentContext().Driver;
    entry.Source = source;
    entry.Binary.resize(static_cast<size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, entry.Binary.data());
    if (written <= 0) {
        Log::Info("(ProgramCache) The driver gives no binary of " + name + ": it is compiled again at the next start");
        return;
    }
    // The driver may write less than the length it announced, and the unused tail must not be
    // stored.
    entry.Binary.resize(static_cast<size_t>(written));
    entry.BinaryFormat = format;
    TheWriter().Post(PathFor(source), Encode(entry));
}

void ProgramCache::WaitForWrites() { TheWriter().Wait(); }

void ProgramCache::SetNoBinaryFormatsForTesting(bool none) { noFormatsForTesting = none; }

void ProgramCache::Reset() {
    // Comes first, so a write still under way cannot set writesFailed again after it is cleared.
    WaitForWrites();
    writesFailed = false;
    noFormatsForTesting = false;
    TheContext() = {};
}

} // namespace engine
