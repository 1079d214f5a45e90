/*
 * Decodes sprite files on worker threads. Start sets up one slot per distinct name: a promise and
 * its future. Workers claim slots in order through the shared atomic index and fill them. Take
 * hands the calling thread a slot's result, waiting for it if needed. A run must be stopped before
 * its vectors are rebuilt, which Start and the destructor do through Stop.
 */
#include "hlxHliPrefetch.h"

#include "kit/Files.h"

#include <algorithm>
#include <exception>
#include <new>

bool HLXReadSpriteFile(const std::string& name, std::vector<std::uint8_t>& ref_bytes)
{
    // The second form is tried only when reading the first fails.
    return kit::Files::readAll(kit::Files::resolve(name), ref_bytes).ok ||
           kit::Files::readAll(kit::Files::toNative(name), ref_bytes).ok;
}

unsigned CHLXHliPrefetch::DefaultWorkers() { return std::clamp(std::thread::hardware_concurrency(), 1u, 4u); }

void CHLXHliPrefetch::Start(const std::vector<std::string>& names, unsigned uiWorkers)
{
    Stop();
    for (const std::string& name : names) {
        if (m_indexOfName.emplace(name, m_names.size()).second) {
            m_names.push_back(name);
        }
    }
    m_promises.resize(m_names.size());
    m_futures.reserve(m_names.size());
    for (std::promise<HLXDecodedHliFile>& promise : m_promises) {
        m_futures.push_back(promise.get_future());
    }
    m_taken.assign(m_names.size(), false);
    m_next = 0;
    m_stop = false;
    // An empty name list starts no thread, and there are never more threads than files.
    const unsigned workers = std::min<unsigned>(std::max(uiWorkers, 1u), static_cast<unsigned>(m_names.size()));
    for (unsigned i = 0; i < workers; ++i) {
        m_workers.emplace_back([this] { Work(); });
    }
}

void CHLXHliPrefetch::Work()
{
    // Each index is fetched atomically, so every file goes to exactly one worker. After a stop,
    // files not yet claimed stay unfilled.
    for (std::size_t i = m_next++; i < m_names.size() && !m_stop; i = m_next++) {
        HLXDecodedHliFile decoded;
        try {
            std::vector<std::uint8_t> bytes;
            decoded.bRead = HLXReadSpriteFile(m_names[i], bytes);
            if (decoded.bRead) {
                decoded.result = HLXDecodeHliFile(bytes.data(), bytes.size(), m_names[i], false, 0, decoded.image);
            }
        } catch (const std::bad_alloc&) {
            // The file is marked as read, so the taker sees the allocation error rather than a
            // file that failed to open.
            decoded.bRead = true;
            decoded.result = HLX_RESULT(HLX_ERR_ALLOCATION);
        }
        m_promises[i].set_value(std::move(decoded));
    }
}

std::optional<HLXDecodedHliFile> CHLXHliPrefetch::Take(const std::string& name)
{
    const auto found = m_indexOfName.find(name);
    // A future's value can be got only once, so the flag turns a second request into nullopt.
    if (found == m_indexOfName.end() || m_taken[found->second]) {
        return std::nullopt;
    }
    m_taken[found->second] = true;
    // Blocks until the worker that claimed this file sets its value.
    return m_futures[found->second].get();
}

void CHLXHliPrefetch::Stop()
{
    // Workers finish their current file and then see the flag. They are joined before the vectors
    // they use are cleared.
    m_stop = true;
    for (std::thread& worker : m_workers) {
        worker.join();
    }
    m_workers.clear();
    m_futures.clear();
    m_promises.clear();
    m_taken.clear();
    m_names.clear();
    m_indexOfName.clear();
}
