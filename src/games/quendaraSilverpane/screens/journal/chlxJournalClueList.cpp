// CHLXJournalBook: the clue list once every listed item of a level is found. Its first line names
// the level's special item ("Find the Rose Key", "Unlock the Mirror-Shard Box"); under the box's
// line a hint sends the player to the riddle in the book; the other lines go.
#include "screens/journal/chlxJournalBook.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxSprite.h"
#include "chlxSpriteManager.h"
#include "hlxJournalDefines.h"
#include "hlxPlaySceneDefines.h"
#include "hlxToDo.h"
#include "screens/hlxScreenSpriteFile.h"
#include "story/hlxSceneTable.h"

#include <array>

namespace {

constexpr std::array<const char*, 4> kItemNames = {" ", "Mirror-Shard Box", "Rose Key", "Portrait"};
constexpr const char* kStarburstFile = "images\\sprites\\bling\\4444_008c_Starburst.hli";
constexpr std::uint32_t kBlingCount = 7;
constexpr std::uint32_t kBlingDelayStepInMsec = 40;
constexpr std::uint32_t kBlingDurationInMsec = 1600;
constexpr float kBlingScale = 1.0f;
constexpr float kBlingRadius = 33.0f;

// The n-th clue line (from 1), in the order of the list's places: the frame's clue text sprites
// by identifier; a list without them is looked up by its slash-mark picture.
CHLXSprite2D* ClueLine(CHLXSpriteManager& ref_manager, std::uint32_t n)
{
    CHLXSprite2D* sprite = nullptr;
    if (ref_manager.GetSpriteFromID(sprite, HLX_FIRST_CLUE_TEXT_ID + n - 1, nullptr, HLX_SPRITE_LIST_ACTIVE)
            .IsSuccess() &&
        sprite != nullptr) {
        return sprite;
    }
    sprite = nullptr;
    ref_manager.GetSpriteFromHiddenObjectUID(sprite, HLX_CLUE_TEXT_UID, nullptr, HLX_SPRITE_LIST_ACTIVE, n);
    return sprite;
}

} // namespace

CHLXResult CHLXJournalBook::EliminateAllSlashMarkSpritesButKeepCol1Row1AndCol1Row2AndChangeTheirText(
    std::uint32_t uiGameTime, std::uint32_t uiSceneUID, const std::string& text)
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    if (!m_game.IsReady() || manager == nullptr || text.empty()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The block's reward kind names the special item on the line.
    const HLXMapRewardRow* row = HLXMapRewardRowOfSceneUID(uiSceneUID);
    const std::uint32_t kind = row != nullptr ? row->uiRewardKind : HLX_REWARD_NONE;
    if (kind >= kItemNames.size()) {
        return HLX_SUCCESS();
    }
    // The special item keeps its own identifier: it answers clicks as a findable object already, and
    // renamed to the first clue line's identifier it would share it with the line naming it, so a
    // click on it would find the line and the level could never be finished.
    // The line stands where the first clue line stands (mirrored in a mirrored scene).
    const bool mirrored = m_game.AreScenesMirrored();
    const float x = static_cast<float>(mirrored ? HLX_CLUE_LIST_LINE_MIRRORED_X : HLX_CLUE_LIST_LINE_X);
    std::string line = text + kItemNames[kind];
    bool hintWanted = false;
    CHLXResult result = HLX_SUCCESS();
    if (kind == HLX_REWARD_SHARD_BOX) {
        line = std::string(HLX_CLUE_LIST_UNLOCK_THE) + kItemNames[kind];
        hintWanted = (m_game.GetSceneCollectedMask(uiSceneUID) & HLX_SHARD_BOX_RIDDLE_SOLVED_BIT) == 0;
        result.KeepFirstError(PointOutTheRoseKey(uiGameTime));
    }
    for (std::uint32_t n = 1; n <= HLX_CLUE_LIST_LINES; ++n) {
        CHLXSprite2D* sprite = ClueLine(*manager, n);
        if (sprite == nullptr) {
            break;
        }
        const bool first = n == HLX_CLUE_LIST_SPECIAL_LINE;
        const bool hint = n == HLX_CLUE_LIST_HINT_LINE && hintWanted;
        if (!first && !hint) {
            sprite->m_ucFlagsA = static_cast<std::uint8_t>(sprite->m_ucFlagsA & ~HLX_FLAG_A_VISIBLE);
            continue;
        }
        sprite->m_description = first ? line : std::string(HLX_CLUE_LIST_RIDDLE_HINT);
        sprite->m_uiNameShownLength = 0;
        sprite->m_ucFlagsB = static_cast<std::uint8_t>(sprite->m_ucFlagsB | HLX_FLAG_B_HIDDEN);
        sprite->m_uiCaptionColor = 0xFFFFFFFFu;
        result.KeepFirstError(sprite->SetUpForBlitOfDescriptionString(
            0, 0, true, 0, first ? HLX_FONT_20_PIXEL_HEIGHT : HLX_FONT_14_PIXEL_HEIGHT, -1, false, false, false));
        result.KeepFirstError(
            sprite->SetPosition(x, static_cast<float>(first ? HLX_CLUE_LIST_FIRST_LINE_Y : HLX_CLUE_LIST_HINT_LINE_Y),
                                HLX_CLUE_LIST_LINE_Z, uiGameTime));
    }
    return result;
}

CHLXResult CHLXJournalBook::PointOutTheRoseKey(std::uint32_t uiGameTime)
{
    CHLXSpriteManager* manager = m_game.GetSpriteManager();
    CHLXSprite2D* key = nullptr;
    manager->GetSpriteFromHiddenObjectUID(key, HLX_UID_ROSE_KEY, nullptr, HLX_SPRITE_LIST_ACTIVE);
    if (key == nullptr) {
        manager->GetSpriteFromHiddenObjectUID(key, HLX_UID_ROSE_KEY_SECOND, nullptr, HLX_SPRITE_LIST_ACTIVE);
        if (key != nullptr) {
            HLX_TO_DO("The scene's Rose Key carries the second key's picture", 4, HLX_NOTE_NO_LIMIT, nullptr);
        }
    }
    if (key == nullptr) {
        return HLX_SUCCESS();
    }
    if (m_pStarburst == nullptr) {
        m_pStarburst = std::make_unique<CHLXSprite2D>();
        const CHLXResult loaded =
            HLXLoadScreenSpriteFile(*m_pStarburst, m_game, 0, kStarburstFile, 0.0f, 0.0f, 0.0f, uiGameTime);
        if (loaded.IsError()) {
            m_pStarburst.reset();
            return loaded;
        }
    }
    CHLXResult result = m_game.PlaySoundEffect(HLX_CLUE_LIST_KEY_SOUND, HLX_JOURNAL_SOUND_VOLUME);
    result.KeepFirstError(m_pStarburst->SetBlitColor(1.0f, 1.0f, 1.0f, 1.0f));
    const float cx = key->m_currentLocation.m_fX + static_cast<float>(key->m_uiFrameWidth) / 2.0f;
    const float cy = key->m_currentLocation.m_fY + static_cast<float>(key->m_uiFrameHeight) / 2.0f;
    result.KeepFirstError(m_game.HighlightThisPointWithSurroundingBling(uiGameTime, cx, cy, m_pStarburst.get(),
                                                                        kBlingCount, kBlingDelayStepInMsec,
                                                                        kBlingDurationInMsec, kBlingScale, kBlingRadius,
                                                                        0));
    return result;
}
