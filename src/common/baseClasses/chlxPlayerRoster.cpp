/*
 * Keeps up to HLX_MAX_PLAYERS players packed in slots 1 to m_uiPlayerCount, where slot 0 stands
 * for no player, together with the active slot and the paths of the settings list and the score
 * files. SetPaths must come first, since Read and Write return HLX_ERR_NULL without a settings
 * path. Read parses the settings list, loads each listed player's score file through CHLXPlayer
 * and picks the active slot. Write saves the score files and then the list. AddPlayer,
 * RemoveActivePlayer and the profile checks keep the slots packed and each name's score file in
 * step with the list.
 */
#include "chlxPlayerRoster.h"

#include "chlxSettingsFile.h"
#include "hlxPlayerDefines.h"
#include "hlxError.h"
#include "kit/Files.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace {

// Compares byte by byte through tolower, so "Anna" and "ANNA" name the same player; names of
// different length never match.
bool SameNameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// what is a tag appended to the path in the error's file text.
CHLXResult WriteError(const std::string& path, const char* what)
{
    return CHLXResult(HLX_ERR_WRITE, __LINE__, path + what, "CHLXPlayerRoster::Write");
}

} // namespace

void CHLXPlayerRoster::SetPaths(const std::string& settingsPath, const std::string& dataFolder)
{
    m_strSettingsPath = settingsPath;
    m_strDataFolder = dataFolder;
}

// The file is the name plus the extension. Without a data folder it is resolved by kit::Files.
// Otherwise it goes into the native form of the folder, with a slash added when missing; for
// example, folder "data" gives "data/" followed by the file name.
std::string CHLXPlayerRoster::ScoreFilePath(const std::string& name) const
{
    const std::string file = name + HLX_PLAYER_FILE_EXTENSION;
    if (m_strDataFolder.empty()) {
        return kit::Files::resolve(file);
    }
    std::string folder = kit::Files::toNative(m_strDataFolder);
    if (folder.back() != '/') {
        folder += '/';
    }
    return folder + file;
}

bool CHLXPlayerRoster::AskToDeleteAlteredProfile(const std::string& name)
{
    const std::string text = name +
                             "'s profile has been altered outside the game and can not be loaded; hit YES to delete "
                             "the corrupt file, NO to ignore it:";
    const std::string caption = "Invalid user profile: " + name;
    // Only an explicit YES deletes; any other answer keeps the file.
    return HLXMessageBox(nullptr, text.c_str(), caption.c_str(), HLX_MB_YES | HLX_MB_NO) == HLX_MB_YES;
}

CHLXResult CHLXPlayerRoster::Read(std::int32_t& outLevel, bool& outGameInProgress)
{
    // The outputs are reset first, so every early return leaves level 1 and no game in progress.
    m_bSettingsLoaded = false;
    outLevel = 1;
    outGameInProgress = false;
    if (m_strSettingsPath.empty()) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    // The slots are reset only after the path check; a missing path leaves the roster as it was.
    m_uiActivePlayer = 0;
    m_uiPlayerCount = 0;

    if (!kit::Files::exists(m_strSettingsPath)) {
        m_bAskForName = true; // a first start
        return HLX_SUCCESS();
    }
    // A file that is there but cannot be read is not a first start: taking it for one would
    // replace the list of players at the next save.
    std::vector<std::uint8_t> bytes;
    if (const kit::Status read = kit::Files::readAll(m_strSettingsPath, bytes); !read) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_READ);
        failed.SetFile(read.message);
        return failed;
    }
    const CHLXSettingsFile file = CHLXSettingsFile::Parse(bytes.data(), bytes.size());
    // Counted as damaged only when the file has bytes but the parser found neither a root element
    // nor any entry; an empty file is not set aside.
    if (!bytes.empty() && !file.m_bHasRootElement && file.m_Entries.empty()) {
        // Garbage or zeros where the list of players was: keep the damaged file aside before the
        // next save writes a new list, and tell the player. The score files stay where they are,
        // so each player's progress comes back when that name is entered again.
        const std::string kept = m_strSettingsPath + HLX_DAMAGED_FILE_SUFFIX;
        // The copy comes before the message. If it fails, the error is returned and the damaged
        // list stays where it was.
        if (const kit::Status copied = kit::Files::replaceAtomically(kept, bytes.data(), bytes.size()); !copied) {
            CHLXResult failed = HLX_RESULT(HLX_ERR_WRITE);
            failed.SetFile(copied.message);
            return failed;
        }
        const std::string text = "The list of players in \"" + m_strSettingsPath +
                                 "\" is damaged and cannot be read.\n\nIt has been kept as \"" + kept +
                                 "\". A new list is started; each player's progress comes back when that name "
                                 "is entered again.";
        HLXMessageBox(nullptr, text.c_str(), HLX_DAMAGED_SETTINGS_CAPTION, HLX_MB_OK);
        m_bAskForName = true;
        return HLX_SUCCESS();
    }

    // Players fill the slots in id order. An entry that is not loaded leaves no gap; when it was
    // the active one, the player before it becomes active.
    std::uint32_t active = 0;
    for (const HLXSettingsEntry& entry : file.m_Entries) {
        if (m_uiPlayerCount >= HLX_MAX_PLAYERS) {
            break;
        }
        // Unsafe names and names already loaded, compared without case, are skipped. The player is
        // placed in the slot after the count, and the count grows only when its profile loads, so
        // no gaps are left.
        if (entry.safe && FindPlayer(entry.name) == 0) {
            const std::uint32_t slot = m_uiPlayerCount + 1;
            CHLXPlayer& player = m_aPlayers[slot];
            player.Close();
            player.SetName(entry.name);
            const std::string path = ScoreFilePath(entry.name);
            bool opened = false;
            const CHLXResult result = player.ReadScoresFromFile(path, opened);
            // HLX_ERR_FILE_OPEN is the failed-check case from ReadScores. The player is dropped
            // either way, and its file is removed only on YES. Any other error stops Read, keeping
            // the players counted so far.
            if (result.Equals(HLX_ERR_FILE_OPEN)) {
                if (AskToDeleteAlteredProfile(entry.name)) {
                    kit::Files::remove(path);
                }
                player.Close();
            } else if (result.IsError()) {
                player.Close();
                return result;
            } else if (opened) {
                m_uiPlayerCount = slot;
            } else {
                // Listed, but with no score file: dropped, because there is no profile to load.
                player.Close();
            }
        }
        // This is checked for skipped entries too, so the active slot becomes the last loaded
        // player at or before the listed one. For example, with entries 1, 2 and 3, active 3, and
        // 3's file missing, slot 2 becomes active; if the first entry failed, the active slot is
        // 0.
        if (entry.number == file.m_uiActivePlayer) {
            active = m_uiPlayerCount;
        }
    }

    m_uiActivePlayer = active;
    if (m_uiActivePlayer != 0) {
        // The caller resumes from the active player's game, and m_bSettingsLoaded is set only when
        // there is an active player.
        const CHLXGameScoreAndInfo& game = m_aPlayers[m_uiActivePlayer].m_CurrentGame;
        outLevel = game.m_iLevelInProgress;
        outGameInProgress = game.IsGameInProgress();
        m_bSettingsLoaded = true;
    }
    if (m_uiActivePlayer == 0 || m_uiPlayerCount == 0) {
        m_bAskForName = true;
    }
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayerRoster::Write(const HLXRosterSaveOptions& options)
{
    if (m_strSettingsPath.empty()) {
        return HLX_RESULT(HLX_ERR_NULL);
    }
    m_uiPlayerCount = std::min(m_uiPlayerCount, HLX_MAX_PLAYERS);
    m_strLastWriteProblem.clear();

    CHLXResult result = HLX_SUCCESS();
    const auto keepProblem = [this](const std::string& problem) {
        if (m_strLastWriteProblem.empty()) {
            m_strLastWriteProblem = problem;
        }
    };
    std::vector<std::pair<std::uint32_t, std::string>> lines;
    for (std::uint32_t slot = 1; slot <= m_uiPlayerCount; ++slot) {
        CHLXPlayer& player = m_aPlayers[slot];
        // A name the game could not have given is reported as a write error and left out of the
        // list, so that player is gone from the list after this save. The others are still
        // written.
        if (!CHLXPlayer::IsSafeName(player.Name())) {
            result.KeepFirstError(WriteError(m_strSettingsPath, " [fprintf]"));
            keepProblem("player " + std::to_string(slot) + " has no name the game could have given");
            continue;
        }
        // Every player stays listed, whichever score files this save writes.
        lines.emplace_back(slot, player.Name());
        // Without writeScores only the list is written; with onlyActive only the active player's
        // score file is written.
        if (!options.writeScores || (options.onlyActive && slot != m_uiActivePlayer)) {
            continue;
        }
        std::int32_t level = player.m_CurrentGame.m_iLevelInProgress;
        bool inProgress = player.m_CurrentGame.IsGameInProgress();
        // The active player is saved with the caller's level, in-progress state and full-screen
        // flag, not with its stored ones. updateBest runs before writing, so the file holds the
        // new best.
        if (slot == m_uiActivePlayer) {
            player.m_CurrentGame.SetFlag(HLX_SCORE_FLAG_FULL_SCREEN, options.fullScreen);
            level = options.activeLevel;
            inProgress = options.activeInProgress;
            if (options.updateBest) {
                player.UpdateBestLevelScore(options.bestLevel, options.higherScoreIsBetter, true);
            }
        }
        std::string problem;
        const CHLXResult written =
            player.WriteScoresToFile(ScoreFilePath(player.Name()), level, inProgress, options.higherScoreIsBetter,
                                     level == HLX_LEVEL_GAME_COMPLETED, &problem);
        if (written.IsError()) {
            keepProblem(problem);
        }
        result.KeepFirstError(written);
    }

    // The list is written after the score files, so it never names a player whose file is not there.
    const std::string text = CHLXSettingsFile::Compose(m_uiActivePlayer, lines);
    // Players whose score file failed to write still appear in the list. The atomic replace leaves
    // the old list in place when it fails.
    if (const kit::Status written = kit::Files::replaceAtomically(m_strSettingsPath, text.data(), text.size());
        !written) {
        result.KeepFirstError(WriteError(m_strSettingsPath, " [fopen]"));
        keepProblem(written.message);
    }
    if (m_uiActivePlayer > HLX_MAX_PLAYERS) {
        m_uiActivePlayer = 0;
    }
    return result;
}

std::uint32_t CHLXPlayerRoster::FindPlayer(const std::string& name) const
{
    if (name.empty()) {
        return 0;
    }
    // Searches from the last slot down and returns the highest match. Slot 0 ends the loop, and a
    // count of 0 runs no pass.
    for (std::uint32_t slot = std::min(m_uiPlayerCount, HLX_MAX_PLAYERS); slot >= 1; --slot) {
        if (SameNameIgnoringCase(m_aPlayers[slot].Name(), name)) {
            return slot;
        }
    }
    return 0;
}

CHLXResult CHLXPlayerRoster::AddPlayer(const std::string& name, bool timedPlay, bool originalScenes,
                                       std::uint32_t lastLevel)
{
    // A full roster and an unsafe name are refused before any slot is touched.
    if (m_uiPlayerCount >= HLX_MAX_PLAYERS) {
        return HLX_RESULT(HLX_ERR_TOO_MANY_PLAYERS);
    }
    if (!CHLXPlayer::IsSafeName(name)) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // This uses the slot past the count. The count grows only at the end, so a failure leaves the
    // roster as it was.
    CHLXPlayer& player = m_aPlayers[m_uiPlayerCount + 1];
    player.InitializeNewPlayer(name, timedPlay, originalScenes, lastLevel);
    // A profile of this name may still be there, left out of the list (kept when it failed its
    // checks at loading, or the list was lost). The next save would overwrite it with a fresh
    // player: a sound one comes back instead, and one that cannot be loaded is never replaced.
    const std::string path = ScoreFilePath(name);
    bool opened = false;
    // A sound existing profile replaces the fresh data, its play modes included. A read error,
    // such as an altered profile, refuses the add, so that file is never overwritten.
    const CHLXResult read = player.ReadScoresFromFile(path, opened);
    if (read.IsError()) {
        player.Close();
        return read;
    }
    // ReadScores closed the current game, so this re-initialisation also brings back the chosen
    // modes and lastLevel.
    if (opened && !player.m_CurrentGame.HasDate()) {
        // An empty file held nothing: a fresh player after all.
        player.InitializeNewPlayer(name, timedPlay, originalScenes, lastLevel);
    }
    ++m_uiPlayerCount;
    // The new player becomes the active one.
    m_uiActivePlayer = m_uiPlayerCount;
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayerRoster::CheckProfileOfNewPlayer(const std::string& name) const
{
    if (!CHLXPlayer::IsSafeName(name)) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    CHLXPlayer probe;
    // A throwaway player, so no slot changes; only the read result matters, and a missing file
    // gives success.
    probe.InitializeNewPlayer(name, false, true, 1);
    bool opened = false;
    return probe.ReadScoresFromFile(ScoreFilePath(name), opened);
}

CHLXResult CHLXPlayerRoster::SetProfileAside(const std::string& name, std::string& ref_keptAs) const
{
    ref_keptAs.clear();
    if (!CHLXPlayer::IsSafeName(name)) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    const std::string path = ScoreFilePath(name);
    std::vector<std::uint8_t> bytes;
    if (const kit::Status read = kit::Files::readAll(path, bytes); !read) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_READ);
        failed.SetFile(read.message);
        return failed;
    }
    // Never over an earlier one: each altered file is kept.
    std::string kept = path + HLX_ALTERED_FILE_SUFFIX;
    // The first free name wins: the suffix itself, then the suffix with 2, 3 and so on.
    for (int n = 2; kit::Files::exists(kept); ++n) {
        kept = path + HLX_ALTERED_FILE_SUFFIX + std::to_string(n);
    }
    if (const kit::Status copied = kit::Files::replaceAtomically(kept, bytes.data(), bytes.size()); !copied) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_WRITE);
        failed.SetFile(copied.message);
        return failed;
    }
    // When removal fails, the copy stays, an error is returned and ref_keptAs stays empty.
    if (const kit::Status removed = kit::Files::remove(path); !removed) {
        CHLXResult failed = HLX_RESULT(HLX_ERR_WRITE);
        failed.SetFile(removed.message);
        return failed;
    }
    ref_keptAs = kept;
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayerRoster::RemoveActivePlayer(bool deleteFile, bool loading)
{
    // The active slot must be a loaded one, from 1 to the count.
    if (m_uiActivePlayer < 1 || m_uiActivePlayer > m_uiPlayerCount || m_uiActivePlayer > HLX_MAX_PLAYERS) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const std::string name = m_aPlayers[m_uiActivePlayer].Name();
    if (deleteFile && CHLXPlayer::IsSafeName(name)) {
        kit::Files::remove(ScoreFilePath(name)); // a file that will not go is left behind
    }
    // Later slots move down one, and the last slot is closed so no duplicate is left at the end.
    // For example, with count 3 and active 2, slot 3 moves to 2; the active slot becomes 1 and the
    // count 2.
    std::move(m_aPlayers.begin() + m_uiActivePlayer + 1, m_aPlayers.end(), m_aPlayers.begin() + m_uiActivePlayer);
    m_aPlayers[HLX_MAX_PLAYERS].Close();
    --m_uiActivePlayer;
    --m_uiPlayerCount;
    if (m_uiPlayerCount == 0) {
        m_uiActivePlayer = 0;
        if (!loading) {
            m_bAskForName = true;
        }
    } else if (m_uiActivePlayer == 0) {
        m_uiActivePlayer = 1;
    }
    return HLX_SUCCESS();
}
