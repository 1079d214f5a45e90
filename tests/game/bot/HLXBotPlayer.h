#pragma once
// The bot's decisions: what a player would do next on the screen the game shows. Each Act()
// reads the game's state, decides one thing and does it through HLXBot's input (clicks and keys
// into the kit window); false when there is nothing to do but wait.
//
// It answers messages by the button that goes on; enters its name; picks the version; clicks each
// listed object; collects hint mirrors and uses a token now and then; collects the level's special
// item (Rose Key, portrait, the locked shard box opened with the key from the tray); reads a
// journal page once per block; solves the riddles by clicks (grid: the tile sides; triangle: the
// blocks of a searched solution); and plays the final room's stages to the deed.
#include "HLXBot.h"
#include "HLXBotPuzzles.h"

#include "chlx5x5GridMirrorGame.h"
#include "chlxTriangleBlockMirrorsGame.h"
#include "hlxPlaySceneClickDefines.h"
#include "rules/hlxBlockRules.h"
#include "screens/map/chlxProgressMap.h"
#include "screens/riddles/chlxRiddleScreen.h"
#include "story/hlxSceneTable.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <map>
#include <set>
#include <vector>

class HLXBotPlayer {
public:
    // What the bot did, for the test's checks and its report.
    struct Tally {
        std::set<std::int32_t> levels; // play levels played to their end (the won message shown)
        std::uint32_t uiListedFound = 0;
        std::uint32_t uiMirrorsCollected = 0;
        std::uint32_t uiTokensUsed = 0;
        std::uint32_t uiHintsOnListedItem = 0; // a used token circled a listed object
        std::uint32_t uiRoseKeysToTray = 0;
        std::uint32_t uiBoxesOpened = 0;
        std::uint32_t uiPortraits = 0;
        std::uint32_t uiJournalPagesRead = 0;
        std::uint32_t uiGridRiddlesSolved = 0;
        std::uint32_t uiTriangleRiddlesSolved = 0;
        std::uint32_t uiRiddlesSkipped = 0; // a riddle screen that closed unsolved
        std::uint32_t uiMapChoices = 0;
        std::uint32_t uiClockTurns = 0;
        std::uint32_t uiSpecialItemsCollected = 0; // counted by the levels themselves
        bool bDeedFound = false;
    };

    explicit HLXBotPlayer(HLXBot& ref_bot) : m_bot(ref_bot) {}

    // The version the bot picks when the game asks (Mirrored Scenes only once it is offered).
    void PreferMirrored(bool bMirrored) { m_bPreferMirrored = bMirrored; }
    // The answer to "play again?" once the castle is won.
    void PlayAgain(bool bAgain) { m_bPlayAgain = bAgain; }
    const Tally& GetTally() const { return m_tally; }
    // A new game: counts, riddles and journal blocks from nothing.
    void ResetTally()
    {
        m_tally = {};
        m_solvedRiddles.clear();
        m_journalBlocks.clear();
        m_boxesWatched.clear();
    }

    bool Act()
    {
        CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
        const std::int32_t level = game.GetCurrentGameLevel();
        if (level != m_iLevel) {
            EnterLevel(level);
        }
        // A level is played to its end once its won message shows.
        if (HLXIsPlayLevel(level) && game.GetPlayState() == HLX_PLAY_STATE_ALL_FOUND &&
            m_tally.levels.insert(level).second) {
            std::printf("bot: level %d played to its end\n", level);
            std::fflush(stdout);
        }
        if (game.GetRiddleScreen().IsLoaded()) {
            CountSolvedRiddle();
        } else if (m_iRiddleShown != HLX_NO_VALUE) {
            m_tally.uiRiddlesSkipped += m_solvedRiddles.count(m_iRiddleShown) == 0 ? 1 : 0;
            m_iRiddleShown = HLX_NO_VALUE;
        }
        if (game.IsNameEntryActive()) {
            m_bot.Type("Botty");
            return m_bot.ClickOverlayButton(HLX_BUTTON_UNTIMED);
        }
        if (game.IsModeChoicePending()) {
            return (m_bPreferMirrored && m_bot.ClickOverlayButton(HLX_BUTTON_MIRRORED_SCENES)) ||
                   m_bot.ClickOverlayButton(HLX_BUTTON_ORIGINAL_SCENES);
        }
        if (game.IsOverlayMessageOpen()) {
            return AnswerMessage();
        }
        if (level == HLX_LEVEL_MENU) {
            return ClickActive(HLX_BUTTON_PLAY);
        }
        if (HLXIsIntroLevel(level)) {
            m_bot.Click(400, 300);
            return true;
        }
        if (!HLXIsPlayLevel(level)) {
            return false;
        }
        const std::int32_t state = game.GetPlayState();
        m_uiSpecialFoundHere = std::max(m_uiSpecialFoundHere, game.GetPlayScene().GetSpecialItemsFound());
        if (state == HLX_PLAY_STATE_MINI_GAME_RUNNING && game.GetRiddleScreen().IsLoaded()) {
            return SolveRiddle();
        }
        if (state != HLX_PLAY_STATE_SEARCHING) {
            return false;
        }
        if (HLXIsFinalScene(level)) {
            return PlayFinalRoom();
        }
        return Search();
    }

    // The kind of screen the player sees now, a name for its screenshot ("" while nothing settled shows).
    static std::string ScreenKind()
    {
        CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
        const std::int32_t level = game.GetCurrentGameLevel();
        const std::int32_t state = game.GetPlayState();
        if (game.IsNameEntryActive()) {
            return "name-entry";
        }
        if (game.IsModeChoicePending()) {
            return "version-question";
        }
        if (game.GetProgressMap().IsShowing()) {
            return game.IsOverlayMessageOpen() ? "map" : "";
        }
        if (level == HLX_LEVEL_MENU) {
            return "menu";
        }
        if (level == HLX_LEVEL_GAME_COMPLETED) {
            return "game-completed";
        }
        if (HLXIsIntroLevel(level)) {
            return "intro";
        }
        if (!HLXIsPlayLevel(level)) {
            return "";
        }
        if (game.GetRiddleScreen().IsLoaded()) {
            const bool grid = game.GetRiddleScreen().GetGridGame() != nullptr;
            return state == HLX_PLAY_STATE_MINI_GAME_RUNNING ? (grid ? "riddle-grid" : "riddle-triangle") : "";
        }
        if (HLXBot::Active(HLX_BUTTON_PAGE_BACK) != nullptr) {
            return "journal";
        }
        const bool mirrored = game.GetPlayScene().IsMirrored();
        if (state == HLX_PLAY_STATE_START_OVERLAY) {
            return "page-before-level";
        }
        if (state == HLX_PLAY_STATE_REWARD_SHOWN) {
            return "reward";
        }
        if (state == HLX_PLAY_STATE_ALL_FOUND) {
            return HLXIsFinalScene(level) ? "final-room-won" : "level-won";
        }
        if (state != HLX_PLAY_STATE_SEARCHING || game.IsOverlayMessageOpen()) {
            return "";
        }
        if (HLXIsFinalScene(level)) {
            return "final-room-stage-" + std::to_string(game.GetPlayScene().GetFinalRoomStage());
        }
        return std::string(HLXIsDifferencesLevel(level) ? "differences" : "search") + (mirrored ? "-mirrored" : "");
    }

private:
    void EnterLevel(std::int32_t iLevel)
    {
        m_tally.uiSpecialItemsCollected += m_uiSpecialFoundHere;
        m_uiSpecialFoundHere = 0;
        m_iLevel = iLevel;
        m_tried.clear();
        m_lastSpecialClick.clear();
        m_bHintUsedHere = false;
        m_bJournalReadHere = false;
    }

    bool ClickActive(std::uint32_t uiID)
    {
        CHLXSprite2D* sprite = HLXBot::Active(uiID);
        if (sprite == nullptr) {
            return false;
        }
        const auto [x, y] = HLXBot::CentreOf(*sprite);
        m_bot.Click(x, y);
        return true;
    }

    bool ClickWhereVisible(CHLXSprite2D& ref_sprite)
    {
        if (const auto point = HLXBot::ClickablePointOf(ref_sprite)) {
            m_bot.Click(point->first, point->second);
            return true;
        }
        return false;
    }

    // ---- Messages ------------------------------------------------------------------------------
    bool AnswerMessage()
    {
        CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
        // The journal book: one page back is read, then the book is closed.
        if (HLXBot::Active(HLX_BUTTON_PAGE_BACK) != nullptr && m_bReadingJournal) {
            m_bReadingJournal = false;
            ++m_tally.uiJournalPagesRead;
            return m_bot.ClickOverlayButton(HLX_BUTTON_PAGE_BACK);
        }
        // "You Won!" asks whether to play again: yes while a version is left to play.
        if (m_iLevel == HLX_LEVEL_GAME_COMPLETED &&
            m_bot.ClickOverlayButton(m_bPlayAgain ? HLX_BUTTON_YES : HLX_BUTTON_NO)) {
            return true;
        }
        // On the map the offered locations are taken in turn.
        if (game.GetProgressMap().IsShowing()) {
            for (std::uint32_t k = 0; k < 3; ++k) {
                const std::uint32_t marker = HLX_MAP_FIRST_MARKER_ID + (m_tally.uiMapChoices + k) % 3;
                if (m_bot.ClickOverlayButton(marker)) {
                    ++m_tally.uiMapChoices;
                    return true;
                }
            }
        }
        for (const std::uint32_t id : kGoingOnButtons) {
            if (m_bot.ClickOverlayButton(id)) {
                return true;
            }
        }
        // A message without a button on a play level points at what to do: in the first block the
        // arrow points at the key for the presented box. A player clicks the box when the key
        // already sits in its lock, else the key.
        if (HLXIsPlayLevel(m_iLevel) && game.GetPlayState() == HLX_PLAY_STATE_SEARCHING) {
            CHLXSprite2D* key = FindRoseKey();
            CHLXSprite2D* box = FindShardBox();
            CHLXSprite2D* target = key != nullptr && box != nullptr && IsKeyInLock(*key) ? box : key;
            if (target != nullptr) {
                if (const auto point = HLXBot::OpaquePointOf(*target)) {
                    m_bot.Click(point->first, point->second);
                    return true;
                }
            }
        }
        return false;
    }

    // ---- The search --------------------------------------------------------------------------------
    bool Search()
    {
        CHLXGame_Quendara_Silverpane& game = HLXBot::Game();
        CHLXPlayScene& scene = game.GetPlayScene();
        if (scene.GetHeldItemID() != 0) {
            return DropHeldItem();
        }
        if (HLXIsDifferencesLevel(m_iLevel)) {
            return FindNextListedItem();
        }
        if (CollectHintMirror()) {
            return true;
        }
        // A token now and then: in every third level, once some items are found.
        if (!m_bHintUsedHere && m_tally.levels.size() % 3 == 0 && scene.GetClueItemsFound() >= 2 &&
            scene.GetClueItemsFound() < scene.GetClueItemsCount()) {
            m_bHintUsedHere = true;
            if (UseHintToken()) {
                return true;
            }
        }
        // The journal, once per block, at the block's first level reached.
        if (!m_bJournalReadHere && m_journalBlocks.insert(HLXBlockOfLevel(m_iLevel)).second) {
            m_bJournalReadHere = true;
            m_bReadingJournal = true;
            return ClickActive(HLX_BUTTON_JOURNAL);
        }
        if (FindNextListedItem()) {
            return true;
        }
        if (scene.GetClueItemsFound() >= scene.GetClueItemsCount()) {
            return CollectSpecialItem();
        }
        // A listed object whose click did not take (covered for a moment) is tried again later.
        if (m_bot.Passes() - m_uiListTriedAt > kRetryPasses) {
            m_uiListTriedAt = m_bot.Passes();
            m_tried.clear();
        }
        return false;
    }

    // Clicks the object of the next clue line not tried yet.
    bool FindNextListedItem()
    {
        for (std::uint32_t id = HLX_FIRST_CLUE_TEXT_ID; id <= HLX_LAST_CLUE_TEXT_ID; ++id) {
            CHLXSprite2D* line = HLXBot::Active(id);
            if (line == nullptr || line->m_uiGoalSpriteID == 0 || m_tried.count(line->m_uiGoalSpriteID) > 0) {
                continue;
            }
            CHLXSprite2D* object = HLXBot::Active(line->m_uiGoalSpriteID);
            if (object == nullptr) {
                continue;
            }
            m_tried.insert(line->m_uiGoalSpriteID);
            if (ClickWhereVisible(*object)) {
                ++m_tally.uiListedFound;
                return true;
            }
        }
        return false;
    }

    static bool IsLiving(const CHLXSprite2D& sprite)
    {
        return sprite.m_iLifeState == HLX_LIFE_STATE_NORMAL && (sprite.m_ucFlagsA & HLX_FLAG_A_VISIBLE) != 0 &&
               (sprite.m_ucFlagsB & HLX_FLAG_B_HIDDEN) == 0;
    }

    // Active scene sprites that match, in the manager's order.
    static std::vector<CHLXSprite2D*> ActiveSprites(const std::function<bool(const CHLXSprite2D&)>& match)
    {
        std::vector<CHLXSprite2D*> found;
        for (CHLXSprite2D* sprite : HLXBot::Game().GetSpriteManager()->ActiveSprites()) {
            if (sprite != nullptr && IsLiving(*sprite) && match(*sprite)) {
                found.push_back(sprite);
            }
        }
        return found;
    }

    bool CollectHintMirror()
    {
        if (HLXBot::Game().CountHeldHintTokens() >= HLX_MAX_HINT_TOKEN_SLOTS) {
            return false;
        }
        for (CHLXSprite2D* mirror :
             ActiveSprites([](const CHLXSprite2D& s) { return (s.m_uiSpecialFlags & HLX_ENTRY_HINT_MIRROR) != 0; })) {
            if (m_tried.insert(mirror->m_uiSpriteID).second && ClickWhereVisible(*mirror)) {
                ++m_tally.uiMirrorsCollected;
                return true;
            }
        }
        return false;
    }

    bool UseHintToken()
    {
        for (const std::uint32_t id : HLXBot::Game().GetHintTokenSlots()) {
            CHLXSprite2D* token = id != 0 ? HLXBot::Active(id) : nullptr;
            if (token != nullptr && ClickWhereVisible(*token)) {
                ++m_tally.uiTokensUsed;
                const std::uint32_t target = HLXBot::Game().GetPlayScene().GetLastHintTargetID();
                CHLXSprite2D* circled = target != 0 ? HLXBot::Active(target) : nullptr;
                if (circled != nullptr && circled->m_uiGoalSpriteID >= HLX_FIRST_CLUE_TEXT_ID &&
                    circled->m_uiGoalSpriteID <= HLX_LAST_CLUE_TEXT_ID) {
                    ++m_tally.uiHintsOnListedItem;
                }
                return true;
            }
        }
        return false;
    }

    // The item the level still wants once the list is done: Rose Key, portrait or the shard box.
    bool CollectSpecialItem()
    {
        const auto marked = ActiveSprites([](const CHLXSprite2D& s) {
            return (s.m_uiSpecialFlags & HLX_SPECIAL_MUST_COLLECT) != 0 &&
                   (s.m_uiSpecialFlags & (HLX_SPECIAL_SHADOW | HLX_SPECIAL_COMPANION)) == 0;
        });
        // A wanted box comes first: its key (in the tray or the scene) is used on it, not taken alone.
        for (CHLXSprite2D* item : marked) {
            if (item->m_hiddenObjectUID == HLX_UID_SHARD_BOX || item->m_hiddenObjectUID == HLX_UID_SHARD_BOX_SECOND) {
                return OpenShardBox(*item);
            }
        }
        for (CHLXSprite2D* item : marked) {
            const std::uint32_t uid = item->m_hiddenObjectUID;
            // A click that did not take (the item still on its way in) is tried again a while later.
            auto& last = m_lastSpecialClick[item->m_uiSpriteID];
            const bool first = last == 0;
            if ((first || m_bot.Passes() - last > kRetryPasses) && ClickWhereVisible(*item)) {
                last = m_bot.Passes();
                if (!first) {
                    return true;
                }
                if (uid == HLX_UID_ROSE_KEY || uid == HLX_UID_ROSE_KEY_SECOND) {
                    ++m_tally.uiRoseKeysToTray;
                } else if ((item->m_uiSpecialFlags & HLX_ENTRY_SPECIAL_KIND_PORTRAIT) != 0) {
                    ++m_tally.uiPortraits;
                }
                return true;
            }
        }
        return false;
    }

    // The box: a first click presents it at its lock; the key is taken from the tray and dropped
    // in the lock; a last click on the box turns the key.
    bool OpenShardBox(CHLXSprite2D& ref_box)
    {
        CHLXSprite2D* key = FindRoseKey();
        // The game counts a box as presented once it set off; a player watches it arrive first.
        if (ref_box.m_bEventPathStarted && m_boxesWatched.insert(ref_box.m_uiSpriteID).second) {
            m_bot.Wait(kBoxArrivesInMsec);
            return true;
        }
        const bool presented = std::fabs(ref_box.m_fBaseScaleFactor - 0.5f) < 0.001f || ref_box.m_bEventPathStarted;
        if (!presented || key == nullptr) {
            return ClickWhereVisible(ref_box);
        }
        if (IsKeyInLock(*key)) {
            if (ClickWhereVisible(ref_box)) {
                ++m_tally.uiBoxesOpened;
                return true;
            }
            return false;
        }
        return ClickWhereVisible(*key); // picked up; DropHeldItem puts it in the lock
    }

    // The key was dropped in the lock, or lies there from the start (its middle on its drop point).
    static bool IsKeyInLock(CHLXSprite2D& ref_key)
    {
        if ((ref_key.m_uiSpecialFlags & HLX_ENTRY_DONE_KINDS) != 0) {
            return true;
        }
        const auto [x, y] = HLXBot::CentreOf(ref_key);
        return std::abs(x - ref_key.m_iPlacementValue1) <= 1 && std::abs(y - ref_key.m_iPlacementValue2) <= 1;
    }

    static CHLXSprite2D* FindShardBox()
    {
        const auto boxes = ActiveSprites([](const CHLXSprite2D& s) {
            return (s.m_hiddenObjectUID == HLX_UID_SHARD_BOX || s.m_hiddenObjectUID == HLX_UID_SHARD_BOX_SECOND) &&
                   (s.m_uiSpecialFlags & (HLX_SPECIAL_SHADOW | HLX_SPECIAL_COMPANION)) == 0;
        });
        return boxes.empty() ? nullptr : boxes.front();
    }

    static bool IsRoseKeyUID(std::uint32_t uiUID)
    {
        return uiUID == HLX_UID_ROSE_KEY || uiUID == HLX_UID_ROSE_KEY_SECOND;
    }

    // A point in the square of half-side `r` about (x, y) where a click reaches the sprite, nearest
    // the middle first.
    static std::optional<std::pair<int, int>> PointOfWithin(CHLXSprite2D& ref_sprite, int x, int y, int r)
    {
        for (int ring = 0; ring <= r; ++ring) {
            for (int dy = -ring; dy <= ring; ++dy) {
                for (int dx = -ring; dx <= ring; ++dx) {
                    CHLXSprite2D* top = nullptr;
                    bool special = false;
                    if ((std::abs(dx) == ring || std::abs(dy) == ring) &&
                        HLXBot::Game()
                            .GetSpriteManager()
                            ->FindHighestZSpriteAtXYPoint(top, x + dx, y + dy, special, false)
                            .IsSuccess() &&
                        top == &ref_sprite) {
                        return std::pair{x + dx, y + dy};
                    }
                }
            }
        }
        return std::nullopt;
    }

    static CHLXSprite2D* FindRoseKey()
    {
        const auto keys = ActiveSprites([](const CHLXSprite2D& s) {
            return (s.m_hiddenObjectUID == HLX_UID_ROSE_KEY || s.m_hiddenObjectUID == HLX_UID_ROSE_KEY_SECOND) &&
                   (s.m_uiSpecialFlags & (HLX_SPECIAL_SHADOW | HLX_SPECIAL_COMPANION)) == 0;
        });
        return keys.empty() ? nullptr : keys.front();
    }

    // A held item goes where its target is: the point of its radius target, else onto the sprite
    // of its UID or frame.
    bool DropHeldItem()
    {
        CHLXSprite2D* item = HLXBot::Active(HLXBot::Game().GetPlayScene().GetHeldItemID());
        if (item == nullptr) {
            return false;
        }
        if ((item->m_uiSpecialFlags & HLX_ENTRY_DROP_IN_RADIUS) != 0) {
            // A key turns only in a box: the point within reach of the lock where the box shows.
            CHLXSprite2D* box = IsRoseKeyUID(item->m_hiddenObjectUID) ? FindShardBox() : nullptr;
            const auto point = box != nullptr ? PointOfWithin(*box, item->m_iPlacementValue1, item->m_iPlacementValue2,
                                                              item->m_iPlacementValue3)
                                              : std::optional<std::pair<int, int>>{};
            m_bot.Click(point ? point->first : item->m_iPlacementValue1,
                        point ? point->second : item->m_iPlacementValue2);
            return true;
        }
        for (CHLXSprite2D* target : ActiveSprites([item](const CHLXSprite2D& s) {
                 return &s != item && (((item->m_uiSpecialFlags & HLX_ENTRY_DROP_ON_UID) != 0 &&
                                        s.m_hiddenObjectUID == item->m_hiddenObjectUID) ||
                                       ((item->m_uiSpecialFlags & HLX_ENTRY_DROP_ON_FRAME) != 0 &&
                                        s.m_uiCurrentFrame == item->m_uiCurrentFrame &&
                                        (s.m_uiSpecialFlags & HLX_ENTRY_DROP_KINDS) == 0));
             })) {
            if (ClickWhereVisible(*target)) {
                return true;
            }
        }
        return false;
    }

    // ---- The final room ------------------------------------------------------------------------------
    bool PlayFinalRoom()
    {
        CHLXPlayScene& scene = HLXBot::Game().GetPlayScene();
        if (scene.GetHeldItemID() != 0) {
            return DropHeldItem();
        }
        const std::int32_t stage = scene.GetFinalRoomStage();
        if (stage < HLX_FINAL_ROOM_CLOCK_STAGE) {
            // The stage's drop items not placed yet, picked up one by one.
            for (CHLXSprite2D* item : ActiveSprites([stage](const CHLXSprite2D& s) {
                     return (s.m_uiSpecialFlags & HLX_ENTRY_DROP_KINDS) != 0 &&
                            (s.m_uiSpecialFlags & HLX_ENTRY_DONE_KINDS) == 0 &&
                            (s.m_uiSpecialFlags & (HLX_SPECIAL_SHADOW | HLX_SPECIAL_COMPANION)) == 0 &&
                            static_cast<std::int32_t>((s.m_uiSpecialFlags & HLX_ENTRY_STAGE_BITS) >>
                                                      HLX_ENTRY_STAGE_SHIFT) <= stage;
                 })) {
                if (ClickWhereVisible(*item)) {
                    return true;
                }
            }
            return FindNextListedItem();
        }
        if (stage == HLX_FINAL_ROOM_CLOCK_STAGE) {
            return SetTheClock();
        }
        return false;
    }

    bool SetTheClock()
    {
        const auto hands =
            ActiveSprites([](const CHLXSprite2D& s) { return s.m_hiddenObjectUID == HLX_UID_CLOCK_HAND; });
        if (hands.empty()) {
            // The clock fell away: the deed is what is left to click.
            for (CHLXSprite2D* deed :
                 ActiveSprites([](const CHLXSprite2D& s) { return s.m_hiddenObjectUID == HLX_UID_DEED; })) {
                if (!HLXBot::Game().GetPlayScene().IsDeedFound() && ClickWhereVisible(*deed)) {
                    m_tally.bDeedFound = true;
                    return true;
                }
            }
            return false;
        }
        CHLXSprite2D& hand = *hands.front();
        std::uint32_t now = 0;
        HLXBot::Game().GetGameTimeInMsec(now);
        if (hand.IsEventPathRunning(now)) {
            return false; // still turning
        }
        float angle = 0.0f;
        hand.GetCurrentTotalRotationCCWAboutZInDegrees(angle);
        const auto clicks = hlxbot::ClockWheelClicks(angle, HLX_WHEEL_CLOCKWISE_TURN, HLX_WHEEL_COUNTER_CLOCKWISE_TURN);
        if (!clicks) {
            return false;
        }
        const std::uint32_t wheel = clicks->first > 0    ? HLX_UID_WHEEL_CLOCKWISE
                                    : clicks->second > 0 ? HLX_UID_WHEEL_COUNTER_CLOCKWISE
                                                         : hand.m_hiddenObjectUID;
        for (CHLXSprite2D* part :
             ActiveSprites([wheel](const CHLXSprite2D& s) { return s.m_hiddenObjectUID == wheel; })) {
            if (ClickWhereVisible(*part)) {
                m_tally.uiClockTurns += wheel != hand.m_hiddenObjectUID ? 1 : 0;
                return true;
            }
        }
        return false;
    }

    // ---- Riddles ----------------------------------------------------------------------------------------
    // A riddle solved by the bot's clicks is counted once (Skip is never pressed).
    void CountSolvedRiddle()
    {
        CHLXRiddleScreen& riddle = HLXBot::Game().GetRiddleScreen();
        const CHLX5x5GridMirrorGame* grid = riddle.GetGridGame();
        const CHLXTriangleBlockMirrorsGame* triangle = riddle.GetTriangleGame();
        if (grid != nullptr || triangle != nullptr) {
            m_iRiddleShown = riddle.GetLevel();
        }
        if (((grid != nullptr && grid->IsSolved()) || (triangle != nullptr && triangle->IsSolved())) &&
            m_solvedRiddles.insert(riddle.GetLevel()).second) {
            ++(grid != nullptr ? m_tally.uiGridRiddlesSolved : m_tally.uiTriangleRiddlesSolved);
        }
    }

    bool SolveRiddle()
    {
        CHLXRiddleScreen& riddle = HLXBot::Game().GetRiddleScreen();
        if (CHLX5x5GridMirrorGame* grid = riddle.GetGridGame()) {
            return grid->IsSolved() ? false : FlipNextTile(*grid);
        }
        if (CHLXTriangleBlockMirrorsGame* triangle = riddle.GetTriangleGame()) {
            return triangle->IsSolved() ? false : TurnNextBlock(*triangle);
        }
        return false;
    }

    // A tile shown mirrored left to right is clicked near its left edge, one shown upside down near
    // its top; each click waits for the flip to end.
    bool FlipNextTile(CHLX5x5GridMirrorGame& ref_grid)
    {
        for (auto& column : ref_grid.GetBoard()) {
            for (SHLXMiniGameBoardCell& cell : column) {
                CHLXSprite2D* tile = cell.pPiece;
                if (tile == nullptr || !IsLiving(*tile)) {
                    continue;
                }
                const std::uint8_t bits = tile->m_ucFlagsB;
                if ((bits & (HLX_FLAG_B_MIRROR_HORIZONTAL | HLX_FLAG_B_MIRROR_VERTICAL)) == 0) {
                    continue;
                }
                const int x = HLX_GRID_MIRROR_PICTURE_X + HLX_GRID_MIRROR_TILE_SIZE * cell.iColumn;
                const int y = HLX_GRID_MIRROR_PICTURE_Y + HLX_GRID_MIRROR_TILE_SIZE * cell.iRow;
                const int half = HLX_GRID_MIRROR_TILE_SIZE / 2;
                const int edge = HLX_GRID_MIRROR_TILE_SIZE / 6;
                if ((bits & HLX_FLAG_B_MIRROR_HORIZONTAL) != 0) {
                    m_bot.Click(x + edge, y + half);
                } else {
                    m_bot.Click(x + half, y + edge);
                }
                m_bot.Wait(HLX_GRID_MIRROR_FLIP_DURATION_IN_MSEC);
                return true;
            }
        }
        return false;
    }

    // The board's angles as shown, a solution searched from them, and a click on the first block
    // that still has to turn (a quarter turn clockwise per click).
    bool TurnNextBlock(CHLXTriangleBlockMirrorsGame& ref_triangle)
    {
        HLXTriangleBlockAngles angles{};
        auto& board = ref_triangle.GetBoard();
        for (auto& column : board) {
            for (SHLXMiniGameBoardCell& cell : column) {
                if (!cell.bPiecePresent || cell.pPiece == nullptr) {
                    continue;
                }
                float degrees = 0.0f;
                cell.pPiece->GetCurrentTotalRotationCCWAboutZInDegrees(degrees);
                const long whole = std::lround(degrees);
                angles[static_cast<std::size_t>(cell.iColumn)][static_cast<std::size_t>(cell.iRow)] =
                    static_cast<int>(((whole % 360) + 360) % 360);
            }
        }
        const auto solution = hlxbot::SolveTriangleBoard(angles);
        if (!solution) {
            return false;
        }
        for (auto& column : board) {
            for (SHLXMiniGameBoardCell& cell : column) {
                const auto c = static_cast<std::size_t>(cell.iColumn);
                const auto r = static_cast<std::size_t>(cell.iRow);
                if (cell.bPiecePresent && cell.pPiece != nullptr && angles[c][r] != (*solution)[c][r]) {
                    if (!ClickWhereVisible(*cell.pPiece)) {
                        return false;
                    }
                    m_bot.Wait(HLX_TRIANGLE_BLOCK_TURN_IN_MSEC);
                    return true;
                }
            }
        }
        return false;
    }

    // Buttons the bot presses on an open message, the first present one wins: going on, never quitting
    // (and untimed, when a new game asks for the play mode).
    static constexpr std::uint32_t kGoingOnButtons[] = {
        HLX_BUTTON_CONTINUE, HLX_BUTTON_OK,   HLX_BUTTON_5555_011C, HLX_BUTTON_5555_010C,
        HLX_BUTTON_5555_019, HLX_BUTTON_SKIP, HLX_BUTTON_MENU_NO,   HLX_BUTTON_UNTIMED,
    };

    HLXBot& m_bot;
    Tally m_tally;
    bool m_bPreferMirrored = false;
    bool m_bPlayAgain = false;
    std::int32_t m_iLevel = HLX_NO_VALUE;
    std::set<std::uint32_t> m_tried;
    std::set<std::int32_t> m_journalBlocks;
    std::set<std::int32_t> m_solvedRiddles;
    std::int32_t m_iRiddleShown = HLX_NO_VALUE; // the riddle on screen, to tell a skipped one
    std::set<std::uint32_t> m_boxesWatched;
    static constexpr std::uint32_t kBoxArrivesInMsec = 1200;
    std::map<std::uint32_t, std::uint32_t> m_lastSpecialClick; // sprite -> the pass it was clicked
    static constexpr std::uint32_t kRetryPasses = 40;
    std::uint32_t m_uiSpecialFoundHere = 0;
    std::uint32_t m_uiListTriedAt = 0;
    bool m_bHintUsedHere = false;
    bool m_bJournalReadHere = false;
    bool m_bReadingJournal = false;
};
