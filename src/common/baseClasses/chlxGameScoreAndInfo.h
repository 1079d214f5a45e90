#pragma once
// One game of one player with the player's settings: the 432-byte record of the score files.
// The on-disk form is written and read field by field in little-endian order, so the file is the
// same whatever the compiler does with the layout of this class.
#include "hlxError.h"
#include "hlxPlayerDefines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Date and time in UTC, as eight 16-bit words.
struct HLXDateTime {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t dayOfWeek = 0; // 0 is Sunday
    std::uint16_t day = 0;
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t millisecond = 0;

    static HLXDateTime Now();
    bool operator==(const HLXDateTime&) const = default;
};

// Per-scene result kept by the game class, looked up by key.
struct HLXSceneEntry {
    std::uint32_t key = 0;
    std::uint8_t percentage = 0; // 0-101
    std::uint8_t value = 0;
    std::uint16_t reserved = 0; // 0 in every valid record

    bool operator==(const HLXSceneEntry&) const = default;
};

class CHLXGameScoreAndInfo {
public:
    static constexpr std::size_t kRecordSize = 432;
    static constexpr std::size_t kCheckedBytes = 424; // the check words cover bytes 0-423
    using Bytes = std::array<std::uint8_t, kRecordSize>;

    CHLXGameScoreAndInfo() = default;

    // Back to a fresh record that keeps nothing but the defaults.
    void Close();
    // Starts a new game after a finished one: keeps the volumes, the screen and pointer
    // preferences and the number of levels.
    CHLXResult ClearFinishedGameToAllowNewGameToStart();
    // Adds to the game and level scores (each kept within HLX_MIN_SCORE..HLX_MAX_SCORE) and
    // stamps the record with the current time.
    CHLXResult ScorePoints(std::int32_t points);
    CHLXResult SetGameLevelInProgress(std::int32_t level, bool inProgress);

    // Reads one record from `data` (the rest of a file). Nothing left gives success with
    // bytesRead 0; a partial or (unless skipChecks) invalid record gives HLX_ERR_FILE_OPEN.
    CHLXResult ReadScore(const std::uint8_t* data, std::size_t available, std::size_t& bytesRead, bool skipChecks);
    // Appends the record with fresh check words. A record without a date is not written
    // (success, bytesWritten 0).
    CHLXResult WriteScore(std::vector<std::uint8_t>& out, std::size_t& bytesWritten);

    // Plausibility of every field, and with `withCheckWords` the check words too.
    bool IsValid(bool withCheckWords) const;
    bool HasDate() const { return m_DateTime.year != 0 && m_DateTime.month != 0; }

    // The exact on-disk bytes (check words as stored) and back.
    Bytes ToBytes() const;
    static CHLXGameScoreAndInfo FromBytes(const std::uint8_t* bytes);
    // CRC-32 (zlib's) over bytes 0-423 of the on-disk form.
    static std::uint32_t ComputeCheckValue(const Bytes& bytes);
    void StoreCheckWords();

    bool IsGameInProgress() const { return (m_ucFlags & HLX_SCORE_FLAG_GAME_IN_PROGRESS) != 0; }
    bool IsFlagSet(std::uint8_t flag) const { return (m_ucFlags & flag) != 0; }
    void SetFlag(std::uint8_t flag, bool on);

    HLXDateTime m_DateTime;
    std::int32_t m_iGameScore = 0;
    std::int32_t m_iLevelScore = 0;
    std::int32_t m_iLevelInProgress = HLX_NO_VALUE;
    std::uint8_t m_ucFlags = HLX_SCORE_FLAGS_DEFAULT;
    std::uint8_t m_ucMusicVolume = HLX_DEFAULT_MUSIC_VOLUME;
    std::uint8_t m_ucSoundEffectsVolume = HLX_DEFAULT_SOUND_EFFECTS_VOLUME;
    std::uint8_t m_ucThirdVolume = HLX_DEFAULT_THIRD_VOLUME;
    std::uint32_t m_uiGameClassValue = 0;
    std::uint32_t m_uiLastLevel = 0;
    std::int32_t m_iBestLevelScore = 0;
    std::int32_t m_iBestLevelScoreLevel = HLX_NO_VALUE;
    std::array<HLXSceneEntry, HLX_SCENE_ENTRIES> m_aSceneEntries{};
    std::uint32_t m_uiCheckValue = 0;
    std::uint32_t m_uiCheckComplement = 0;

    bool operator==(const CHLXGameScoreAndInfo&) const = default;
};
