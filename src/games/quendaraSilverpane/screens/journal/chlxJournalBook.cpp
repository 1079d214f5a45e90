// CHLXJournalBook: the spread the player reads, chosen by the journal's rules, its texts taken
// from the story and painted as a layout-controlled overlay with the page buttons.
#include "screens/journal/chlxJournalBook.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxPlayer.h"
#include "chlxSprite.h"
#include "hlxHiddenObjectUID.h"
#include "hlxOverlayDefines.h"
#include "rules/hlxBlockRules.h"
#include "hlxJournalDefines.h"
#include "screens/hlxScreenSpriteFile.h"
#include "story/hlxRiddleLevelTables.h"
#include "story/hlxSceneTable.h"
#include "story/hlxStoryTexts.h"

#include "kit/Files.h"
#include "kit/Picture.h"

#include <algorithm>

CHLXJournalBook::CHLXJournalBook(CHLXGame_Quendara_Silverpane& game) : m_game(game) {}

CHLXJournalBook::~CHLXJournalBook() = default;

// ---- The rules' view of the player's progress -----------------------------------------------------

bool CHLXJournalBook::PortraitFoundAtLevel(std::int32_t iLevel) const
{
    // Goes from level to scene UID to map reward row, and answers true only when that scene's
    // reward is a portrait and the portrait-found bit is set in its collected mask. A level with
    // no reward row gives false.
    const std::uint32_t scene = HLXSceneUIDOfLevel(iLevel);
    const HLXMapRewardRow* row = HLXMapRewardRowOfSceneUID(scene);
    return row != nullptr && row->uiRewardKind == HLX_REWARD_PORTRAIT &&
           (m_game.GetSceneCollectedMask(scene) & HLX_JOURNAL_PORTRAIT_FOUND_BIT) != 0;
}

HLXJournalLookups CHLXJournalBook::Lookups() const
{
    // The lambda captures this, so the lookups must not outlive the book; HLXChooseJournalSpread
    // calls it to learn whether a portrait was found at a level.
    return {HLXStoryJournalTableLookup(), [this](std::int32_t level) { return PortraitFoundAtLevel(level); }};
}

bool CHLXJournalBook::IsEndingUnlocked() const
{
    // A player who finished the castle has a retained score of the finished game.
    const CHLXPlayer* player = m_game.GetCurrentPlayer();
    // With no current player, only the completion flag counts.
    return m_game.IsGameCompleted() || (player != nullptr && player->m_uiScoresCount > 0);
}

std::string CHLXJournalBook::PlayerName() const
{
    const CHLXPlayer* player = m_game.GetCurrentPlayer();
    // No current player gives an empty name, which is what a signed letter then carries.
    return player != nullptr ? player->Name() : std::string();
}

// ---- Texts and pictures of a spread ---------------------------------------------------------------

namespace {

std::string UIDText(std::uint32_t uiUID)
{
    std::string text;
    // A failed conversion gives an empty string rather than whatever the conversion left in text.
    return ConvertHLXHiddenObjectUIDToString(uiUID, text).IsSuccess() ? text : std::string();
}

std::string ThumbnailOfScene(std::uint32_t uiSceneUID)
{
    const std::string text = UIDText(uiSceneUID);
    // An empty path leaves rightPicture empty, so PresentSpread neither shows a thumbnail nor
    // lowers the right page for one.
    return text.empty() ? std::string() : std::string(HLX_JOURNAL_THUMBNAIL_FOLDER) + text + "_th.png";
}

// The portrait of a portrait page: the first portrait scene of pages P, P - 1 and P - 2.
std::string PortraitOfPage(std::int32_t iPage)
{
    // Searches downward from the page and stops at level 1: page 5 tries levels 5, 4 and 3, while
    // page 2 tries only 2 and 1. A portrait row with picture UID 0 is skipped, and the first
    // fitting row wins.
    for (std::int32_t level = iPage; level >= iPage - 2 && level >= 1; --level) {
        const HLXMapRewardRow* row = HLXMapRewardRowOfSceneUID(HLXSceneUIDOfLevel(level));
        if (row != nullptr && row->uiRewardKind == HLX_REWARD_PORTRAIT && row->uiPictureUID != 0) {
            return std::string(HLX_JOURNAL_PORTRAIT_FOLDER) + UIDText(row->uiPictureUID) + "_(med).png";
        }
    }
    return {};
}

// The picture a right page asks for: a chapter's grid riddle picture on its riddle page, the
// first chapter's repaired painting at its end.
std::string RightPagePicture(std::int32_t iPage)
{
    // With L levels per block, page 2L is a chapter end: chapter is 2, and the painting comes from
    // triangle riddle row 1 (chapter - 1). Page 2L + 1 takes the grid picture of grid riddle row 2
    // instead.
    const std::int32_t chapter = iPage / HLX_LEVELS_PER_BLOCK;
    if (iPage % HLX_LEVELS_PER_BLOCK == 0) {
        const std::int32_t painting = HLX_TRIANGLE_RIDDLE_LEVELS[static_cast<std::size_t>(chapter - 1)].iIndex;
        return HLX_PAINTINGS[painting];
    }
    if (chapter >= 0 && chapter < HLX_BLOCKS_COUNT) {
        return HLX_GRID_PICTURES[HLX_GRID_RIDDLE_LEVELS[static_cast<std::size_t>(chapter)].iIndex];
    }
    return {};
}

} // namespace

std::string CHLXJournalBook::PageText(const HLXJournalPageLookup& lookup, bool bLeftSide,
                                      std::int32_t& ref_iFontSize) const
{
    const HLXStoryData& story = m_game.GetStoryData();
    // The default is set first so every return leaves a valid size; only a table page whose font
    // size is above 0 overrides it.
    ref_iFontSize = HLX_JOURNAL_DEFAULT_FONT_SIZE;
    switch (lookup.eText) {
    case HLXJournalText::PageTable:
        // The first journal entry whose unlock level equals the lookup's table page and whose side
        // matches wins. No match returns empty text at the default size.
        for (const HLXJournalPage& page : story.journal) {
            if (page.iUnlockLevel == lookup.iTablePage && page.bLeftPage == bLeftSide) {
                if (page.iFontSize > 0) {
                    ref_iFontSize = page.iFontSize;
                }
                return page.text;
            }
        }
        return {};
    case HLXJournalText::RiddleHeading:
        return HLX_JOURNAL_RIDDLE_HEADING;
    case HLXJournalText::PositionFourText:
        return story.Extra(HLXJournalExtra::Position4Left);
    case HLXJournalText::PositionSevenText:
        return story.Extra(HLXJournalExtra::Position7Left);
    case HLXJournalText::RiddleSolvedText:
        return story.Extra(HLXJournalExtra::RiddleSolvedLeft);
    case HLXJournalText::ChapterEndText:
        return story.Extra(HLXJournalExtra::Page8ChapterEnd);
    case HLXJournalText::RiddleVerse:
        // A chapter outside the block range gives an empty verse instead of reading past the
        // riddles.
        return lookup.iChapter >= 0 && lookup.iChapter < HLX_BLOCKS_COUNT
                   ? story.riddles[static_cast<std::size_t>(lookup.iChapter)]
                   : std::string();
    case HLXJournalText::QuestionMark:
        return HLX_JOURNAL_QUESTION_MARK;
    // These kinds carry no text: a Picture page's picture is chosen in ComposeSpread.
    case HLXJournalText::None:
    case HLXJournalText::Picture:
        break;
    }
    return {};
}

SHLXJournalSpreadContent CHLXJournalBook::ComposeSpread(std::int32_t iPage, bool bRiddleFlag, bool bFamilyTree) const
{
    SHLXJournalSpreadContent content;
    // Font sizes start at the default so the family tree, which returns here with only its
    // background, still has valid sizes.
    content.background = bFamilyTree ? HLX_JOURNAL_FAMILY_TREE_PICTURE : HLX_JOURNAL_BOOK_PICTURE;
    content.iLeftFontSize = HLX_JOURNAL_DEFAULT_FONT_SIZE;
    content.iRightFontSize = HLX_JOURNAL_DEFAULT_FONT_SIZE;
    if (bFamilyTree) {
        return content;
    }
    const HLXStoryData& story = m_game.GetStoryData();
    // The two credits pages skip the journal table: both of their texts come from story extras, in
    // the credits font size.
    if (iPage == HLX_JOURNAL_FIRST_CREDITS_PAGE || iPage == HLX_JOURNAL_SECOND_CREDITS_PAGE) {
        const bool first = iPage == HLX_JOURNAL_FIRST_CREDITS_PAGE;
        content.leftText = story.Extra(first ? HLXJournalExtra::CreditsMinus1Left : HLXJournalExtra::Credits0Left);
        content.rightText = story.Extra(first ? HLXJournalExtra::CreditsMinus1Right : HLXJournalExtra::Credits0Right);
        content.iLeftFontSize = HLX_JOURNAL_CREDITS_FONT_SIZE;
        content.iRightFontSize = HLX_JOURNAL_CREDITS_FONT_SIZE;
        return content;
    }
    const HLXJournalTableLookup table = HLXStoryJournalTableLookup();
    const HLXJournalPageLookup left = HLXLookUpLeftJournalPage(iPage, false, bRiddleFlag, table);
    const HLXJournalPageLookup right = HLXLookUpRightJournalPage(iPage, false, bRiddleFlag, table);
    // PageText writes each side's font size straight into the content, so a table page's own size
    // is kept unless a later branch overrides it.
    content.leftText = PageText(left, true, content.iLeftFontSize);
    content.rightText = PageText(right, false, content.iRightFontSize);
    content.iLeftNumber = left.iPrintedNumber;
    content.iRightNumber = right.iPrintedNumber;

    // A portrait page replaces the right page's table text with the chapter's portrait message and
    // sets both sides to the portrait font. A chapter out of range still builds the subject but
    // with an empty message.
    if (left.bPortraitPage) {
        const std::int32_t chapter = HLXJournalPortraitChapter(iPage);
        const std::string subject = HLXPortraitSubject(chapter, story.catName);
        const std::string message = chapter >= 0 && chapter < HLX_BLOCKS_COUNT
                                        ? story.portraitMessages[static_cast<std::size_t>(chapter)]
                                        : std::string();
        content.rightText = HLXJournalPortraitMessagePage(subject, message);
        content.iLeftFontSize = HLX_JOURNAL_PORTRAIT_FONT_SIZE;
        content.iRightFontSize = HLX_JOURNAL_PORTRAIT_FONT_SIZE;
        content.portrait = PortraitOfPage(iPage);
    }
    // A non-empty riddleThumbnail makes PresentSpread drop the right text and draw this picture
    // scaled into the right column.
    if (right.eText == HLXJournalText::Picture) {
        content.riddleThumbnail = RightPagePicture(iPage);
    }
    if (right.eText == HLXJournalText::RiddleVerse) {
        // The riddle tells where the chapter's shard box is: that location is the next one.
        content.rightPicture = ThumbnailOfScene(
            HLXNthSceneWithRewardKind(static_cast<std::uint32_t>(right.iChapter), HLX_REWARD_SHARD_BOX));
    }
    // This check runs after the portrait replacement, so it sees the final right text. Turning off
    // left centring also lowers the right page in PresentSpread, and the justified alignment is
    // copied to the right page too.
    if (HLXIsLetterSignedLove(content.rightText)) {
        content.rightText = HLXSignLetterWithPlayerName(content.rightText, PlayerName());
        content.iLeftAlignment = HLX_JOURNAL_ALIGN_JUSTIFIED;
        content.bLeftCentred = false;
    }
    return content;
}

// ---- Opening the book -----------------------------------------------------------------------------

CHLXResult CHLXJournalBook::OpenTheBookJournalScreenOverlayMessage(std::int32_t& ref_iOffset, bool bPlayPageSound,
                                                                   bool bForward)
{
    // While an overlay is being built or is open, this returns success and leaves ref_iOffset and
    // the last spread as they were, so a page button pressed then changes nothing.
    if (m_game.IsOverlayMessageBeingBuiltOrOpen()) {
        return HLX_SUCCESS();
    }
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // The game time is read before a spread is chosen; a failure returns with the offset
    // untouched, and every overlay element later shares this one start time.
    std::uint32_t now = 0;
    CHLXResult result = m_game.GetGameTimeInMsec(now);
    if (result.IsError()) {
        return result;
    }
    const std::int32_t level = m_game.GetCurrentGameLevel();
    std::int32_t nextByVisits = HLX_NO_VALUE;
    // On a play level the level derived from scene visits drives the choice, elsewhere the current
    // level does; HLX_NO_VALUE falls back to the current level. nextByVisits is only an output the
    // call requires.
    std::int32_t byVisits = HLXIsPlayLevel(level) ? m_game.GetCurrentGameLevelBasedOnSceneVisits(nextByVisits) : level;
    if (byVisits == HLX_NO_VALUE) {
        byVisits = level;
    }
    const HLXJournalSpreadRequest request{.iCurrentLevel = level,
                                          .iOffset = ref_iOffset,
                                          .bForward = bForward,
                                          .iLevelByVisits = byVisits,
                                          .bEndingUnlocked = IsEndingUnlocked()};
    m_lastSpread = HLXChooseJournalSpread(request, Lookups());
    // The caller's offset takes the chooser's value, so the next page button starts from the
    // spread actually chosen.
    ref_iOffset = m_lastSpread.iOffset;
    // A refused turn plays the refusal sound even when bPlayPageSound is false; the chosen spread
    // is still composed and presented.
    if (m_lastSpread.bRefused) {
        result = m_game.PlaySoundEffect(HLX_SOUND_REFUSED, HLX_JOURNAL_SOUND_VOLUME);
    } else if (bPlayPageSound) {
        result = m_game.PlaySoundEffect(HLX_JOURNAL_PAGE_TURN_SOUND, HLX_JOURNAL_SOUND_VOLUME);
    }
    // The spread is composed and presented even after a sound failure; the sound's result is
    // merged with the presentation's through KeepFirstError.
    m_lastContent = ComposeSpread(m_lastSpread.iPage, m_lastSpread.bRiddleFlag, m_lastSpread.bFamilyTree);
    result.KeepFirstError(PresentSpread(m_lastContent, now));
    return result;
}

CHLXResult CHLXJournalBook::DrawScaledPicture(const std::string& file, std::int32_t iX, std::int32_t iY,
                                              std::int32_t iWidth)
{
    kit::Picture picture;
    // A load failure returns the error naming the file; nothing is drawn and no background grab
    // happens.
    const CHLXResult loaded = HLXLoadScreenPicture(picture, file);
    if (loaded.IsError()) {
        return loaded;
    }
    // Scaled down to the box's width (never up), centred on the box.
    const float width = static_cast<float>(picture.width());
    const float height = static_cast<float>(picture.height());
    // Shrink only, then centre horizontally: a 400-wide picture in a 200 box gets scale 0.5 and
    // spans iX to iX + 200. A 150-wide picture keeps scale 1 and starts at iX + 25.
    const float scale = std::min(1.0f, static_cast<float>(iWidth) / width);
    const float left = static_cast<float>(iX) + (static_cast<float>(iWidth) - width * scale) / 2.0f;
    const float top = static_cast<float>(iY);
    picture.setFiltered(true);
    picture.blitStretched(0.0f, 0.0f, width, height, left, top, left + width * scale, top + height * scale);
    // A grab follows every drawn picture, so a spread with both a portrait and a riddle thumbnail
    // grabs twice.
    return m_game.GrabBackgroundNoSprites(false, false);
}

CHLXResult CHLXJournalBook::PresentSpread(const SHLXJournalSpreadContent& content, std::uint32_t uiGameTime)
{
    const float red = HLX_JOURNAL_TEXT_RED;
    const float green = HLX_JOURNAL_TEXT_GREEN;
    const float blue = HLX_JOURNAL_TEXT_BLUE;

    // The book and the left page, with the button that closes it.
    HLXOverlayLayoutElement left;
    left.text = content.leftText;
    left.picture = content.background;
    left.iColumnWidth = HLX_JOURNAL_LEFT_COLUMN_WIDTH;
    left.iAreaHeight = HLX_JOURNAL_LEFT_AREA_HEIGHT;
    left.iTextX = HLX_JOURNAL_LEFT_COLUMN_X;
    left.iTextY = HLX_JOURNAL_LEFT_COLUMN_Y;
    left.iFontSize = content.iLeftFontSize;
    left.iButtonID = static_cast<std::int32_t>(HLX_BUTTON_OK);
    left.iButtonX = HLX_JOURNAL_OK_BUTTON_X;
    left.iButtonY = HLX_JOURNAL_OK_BUTTON_Y;
    left.iAlignment = content.iLeftAlignment;
    left.bVerticalCentre = content.bLeftCentred;
    left.fRed = red;
    left.fGreen = green;
    left.fBlue = blue;
    // Only this first element starts a new overlay and clears the old overlay sprites, so it must
    // come before every other element, which add to it.
    CHLXResult result = m_game.HLXScreenOverlayMessagesWithLayoutControl(left, {.uiStartTimeInMsec = uiGameTime,
                                                                                .bNewOverlay = true,
                                                                                .bClearOverlaySprites = true});
    // If the left page failed or the overlay did not open, the pictures and other elements are
    // skipped, since they only add to an open overlay.
    if (result.IsError() || !m_game.IsOverlayMessageOpen()) {
        return result;
    }

    if (!content.portrait.empty()) {
        result.KeepFirstError(DrawScaledPicture(content.portrait, HLX_JOURNAL_PORTRAIT_X, HLX_JOURNAL_PORTRAIT_Y,
                                                HLX_JOURNAL_PORTRAIT_WIDTH));
    }
    if (!content.riddleThumbnail.empty()) {
        result.KeepFirstError(DrawScaledPicture(content.riddleThumbnail, HLX_JOURNAL_RIGHT_COLUMN_X,
                                                HLX_JOURNAL_RIGHT_PICTURE_TEXT_Y, HLX_JOURNAL_RIGHT_COLUMN_WIDTH));
    }

    // The right page: lower when a picture stands above it or the left page runs long.
    const bool picture = !content.rightPicture.empty() || !content.portrait.empty();
    // A centred, short left page with no portrait or right picture keeps the right text at the
    // upper column Y. Any of these moves it down: a portrait, a right picture, an uncentred left
    // page, or a left text of at least HLX_JOURNAL_LONG_LEFT_TEXT characters. A riddle thumbnail
    // alone does not.
    const bool lowered = picture || !content.bLeftCentred || content.leftText.size() >= HLX_JOURNAL_LONG_LEFT_TEXT;
    const std::int32_t rightY = lowered ? HLX_JOURNAL_RIGHT_PICTURE_TEXT_Y : HLX_JOURNAL_RIGHT_COLUMN_Y;
    const std::size_t longText = content.iRightFontSize == HLX_JOURNAL_DEFAULT_FONT_SIZE
                                     ? HLX_JOURNAL_LONG_RIGHT_TEXT_DEFAULT
                                     : HLX_JOURNAL_LONG_RIGHT_TEXT_OTHER;
    HLXOverlayLayoutElement right;
    // With a riddle thumbnail on the page the right text is not drawn, though its length still
    // enters the area height below.
    right.text = content.riddleThumbnail.empty() ? content.rightText : std::string();
    right.picture = content.rightPicture;
    right.iPictureX = HLX_JOURNAL_THUMBNAIL_X;
    right.iPictureY = HLX_JOURNAL_THUMBNAIL_Y;
    right.iColumnWidth = HLX_JOURNAL_RIGHT_COLUMN_WIDTH;
    // The area runs from rightY to the page bottom and grows by two lines of the right font when
    // the text exceeds the threshold for its size; at font 20 a long text adds 40 pixels.
    right.iAreaHeight =
        HLX_JOURNAL_RIGHT_BOTTOM - rightY + (content.rightText.size() > longText ? 2 * content.iRightFontSize : 0);
    right.iTextX = HLX_JOURNAL_RIGHT_COLUMN_X;
    right.iTextY = rightY;
    right.iFontSize = content.iRightFontSize;
    right.iButtonID = 0;
    // The right page follows the left alignment, so a signed letter is justified on both pages.
    right.iAlignment = content.iLeftAlignment;
    right.fRed = red;
    right.fGreen = green;
    right.fBlue = blue;
    result.KeepFirstError(m_game.HLXScreenOverlayMessagesWithLayoutControl(right, {.uiStartTimeInMsec = uiGameTime}));

    // The printed page numbers and the page buttons beside them.
    HLXOverlayLayoutElement leftNumber;
    // A number below 1 prints as empty text, but the element still goes in and carries the
    // page-back button.
    leftNumber.text = content.iLeftNumber >= 1 ? std::to_string(content.iLeftNumber) : std::string();
    leftNumber.iColumnWidth = HLX_JOURNAL_PAGE_NUMBER_WIDTH;
    leftNumber.iAreaHeight = HLX_JOURNAL_PAGE_NUMBER_HEIGHT;
    leftNumber.iTextX = HLX_JOURNAL_LEFT_NUMBER_X;
    leftNumber.iTextY = HLX_JOURNAL_PAGE_NUMBER_Y;
    leftNumber.iFontSize = HLX_FONT_14_PIXEL_HEIGHT;
    leftNumber.iAlignment = HLX_JOURNAL_ALIGN_CENTRED;
    leftNumber.iButtonID = static_cast<std::int32_t>(HLX_BUTTON_PAGE_BACK);
    leftNumber.iButtonX = HLX_JOURNAL_PAGE_BACK_X;
    leftNumber.iButtonY = HLX_JOURNAL_PAGE_BUTTON_Y;
    leftNumber.fRed = red;
    leftNumber.fGreen = green;
    leftNumber.fBlue = blue;
    result.KeepFirstError(
        m_game.HLXScreenOverlayMessagesWithLayoutControl(leftNumber, {.uiStartTimeInMsec = uiGameTime}));

    // The forward button has no place of its own in a layout element: it goes in as the
    // element's illustration, answering with its own identifier.
    HLXOverlayLayoutElement rightNumber = leftNumber;
    rightNumber.text = content.iRightNumber >= 1 ? std::to_string(content.iRightNumber) : std::string();
    rightNumber.iTextX = HLX_JOURNAL_RIGHT_NUMBER_X;
    // The copy would repeat the page-back button; its ID is cleared so only the forward
    // illustration answers here.
    rightNumber.iButtonID = 0;
    rightNumber.pIllustration = m_game.GetOverlayButtonPrototypes().Get(HLX_BUTTON_PAGE_FORWARD);
    rightNumber.uiIllustrationID = HLX_BUTTON_PAGE_FORWARD;
    rightNumber.iIllustrationX = HLX_JOURNAL_PAGE_FORWARD_X;
    rightNumber.iIllustrationY = HLX_JOURNAL_PAGE_BUTTON_Y;
    // Only this last element asks to present now, after every other element is in; adding elements
    // after it would leave them out of the presented spread.
    result.KeepFirstError(
        m_game.HLXScreenOverlayMessagesWithLayoutControl(rightNumber,
                                                         {.uiStartTimeInMsec = uiGameTime, .bPresentNow = true}));
    return result;
}
