#pragma once
// Sprite files a screen is about to load, read and decoded ahead on worker threads while the main
// thread builds the screen. Decoding is the bulk of a level's load and the files do not depend on
// each other; the loader takes each file by name and waits only for the one it needs.
#include "hlxError.h"
#include "hlxHliReader.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

// A sprite file as the loader would have read and decoded it itself (no glow, first frame).
struct HLXDecodedHliFile {
    bool bRead = false; // the file opened and was read
    CHLXResult result;  // of the decoding
    HLXHliImage image;
};

// Reads a sprite file from the game folder, or from the path as given.
bool HLXReadSpriteFile(const std::string& name, std::vector<std::uint8_t>& ref_bytes);

class CHLXHliPrefetch {
public:
    CHLXHliPrefetch() = default;
    ~CHLXHliPrefetch() { Stop(); }
    CHLXHliPrefetch(const CHLXHliPrefetch&) = delete;
    CHLXHliPrefetch& operator=(const CHLXHliPrefetch&) = delete;

    // Starts decoding the files (a name given twice is decoded once) on up to `uiWorkers` threads,
    // in the order given. A prefetch still running is stopped first.
    void Start(const std::vector<std::string>& names, unsigned uiWorkers);
    // The file decoded ahead, taken out once it is ready; nullopt when it is not among the names
    // or was taken already (the loader then reads it itself).
    std::optional<HLXDecodedHliFile> Take(const std::string& name);
    // Waits for the workers and forgets what was not taken.
    void Stop();

    // Worker threads for a level's load: the machine's cores, at least one, at most four.
    static unsigned DefaultWorkers();

private:
    void Work();

    std::vector<std::string> m_names;
    std::unordered_map<std::string, std::size_t> m_indexOfName;
    std::vector<std::promise<HLXDecodedHliFile>> m_promises;
    std::vector<std::future<HLXDecodedHliFile>> m_futures;
    std::vector<bool> m_taken;
    std::atomic<std::size_t> m_next{0};
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_workers;
};
