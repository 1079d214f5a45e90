// CHLXPlayScene: LoadMainPlayScreenLevelN with its stages and loading bar, and the unload.
#include "chlxPlayScene.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxPlayer.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxHiddenObjectUID.h"
#include "rules/hlxBlockRules.h"
#include "story/hlxSceneTable.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/Window.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// UpdateLoadingBar maps a stage and its share done onto the whole bar. Stage 1 with 3 of 6 text
// sprites done gives (1+0.5)/6 = 0.25.
constexpr std::uint32_t kLoadingStages = 6;
constexpr int kLoadingTextY = 570;
constexpr std::uint32_t kLoadingSound = 7;
constexpr std::uint32_t kLoadingSoundIntervalInMsec = 1198;
// A graphics failure in the kit is retried by loading the level again, this often per run.
constexpr std::uint32_t kMaxGraphicsRetries = 10;
// Pause between drawing the background and grabbing it.
constexpr std::uint32_t kBackgroundSettleInMsec = 123;
// Set by PrepareLevel when the level based on scene visits is HLX_FINAL_LEVEL.
constexpr std::uint32_t kFinalRoomTimeLimitSeconds = 420;
// Depths: buttons at 32220, the frame and the other machinery at 15836, and the shard boxes one
// above the frame.
constexpr std::int32_t kInterfaceZ = 32220;
constexpr std::int32_t kFrameZ = 15836;
constexpr std::int32_t kShardBoxZ = 15837;
// Added to the scoreboard's y, which is also made invisible, so 496 becomes 1496.
constexpr std::int32_t kOffScreenY = 1000;
// The shard boxes' y in the final room, where they are also invisible.
constexpr std::int32_t kHiddenShardBoxY = 10000;
// The clue lines' slash marks start at this x.
constexpr std::int32_t kParkedClueTextX = -10000;
// The first play level's first visit starts with this many tokens' worth; other levels cut their
// earnings down to it.
constexpr float kStartTokens = 4.0f;
constexpr std::uint32_t kFontSize = 20;
// Scene names of this many characters or more are drawn at 14 pixels instead of 20.
constexpr std::size_t kLongSceneName = 15;

constexpr const char* kSpritesFolder = "images\\sprites\\";
constexpr const char* kBackgroundsFolder = "images\\backgrounds\\800x600\\";
constexpr const char* kBackgroundSuffix = "_bkgd.jpg";
constexpr const char* kDifferencesHeading = "Find the differences between this view and its reflection";
constexpr const char* kDifferencesTitle = "Differences to find: ";
constexpr const char* kFinalRoomShardsText = "       Silverpane Shards remaining to be placed: ";

// A fixed sprite's file and ID, with its x for normal and for mirrored scenes.
struct ButtonSpec {
    const char* file;
    std::uint32_t uiID;
    std::int32_t iX;
    std::int32_t iMirroredX;
    std::int32_t iY;
};
constexpr ButtonSpec kOptionsButton{"images\\sprites\\buttons\\20080222f_MenuButton.hli", HLX_BUTTON_OPTIONS_MENU, 732,
                                    6, 531};
constexpr ButtonSpec kJournalButton{"images\\sprites\\buttons\\0000_048h.hli", HLX_BUTTON_JOURNAL, 716, 0, 487};
// Loaded only on a differences level.
constexpr ButtonSpec kSkipButton{"images\\sprites\\buttons\\5555_013c.hli", HLX_BUTTON_SKIP, 5, 724, 488};

// A bInserted entry gets a copy inserted into the sprite manager; the others are kept only as
// templates.
struct TextSpriteSpec {
    const char* file;
    std::uint32_t uiID; // 0: a new unique identifier
    std::int32_t iX;
    std::int32_t iMirroredX;
    std::int32_t iY;
    std::int32_t iZ;
    bool bInserted;
};
// Indices into kTextSprites and m_apTextSprites, so their order must match the array.
// LoadTextSprites treats indices up to kTextSceneName as text fields.
constexpr std::uint32_t kTextTitle = 0;
constexpr std::uint32_t kTextHeading = 1;
constexpr std::uint32_t kTextSceneName = 2;
constexpr std::uint32_t kTextHintButton = 3;
constexpr std::uint32_t kTextArrow = 4;
constexpr std::uint32_t kTextStarburst = 5;
constexpr std::array<TextSpriteSpec, HLX_TEXT_SPRITES> kTextSprites = {{
    {"machinery\\TitleTextArea_(212x15).hli", HLX_TEXT_SPRITE_TITLE_ID, 50, 50, 568, 15837, true},
    {"machinery\\CurrentScoreTextArea_o_(86x15).hli", HLX_TEXT_SPRITE_HEADING_ID, 340, 525, 511, 31966, true},
    {"machinery\\CurrentScoreTextArea_o_(86x15).hli", HLX_TEXT_SPRITE_SCENE_NAME_ID, 193, 378, 511, 31966, true},
    {"tokens\\4444_073d_HandMirrorHintButton.hli", HLX_FIRST_HINT_TOKEN_ID, 0, 0, 0, 31192, false},
    {"..\\screenOverlayObjects\\20071205_HLXGoldenPyramidArrow_(90x90).hli", 0, -1000, -1000, -1000, 32767, true},
    {"bling\\4444_008c_Starburst.hli", 0, 0, 0, 0, 32766, false},
}};

// Shard box positions by block, for normal and mirrored scenes.
constexpr std::array<std::int32_t, HLX_SHARD_BOXES> kShardBoxX = {26, 58, 79, 104, 464, 496, 522, 547, 576};
constexpr std::array<std::int32_t, HLX_SHARD_BOXES> kShardBoxMirroredX = {192, 222, 243, 264, 292, 658, 683, 715, 742};
constexpr std::array<std::int32_t, HLX_SHARD_BOXES> kShardBoxY = {513, 508, 509, 510, 515, 505, 513, 512, 511};

constexpr const char* kMusicUnderwater =
    "sounds\\soundEffects\\..\\music\\PT_54396_PT_54503_CreepyUnderwater(long).ogg";
constexpr const char* kMusicOutdoors = "sounds\\soundEffects\\..\\music\\PT_44280_ForestLake_and_SR_haunted_house.ogg";
constexpr const char* kMusicIndoors = "sounds\\soundEffects\\..\\music\\PT_40822_+_PT_40997_+_PT_41035(@1m45s).ogg";

// Shared by every LoadMainPlayScreenLevelN call and never reset in this code, so the retries are
// counted over all loads together.
std::uint32_t g_uiGraphicsRetries = 0;

// Builds a result with the code and puts the path or other detail in its file field.
CHLXResult Failed(std::uint32_t uiCode, const std::string& detail)
{
    CHLXResult result = HLX_RESULT(uiCode);
    result.SetFile(detail);
    return result;
}
} // namespace

// The sprite starts at rest at the given point at uiTime and lasts indefinitely. When m_prefetch
// holds the file already decoded, the load uses that copy, which lives in decoded only until this
// function returns.
CHLXResult CHLXPlayScene::LoadSpriteFile(CHLXSprite2D& ref_sprite, std::uint32_t uiID, const std::string& path,
                                         float fX, float fY, float fZ, std::uint32_t uiTime)
{
    CHLXSpriteLoadOptions options;
    options.path = CHLXPath4D(CHLXVector3D(fX, fY, fZ), CHLXVector3D(0.0f, 0.0f, 0.0f), uiTime,
                              HLX_TIME_INDEFINITE_FLOAT, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    options.birthTimeInMsec = uiTime;
    std::optional<HLXDecodedHliFile> decoded = m_prefetch.Take(path);
    if (decoded.has_value()) {
        options.pDecoded = &*decoded;
    }
    const CHLXResult loaded = ref_sprite.InitializeFromHliFile(uiID, &m_game, path.c_str(), options);
    // A failure that names no file gets the path attached.
    if (loaded.IsError() && loaded.File().empty()) {
        return Failed(loaded.Code(), path);
    }
    return loaded;
}

// A start delay of 0 starts the copy's animation at once; any other value is passed on as the
// delay. The same-Z and collision results are not used.
CHLXResult CHLXPlayScene::InsertCopy(CHLXSprite2D& ref_template, std::uint32_t uiID, std::uint32_t uiTime,
                                     std::uint32_t uiStartDelay)
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (manager == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    bool sameZ = false;
    bool collided = false;
    return manager->InsertSpriteAsCopy(&ref_template, uiTime, uiStartDelay == 0, uiStartDelay, uiID, sameZ, collided,
                                       false, false, false, false, false);
}

// ID 0 is never looked up. The active list is searched before the not-yet-active one, and the
// result is the inserted copy, not the template the scene keeps.
CHLXSprite2D* CHLXPlayScene::FindInsertedSprite(std::uint32_t uiID) const
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (manager == nullptr || uiID == 0) {
        return nullptr;
    }
    for (const std::uint32_t list : {HLX_SPRITE_LIST_ACTIVE, HLX_SPRITE_LIST_NOT_YET_ACTIVE}) {
        CHLXSprite2D* sprite = nullptr;
        if (manager->GetSpriteFromID(sprite, uiID, nullptr, list).IsSuccess() && sprite != nullptr) {
            return sprite;
        }
    }
    return nullptr;
}

// Does nothing unless the level loads with its bar. A total of 0 counts as no part done. The back
// buffer is rebuilt if needed before the bar is drawn.
CHLXResult CHLXPlayScene::UpdateLoadingBar(std::uint32_t uiStage, std::uint32_t uiDone, std::uint32_t uiTotal)
{
    if (!m_bShowLoading) {
        return HLX_SUCCESS();
    }
    const float part = uiTotal == 0 ? 0.0f : static_cast<float>(uiDone) / static_cast<float>(uiTotal);
    const float progress = (static_cast<float>(uiStage) + part) / static_cast<float>(kLoadingStages);
    CHLXResult result = m_game.CheckIfBackBufferNeedsRebuildAndRebuildIfSo(false);
    result.KeepFirstError(m_game.UpdateLoadingProgressScreen(progress, false, kLoadingTextY, true, kLoadingSound,
                                                             kLoadingSoundIntervalInMsec));
    return result;
}

// Only a graphics error is retried. The level is unloaded without a save and loaded again until it
// succeeds, fails another way, or g_uiGraphicsRetries reaches kMaxGraphicsRetries.
CHLXResult CHLXPlayScene::LoadMainPlayScreenLevelN(std::int32_t iLevel, bool bMirrored, bool bShowLoading)
{
    CHLXResult result = LoadLevel(iLevel, bMirrored, bShowLoading);
    while (result.Code() == HLX_ERR_GRAPHICS && g_uiGraphicsRetries < kMaxGraphicsRetries) {
        ++g_uiGraphicsRetries;
        UnloadMainPlayScreenLevelN(iLevel, false, false);
        result = LoadLevel(iLevel, bMirrored, bShowLoading);
    }
    return result;
}

// SetCurrentGameLevel runs before the level is checked. The stages then run in order, each only
// after the earlier ones succeeded. The prefetch, entry images and placement read are cleared
// afterwards whatever the result, and a failure other than a graphics error also drops the
// background.
CHLXResult CHLXPlayScene::LoadLevel(std::int32_t iLevel, bool bMirrored, bool bShowLoading)
{
    m_game.SetLevelChangeInProgress(true);
    // The bar is drawn by UpdateLoadingBar at the scene's own height, not by the framework.
    CHLXResult result = m_game.SetCurrentGameLevel(iLevel, bShowLoading, false);
    std::int32_t next = 0;
    // The value written to next is not used here.
    m_game.SetLevelBasedOnSceneVisits(m_game.GetCurrentGameLevelBasedOnSceneVisits(next));
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    if (iLevel < HLX_LEVEL_FIRST_PLAY || iLevel > HLX_FINAL_LEVEL) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    if (result.IsError()) {
        return result;
    }
    // A message left open by the screen before (a name entry over the menu) would take every sprite
    // of the level into its own list, and the level would be built under it and lost with it.
    if (m_game.IsOverlayMessageOpen()) {
        result = m_game.CHLXGame::OnHLXScreenOverlayMessageButtonActivation(0);
        if (result.IsError()) {
            return result;
        }
    }
    // The old level's sprites are released before the fields take the new level.
    ReleaseSprites();
    m_iLevel = iLevel;
    m_bMirroredScenes = bMirrored;
    m_bShowLoading = bShowLoading;
    result = PrepareLevel();
    if (result.IsSuccess()) {
        // Prefetching starts once PrepareLevel has set the level, so the later loads can take
        // decoded copies; m_prefetch is stopped after the last stage.
        PrefetchLevelFiles();
        result = LoadButtons();
    }
    if (result.IsSuccess()) {
        result = LoadTextSprites();
    }
    if (result.IsSuccess()) {
        result = LoadBackground();
    }
    if (result.IsSuccess()) {
        result = SetUpHintTokens();
    }
    if (result.IsSuccess()) {
        result = LoadInterfaceSprites();
    }
    if (result.IsSuccess()) {
        result = ReadSceneObjects();
    }
    if (result.IsSuccess()) {
        result = CheckFindableCount();
    }
    if (result.IsSuccess()) {
        result = ChooseListedItems();
    }
    if (result.IsSuccess()) {
        result = BuildSceneSprites();
    }
    if (result.IsSuccess()) {
        result = StartSceneAndMusic();
    }
    // From here on a restart comes back to this level, with the tokens it began with.
    if (result.IsSuccess()) {
        result = SaveProgress();
    }
    m_prefetch.Stop();
    m_entryImages.clear();
    m_placement = PlacementRead{};
    m_game.SetLevelChangeInProgress(false);
    // A graphics error keeps the background here; the unload before LoadMainPlayScreenLevelN's
    // retry resets it.
    if (result.IsError() && result.Code() != HLX_ERR_GRAPHICS) {
        m_pBackground.reset();
    }
    return result;
}

// Also decides whether this is the first block of a player with no earlier game, and reads the
// scene and its visit number.
CHLXResult CHLXPlayScene::PrepareLevel()
{
    CHLXResult result = UpdateLoadingBar(0, 0, 1);
    if (m_game.GetLevelBasedOnSceneVisits() == HLX_FINAL_LEVEL) {
        m_game.SetBlockTimeLimitInSeconds(kFinalRoomTimeLimitSeconds);
    }
    const CHLXPlayer* player = m_game.GetCurrentPlayer();
    const bool earlierGame = player != nullptr && player->m_BestGame.HasDate();
    m_flags.bFirstBlock = HLXBlockOfLevel(m_iLevel) == 0 && !earlierGame;

    result.KeepFirstError(ClearSpritesToBeThrownList());
    // The tokens held carry over to the new level: counted before their slots are emptied. A
    // player who was not playing the last level (a new start, another player) holds none on
    // screen; their saved record says how many they held.
    m_uiTokensCarriedOver = m_game.CountHeldHintTokens();
    if (player != nullptr && player->Name() != m_strTokensOwner) {
        const float cost = m_game.GetHintTokenCost();
        m_uiTokensCarriedOver = cost > 0.0f
                                    ? std::min(static_cast<std::uint32_t>(
                                                   static_cast<float>(player->m_CurrentGame.m_uiGameClassValue) / cost),
                                               HLX_MAX_HINT_TOKEN_SLOTS)
                                    : 0;
        m_strTokensOwner = player->Name();
    }
    // Emptied only after counting, so the carried count is taken first.
    for (std::uint32_t slot = 0; slot < HLX_MAX_HINT_TOKEN_SLOTS; ++slot) {
        m_game.ClearHintTokenSlot(slot);
    }
    m_game.EndMouseDrag();
    m_bMagnifyingGlassEnlarged = false;
    // The mirror cursor returns to scale 1 and shows only on a differences level.
    if (CHLXSprite2D* guide = m_game.GetMirrorCursorSprite()) {
        guide->ResetBaseScaleFactor(1.0f, false);
        if (HLXIsDifferencesLevel(m_iLevel)) {
            guide->m_ucFlagsA |= HLX_FLAG_A_VISIBLE;
        } else {
            guide->m_ucFlagsA &= static_cast<std::uint8_t>(~HLX_FLAG_A_VISIBLE);
        }
    }
    m_flags.bBonusBoxOpened = false;
    m_flags.uiBonusBoxOpenedTime = HLX_TIME_NOT_SET;
    m_flags.bShowMapAtEnd = false;

    // m_uiLevelStartTime becomes the birth time of every sprite this load makes.
    result.KeepFirstError(m_game.GetGameTimeInMsec(m_uiLevelStartTime));
    m_uiSceneUID = HLXSceneUIDOfLevel(m_iLevel);
    if (m_uiSceneUID == 0) {
        return Failed(HLX_ERR_BEYOND_BOUNDS, "level " + std::to_string(m_iLevel) + " has no scene");
    }
    m_uiVisit = m_game.GetSceneVisitNumber(m_uiSceneUID);
    // A first visit starts the scene with no finds.
    if (m_uiVisit == 0) {
        result.KeepFirstError(m_game.ClearGameScenePlayerAccomplishments(m_uiSceneUID, false));
    }
    // The final room's stage counts are the room's own: nothing counted in an earlier scene stays.
    m_game.ClearSpecialObjectCounts();
    ResetFinalRoomStages();
    return result;
}

// The template survives from level to level. It is loaded only while the pointer is empty, at the
// x for the mirroring at that time, and each level inserts a fresh copy. A failed load empties the
// pointer so the next level tries again.
CHLXResult CHLXPlayScene::LoadButton(std::unique_ptr<CHLXSprite2D>& ref_pButton, const char* file, std::uint32_t uiID,
                                     std::int32_t iX, std::int32_t iMirroredX, std::int32_t iY)
{
    const ButtonSpec entryDef{file, uiID, iX, iMirroredX, iY};
    if (ref_pButton == nullptr) {
        ref_pButton = std::make_unique<CHLXSprite2D>();
        const float x = static_cast<float>(m_bMirroredScenes ? entryDef.iMirroredX : entryDef.iX);
        const CHLXResult loaded =
            LoadSpriteFile(*ref_pButton, entryDef.uiID, entryDef.file, x, static_cast<float>(entryDef.iY),
                           static_cast<float>(kInterfaceZ), m_uiLevelStartTime);
        if (loaded.IsError()) {
            ref_pButton.reset();
            return loaded;
        }
        ref_pButton->m_uiAnimationStartDelayOffsetFromSpriteBirthInMsec = 0;
    }
    return InsertCopy(*ref_pButton, entryDef.uiID, m_uiLevelStartTime, 0);
}

// Stage 0 of the bar runs over 2 buttons, or 3 on a differences level; a failed button stops the
// rest.
CHLXResult CHLXPlayScene::LoadButtons()
{
    const std::uint32_t total = HLXIsDifferencesLevel(m_iLevel) ? 3 : 2;
    CHLXResult result = LoadButton(m_pOptionsButton, kOptionsButton.file, kOptionsButton.uiID, kOptionsButton.iX,
                                   kOptionsButton.iMirroredX, kOptionsButton.iY);
    result.KeepFirstError(UpdateLoadingBar(0, 1, total));
    if (result.IsSuccess()) {
        result = LoadButton(m_pJournalButton, kJournalButton.file, kJournalButton.uiID, kJournalButton.iX,
                            kJournalButton.iMirroredX, kJournalButton.iY);
        result.KeepFirstError(UpdateLoadingBar(0, 2, total));
    }
    if (result.IsSuccess() && HLXIsDifferencesLevel(m_iLevel)) {
        result = LoadButton(m_pSkipButton, kSkipButton.file, kSkipButton.uiID, kSkipButton.iX, kSkipButton.iMirroredX,
                            kSkipButton.iY);
        result.KeepFirstError(UpdateLoadingBar(0, 3, total));
    }
    return result;
}

// Each text sprite is made anew each level, and a table ID of 0 takes a new unique ID. After the
// loop, the heading's inserted copy becomes the score display, and the hint-token, arrow and
// starburst templates go to the game.
CHLXResult CHLXPlayScene::LoadTextSprites()
{
    const bool differences = HLXIsDifferencesLevel(m_iLevel);
    const bool finalRoom = HLXIsFinalScene(m_iLevel);
    CHLXResult result = HLX_SUCCESS();
    for (std::uint32_t i = 0; i < HLX_TEXT_SPRITES && result.IsSuccess(); ++i) {
        const TextSpriteSpec& entryDef = kTextSprites[i];
        std::uint32_t id = entryDef.uiID;
        if (id == 0) {
            result = m_game.CreateUniqueSpriteID(id);
            if (result.IsError()) {
                break;
            }
        }
        auto& sprite = m_apTextSprites[i];
        sprite = std::make_unique<CHLXSprite2D>();
        const float x = static_cast<float>(m_bMirroredScenes ? entryDef.iMirroredX : entryDef.iX);
        result = LoadSpriteFile(*sprite, id, std::string(kSpritesFolder) + entryDef.file, x,
                                static_cast<float>(entryDef.iY), static_cast<float>(entryDef.iZ), m_uiLevelStartTime);
        if (result.IsError()) {
            sprite.reset();
            break;
        }
        if (i <= kTextSceneName) {
            // These show their text only, not the file's name.
            sprite->m_uiNameShownLength = 0;
            int offsetX = 3;
            int offsetY = 0;
            std::uint32_t fontSize = kFontSize;
            // Offsets from the default (3,0): the differences heading at (-257,60), the final
            // room's empty heading at (-84,0) and its shard text at (-171,60).
            if (i == kTextHeading) {
                if (differences) {
                    sprite->m_description = kDifferencesHeading;
                    offsetX = -257;
                    offsetY = 60;
                } else if (finalRoom) {
                    sprite->m_description.clear();
                    offsetX = -84;
                }
            } else if (i == kTextSceneName) {
                if (finalRoom) {
                    sprite->m_description = kFinalRoomShardsText;
                    offsetX = -171;
                    offsetY = 60;
                } else if (!differences) {
                    const char* name = HLXSceneNameOfUID(m_uiSceneUID);
                    sprite->m_description = name != nullptr ? name : "";
                    if (sprite->m_description.size() >= kLongSceneName) {
                        fontSize = 14;
                    }
                } else {
                    sprite->m_description.clear();
                }
            } else {
                sprite->m_description.clear();
            }
            result =
                sprite->SetUpForBlitOfDescriptionString(offsetX, offsetY, true, 0, fontSize, -1, false, false, false);
        }
        if (result.IsSuccess() && entryDef.bInserted) {
            result = InsertCopy(*sprite, id, m_uiLevelStartTime, 0);
        }
        // Stage 1 of the bar, one part per text sprite.
        result.KeepFirstError(UpdateLoadingBar(1, i + 1, HLX_TEXT_SPRITES));
    }
    if (result.IsError()) {
        return result;
    }
    m_game.SetScoreDisplaySprite(FindInsertedSprite(HLX_TEXT_SPRITE_HEADING_ID));
    m_game.SetScoreDisplayOn(true);
    m_game.SetHintTokenTemplate(m_apTextSprites[kTextHintButton].get());
    m_game.SetTutorialArrowPrototype(m_apTextSprites[kTextArrow].get());
    m_game.SetSparkleSprite(m_apTextSprites[kTextStarburst].get());
    // The title's inserted copy gets the prefix; DisplayTheScore later writes the count into the
    // same copy.
    if (differences) {
        CHLXSprite2D* title = FindInsertedSprite(HLX_TEXT_SPRITE_TITLE_ID);
        if (title == nullptr) {
            return HLX_RESULT(HLX_ERR_NULL);
        }
        title->m_description = kDifferencesTitle;
        result = title->SetUpForBlitOfDescriptionString(3, 0, true, 0, kFontSize, -1, false, false, false);
    }
    return result;
}

// One path too long for HLX_UID_MAX_PATH_LENGTH fails before any load. m_strBackgroundPath is kept
// for DrawBackground's error, and the scene is registered only after a good load.
CHLXResult CHLXPlayScene::LoadBackground()
{
    std::string uidText;
    CHLXResult result = ConvertHLXHiddenObjectUIDToString(m_uiSceneUID, uidText);
    if (result.IsError()) {
        return result;
    }
    const std::string path = std::string("images\\") + "backgrounds\\800x600\\" + uidText + kBackgroundSuffix;
    if (path.size() >= HLX_UID_MAX_PATH_LENGTH) {
        return Failed(HLX_ERR_FILE_OPEN, path);
    }
    m_pBackground = std::make_unique<kit::Picture>();
    const kit::Status loaded = m_pBackground->load(kit::Files::resolve(path));
    if (!loaded) {
        m_pBackground.reset();
        return Failed(HLX_ERR_LOAD_IMAGE, path + ": " + loaded.message);
    }
    m_strBackgroundPath = path;
    m_game.RegisterScene(m_uiSceneUID);
    return HLX_SUCCESS();
}

CHLXResult CHLXPlayScene::SetUpHintTokens()
{
    ResetLevelState();
    const float cost = m_game.GetHintTokenCost();
    CHLXPlayer* player = m_game.GetCurrentPlayer();
    float earnings = m_game.GetHintTokenEarnings();
    bool fromRecord = false;
    // Outside the first visit, earnings are cut to 4 tokens' worth, with negative counting as 0.
    // Only the part short of a whole token is kept, and the carried tokens are added back: cost
    // 100, earnings 250 and 3 carried give 50+300=350.
    if (m_iLevel == HLX_LEVEL_FIRST_PLAY && m_uiVisit == 0) {
        earnings = kStartTokens * cost;
        fromRecord = true;
    }
    earnings = std::min(earnings, kStartTokens * cost);
    if (!fromRecord) {
        earnings = std::fmod(std::max(earnings, 0.0f), cost) + static_cast<float>(m_uiTokensCarriedOver) * cost;
    }
    for (std::uint32_t slot = 0; slot < HLX_MAX_HINT_TOKEN_SLOTS; ++slot) {
        m_game.ClearHintTokenSlot(slot);
    }
    // Capped at the slot count; the value, 350 in the example, is saved on the player.
    earnings = std::min(earnings, static_cast<float>(HLX_MAX_HINT_TOKEN_SLOTS) * cost);
    if (player != nullptr) {
        player->m_CurrentGame.m_uiGameClassValue = static_cast<std::uint32_t>(earnings);
    }
    // Zeroed so each AddToHintTokensEarnings call adds one token's cost. In the example 3 tokens
    // are added, and the 50 left goes back into the earnings.
    m_game.SetHintTokenEarnings(0.0f);
    CHLXResult result = HLX_SUCCESS();
    std::uint32_t id = 0;
    const std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS> positions = HintTokenPositions();
    while (earnings >= cost && result.IsSuccess()) {
        earnings -= cost;
        result = m_game.AddToHintTokensEarnings(m_uiLevelStartTime, cost, false, 0, 0, positions, id);
    }
    m_game.SetHintTokenEarnings(m_game.GetHintTokenEarnings() + std::max(earnings, 0.0f));
    m_aiClueTextSpriteIDs.fill(HLX_CLUE_ID_FINDABLE_UNLISTED);
    return result;
}

std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS> CHLXPlayScene::HintTokenPositions() const
{
    // The five tokens stand side by side in the holder.
    std::array<CHLXVector3D, HLX_MAX_HINT_TOKEN_SLOTS> positions{};
    // Slot n stands 20n pixels right of the holder's x, at the holder's y and at depth 31192, the
    // hint-token template's depth.
    const float x = static_cast<float>(m_bMirroredScenes ? HLX_HINT_HOLDER_MIRRORED_X : HLX_HINT_HOLDER_X);
    for (std::uint32_t slot = 0; slot < HLX_MAX_HINT_TOKEN_SLOTS; ++slot) {
        positions[slot] =
            CHLXVector3D(x + static_cast<float>(slot) * 20.0f, static_cast<float>(HLX_HINT_HOLDER_Y), 31192.0f);
    }
    return positions;
}

// Shard box n uses 4444_122 with the letter n-1 appended, so box 0 has no letter and box 2 gets
// "b".
std::string CHLXPlayScene::MachineryFile(std::uint32_t uiSlot) const
{
    if (uiSlot == HLX_MACHINERY_SLOT_FRAME) {
        return m_bMirroredScenes ? "containers\\0000_044g.hli" : "containers\\0000_044f.hli";
    }
    if (uiSlot == HLX_MACHINERY_SLOT_SCOREBOARD) {
        return "machinery\\20080417_Scoreboard_Origin_@(194,0)_(212x51).hli";
    }
    if (uiSlot == HLX_MACHINERY_SLOT_HINT_HOLDER) {
        return "machinery\\HintTokenHolder_(placeAt(555,0))_(112x64).hli";
    }
    if (uiSlot < HLX_MACHINERY_SLOT_FIRST_SHARD_BOX) {
        return "containers\\20080415b_SlashMark_(104x11x9).hli";
    }
    const std::uint32_t box = uiSlot - HLX_MACHINERY_SLOT_FIRST_SHARD_BOX;
    std::string file = "containers\\4444_122";
    if (box > 0) {
        file.push_back(static_cast<char>('a' + box - 1));
    }
    file.append(".hli");
    return file;
}

// The skip button is listed only on a differences level.
std::vector<std::string> CHLXPlayScene::InterfaceFiles() const
{
    std::vector<std::string> files = {kOptionsButton.file, kJournalButton.file};
    if (HLXIsDifferencesLevel(m_iLevel)) {
        files.emplace_back(kSkipButton.file);
    }
    for (const TextSpriteSpec& text : kTextSprites) {
        files.push_back(std::string(kSpritesFolder) + text.file);
    }
    // The clue lines' slash marks share the first one's file.
    for (std::uint32_t slot = 0; slot < HLX_MACHINERY_SPRITES; ++slot) {
        // Only the first slash-mark slot's file is listed, because the later clue slots copy that
        // sprite.
        if (slot <= HLX_MACHINERY_SLOT_FIRST_CLUE_TEXT || slot >= HLX_MACHINERY_SLOT_FIRST_SHARD_BOX) {
            files.push_back(std::string(kSpritesFolder) + MachineryFile(slot));
        }
    }
    return files;
}

// Stops at the first failure or when the window asks to quit. finishedBlocks is the block of the
// level based on scene visits, so at block 3 boxes 0 to 2 show frame 1.
CHLXResult CHLXPlayScene::LoadInterfaceSprites()
{
    const bool finalRoom = HLXIsFinalScene(m_iLevel);
    const std::int32_t finishedBlocks = HLXBlockOfLevel(m_game.GetLevelBasedOnSceneVisits());
    CHLXResult result = HLX_SUCCESS();
    for (std::uint32_t slot = 0; slot < HLX_MACHINERY_SPRITES && result.IsSuccess(); ++slot) {
        float x = 0.0f;
        float y = 0.0f;
        float z = static_cast<float>(kFrameZ);
        std::uint32_t id = HLX_MACHINERY_FIRST_ID + slot;
        bool visible = true;
        const std::string file = MachineryFile(slot);
        if (slot == HLX_MACHINERY_SLOT_FRAME) {
            y = 495.0f;
        } else if (slot == HLX_MACHINERY_SLOT_SCOREBOARD) {
            x = m_bMirroredScenes ? 385.0f : 200.0f;
            y = 496.0f + static_cast<float>(kOffScreenY);
            visible = false;
        } else if (slot == HLX_MACHINERY_SLOT_HINT_HOLDER) {
            x = static_cast<float>(m_bMirroredScenes ? HLX_HINT_HOLDER_MIRRORED_X : HLX_HINT_HOLDER_X);
            y = static_cast<float>(HLX_HINT_HOLDER_Y);
        } else if (slot < HLX_MACHINERY_SLOT_FIRST_SHARD_BOX) {
            x = static_cast<float>(kParkedClueTextX);
            z = static_cast<float>(kInterfaceZ);
        } else {
            const std::uint32_t box = slot - HLX_MACHINERY_SLOT_FIRST_SHARD_BOX;
            // The ID OpenFrameShardBox looks up by block.
            id = HLX_FIRST_SHARD_BOX_ID + box;
            x = static_cast<float>(m_bMirroredScenes ? kShardBoxMirroredX[box] : kShardBoxX[box]);
            y = static_cast<float>(finalRoom ? kHiddenShardBoxY : kShardBoxY[box]);
            z = static_cast<float>(kShardBoxZ);
            visible = !finalRoom;
        }
        auto& sprite = m_apMachinerySprites[slot];
        sprite = std::make_unique<CHLXSprite2D>();
        const auto& firstSlashMark = m_apMachinerySprites[HLX_MACHINERY_SLOT_FIRST_CLUE_TEXT];
        // Relies on the first clue slot coming before the others, so its sprite is loaded by the
        // time they copy it.
        if (slot > HLX_MACHINERY_SLOT_FIRST_CLUE_TEXT && slot < HLX_MACHINERY_SLOT_FIRST_SHARD_BOX && firstSlashMark) {
            // Every clue line's slash mark is the same file at the same place: read and decoded
            // once, its picture shared.
            result = sprite->CopyFrom(*firstSlashMark, id);
        } else {
            result = LoadSpriteFile(*sprite, id, std::string(kSpritesFolder) + file, x, y, z, m_uiLevelStartTime);
        }
        if (result.IsError()) {
            sprite.reset();
            break;
        }
        if (!visible) {
            sprite->m_ucFlagsA &= static_cast<std::uint8_t>(~HLX_FLAG_A_VISIBLE);
        }
        if (slot >= HLX_MACHINERY_SLOT_FIRST_SHARD_BOX &&
            static_cast<std::int32_t>(slot - HLX_MACHINERY_SLOT_FIRST_SHARD_BOX) < finishedBlocks) {
            // A finished block's box shows its filled frames.
            sprite->SetCurrentFrameIfInRange(1);
        }
        result = InsertCopy(*sprite, id, m_uiLevelStartTime, 0);
        result.KeepFirstError(UpdateLoadingBar(2, slot + 1, HLX_MACHINERY_SPRITES));
        if (m_game.GetWindow()->isQuitRequested()) {
            return HLX_RESULT(HLX_ALERT_SHUTDOWN_PENDING);
        }
    }
    // The tray starts empty at its origin, targeting the first machinery ID.
    m_uiFirstMachineryID = HLX_MACHINERY_FIRST_ID;
    m_tray = {0, m_uiFirstMachineryID, HLX_TRAY_ORIGIN_X, HLX_TRAY_ORIGIN_Y};
    m_flags.uiTrayTargetID = m_uiFirstMachineryID;
    return result;
}

// The level score is cleared only on a block's first level. Music is requested and the score shown
// only after the background was drawn and grabbed.
CHLXResult CHLXPlayScene::StartSceneAndMusic()
{
    const std::uint32_t kind = HLXSceneKindOfUID(m_uiSceneUID);
    const char* music = kind == HLX_SCENE_KIND_UNDERWATER ? kMusicUnderwater
                        : kind == HLX_SCENE_KIND_OUTDOORS ? kMusicOutdoors
                                                          : kMusicIndoors;
    if (HLXIsFirstLevelOfBlock(m_iLevel)) {
        m_game.ClearLevelScoreToStartNewLevel();
    }
    CHLXResult result = DrawBackground();
    if (result.IsSuccess()) {
        m_game.RequestMusicChange(music);
        result = DisplayTheScore(HLXIsLastLevelOfBlock(m_iLevel), m_game.GetLevelBasedOnSceneVisits());
    }
    // The full bar closes the loading screen; a level loaded without one (behind a message, say)
    // shows no bar at all.
    if (m_bShowLoading) {
        result.KeepFirstError(m_game.UpdateLoadingProgressScreen(1.0f, true, kLoadingTextY, false, 0, 1));
    }
    return result;
}

// Clears the window to black and draws the picture at the origin, mirrored on a mirrored scene. It
// then waits kBackgroundSettleInMsec before grabbing the result.
CHLXResult CHLXPlayScene::DrawBackground()
{
    if (m_pBackground == nullptr || !m_pBackground->isLoaded()) {
        return Failed(HLX_ERR_LOAD_IMAGE, m_strBackgroundPath);
    }
    kit::Window* window = m_game.GetWindow();
    const auto width = static_cast<float>(m_pBackground->width());
    const auto height = static_cast<float>(m_pBackground->height());
    window->clear(0x000000);
    m_pBackground->blit(0.0f, 0.0f, width, height, 0.0f, 0.0f, m_bMirroredScenes);
    kit::Clock::sleep(kBackgroundSettleInMsec);
    CHLXResult result = m_game.GrabBackgroundNoSprites(true, false);
    // The scene's picture lives on in the grabbed background, which is what every frame and a
    // rebuilt device draw: its pixels and texture go before the level's sprites arrive. The object
    // stays: it marks a level on screen.
    m_pBackground->release();
    return result;
}

// In the time-ran-out state bSave is dropped. A set bFlag stops both the best update and the scene
// mark, and a differences level never updates the best.
CHLXResult CHLXPlayScene::UnloadMainPlayScreenLevelN(std::int32_t iLevel, bool bSave, bool bFlag)
{
    CHLXResult result = HLX_SUCCESS();
    ReleaseSprites();
    const std::uint32_t sceneUID = HLXSceneUIDOfLevel(iLevel);
    HLXLevelCloseOptions options;
    // After the time ran out the block restart is written already: closing the scene adds nothing.
    options.bSave = bSave && m_game.GetPlayState() != HLX_PLAY_STATE_TIME_RAN_OUT;
    options.bRememberedFlag = bFlag;
    options.bSaveProgress = true;
    options.bUpdateBest = !HLXIsDifferencesLevel(iLevel) && !bFlag;
    options.bMarkScene = !bFlag;
    options.uiSceneKey = sceneUID;
    result.KeepFirstError(m_game.OnClosingCurrentGameLevel(options));
    m_pBackground.reset();
    return result;
}
