// CHLXJournalBook: the page of the journal painted before a level (the book with the location's
// name and thumbnail, or the telegram for a letter), and the two helpers that draw a picture and
// a text block straight into the back buffer.
#include "screens/journal/chlxJournalBook.h"

#include "chlxGameQuendara_Silverpane.h"
#include "chlxPlayer.h"
#include "hlxHiddenObjectUID.h"
#include "hlxJournalDefines.h"
#include "hlxOverlayLayout.h"
#include "hlxToDo.h"
#include "rules/hlxBlockRules.h"
#include "screens/hlxScreenSpriteFile.h"
#include "story/hlxSceneTable.h"

#include "kit/Clock.h"
#include "kit/Files.h"
#include "kit/Picture.h"
#include "kit/TextFace.h"
#include "kit/Window.h"

namespace {

// Counts only an empty string or a single space as blank; the right column set to two spaces is
// caught separately where the right text is drawn.
bool IsBlankText(const std::string& text) { return text.empty() || text == " "; }

// Turns the element's numeric alignment into the text face's alignment: 1 right, 2 centre, 3
// justified, and anything else (0, negatives, 4 and up) left.
kit::Align AlignmentOf(std::int32_t iAlignment)
{
    switch (iAlignment) {
    case 1:
        return kit::Align::Right;
    case 2:
        return kit::Align::Centre;
    case 3:
        return kit::Align::Justified;
    default:
        return kit::Align::Left;
    }
}

} // namespace

// Loads the picture on every call and blits all of it with its top-left at (iX, iY) into the back
// buffer; the loaded picture lives only until the function returns.
CHLXResult CHLXJournalBook::RenderBookJournalBackgroundImage(const std::string& file, std::int32_t iX, std::int32_t iY)
{
    if (!m_game.IsReady()) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    // An empty name is refused before any load is tried, so callers that may have no picture must
    // check first.
    if (file.empty()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // The page cannot show without its picture: the error says which one is missing.
    kit::Picture picture;
    const CHLXResult loaded = HLXLoadScreenPicture(picture, file);
    if (loaded.IsError()) {
        return loaded;
    }
    // The source rectangle is the whole picture from (0, 0); only the destination moves.
    const float width = static_cast<float>(picture.width());
    const float height = static_cast<float>(picture.height());
    picture.blit(0.0f, 0.0f, width, height, static_cast<float>(iX), static_cast<float>(iY));
    return HLX_SUCCESS();
}

// Draws one text block into the back buffer with the element's font, box, alignment and colour; an
// empty text is an error, but a blank " " is drawn.
CHLXResult CHLXJournalBook::RenderBookJournalTextElement(const SHLXJournalTextElement& element)
{
    if (element.text.empty()) {
        return HLX_RESULT(HLX_ERR_OUT_OF_RANGE);
    }
    // The developer note is logged before the overlay check below, so it is logged even when the
    // text is then not drawn.
    if (element.bDeveloperNote) {
        HLX_TO_DO(element.text.c_str(), 4, HLX_NOTE_NO_LIMIT, nullptr);
    }
    // Under an open overlay message the text is skipped, yet the caller still gets success.
    if (m_game.IsOverlayMessageOpen() && !element.bDrawOverOverlay) {
        return HLX_SUCCESS();
    }
    // Only the 20- and 14-pixel sizes without a display face use the fixed fonts from GetFont;
    // every other size goes through SelectFontForSize.
    const bool fixed = !element.bDisplayFace &&
                       (element.iFontSize == HLX_FONT_20_PIXEL_HEIGHT || element.iFontSize == HLX_FONT_14_PIXEL_HEIGHT);
    kit::TextFace* face = fixed ? m_game.GetFont(element.iFontSize) : m_game.SelectFontForSize(element.iFontSize);
    if (face == nullptr) {
        return HLX_RESULT(HLX_ERR_NOT_INITIALIZED);
    }
    const std::vector<std::string> lines = HLXSplitOverlayLines(element.text);
    int widest = 0;
    // Counts the rows after wrapping to iWidth; the height follows from it, for example 5 rows at
    // a 24-pixel line height give 120 pixels.
    const int displayLines = HLXCountOverlayDisplayLines(lines, *face, element.iWidth, element.bWrap, widest);
    const int textHeight = displayLines * face->lineHeight();
    int top = element.iY;
    // When the text overflows, its bottom is kept 11 pixels above the box's bottom: iY 100,
    // iHeight 200 and textHeight 260 give top 100 + 200 - 260 - 11 = 29.
    if (element.bGrowUpwards && textHeight > element.iHeight) {
        top = element.iY + element.iHeight - textHeight - 11;
    }
    // Adds half the spare height, truncated toward zero and negative when the text is taller than
    // the box; iY 100, iHeight 200 and textHeight 120 give top 140.
    if (element.bVerticalCentre) {
        top += (element.iHeight - textHeight) / 2;
    }
    const std::vector<HLXOverlayTextRow> rows =
        HLXPlanOverlayTextRows(lines, element.text, *face, displayLines, element.bWrap, element.iX, element.iWidth, top,
                               AlignmentOf(element.iAlignment));
    // The face comes from the game and may be shared, so the colour set here is put back to a
    // default Color once every row is drawn.
    face->setColor(kit::Color{element.fRed, element.fGreen, element.fBlue, element.fAlpha});
    for (const HLXOverlayTextRow& row : rows) {
        const float x = static_cast<float>(row.iX);
        const float y = static_cast<float>(row.iY);
        if (row.bWrapped) {
            face->drawWrapped(row.text, x, y, static_cast<float>(row.iWidth), row.align);
        } else if (row.align == kit::Align::Centre) {
            // An unwrapped centred row is anchored at the middle of its box: iX 50 and width 300
            // anchor it at 200.
            face->draw(row.text, x + static_cast<float>(row.iWidth) / 2.0f, y, kit::Align::Centre);
        } else {
            face->draw(row.text, x, y, row.align);
        }
    }
    face->setColor(kit::Color{});
    return HLX_SUCCESS();
}

// Paints the page before iLevel into the back buffer, keeps a capture of it and presents it twice.
// ref_bShown starts false and stays false on every early return, including the success returns
// that show no page.
CHLXResult CHLXJournalBook::SetUpDisplayPageInBook(std::int32_t iPageLevel, std::int32_t iLevel, bool bPlainText,
                                                   bool bPresentOverOverlay, bool& ref_bShown)
{
    ref_bShown = false;
    // The book picture with its two text columns, unless the page turns out to be a letter.
    std::string picture = HLX_JOURNAL_BOOK_PICTURE;
    // Fields not named here, such as iFontSize, bDisplayFace and bWrap, keep the element's
    // defaults; the right column copies all of this and then changes only its box.
    SHLXJournalTextElement left{.text = {},
                                .iX = HLX_JOURNAL_LEFT_COLUMN_X,
                                .iY = HLX_JOURNAL_LEFT_COLUMN_Y,
                                .iWidth = HLX_JOURNAL_LEFT_COLUMN_WIDTH,
                                .iHeight = HLX_JOURNAL_LEFT_AREA_HEIGHT,
                                .iAlignment = HLX_JOURNAL_ALIGN_JUSTIFIED,
                                .bVerticalCentre = true,
                                .fRed = HLX_JOURNAL_TEXT_RED,
                                .fGreen = HLX_JOURNAL_TEXT_GREEN,
                                .fBlue = HLX_JOURNAL_TEXT_BLUE,
                                .bDrawOverOverlay = bPresentOverOverlay};
    SHLXJournalTextElement right = left;
    right.iX = HLX_JOURNAL_RIGHT_COLUMN_X;
    right.iY = HLX_JOURNAL_RIGHT_PICTURE_TEXT_Y;
    right.iWidth = HLX_JOURNAL_RIGHT_COLUMN_WIDTH;
    right.iHeight = HLX_PAGE_BEFORE_LEVEL_RIGHT_HEIGHT;
    // The block position is taken from iLevel, not iPageLevel; C++ gives a negative remainder for
    // a negative level.
    const std::int32_t m = iLevel % HLX_LEVELS_PER_BLOCK;
    // Only play levels have a page.
    if (iPageLevel < 1 || iPageLevel > HLX_FINAL_LEVEL) {
        return HLX_SUCCESS();
    }
    // Both pages' texts, the riddle hint shown once its portrait is found.
    const bool riddleFlag =
        HLXPageBeforeLevelRiddleFlag(iLevel, [this](std::int32_t level) { return PortraitFoundAtLevel(level); });
    const HLXJournalTableLookup table = HLXStoryJournalTableLookup();
    left.text = PageText(HLXLookUpLeftJournalPage(iPageLevel, bPlainText, riddleFlag, table), true, left.iFontSize);
    right.text = PageText(HLXLookUpRightJournalPage(iPageLevel, bPlainText, riddleFlag, table), false, right.iFontSize);
    // A letter is shown on the telegram instead of the book.
    const bool letter = HLXIsLetterSignedLove(right.text);
    if (letter) {
        picture = HLX_JOURNAL_TELEGRAM_PICTURE;
        left.iX = HLX_PAGE_BEFORE_LEVEL_LETTER_X;
        left.iY = HLX_PAGE_BEFORE_LEVEL_LETTER_Y;
        left.iWidth = HLX_PAGE_BEFORE_LEVEL_LETTER_WIDTH;
        left.iHeight = HLX_PAGE_BEFORE_LEVEL_LETTER_HEIGHT;
        left.bVerticalCentre = false;
        left.bDisplayFace = false;
        right.iAlignment = HLX_JOURNAL_ALIGN_LEFT;
        right.bDisplayFace = false;
        // For a letter, the signed letter joins the left text after a blank line and the right
        // text becomes a single space, so the right column is never drawn.
        left.text += "\r\n\r\n" + HLXSignLetterWithPlayerName(right.text, PlayerName());
        right.text = " ";
    } else if (m == HLX_BLOCK_POSITION_SECOND_RIDDLE) {
        // At the second-riddle position both texts go into the left column, and the right text
        // becomes two spaces so the check before drawing the right column skips it.
        left.text += "\r\n\r\n" + right.text;
        right.text = "  ";
    }
    // A level with nothing written before it shows no page.
    if (left.text.empty()) {
        return HLX_SUCCESS();
    }
    // The location's name and thumbnail on the right page (a letter has none).
    SHLXJournalTextElement name = right;
    std::string thumbnail;
    if (!letter) {
        const std::uint32_t scene = HLXSceneUIDOfLevel(iLevel);
        const char* sceneName = HLXSceneNameOfUID(scene);
        name.text = sceneName != nullptr ? sceneName : HLX_PAGE_BEFORE_LEVEL_NO_LOCATION;
        std::string uidText;
        // A level without a scene UID, or one whose UID gives no text, fails here with the level
        // in the detail, before anything is painted.
        if (scene == 0 || ConvertHLXHiddenObjectUIDToString(scene, uidText).IsError() || uidText.empty()) {
            CHLXResult failed = HLX_RESULT(HLX_ERR_FILE_OPEN);
            failed.SetFile("no thumbnail: level " + std::to_string(iLevel) + " has no scene");
            return failed;
        }
        // For example, a UID text "abc" gives the thumbnail folder followed by "abc_th.png".
        thumbnail = std::string(HLX_JOURNAL_THUMBNAIL_FOLDER) + uidText + "_th.png";
    }
    // Painted into the back buffer: picture first, then the texts over it.
    CHLXResult result = RenderBookJournalBackgroundImage(picture, 0, 0);
    if (result.IsSuccess()) {
        result = RenderBookJournalTextElement(left);
    }
    if (result.IsSuccess() && !letter) {
        name.iX = HLX_PAGE_BEFORE_LEVEL_NAME_X;
        // At the second-riddle position the name and the thumbnail use their _AT_SEVEN heights.
        name.iY = m == HLX_BLOCK_POSITION_SECOND_RIDDLE ? HLX_PAGE_BEFORE_LEVEL_NAME_Y_AT_SEVEN
                                                        : HLX_PAGE_BEFORE_LEVEL_NAME_Y;
        name.iWidth = HLX_PAGE_BEFORE_LEVEL_NAME_WIDTH;
        name.iHeight = HLX_PAGE_BEFORE_LEVEL_NAME_HEIGHT;
        name.iFontSize = HLX_FONT_20_PIXEL_HEIGHT;
        name.iAlignment = HLX_JOURNAL_ALIGN_LEFT;
        name.bVerticalCentre = false;
        name.bWrap = false;
        result = RenderBookJournalTextElement(name);
    }
    // Both blank markers are skipped here: " " for a letter and "  " for the merged second riddle.
    if (result.IsSuccess() && !IsBlankText(right.text) && right.text != "  ") {
        result = RenderBookJournalTextElement(right);
    }
    if (result.IsSuccess() && !letter) {
        result = RenderBookJournalBackgroundImage(thumbnail, HLX_JOURNAL_THUMBNAIL_X,
                                                  m == HLX_BLOCK_POSITION_SECOND_RIDDLE
                                                      ? HLX_PAGE_BEFORE_LEVEL_THUMBNAIL_Y_AT_SEVEN
                                                      : HLX_JOURNAL_THUMBNAIL_Y);
    }
    if (result.IsError()) {
        return result;
    }
    // Holds the left column's final text, including any merged right text or signed letter.
    m_strPageBeforeLevelText = left.text;

    // Presented as an overlay's frame would be, and kept to stay under the start button.
    m_pPageBeforeLevel = std::make_unique<kit::Picture>();
    if (!m_pPageBeforeLevel->captureBackBuffer()) {
        m_pPageBeforeLevel.reset();
    }
    const bool wasOpen = m_game.IsOverlayMessageOpen();
    // Waits one interval before presenting if an overlay message is still busy.
    if (m_game.IsOverlayMessageBusy()) {
        kit::Clock::sleep(HLX_PAGE_BEFORE_LEVEL_WAIT_IN_MSEC);
    }
    // The overlay flag is forced on only for the grab and the blits, then set back to what it was
    // before.
    m_game.SetOverlayMessageOpen(true);
    result = m_game.GrabBackgroundNoSprites(false, false);
    // Presents twice with a wait after each; present runs even when that pass's blit failed, then
    // the loop stops, and ref_bShown is true only if the grab and both blits succeeded.
    for (int i = 0; i < 2 && result.IsSuccess(); ++i) {
        result = m_game.BlitBackgroundNoSprites(false, false);
        m_game.GetWindow()->present();
        kit::Clock::sleep(HLX_PAGE_BEFORE_LEVEL_WAIT_IN_MSEC);
    }
    m_game.SetOverlayMessageOpen(wasOpen);
    ref_bShown = result.IsSuccess();
    return result;
}

CHLXResult CHLXJournalBook::RepaintPageBeforeLevel(bool bPresent)
{
    // With no capture, or a capture that did not load, this succeeds without drawing.
    if (m_pPageBeforeLevel == nullptr || !m_pPageBeforeLevel->isLoaded()) {
        return HLX_SUCCESS();
    }
    const auto width = static_cast<float>(m_pPageBeforeLevel->width());
    const auto height = static_cast<float>(m_pPageBeforeLevel->height());
    m_pPageBeforeLevel->blit(0.0f, 0.0f, width, height, 0.0f, 0.0f);
    if (bPresent) {
        m_game.GetWindow()->present();
    }
    return HLX_SUCCESS();
}

// After this, RepaintPageBeforeLevel does nothing until SetUpDisplayPageInBook captures a page
// again.
void CHLXJournalBook::ForgetPageBeforeLevel() { m_pPageBeforeLevel.reset(); }
