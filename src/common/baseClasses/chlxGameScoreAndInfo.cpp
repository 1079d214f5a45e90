/*
 * Converts one player's game record to and from its fixed 432-byte little-endian form and guards
 * it with a CRC-32 check word plus its bitwise complement. ToBytes and FromBytes map every field
 * to a fixed offset. StoreCheckWords computes the CRC over the first 424 bytes of ToBytes, so the
 * old check words never affect the new ones. WriteScore stores fresh words before appending the
 * bytes, and ReadScore decodes and then has IsValid recompute the CRC. ScorePoints,
 * SetGameLevelInProgress and the two reset methods change fields in memory only, so a record
 * changed after StoreCheckWords no longer passes IsValid(true) until the words are stored again.
 */
#include "chlxGameScoreAndInfo.h"

#include "hlxLittleEndian.h"

#include <zlib.h>

#include <chrono>
#include <ctime>
#include <tuple>

namespace {

// Records with both check words 0 come from builds before the words existed; they are taken only
// when dated before this day (UTC), so zeroing the words of a newer record does not pass.
constexpr HLXDateTime kUncheckedCutOff{2000, 1, 0, 1, 0, 0, 0, 0};

// The eight 16-bit date words fill bytes 0-15, so the first 32-bit field begins at 16.
constexpr std::size_t kOffsetGameScore = 16;
constexpr std::size_t kOffsetLevelScore = 20;
constexpr std::size_t kOffsetLevelInProgress = 24;
constexpr std::size_t kOffsetFlags = 28;
constexpr std::size_t kOffsetMusicVolume = 29;
constexpr std::size_t kOffsetSoundEffectsVolume = 30;
constexpr std::size_t kOffsetThirdVolume = 31;
constexpr std::size_t kOffsetGameClassValue = 32;
constexpr std::size_t kOffsetLastLevel = 36;
constexpr std::size_t kOffsetBestLevelScore = 40;
constexpr std::size_t kOffsetBestLevelScoreLevel = 44;
constexpr std::size_t kOffsetSceneEntries = 48;
constexpr std::size_t kSceneEntrySize = 8;
// The assert forces the scene table to end exactly where the check words begin: (424 - 48) / 8
// means HLX_SCENE_ENTRIES must be 47.
constexpr std::size_t kOffsetCheckValue = 424;
constexpr std::size_t kOffsetCheckComplement = 428;
static_assert(kOffsetSceneEntries + HLX_SCENE_ENTRIES * kSceneEntrySize == kOffsetCheckValue);
// The complement's last byte is the record's last byte, so the record has no padding.
static_assert(kOffsetCheckComplement + 4 == CHLXGameScoreAndInfo::kRecordSize);

// Reinterprets the stored bits, so 0xFFFFFFFF reads back as -1.
std::int32_t GetSigned32(const std::uint8_t* p) { return static_cast<std::int32_t>(HLXGetLE32(p)); }

// The order here is the on-disk order: year at bytes 0-1 through millisecond at bytes 14-15; the
// pointers are non-const so FromBytes can write through them.
std::array<std::uint16_t*, 8> DateWords(HLXDateTime& d)
{
    return {&d.year, &d.month, &d.dayOfWeek, &d.day, &d.hour, &d.minute, &d.second, &d.millisecond};
}

std::int32_t ClampedSum(std::int32_t a, std::int32_t b)
{
    // Adding in double cannot overflow, since every int32 is exact in a double; e.g. HLX_MAX_SCORE
    // plus 1 clamps back to HLX_MAX_SCORE.
    const double sum = static_cast<double>(a) + static_cast<double>(b);
    if (sum > static_cast<double>(HLX_MAX_SCORE)) {
        return HLX_MAX_SCORE;
    }
    if (sum < static_cast<double>(HLX_MIN_SCORE)) {
        return HLX_MIN_SCORE;
    }
    return static_cast<std::int32_t>(sum);
}

bool IsBefore(const HLXDateTime& a, const HLXDateTime& b)
{
    // dayOfWeek is left out because the date already fixes it.
    return std::tie(a.year, a.month, a.day, a.hour, a.minute, a.second, a.millisecond) <
           std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second, b.millisecond);
}

} // namespace

HLXDateTime HLXDateTime::Now()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Milliseconds since the epoch modulo 1000 give the part of the current second that to_time_t
    // dropped.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    HLXDateTime d;
    // std::tm counts years from 1900 and months from 0, hence the two offsets.
    d.year = static_cast<std::uint16_t>(utc.tm_year + 1900);
    d.month = static_cast<std::uint16_t>(utc.tm_mon + 1);
    d.dayOfWeek = static_cast<std::uint16_t>(utc.tm_wday);
    d.day = static_cast<std::uint16_t>(utc.tm_mday);
    d.hour = static_cast<std::uint16_t>(utc.tm_hour);
    d.minute = static_cast<std::uint16_t>(utc.tm_min);
    d.second = static_cast<std::uint16_t>(utc.tm_sec);
    d.millisecond = static_cast<std::uint16_t>(ms);
    return d;
}

void CHLXGameScoreAndInfo::SetFlag(std::uint8_t flag, bool on)
{
    // Only the given bits change; e.g. flags 0x05 with flag 0x04 turned off become 0x01.
    m_ucFlags = static_cast<std::uint8_t>(on ? (m_ucFlags | flag) : (m_ucFlags & ~flag));
}

void CHLXGameScoreAndInfo::Close()
{
    // The flags that the clear call just set are then overwritten wholesale by
    // HLX_SCORE_FLAGS_DEFAULT, and the level marker by HLX_NO_VALUE.
    ClearFinishedGameToAllowNewGameToStart();
    m_iLevelInProgress = HLX_NO_VALUE;
    m_ucFlags = HLX_SCORE_FLAGS_DEFAULT;
    m_ucMusicVolume = HLX_DEFAULT_MUSIC_VOLUME;
    m_ucSoundEffectsVolume = HLX_DEFAULT_SOUND_EFFECTS_VOLUME;
    m_ucThirdVolume = HLX_DEFAULT_THIRD_VOLUME;
    m_uiLastLevel = 0;
    m_uiCheckValue = 0;
    m_uiCheckComplement = 0;
}

CHLXResult CHLXGameScoreAndInfo::ClearFinishedGameToAllowNewGameToStart()
{
    // A zero date makes HasDate false, so WriteScore skips this record until ScorePoints stamps it
    // again.
    m_DateTime = HLXDateTime{};
    m_iGameScore = 0;
    m_iLevelScore = 0;
    m_iLevelInProgress = HLX_LEVEL_GAME_COMPLETED;
    SetFlag(HLX_SCORE_FLAG_GAME_IN_PROGRESS, false);
    SetFlag(HLX_SCORE_FLAG_DEFAULT_ON, true);
    SetFlag(HLX_SCORE_FLAG_TWO_BIT_SETTING, false);
    SetFlag(HLX_SCORE_FLAG_TIMED_PLAY, false);
    SetFlag(HLX_SCORE_FLAG_ORIGINAL_SCENES, true);
    m_uiGameClassValue = 0;
    m_iBestLevelScore = 0;
    m_iBestLevelScoreLevel = 0;
    m_aSceneEntries.fill(HLXSceneEntry{});
    return HLX_SUCCESS();
}

CHLXResult CHLXGameScoreAndInfo::ScorePoints(std::int32_t points)
{
    m_iGameScore = ClampedSum(m_iGameScore, points);
    m_iLevelScore = ClampedSum(m_iLevelScore, points);
    m_DateTime = HLXDateTime::Now();
    return HLX_SUCCESS();
}

CHLXResult CHLXGameScoreAndInfo::SetGameLevelInProgress(std::int32_t level, bool inProgress)
{
    m_iLevelInProgress = level;
    // Only a positive level can mark a game in progress; 0 or a negative marker clears the flag
    // whatever inProgress says.
    SetFlag(HLX_SCORE_FLAG_GAME_IN_PROGRESS, level > 0 && inProgress);
    return HLX_SUCCESS();
}

CHLXGameScoreAndInfo::Bytes CHLXGameScoreAndInfo::ToBytes() const
{
    Bytes b{};
    // DateWords needs a non-const date, so a copy is taken inside this const method.
    HLXDateTime date = m_DateTime;
    const auto words = DateWords(date);
    for (std::size_t i = 0; i < words.size(); ++i) {
        HLXPutLE16(&b[2 * i], *words[i]);
    }
    HLXPutLE32(&b[kOffsetGameScore], static_cast<std::uint32_t>(m_iGameScore));
    HLXPutLE32(&b[kOffsetLevelScore], static_cast<std::uint32_t>(m_iLevelScore));
    HLXPutLE32(&b[kOffsetLevelInProgress], static_cast<std::uint32_t>(m_iLevelInProgress));
    b[kOffsetFlags] = m_ucFlags;
    b[kOffsetMusicVolume] = m_ucMusicVolume;
    b[kOffsetSoundEffectsVolume] = m_ucSoundEffectsVolume;
    b[kOffsetThirdVolume] = m_ucThirdVolume;
    HLXPutLE32(&b[kOffsetGameClassValue], m_uiGameClassValue);
    HLXPutLE32(&b[kOffsetLastLevel], m_uiLastLevel);
    HLXPutLE32(&b[kOffsetBestLevelScore], static_cast<std::uint32_t>(m_iBestLevelScore));
    HLXPutLE32(&b[kOffsetBestLevelScoreLevel], static_cast<std::uint32_t>(m_iBestLevelScoreLevel));
    for (std::size_t i = 0; i < m_aSceneEntries.size(); ++i) {
        // Entry i starts at 48 + 8i, e.g. entry 2 at byte 64: the key in 4 bytes, the percentage
        // and the value in one byte each, then the reserved word.
        std::uint8_t* p = &b[kOffsetSceneEntries + i * kSceneEntrySize];
        HLXPutLE32(p, m_aSceneEntries[i].key);
        p[4] = m_aSceneEntries[i].percentage;
        p[5] = m_aSceneEntries[i].value;
        HLXPutLE16(p + 6, m_aSceneEntries[i].reserved);
    }
    HLXPutLE32(&b[kOffsetCheckValue], m_uiCheckValue);
    HLXPutLE32(&b[kOffsetCheckComplement], m_uiCheckComplement);
    return b;
}

CHLXGameScoreAndInfo CHLXGameScoreAndInfo::FromBytes(const std::uint8_t* b)
{
    // b must point at a full kRecordSize bytes; no field is checked here, which is left to
    // IsValid.
    CHLXGameScoreAndInfo r;
    const auto words = DateWords(r.m_DateTime);
    for (std::size_t i = 0; i < words.size(); ++i) {
        *words[i] = HLXGetLE16(&b[2 * i]);
    }
    r.m_iGameScore = GetSigned32(&b[kOffsetGameScore]);
    r.m_iLevelScore = GetSigned32(&b[kOffsetLevelScore]);
    r.m_iLevelInProgress = GetSigned32(&b[kOffsetLevelInProgress]);
    r.m_ucFlags = b[kOffsetFlags];
    r.m_ucMusicVolume = b[kOffsetMusicVolume];
    r.m_ucSoundEffectsVolume = b[kOffsetSoundEffectsVolume];
    r.m_ucThirdVolume = b[kOffsetThirdVolume];
    r.m_uiGameClassValue = HLXGetLE32(&b[kOffsetGameClassValue]);
    r.m_uiLastLevel = HLXGetLE32(&b[kOffsetLastLevel]);
    r.m_iBestLevelScore = GetSigned32(&b[kOffsetBestLevelScore]);
    r.m_iBestLevelScoreLevel = GetSigned32(&b[kOffsetBestLevelScoreLevel]);
    for (std::size_t i = 0; i < r.m_aSceneEntries.size(); ++i) {
        const std::uint8_t* p = &b[kOffsetSceneEntries + i * kSceneEntrySize];
        r.m_aSceneEntries[i] = HLXSceneEntry{HLXGetLE32(p), p[4], p[5], HLXGetLE16(p + 6)};
    }
    r.m_uiCheckValue = HLXGetLE32(&b[kOffsetCheckValue]);
    r.m_uiCheckComplement = HLXGetLE32(&b[kOffsetCheckComplement]);
    return r;
}

std::uint32_t CHLXGameScoreAndInfo::ComputeCheckValue(const Bytes& bytes)
{
    // zlib's CRC-32 (polynomial 0xEDB88320, initial and final XOR 0xFFFFFFFF).
    return static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(kCheckedBytes)));
}

void CHLXGameScoreAndInfo::StoreCheckWords()
{
    // ToBytes still holds the old check words, but they lie outside the 424 checked bytes, so they
    // make no difference to the value.
    m_uiCheckValue = ComputeCheckValue(ToBytes());
    m_uiCheckComplement = ~m_uiCheckValue;
}

bool CHLXGameScoreAndInfo::IsValid(bool withCheckWords) const
{
    const HLXDateTime& d = m_DateTime;
    // Date fields are only range-checked; combinations such as the 31st of a 30-day month are not
    // rejected.
    if (d.year < 1900 || d.year > 9009 || d.month < 1 || d.month > 12 || d.dayOfWeek > 6 || d.day < 1 || d.day > 31 ||
        d.hour > 24 || d.minute > 60 || d.second > 60) {
        return false;
    }
    // The level score is part of the game score, so it may never exceed it.
    if (m_iGameScore < m_iLevelScore) {
        return false;
    }
    // With no last level stored, or with a finished-game, game-over or no-value marker, the
    // level-in-progress comparison is skipped.
    const bool levelUnchecked = m_uiLastLevel == 0 || m_iLevelInProgress == HLX_LEVEL_GAME_COMPLETED ||
                                m_iLevelInProgress == HLX_LEVEL_GAME_OVER || m_iLevelInProgress == HLX_NO_VALUE;
    // Widening both sides to 64-bit signed keeps the comparison from going unsigned; e.g. level 7
    // with last level 5 is rejected.
    if (!levelUnchecked && static_cast<std::int64_t>(m_uiLastLevel) < static_cast<std::int64_t>(m_iLevelInProgress)) {
        return false;
    }
    if (m_uiLastLevel > static_cast<std::uint32_t>(HLX_LEVEL_LAST_PLAY) || m_ucMusicVolume > HLX_MAX_VOLUME ||
        m_ucSoundEffectsVolume > HLX_MAX_VOLUME || m_ucThirdVolume > HLX_MAX_VOLUME ||
        m_uiGameClassValue > HLX_MAX_GAME_CLASS_VALUE) {
        return false;
    }
    for (const HLXSceneEntry& e : m_aSceneEntries) {
        if (e.percentage > HLX_MAX_SCENE_PERCENTAGE || e.reserved != 0) {
            return false;
        }
    }
    if (!withCheckWords) {
        return true;
    }
    // Both words 0 is read as a record without check words, and only the date decides.
    if (m_uiCheckValue == 0 && m_uiCheckComplement == 0) {
        return IsBefore(d, kUncheckedCutOff);
    }
    // The whole complement must match, not only its low byte: our writer always stores all of it.
    const std::uint32_t expected = ComputeCheckValue(ToBytes());
    return m_uiCheckValue == expected && m_uiCheckComplement == ~expected;
}

CHLXResult CHLXGameScoreAndInfo::ReadScore(const std::uint8_t* data, std::size_t available, std::size_t& bytesRead,
                                           bool skipChecks)
{
    bytesRead = 0;
    // Reaching the end of the data exactly is a normal end, not an error.
    if (available == 0) {
        return HLX_SUCCESS();
    }
    if (data == nullptr || available < kRecordSize) {
        return HLX_RESULT(HLX_ERR_FILE_OPEN); // the file ends inside a record
    }
    *this = FromBytes(data);
    // The full size is reported as read even when the checks then fail.
    bytesRead = kRecordSize;
    if (!skipChecks && !IsValid(true)) {
        return HLX_RESULT(HLX_ERR_FILE_OPEN);
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXGameScoreAndInfo::WriteScore(std::vector<std::uint8_t>& out, std::size_t& bytesWritten)
{
    bytesWritten = 0;
    // A record without a date is not written.
    if (!HasDate()) {
        return HLX_SUCCESS();
    }
    // This changes the record itself, which is why the method is not const.
    StoreCheckWords();
    const Bytes bytes = ToBytes();
    out.insert(out.end(), bytes.begin(), bytes.end());
    bytesWritten = kRecordSize;
    return HLX_SUCCESS();
}
