#pragma once
// CHLXJournalBook: the journal the player reads. It opens as a layout-controlled overlay on one
// two-page spread (from the menu's Journal button on the credits, in play on the current level's
// spread), turns its pages with the page buttons, paints the page of the coming level into the
// background before that level starts (on the telegram when the page is a letter), and rewrites
// the clue list once only the level's special item is left to find.
//
// Split by concern (screens/journal/):
//   chlxJournalBook.cpp              the spread: choice, texts, pictures, the overlay
//   chlxJournalPageBeforeLevel.cpp   the page painted before a level and the two render helpers
//   chlxJournalClueList.cpp          the clue list after the listed items
#include "hlxError.h"
#include "rules/hlxJournalPages.h"
#include "rules/hlxJournalSpread.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CHLXGame_Quendara_Silverpane;
class CHLXSprite2D;
namespace kit {
class Picture;
} // namespace kit

// What one spread shows, every text already taken from the story.
struct SHLXJournalSpreadContent {
    std::string background;
    std::string leftText;
    std::int32_t iLeftFontSize = 0;
    std::int32_t iLeftAlignment = 0;
    bool bLeftCentred = true;
    std::string rightText;
    std::int32_t iRightFontSize = 0;
    std::int32_t iLeftNumber = 0; // printed when 1 or more
    std::int32_t iRightNumber = 0;
    std::string portrait;        // left page, scaled into the portrait box
    std::string rightPicture;    // the next location's thumbnail, unscaled
    std::string riddleThumbnail; // right page, scaled to the thumbnail width
};

// One text block drawn straight into the back buffer (RenderBookJournalTextElement).
struct SHLXJournalTextElement {
    std::string text;
    std::int32_t iX = 0;
    std::int32_t iY = 0;
    std::int32_t iWidth = 0;
    std::int32_t iHeight = 0;
    std::int32_t iFontSize = 16;
    std::int32_t iAlignment = 0; // 0 left, 1 right, 2 centred, 3 justified
    bool bVerticalCentre = false;
    bool bGrowUpwards = false;
    bool bWrap = true;
    float fRed = 1.0f;
    float fGreen = 1.0f;
    float fBlue = 1.0f;
    float fAlpha = 1.0f;
    bool bDeveloperNote = false;
    bool bDisplayFace = true;     // the display face at every size (else the fixed 20 and 14 faces)
    bool bDrawOverOverlay = false;
};

class CHLXJournalBook {
public:
    explicit CHLXJournalBook(CHLXGame_Quendara_Silverpane& game);
    ~CHLXJournalBook();
    CHLXJournalBook(const CHLXJournalBook&) = delete;
    CHLXJournalBook& operator=(const CHLXJournalBook&) = delete;

    // Opens the spread at the current level + ref_iOffset (already moved by a page button) and
    // keeps the offset the next turn starts from. Does nothing while another overlay is open.
    CHLXResult OpenTheBookJournalScreenOverlayMessage(std::int32_t& ref_iOffset, bool bPlayPageSound, bool bForward);

    // The page of page level a before level b is loaded, painted and presented; ref_bShown says
    // whether there was one. The picture stays kept for RepaintPageBeforeLevel.
    CHLXResult SetUpDisplayPageInBook(std::int32_t iPageLevel, std::int32_t iLevel, bool bPlainText,
                                      bool bPresentOverOverlay, bool& ref_bShown);
    // While the coming level waits for its start button the page stays on screen under it.
    CHLXResult RepaintPageBeforeLevel(bool bPresent);
    bool IsPageBeforeLevelKept() const { return m_pPageBeforeLevel != nullptr; }
    void ForgetPageBeforeLevel();

    CHLXResult RenderBookJournalBackgroundImage(const std::string& file, std::int32_t iX, std::int32_t iY);
    CHLXResult RenderBookJournalTextElement(const SHLXJournalTextElement& element);

    // The clue list once every listed item is found: the special item's line and the riddle hint.
    CHLXResult EliminateAllSlashMarkSpritesButKeepCol1Row1AndCol1Row2AndChangeTheirText(std::uint32_t uiGameTime,
                                                                                       std::uint32_t uiSceneUID,
                                                                                       const std::string& text);

    // What the last spread showed (the page, its S and its texts), for whoever looks at the book.
    const HLXJournalSpread& GetLastSpread() const { return m_lastSpread; }
    const SHLXJournalSpreadContent& GetLastContent() const { return m_lastContent; }
    // The last page painted before a level: its left text (letters carry the right text in it).
    const std::string& GetLastPageBeforeLevelText() const { return m_strPageBeforeLevelText; }

    // The contents of spread P with its S (public for the journal's own screenshots and tests).
    SHLXJournalSpreadContent ComposeSpread(std::int32_t iPage, bool bRiddleFlag, bool bFamilyTree) const;

private:
    // The story's text behind a page lookup, with its font size.
    std::string PageText(const HLXJournalPageLookup& lookup, bool bLeftSide, std::int32_t& ref_iFontSize) const;
    HLXJournalLookups Lookups() const;
    bool PortraitFoundAtLevel(std::int32_t iLevel) const;
    bool IsEndingUnlocked() const;
    std::string PlayerName() const;
    CHLXResult PresentSpread(const SHLXJournalSpreadContent& content, std::uint32_t uiGameTime);
    // Draws a picture file scaled to iWidth wide into the back buffer (centred on a box as wide).
    // The starburst around the scene's Rose Key, which opens the shard box.
    CHLXResult PointOutTheRoseKey(std::uint32_t uiGameTime);
    CHLXResult DrawScaledPicture(const std::string& file, std::int32_t iX, std::int32_t iY, std::int32_t iWidth);

    CHLXGame_Quendara_Silverpane& m_game;
    HLXJournalSpread m_lastSpread;
    SHLXJournalSpreadContent m_lastContent;
    std::unique_ptr<kit::Picture> m_pPageBeforeLevel;
    std::string m_strPageBeforeLevelText;
    std::unique_ptr<CHLXSprite2D> m_pStarburst; // the template of the key's bling, loaded when first used
};
