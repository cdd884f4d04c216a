// Every clip the game plays, synthesised at start-up: one per sound-effect
// record of the audio asset (named like the record) and one sampled note per
// music instrument (sounding key 40, the C at 261.6 Hz, at pitch 1). Owned by
// the SoundManager; the sound records and instruments name their clip here.
//
// The game builds them in the background, behind the first picture: worker
// threads synthesise the clips and hand each finished one to the main loop
// through the dispatcher, so a clip appears in the library at the start of a
// frame and the library itself is only ever touched on the main loop.
#pragma once

#include "engine/audio/AudioClip.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace odlet {

class ClipLibrary {
public:
    ClipLibrary();
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // Synthesises every clip now; a few milliseconds of work per clip.
    void Build();
    // Synthesises them on `threads` workers; each clip joins the library when
    // the main loop drains the dispatcher. A library destroyed meanwhile
    // stops its workers and drops what they still hand over. With a cache
    // file, a worker reads the clips from it first; when it is missing or
    // damaged (see ClipCache) they are made, and the last worker to finish
    // writes the cache anew.
    void BuildInBackground(int threads = 2);
    // The cache file of background builds; empty (the default) for none.
    void SetCacheFile(std::string path) { _cacheFile = std::move(path); }
    // Whether the last background build took its clips from the cache; known
    // once it is complete.
    bool CameFromCache() const { return _shelf->FromCache; }
    // What a cache must have been made by: these recipes in this build.
    static std::string RecipesStamp();
    // Every name, effects then instruments: the order of the cache.
    static const std::vector<std::string>& AllNames();

    // The clip of that name, or none (also while it is still being made).
    engine::AudioClipPtr Find(const std::string& name) const;
    size_t Count() const;
    // Every clip is there (true at once after Build).
    bool IsComplete() const { return Count() == TotalCount(); }
    // The clip is one the library makes and it is not there yet.
    bool IsPending(const std::string& name) const;
    // Share of the clips made, 0 to 1.
    float Progress() const;
    // Runs `action` on the main loop once every clip is there: at once when
    // they already are. Cleared by the next build.
    void WhenComplete(std::function<void()> action) const;
    static size_t TotalCount();

    // The names Build makes, effects then instruments.
    static const std::vector<std::string>& EffectNames();
    static const std::vector<std::string>& InstrumentNames();
    // The one clip meant to loop: its length holds a whole number of cycles.
    static constexpr const char* LoopingPadName = "OdletRushPad";

private:
    // What the workers' posted hand-overs reach: gone with the library.
    struct Shelf {
        std::unordered_map<std::string, engine::AudioClipPtr> Clips;
        std::vector<std::function<void()>> WhenComplete;
        bool FromCache = false;
        void Add(const std::string& name, engine::AudioClipPtr clip);
    };
    void StopWorkers();

    std::shared_ptr<Shelf> _shelf;
    std::shared_ptr<std::atomic<bool>> _cancelled;
    std::vector<std::thread> _workers;
    std::string _cacheFile;
};

} // namespace odlet
