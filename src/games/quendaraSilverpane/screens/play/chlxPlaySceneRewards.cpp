// CHLXPlayScene: reward messages (shard box, Rose Key, portrait), the mini-game phase,
// DisplayTheScore and the block restart after time ran out.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxPlayer.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxHiddenObjectUID.h"
#include "hlxOverlayDefines.h"
#include "rules/hlxBlockRules.h"
#include "rules/hlxSearchClock.h"
#include "story/hlxSceneTable.h"
#include "story/hlxStoryData.h"
#include "story/hlxStoryTexts.h"

namespace {
// On a differences level DisplayTheScore puts the count still to find after this prefix. For
// example, 7 listed and 3 found reads "Differences to find: 4".
constexpr const char* kDifferencesTitle = "Differences to find: ";
// The final room's stage texts go on the scene-name sprite. Stage 0 gets the count of shards still
// to place appended; stages 1 and 2 stand as they are.
constexpr const char* kFinalRoomStage0 = "       Silverpane Shards remaining to be placed: ";
constexpr const char* kFinalRoomStage1 = "  5 scrolls behind to find, unwind.  Use 2 keys if you please.";
constexpr const char* kFinalRoomStage2 = "Poke a round, touch a heart; point the hands to the right part";
// Colour given to the scene-name sprite in stage 2 only; the other stages keep 0xFFFFFFFF.
constexpr std::uint32_t kFinalRoomStage2Colour = 0xFF00FF00u;
constexpr const char* kUntimedBonus = "  Untimed Bonus Level!";
// StepRewardDue counts the shard box's opening as ended once this much of it, or less, is left to
// play.
constexpr std::uint32_t kRewardAnimationEndWindowInMsec = 100;
// Played at volume 100 as the reward message is built, before the reward row is checked.
constexpr std::uint32_t kSoundReward = 30;
constexpr const char* kOverlayFolder = "images\\backgrounds\\screenOverlayBg\\";
// The open box's picture, used when a shard box reward's row names no picture of its own.
constexpr const char* kOpenShardBox = "4444_070b_ShardBox(open).png";
constexpr std::int32_t kOpenBoxTextWidth = 339;
// The text's panel reaches over the open box's picture: a panel only 71 high leaves the words
// above the picture, over the scene, where they cannot be read.
constexpr std::int32_t kOpenBoxTextHeight = 220;
// The frame's shard box as the reward shows: its frames once, with a starburst.
constexpr std::uint32_t kFrameBoxMsecPerFrame = 100;
// Sound and volume for the frame box's starburst, played only when the starburst template exists.
constexpr std::uint32_t kFrameBoxBlingSound = 17;
constexpr int kFrameBoxBlingVolume = 20;
// Length of the starburst. It is also ShowReward's wait from opening the frame box to showing the
// shard message.
constexpr std::uint32_t kFrameBoxBlingInMsec = 1600;
constexpr float kFrameBoxBlingScale = 0.5f;
constexpr float kFrameBoxBlingSize = 31.0f;
// Shard messages by block: the first block, the last block, and every block between.
constexpr const char* kShardFirst = "Brilliant!  You unlocked one of the 9 Mirror Shards!\r\n\r\n\r\n\r\n\r\n";
constexpr const char* kShardLast = "Brilliant!  You unlocked the last of the 9 Mirror Shards!\r\n\r\n\r\n\r\n\r\n";
constexpr const char* kShardAnother = "Brilliant!  You unlocked another of the 9 Mirror Shards!\r\n\r\n\r\n\r\n\r\n";
constexpr const char* kRoseKeyLater = "Fantastic!  You found the Rose Key";
constexpr const char* kRoseKeyEarly =
    "Bravo!  You found the Rose Key for the locked mirror shard box hidden in a location nearby";
// From this level on the Rose Key gets the shorter text; below it, the text that points to the box
// nearby.
constexpr std::int32_t kRoseKeyFromLevel = 9;
constexpr std::int32_t kRewardFontSize = 24;
// The portrait's message: the portrait left, its note right, the caption across the top.
constexpr const char* kPortraitNote = "4444_047d_NoteFoundOnPortrait.png";
// Portrait layout in screen pixels. The portrait sits at (70,65) within 300 by 420 and the note's
// picture at x 400 on the same row. The note's text fills a 178 by 330 column at (461,117), and
// the caption is 720 by 52 at (40,8).
constexpr std::int32_t kPortraitX = 70;
constexpr std::int32_t kPortraitY = 65;
constexpr std::int32_t kPortraitWidth = 300;
constexpr std::int32_t kPortraitHeight = 420;
constexpr std::int32_t kNoteX = 400;
constexpr std::int32_t kNoteTextX = 461;
constexpr std::int32_t kNoteTextY = 117;
constexpr std::int32_t kNoteTextWidth = 178;
constexpr std::int32_t kNoteTextHeight = 330;
constexpr std::int32_t kNoteFontSize = 16;
constexpr std::int32_t kCaptionX = 40;
constexpr std::int32_t kCaptionY = 8;
constexpr std::int32_t kCaptionWidth = 720;
constexpr std::int32_t kCaptionHeight = 52;
// The OK button stands at (571,547), or 67 higher at y 480 when the letter has fewer than 350
// characters.
constexpr std::int32_t kPortraitOkX = 571;
constexpr std::int32_t kPortraitOkY = 547;
constexpr std::int32_t kPortraitOkRaise = 67;
constexpr std::size_t kShortLetter = 350;
constexpr std::int32_t kAlignCentred = 2;
constexpr std::int32_t kAlignJustified = 3;
constexpr float kInkRed = 0.627f;
constexpr float kInkGreen = 0.133f;
constexpr float kInkBlue = 0.133f;
} // namespace

// The three special cases write straight into the inserted text sprites and return. Only a call
// without bLastOfBlock on an ordinary level reaches the game's own score display. A missing sprite
// is skipped and the call still succeeds.
CHLXResult CHLXPlayScene::DisplayTheScore(bool bLastOfBlock, std::int32_t iLevel)
{
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    CHLXSprite2D* title = FindInsertedSprite(HLX_TEXT_SPRITE_TITLE_ID);
    CHLXSprite2D* heading = FindInsertedSprite(HLX_TEXT_SPRITE_HEADING_ID);
    CHLXSprite2D* sceneName = FindInsertedSprite(HLX_TEXT_SPRITE_SCENE_NAME_ID);
    if (HLXIsDifferencesLevel(m_iLevel)) {
        // The count left is an unsigned difference: more found than listed would wrap, so it is
        // refused before the subtraction.
        if (m_uiClueItemsFound > m_uiClueItemsCount) {
            return HLX_RESULT(HLX_ERR_BEYOND_BOUNDS);
        }
        if (title != nullptr) {
            title->m_description = kDifferencesTitle + std::to_string(m_uiClueItemsCount - m_uiClueItemsFound);
        }
        if (heading != nullptr) {
            heading->m_description = " ";
        }
        return HLX_SUCCESS();
    }
    if (HLXIsFinalScene(m_iLevel)) {
        std::string text;
        std::uint32_t colour = 0xFFFFFFFFu;
        if (m_finalRoom.iStage == 0) {
            // Clamped at zero, so a target of 3 with 5 done shows 0 rather than a wrapped number.
            const std::uint32_t left = m_finalRoom.auiTarget[0] > m_finalRoom.auiDone[0]
                                           ? m_finalRoom.auiTarget[0] - m_finalRoom.auiDone[0]
                                           : 0;
            text = kFinalRoomStage0 + std::to_string(left);
        } else if (m_finalRoom.iStage == 1) {
            text = kFinalRoomStage1;
        } else if (m_finalRoom.iStage == 2) {
            text = kFinalRoomStage2;
            colour = kFinalRoomStage2Colour;
        }
        if (sceneName != nullptr) {
            sceneName->m_description = text;
            sceneName->m_uiCaptionColor = colour;
        }
        if (heading != nullptr) {
            heading->m_description = " ";
        }
        return HLX_SUCCESS();
    }
    if (bLastOfBlock) {
        if (title != nullptr) {
            title->m_description = kUntimedBonus;
        }
        if (heading != nullptr) {
            heading->m_description = " ";
        }
        return HLX_SUCCESS();
    }
    // The qualified call runs CHLXGame's own DisplayTheScore, not any override in the game
    // object's class.
    return m_game.CHLXGame::DisplayTheScore(false, false, true, iLevel);
}

// Polled while the reward is due. It moves the play state to REWARD_SHOWN once the shard box's
// animation is over, and leaves the state alone before then.
CHLXResult CHLXPlayScene::StepRewardDue()
{
    CHLXSprite2D* box = nullptr;
    m_game.GetSpriteManager()->GetSpriteFromHiddenObjectUID(box, HLX_UID_SHARD_BOX, nullptr);
    // The box's opening frames run first; the message follows once they end.
    const bool ended =
        box == nullptr || box->m_uiFrameCount <= 1 || box->m_uiCurrentFrame + 1 >= box->m_uiFrameCount ||
        box->m_uiMsecPerFrame * (box->m_uiFrameCount - 1 - box->m_uiCurrentFrame) <= kRewardAnimationEndWindowInMsec;
    // The checks run left to right. A missing box, a single frame or the last frame end it at
    // once; only after them is the time left worked out, so the frames-left count cannot wrap.
    // With 100 msec a frame, 8 frames and frame 6 current, 100*(8-1-6)=100 falls within the window
    // and counts as ended.
    if (ended) {
        m_game.SetPlayState(HLX_PLAY_STATE_REWARD_SHOWN);
    }
    return HLX_SUCCESS();
}

// Called again until it gets through; it does nothing while a reward is shown or any overlay
// message is open. For a shard box, the first call opens the frame's box and sets
// m_uiRewardMessageDue 1600 msec ahead. Later calls wait for that time before the message is
// built.
CHLXResult CHLXPlayScene::ShowReward(std::uint32_t uiGameTime)
{
    if (m_bRewardShown || m_game.IsOverlayMessageOpen()) {
        return HLX_SUCCESS();
    }
    const HLXMapRewardRow* rewardRow = HLXMapRewardRowOfSceneUID(m_uiSceneUID);
    if (rewardRow != nullptr && rewardRow->uiRewardKind == HLX_REWARD_SHARD_BOX) {
        // The frame's shard box opens first, where the player sees it; its message follows.
        if (m_uiRewardMessageDue == HLX_TIME_NOT_SET) {
            m_uiRewardMessageDue = uiGameTime + kFrameBoxBlingInMsec;
            return OpenFrameShardBox(uiGameTime);
        }
        if (uiGameTime < m_uiRewardMessageDue) {
            return HLX_SUCCESS();
        }
    }
    // Cleared here, with m_bRewardShown set, so no later call opens the box again or repeats the
    // message until StepSearch resets both.
    m_uiRewardMessageDue = HLX_TIME_NOT_SET;
    m_bRewardShown = true;
    CHLXSprite2D* box = nullptr;
    m_game.GetSpriteManager()->GetSpriteFromHiddenObjectUID(box, HLX_UID_SHARD_BOX, nullptr);
    if (box != nullptr) {
        // The scene's shard box goes to (10000,10000), far off the 800 by 600 scene, keeping its
        // depth.
        box->SetPosition(10000.0f, 10000.0f, box->m_currentLocation.m_fZ, uiGameTime);
    }
    CHLXResult result = m_game.PlaySoundEffect(kSoundReward, 100);
    const HLXMapRewardRow* row = rewardRow;
    if (row == nullptr) {
        return HLX_RESULT(HLX_ERR_FILENAME_FORMAT);
    }
    HLXOverlayMessageOptions options{.uiStartTimeInMsec = uiGameTime,
                                     .iFontSize = kRewardFontSize,
                                     .uiFirstButtonID = HLX_BUTTON_CONTINUE};
    // A row with a picture shows it from the overlay folder, named from its UID plus ".png". The
    // portrait's message uses this picture too.
    if (row->uiPictureUID != 0) {
        std::string text;
        ConvertHLXHiddenObjectUIDToString(row->uiPictureUID, text);
        options.panel = HLXOverlayPanel::Picture;
        options.picture = std::string(kOverlayFolder) + text + ".png";
    }
    const std::int32_t block = HLXBlockOfLevel(m_iLevel);
    if (row->uiRewardKind == HLX_REWARD_SHARD_BOX) {
        // Block 0 gets the first message and block HLX_BLOCKS_COUNT-1 the last; any other block
        // gets the message for another shard.
        options.text = block == 0 ? kShardFirst : block == HLX_BLOCKS_COUNT - 1 ? kShardLast : kShardAnother;
        if (row->uiPictureUID == 0) {
            options.panel = HLXOverlayPanel::Picture;
            options.picture = std::string(kOverlayFolder) + kOpenShardBox;
            // The text fills the panel above the open box; the button stands outside it, so it
            // does not cover the box.
            options.iWidth = kOpenBoxTextWidth;
            options.iHeight = kOpenBoxTextHeight;
            options.bFirstButtonOutside = true;
        }
        // Adds the bit 0x2 to the scene's collected mask; m_bFindsToSave marks that there is
        // something to save.
        m_game.AddToSceneCollectedMask(m_uiSceneUID, 0x2);
        m_bFindsToSave = true;
    } else if (row->uiRewardKind == HLX_REWARD_ROSE_KEY) {
        options.text = m_iLevel >= kRoseKeyFromLevel ? kRoseKeyLater : kRoseKeyEarly;
        if (row->uiPictureUID == 0) {
            options.panel = HLXOverlayPanel::ExtraLarge;
            options.iWidth = 256;
            options.iHeight = 264;
        }
    } else if (row->uiRewardKind == HLX_REWARD_PORTRAIT) {
        // With every listed clue found, the throw time is set to now, so StepSearch's win check
        // counts its wait from the portrait.
        if (m_uiClueItemsFound >= m_uiClueItemsCount) {
            m_uiThrowBusyUntil = uiGameTime;
        }
        // The portrait has a layout of its own and returns here, before the empty-text check and
        // the single message below.
        result.KeepFirstError(ShowPortraitReward(uiGameTime, block, options.picture));
        return result;
    }
    // Reached with no text when the row's kind is none of the three.
    if (options.text.empty() || options.text == " ") {
        // No message to answer (a scene without a reward): the search goes on.
        m_game.SetPlayState(HLX_PLAY_STATE_SEARCHING);
        return result;
    }
    result.KeepFirstError(m_game.HLXScreenOverlayMessage(options));
    return result;
}

// If the block's frame box is not inserted, nothing happens and success is returned; ShowReward
// still waits its 1600 msec.
CHLXResult CHLXPlayScene::OpenFrameShardBox(std::uint32_t uiGameTime)
{
    CHLXResult result = HLX_SUCCESS();
    // The frame box's ID is HLX_FIRST_SHARD_BOX_ID plus this block, the same ID
    // LoadInterfaceSprites inserted it under.
    const std::int32_t block = HLXBlockOfLevel(m_iLevel);
    // The block's shard box on the frame opens (its frames once, in a burst of light) and
    // stays filled.
    if (CHLXSprite2D* frameBox = FindInsertedSprite(HLX_FIRST_SHARD_BOX_ID + static_cast<std::uint32_t>(block))) {
        // Restarted from frame 0 at 100 msec a frame, playing once.
        frameBox->m_uiMsecPerFrame = kFrameBoxMsecPerFrame;
        frameBox->m_uiAnimationRepeatCount = 1;
        frameBox->SetCurrentFrameIfInRange(0);
        frameBox->StartAnimation(uiGameTime, false, false);
        if (CHLXSprite2D* starburst = m_apTextSprites[HLX_TEXT_SPRITE_STARBURST].get()) {
            result.KeepFirstError(m_game.PlaySoundEffect(kFrameBoxBlingSound, kFrameBoxBlingVolume));
            result.KeepFirstError(m_game.HighlightThisSpriteWithSurroundingBling(uiGameTime, frameBox, starburst, 1, 0,
                                                                                 kFrameBoxBlingInMsec,
                                                                                 kFrameBoxBlingScale,
                                                                                 kFrameBoxBlingSize, 0));
        }
    }
    return result;
}

// The caption comes from the story by block and the cat's name. The letter is the block's portrait
// message, empty for a block outside 0 to HLX_BLOCKS_COUNT-1.
CHLXResult CHLXPlayScene::ShowPortraitReward(std::uint32_t uiGameTime, std::int32_t iBlock,
                                             const std::string& portraitPicture)
{
    // Three parts on one message: the portrait with the caption over the screen's top, the letter
    // found behind it on its note, and the OK button (higher under a short letter).
    const HLXStoryData& story = m_game.GetStoryData();
    const std::string letter =
        iBlock >= 0 && iBlock < HLX_BLOCKS_COUNT ? story.portraitMessages[static_cast<std::size_t>(iBlock)] : "";
    HLXOverlayLayoutElement portrait;
    portrait.text = HLXPortraitCaption(iBlock, story.catName);
    portrait.picture = portraitPicture;
    portrait.iPictureX = kPortraitX;
    portrait.iPictureY = kPortraitY;
    portrait.iPictureMaxWidth = kPortraitWidth;
    portrait.iPictureMaxHeight = kPortraitHeight;
    portrait.iColumnWidth = kCaptionWidth;
    portrait.iAreaHeight = kCaptionHeight;
    portrait.iTextX = kCaptionX;
    portrait.iTextY = kCaptionY;
    portrait.iFontSize = HLX_FONT_20_PIXEL_HEIGHT;
    portrait.iAlignment = kAlignCentred;
    portrait.iButtonID = static_cast<std::int32_t>(HLX_BUTTON_OK);
    portrait.iButtonX = kPortraitOkX;
    // For example, a 200-character letter puts the button at 547-67=480; one of 350 characters or
    // more keeps it at 547.
    portrait.iButtonY = kPortraitOkY - (letter.size() < kShortLetter ? kPortraitOkRaise : 0);
    // The portrait goes first, with bNewOverlay and bClearOverlaySprites; the note follows with
    // bPresentNow, so the message is presented once both parts are given.
    CHLXResult result = m_game.HLXScreenOverlayMessagesWithLayoutControl(portrait, {.uiStartTimeInMsec = uiGameTime,
                                                                                    .bNewOverlay = true,
                                                                                    .bClearOverlaySprites = true});

    HLXOverlayLayoutElement note;
    // An empty letter is passed as a single space.
    note.text = letter.empty() ? " " : letter;
    note.picture = std::string(kOverlayFolder) + kPortraitNote;
    note.iPictureX = kNoteX;
    note.iPictureY = kPortraitY;
    note.iColumnWidth = kNoteTextWidth;
    note.iAreaHeight = kNoteTextHeight;
    note.iTextX = kNoteTextX;
    note.iTextY = kNoteTextY;
    note.iFontSize = kNoteFontSize;
    note.iAlignment = kAlignJustified;
    note.bVerticalCentre = true;
    // The note has no button; the OK on the portrait's part answers the message.
    note.iButtonID = 0;
    note.fRed = kInkRed;
    note.fGreen = kInkGreen;
    note.fBlue = kInkBlue;
    result.KeepFirstError(
        m_game.HLXScreenOverlayMessagesWithLayoutControl(note, {.uiStartTimeInMsec = uiGameTime, .bPresentNow = true}));
    return result;
}

// Reads the visit numbers of the block's three scenes as one decimal code and lets
// HLXBlockRestartAfterTimeRanOut decide the restart. It then writes the result back and closes the
// level with a save, the game standing at the restart level.
CHLXResult CHLXPlayScene::WriteBlockRestart()
{
    const std::int32_t first = HLXFirstLevelOfBlock(HLXBlockOfLevel(m_iLevel));
    std::int32_t code = 0;
    // Each scene adds a digit: visits 2, 1 and 0 give the code 210. A scene past HLX_FINAL_LEVEL
    // is read with UID 0.
    for (std::int32_t scene = 0; scene < 3; ++scene) {
        const std::int32_t sceneLevel = first + scene;
        const std::uint32_t uid =
            sceneLevel <= HLX_FINAL_LEVEL ? HLX_LEVEL_SCENE_UIDS[static_cast<std::size_t>(sceneLevel)] : 0;
        code = code * 10 + static_cast<std::int32_t>(m_game.GetSceneVisitNumber(uid));
    }
    const HLXBlockRestart restart = HLXBlockRestartAfterTimeRanOut(m_iLevel, code, IsPlayerTimed());
    // All three scenes get the same visit number from the restart.
    for (std::int32_t scene = 0; scene < 3; ++scene) {
        const std::int32_t sceneLevel = first + scene;
        if (sceneLevel <= HLX_FINAL_LEVEL) {
            m_game.SetSceneVisitNumber(HLX_LEVEL_SCENE_UIDS[static_cast<std::size_t>(sceneLevel)],
                                       restart.uiVisitNumberOfScenes);
        }
    }
    CHLXResult result = HLX_SUCCESS();
    // Zero means no change. Seconds are added only when the restart gives some, and the limit is
    // set only when it gives one.
    if (restart.iAddElapsedSeconds != 0) {
        result.KeepFirstError(m_game.ScorePoints(restart.iAddElapsedSeconds));
    }
    if (restart.iSetTimeLimitSeconds != 0) {
        m_game.SetBlockTimeLimitInSeconds(static_cast<std::uint32_t>(restart.iSetTimeLimitSeconds));
    }
    // From now on the game stands at the restart level: a save (this one, a quit's, the menu's)
    // resumes there, and the scene on screen is closed without counting its visit.
    m_iRestartLevel = restart.iLevel;
    m_game.SetCurrentLevelWithoutLoading(restart.iLevel);
    result.KeepFirstError(
        m_game.OnClosingCurrentGameLevel({.bSave = true, .bSaveProgress = true, .bLevelGoesOn = true}));
    return result;
}

// Loads m_iRestartLevel, which WriteBlockRestart sets, so it must run after it. A failed unload
// returns before any load; otherwise the level loads with its bar and the state returns to
// searching.
CHLXResult CHLXPlayScene::RestartBlockAfterTimeRanOut()
{
    CHLXResult result = m_game.UnloadCurrentGameLevel(false, false, false);
    if (result.IsError()) {
        return result;
    }
    result = m_game.LoadMainPlayScreenLevelN(m_iRestartLevel, m_bMirroredScenes, true);
    m_game.SetPlayState(HLX_PLAY_STATE_SEARCHING);
    return result;
}
