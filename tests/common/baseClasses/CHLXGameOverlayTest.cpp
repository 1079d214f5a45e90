// Overlay messages on the real game object: refusals, what is drawn, where the button copies
// stand, keys, the base activation and the quit question.
#include "CHLXGameOverlayFixture.h"

#include "kit/Picture.h"

namespace {

// Pixel helpers that read the window's back buffer so tests can check what the overlay drew.
class GameOverlayTest : public CHLXGameOverlayFixture {
protected:
    // Rows of the back buffer between y1 and y2 (columns x1..x2) holding a pixel that passes `ink`.
    template <typename Ink>
    bool AnyInk(int x1, int y1, int x2, int y2, Ink ink)
    {
        // A fresh capture is taken on each call, so the helper always sees the latest drawing.
        kit::Picture shot;
        EXPECT_TRUE(shot.captureBackBuffer());
        // Both ranges are half-open: rows y1 to y2-1 and columns x1 to x2-1 are scanned, and the
        // first match stops the search.
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) {
                if (ink(shot.pixel(x, y))) {
                    return true;
                }
            }
        }
        return false;
    }
    static bool White(std::uint32_t p)
    {
        // Pixels are read as 0x..RRGGBB; 0xFFE0E0E0 counts as white because each channel is 224,
        // above 200.
        return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
    }
    // Every channel must be below 50, so a dark grey such as 0x303030, with 48 per channel, also
    // counts.
    static bool Black(std::uint32_t p) { return ((p >> 16) & 0xFF) < 50 && ((p >> 8) & 0xFF) < 50 && (p & 0xFF) < 50; }
};

TEST_F(GameOverlayTest, RefusalsKeepTheirCodesAndOneMessageAtATime)
{
    struct Case {
        const char* text;
        std::uint32_t first;
        std::uint32_t second;
        std::uint32_t code;
    };
    // Pairing YES with itself and sending empty text give HLX_ERR_OUT_OF_RANGE; putting OK or
    // CONTINUE second to YES gives HLX_ERR_NOT_INITIALIZED.
    const Case cases[] = {
        {"Pick", HLX_BUTTON_YES, HLX_BUTTON_YES, HLX_ERR_OUT_OF_RANGE},
        {"Pick", HLX_BUTTON_YES, HLX_BUTTON_OK, HLX_ERR_NOT_INITIALIZED},
        {"Pick", HLX_BUTTON_YES, HLX_BUTTON_CONTINUE, HLX_ERR_NOT_INITIALIZED},
        {"", HLX_BUTTON_YES, HLX_BUTTON_NO, HLX_ERR_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        const CHLXResult r = Message(c.text, c.first, c.second);
        EXPECT_TRUE(r.Equals(c.code)) << std::hex << r.Code() << " for " << c.second;
        // An error ends the game, and the panel's flag stays up; the next case starts clean.
        ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(0).IsSuccess());
    }
    ASSERT_TRUE(Message("First", HLX_BUTTON_YES, HLX_BUTTON_NO).IsSuccess());
    // While a message is open, a second one returns success but shows nothing: the text stays
    // "First" and no OK copy appears.
    ASSERT_TRUE(Message("Second", HLX_BUTTON_OK, 0).IsSuccess()); // refused quietly
    EXPECT_EQ(game->GetCurrentOverlayText(), "First");
    EXPECT_NE(Overlay(HLX_BUTTON_YES), nullptr);
    EXPECT_EQ(Overlay(HLX_BUTTON_OK), nullptr);
}

TEST_F(GameOverlayTest, AMissingButtonFileMakesEveryPanelFailNamingTheFile)
{
    // Only one of the button files is removed; the game is closed and started again so that the
    // new start reads the buttons folder without it.
    std::filesystem::remove(std::filesystem::path(environment.applicationFolder()) /
                            "images/sprites/buttons/5555_013c.hli");
    game->Close(false);
    game = std::make_unique<CHLXGameUnderTest>("Quendara: Silverpane", nullptr, "images\\");
    HLXGameInitOptions options = HLXGameOptionsForTests();
    options.overlayLargePicture.clear();
    options.overlayExtraLargePicture.clear();
    const CHLXResult started = game->Initialize(options);
    // A missing button file does not stop the game from starting; only opening a panel fails, and
    // it names that file.
    ASSERT_TRUE(started.IsSuccess()); // the game starts; its panels cannot
    const CHLXResult r = Message("Pick", HLX_BUTTON_YES, HLX_BUTTON_NO);
    EXPECT_TRUE(r.Equals(HLX_ERR_NOT_INITIALIZED));
    EXPECT_NE(r.File().find("5555_013c.hli"), std::string::npos) << r.File();
}

TEST_F(GameOverlayTest, ADrawnFrameMessageShowsTheSceneItOpensOverNotThePreviousOne)
{
    kit::Window& window = *game->GetWindow();
    for (const std::uint32_t scene : {0x334455u, 0x667788u}) {
        window.clear(scene);
        ASSERT_TRUE(Message("Look", HLX_BUTTON_OK, 0).IsSuccess());
        // The panel spans x 267..532 and y 210..389, so pixel (10,10) lies outside it and must
        // show the colour cleared just before, not the colour from the first pass.
        EXPECT_EQ(window.readPixel(10, 10) & 0xFFFFFFu, scene) << std::hex << "over scene " << scene;
        ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_OK).IsSuccess());
    }
}

TEST_F(GameOverlayTest, TwoWordsAcrossTwoLineBreakPairsAreDrawnOnTheFirstAndThirdRows)
{
    ASSERT_TRUE(Message("Alpha\r\n\r\nOmega", HLX_BUTTON_OK, 0).IsSuccess());
    kit::TextFace* face = game->GetFont(20);
    const int row = face->lineHeight();
    // With the panel centred, its top left is (267, 210); text begins 11 pixels inside that, at
    // (278, 221).
    const int top = (600 - 180) / 2 + 11;
    const int left = (800 - 266) / 2 + 11;
    EXPECT_TRUE(AnyInk(left, top, left + 200, top + row, White));
    // The band between rows one and three, trimmed by 2 pixels at each end, must hold no white:
    // the two line-break pairs leave one empty row.
    EXPECT_FALSE(AnyInk(left, top + row + 2, left + 200, top + 2 * row - 2, White));
    EXPECT_TRUE(AnyInk(left, top + 2 * row, left + 200, top + 3 * row, White));
    // The panel is the grabbed background of the open overlay.
    EXPECT_EQ(game->GetBackgroundPixels(true)[static_cast<std::size_t>(top + 2) * 800 + left + 150] & 0xFFFFFF,
              0xA02323u); // the frame's red fill, where no text is
}

TEST_F(GameOverlayTest, LightTextGetsABlackShadowAndWarmTextNone)
{
    const int top = (600 - 180) / 2 + 11;
    const int left = (800 - 266) / 2 + 11;
    ASSERT_TRUE(Message("MMMM WWWW", HLX_BUTTON_OK, 0).IsSuccess());
    // The default white text must leave some black inside the first row's band, which here can
    // only be its shadow on the red frame.
    EXPECT_TRUE(AnyInk(left, top, left + 240, top + 24, Black));
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_OK).IsSuccess());
    game->GetWindow()->clear(0x000000);
    ASSERT_TRUE(Message("MMMM WWWW", HLX_BUTTON_OK, 0, false, nullptr, 0.9f, 0.8f, 0.7f).IsSuccess());
    // The warm colour 0.9, 0.8, 0.7 gets no shadow, so that band holds no black at all.
    EXPECT_FALSE(AnyInk(left, top, left + 240, top + 24, Black));
}

TEST_F(GameOverlayTest, ButtonCopiesStandWhereTheLayoutPutsThemAndLabelsBecomeDescriptions)
{
    // The panel's inner right edge is 533 - 11 = 522 and its inner bottom edge is 390 - 11 = 379.
    const int right = (266 + 800) / 2 - 11;
    const int bottom = (180 + 600) / 2 - 11;
    ASSERT_TRUE(game->HLXScreenOverlayMessage("Quit?", Now(), HLX_OVERLAY_NO_PICTURE, true, 266, 180, 0, 0, 20,
                                              HLX_BUTTON_MENU_YES, HLX_BUTTON_NO, -1, nullptr, false, false, nullptr, 0,
                                              true, false, 1, 1, 1, 1, false, "Sure", "A label much too long for it")
                    .IsSuccess());
    CHLXSprite2D* yes = Overlay(HLX_BUTTON_MENU_YES); // shows the Yes picture under its own identifier
    CHLXSprite2D* no = Overlay(HLX_BUTTON_NO);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    // The first button sits at the inner left edge, x 278, and its 34-pixel height puts its top at
    // 379 - 34 = 345.
    EXPECT_EQ(yes->m_currentLocation.m_fX, (800 - 266) / 2 + 11);
    EXPECT_EQ(yes->m_currentLocation.m_fY, bottom - 34);
    // The 108-pixel-wide No button ends at the right edge: 522 - 108 = 414.
    EXPECT_EQ(no->m_currentLocation.m_fX, right - 108);
    EXPECT_EQ(yes->m_description, "Sure");
    // "Sure" becomes the Yes copy's description; the long label is dropped, so No's description is
    // empty.
    EXPECT_EQ(no->m_description, "");
    // A panel with buttons pauses the game until one is answered.
    EXPECT_TRUE(game->IsPaused());
}

TEST_F(GameOverlayTest, ATallerSecondButtonIsShownAtTheFirstOnesHeightAndItsPrototypeKeepsItsScale)
{
    SetButtonSize("5555_008c.hli", {120, 30});
    SetButtonSize("5555_009c.hli", {140, 40});
    StartGame();
    ASSERT_TRUE(
        Message("Pick one", HLX_BUTTON_YES, HLX_BUTTON_NO, false, nullptr, 1, 1, 1, false, 256, 264).IsSuccess());
    CHLXSprite2D* no = Overlay(HLX_BUTTON_NO);
    ASSERT_NE(no, nullptr);
    // No is 40 high but shown at Yes's 30 pixels, so its copy's scale is 30 / 40 = 0.75.
    EXPECT_FLOAT_EQ(no->m_currentLocation.m_fScaleFactor, 0.75f);
    CHLXVector3D topLeft;
    CHLXVector3D bottomRight;
    ASSERT_TRUE(no->GetScaledBoundingRectangle(no->m_currentLocation, topLeft, bottomRight).IsSuccess());
    EXPECT_FLOAT_EQ(bottomRight.m_fY - topLeft.m_fY, 30.0f);
    // For a 256 x 264 panel the inner bottom right is ((256+800)/2 - 11, (264+600)/2 - 11) = (517,
    // 421), where the No copy must end.
    EXPECT_NEAR(bottomRight.m_fX, (256 + 800) / 2 - 11, 1.0f);
    EXPECT_NEAR(bottomRight.m_fY, (264 + 600) / 2 - 11, 1.0f);
    // Only the shown copy is scaled; the prototype's base scale stays 1.
    EXPECT_FLOAT_EQ(game->GetOverlayButtonPrototypes().Get(HLX_BUTTON_NO)->m_fBaseScaleFactor, 1.0f);
}

TEST_F(GameOverlayTest, AWideIllustrationWidensThePanelAndSitsCentredBelowTheText)
{
    CHLXSprite2D picture;
    ASSERT_TRUE(LoadSprite(picture, WriteSprite("images\\sprites\\wide.hli", {300, 40}), 4242, 5.0f).IsSuccess());
    ASSERT_TRUE(Message("Look at this", HLX_BUTTON_OK, 0, true, &picture).IsSuccess());
    CHLXSprite2D* copy = Overlay(4242);
    ASSERT_NE(copy, nullptr);
    // The 300-pixel picture widens the panel from 266 to 342, giving inner edges 240 and 560; the
    // 320 between them leaves 10 on each side, so the copy stands at x 250.
    const int left = (800 - 266 - 76) / 2 + 11;
    const int right = (266 + 76 + 800) / 2 - 11;
    EXPECT_EQ(copy->m_currentLocation.m_fX, left + (right - left - 300) / 2);
    EXPECT_EQ(copy->m_currentLocation.m_fZ, HLX_OVERLAY_ILLUSTRATION_DEPTH);
    // The lone OK button moves to the right edge beside an illustration.
    EXPECT_EQ(Overlay(HLX_BUTTON_OK)->m_currentLocation.m_fX, right - 108);
}

TEST_F(GameOverlayTest, KeysOfAnOpenPanelAnswerWithButtonsAndEscapeOnlyClicks)
{
    ASSERT_TRUE(Message("Only OK here", HLX_BUTTON_OK, 0).IsSuccess());
    struct Case {
        kit::Key key;
        std::uint32_t action;
    };
    // The last argument to OnKeyPress is false here, so each key only reports its action and the
    // panel stays open.
    const Case cases[] = {
        {kit::KeyReturn, HLX_BUTTON_CONTINUE},
        {static_cast<kit::Key>('C'), HLX_BUTTON_CONTINUE},
        {static_cast<kit::Key>('G'), HLX_BUTTON_5555_011C},
        {static_cast<kit::Key>('N'), HLX_BUTTON_NO},
        {static_cast<kit::Key>('O'), HLX_BUTTON_OK},
        {static_cast<kit::Key>('S'), HLX_BUTTON_SKIP},
        {static_cast<kit::Key>('Y'), HLX_BUTTON_YES},
        {static_cast<kit::Key>('Q'), 0},
        {kit::KeyEscape, 0},
    };
    for (const Case& c : cases) {
        kit::EventRecord event = Key(c.key);
        // The action starts at 7, so a key with no answer must write 0 into it rather than leave
        // it untouched.
        std::uint32_t action = 7;
        ASSERT_TRUE(game->OnKeyPress(&event, 0, action, false).IsSuccess());
        EXPECT_EQ(action, c.action) << c.key;
    }
    // After all the keys, including Escape, the panel is still open and no quit has been asked of
    // the window.
    EXPECT_TRUE(game->IsOverlayMessageOpen());
    EXPECT_FALSE(game->GetWindow()->isQuitRequested());

    // Acting at once: Return answers the panel, which closes and lets the clock run again.
    kit::EventRecord enter = Key(kit::KeyReturn);
    std::uint32_t action = 0;
    // With the last argument true, Return answers the panel: it closes, the pause ends and the
    // overlay sprite list is emptied.
    ASSERT_TRUE(game->OnKeyPress(&enter, 0, action, true).IsSuccess());
    EXPECT_FALSE(game->IsOverlayMessageOpen());
    EXPECT_FALSE(game->IsPaused());
    EXPECT_TRUE(game->GetSpriteManager()->OverlayMessageSprites().empty());

    // Without a panel, Escape asks to quit; digits, arrows and the keypad give their keys.
    const Case plain[] = {
        {kit::KeyEscape, HLX_BUTTON_QUIT}, {static_cast<kit::Key>('7'), HLX_KEY_DIGIT_0 + 7},
        {kit::KeyLeft, HLX_KEY_LEFT},      {kit::KeyPadPlus, HLX_KEY_PLUS},
        {kit::KeyReturn, HLX_KEY_ENTER},   {static_cast<kit::Key>('S'), HLX_KEY_DOWN},
    };
    for (const Case& c : plain) {
        kit::EventRecord event = Key(c.key);
        ASSERT_TRUE(game->OnKeyPress(&event, 0, action, false).IsSuccess());
        EXPECT_EQ(action, c.action) << c.key;
    }
}

TEST_F(GameOverlayTest, TheQuitQuestionAnswersYesAndNoAndASecondCloseRequestCloses)
{
    bool closed = true;
    // On a level other than splash, OnClose opens the quit question with Yes and No and reports
    // that the window did not close.
    ASSERT_TRUE(game->OnClose(closed, false).IsSuccess());
    EXPECT_FALSE(closed);
    EXPECT_TRUE(game->IsQuitPromptOpen());
    EXPECT_EQ(game->GetCurrentOverlayText(), "Are you sure you want to quit?");
    ASSERT_NE(Overlay(HLX_BUTTON_YES), nullptr);
    ASSERT_NE(Overlay(HLX_BUTTON_NO), nullptr);

    kit::EventRecord close;
    close.message = kit::MessageCloseRequest;
    bool allow = false;
    ASSERT_TRUE(game->OnCloseRequest(&close, allow).IsSuccess());
    // The first close request is not enough to close; after the second one, allow must come back
    // true.
    ASSERT_TRUE(game->OnCloseRequest(&close, allow).IsSuccess());
    EXPECT_TRUE(allow);

    // No closes the question without confirming a quit, and no overlay is left open.
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_NO).IsSuccess());
    EXPECT_FALSE(game->IsQuitPromptOpen());
    EXPECT_FALSE(game->IsQuitConfirmed());
    EXPECT_FALSE(game->IsOverlayMessageOpen());

    ASSERT_TRUE(game->OnClose(closed, false).IsSuccess());
    // Yes confirms: the activation returns HLX_ALERT_SHUTDOWN_PENDING rather than plain success.
    EXPECT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(HLX_BUTTON_YES).Equals(HLX_ALERT_SHUTDOWN_PENDING));
    EXPECT_TRUE(game->IsQuitConfirmed());

    // On the splash screen there is nothing to lose: no question.
    StartGame();
    ASSERT_TRUE(game->SetCurrentGameLevel(HLX_LEVEL_SPLASH, false, false).IsSuccess());
    // On the splash level OnClose confirms at once with HLX_ALERT_SHUTDOWN_PENDING and opens no
    // panel.
    EXPECT_TRUE(game->OnClose(closed, false).Equals(HLX_ALERT_SHUTDOWN_PENDING));
    EXPECT_TRUE(game->IsQuitConfirmed());
    EXPECT_FALSE(game->IsOverlayMessageOpen());
}

TEST_F(GameOverlayTest, AMessageWithoutButtonsLetsTheClockRunAndStaysOpen)
{
    const std::uint32_t before = environment.now();
    // With no buttons the call waits out the 500 ms close delay and returns with the message still
    // open and the game not paused.
    ASSERT_TRUE(game->HLXScreenOverlayMessage({.text = "Saving...",
                                               .uiStartTimeInMsec = Now(),
                                               .panel = HLXOverlayPanel::DrawnFrame,
                                               .iCloseDelayInMsec = 500,
                                               .bWrap = false})
                    .IsSuccess());
    EXPECT_TRUE(game->IsOverlayMessageOpen());
    EXPECT_FALSE(game->IsPaused());
    EXPECT_GE(environment.now() - before, 500u); // the close delay passed (with the clock stopped)
}

TEST_F(GameOverlayTest, LayoutElementsPaintButtonsAndIllustrationsWhereTheyAreTold)
{
    HLXOverlayLayoutElement first;
    first.text = "Current Players:";
    first.iTextX = 186;
    first.iTextY = 88;
    first.iColumnWidth = 424;
    first.iButtonID = static_cast<std::int32_t>(HLX_BUTTON_CONTINUE_TO_MENU);
    first.iButtonX = 504;
    first.iButtonY = 463;
    // The first element starts a new overlay and clears old overlay sprites; its button stands at
    // the given (504, 463).
    ASSERT_TRUE(game->HLXScreenOverlayMessagesWithLayoutControl(
                        first, {.uiStartTimeInMsec = Now(), .bNewOverlay = true, .bClearOverlaySprites = true})
                    .IsSuccess());
    HLXOverlayLayoutElement plate;
    plate.iButtonID = 0;
    // The plate borrows a button prototype as its picture but is shown under the identifier
    // PLAYER_1 with "Ann" as its description, at the given (198, 95).
    plate.pIllustration = game->GetOverlayButtonPrototypes().Get(HLX_BUTTON_0000_059);
    plate.uiIllustrationID = HLX_BUTTON_PLAYER_1;
    plate.illustrationLabel = "Ann";
    plate.iIllustrationX = 198;
    plate.iIllustrationY = 95;
    // bPresentNow shows both elements; the second call adds to the open overlay instead of
    // starting a new one.
    ASSERT_TRUE(
        game->HLXScreenOverlayMessagesWithLayoutControl(plate, {.uiStartTimeInMsec = Now(), .bPresentNow = true})
            .IsSuccess());
    ASSERT_NE(Overlay(HLX_BUTTON_CONTINUE_TO_MENU), nullptr);
    EXPECT_EQ(Overlay(HLX_BUTTON_CONTINUE_TO_MENU)->m_currentLocation.m_fX, 504.0f);
    CHLXSprite2D* player = Overlay(HLX_BUTTON_PLAYER_1);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->m_description, "Ann");
    EXPECT_EQ(player->m_currentLocation.m_fY, 95.0f);
    EXPECT_TRUE(game->IsPaused());

    HLXOverlayLayoutElement noFont;
    noFont.iFontSize = 0;
    EXPECT_TRUE(
        game->HLXScreenOverlayMessagesWithLayoutControl(noFont, {.uiStartTimeInMsec = Now()}).Equals(HLX_ERR_FONT));
}

} // namespace

namespace {

TEST_F(GameOverlayTest, AnArrowIsPlacedByItsAngleAndNeedsItsPrototype)
{
    HLXTutorialArrow arrow;
    arrow.bShow = true;
    arrow.iX = 400;
    arrow.iY = 300;
    arrow.fAngleInDegrees = 90.0f;
    arrow.iTargetSpriteID = 55;
    const auto open = [this, &arrow] {
        return game->HLXScreenOverlayMessage({.text = "Look here",
                                              .uiStartTimeInMsec = Now(),
                                              .panel = HLXOverlayPanel::DrawnFrame,
                                              .uiFirstButtonID = HLX_BUTTON_OK,
                                              .bWrap = false,
                                              .arrow = arrow});
    };
    // Without an arrow prototype the panel fails with HLX_ERR_NULL, yet the arrow's target
    // identifier 55 is still stored; activation 0 then clears the failed panel.
    EXPECT_TRUE(open().Equals(HLX_ERR_NULL));
    EXPECT_EQ(game->GetTutorialArrowTargetID(), 55);
    ASSERT_TRUE(game->OnHLXScreenOverlayMessageButtonActivation(0).IsSuccess());

    CHLXSprite2D prototype;
    ASSERT_TRUE(LoadSprite(prototype, WriteSprite("images\\screenOverlayObjects\\arrow.hli", {60, 20}), 9090, 32000.0f)
                    .IsSuccess());
    game->SetTutorialArrowPrototype(&prototype);
    ASSERT_TRUE(open().IsSuccess());
    CHLXSprite2D* copy = Overlay(9090);
    ASSERT_NE(copy, nullptr);
    // The prototype is 60 x 20, so hh = 10 and aw/2 - hh = 30 - 10 = 20; at 90 degrees the copy
    // stands at (390, 320).
    EXPECT_EQ(copy->m_currentLocation.m_fX, 400.0f - 10.0f); // (-hh, aw/2 - hh)
    EXPECT_EQ(copy->m_currentLocation.m_fY, 300.0f + 20.0f);
    EXPECT_FLOAT_EQ(copy->m_currentLocation.m_fRotationCCWAboutZInDegrees, 90.0f);
    // The prototype is a local object, so the pointer is cleared before it goes out of scope and
    // the game does not keep it.
    game->SetTutorialArrowPrototype(nullptr);
}

TEST_F(GameOverlayTest, APanelStillBeingComposedKeepsASecondOneOutAfterAWait)
{
    game->SetOverlayMessageBusy(true);
    const std::uint32_t before = environment.now();
    ASSERT_TRUE(Message("Second", HLX_BUTTON_OK, 0).IsSuccess());
    // While the busy flag is set the call waits exactly 1234 ms on the test clock, then drops the
    // message and opens nothing.
    EXPECT_EQ(environment.now() - before, 1234u);
    EXPECT_FALSE(game->IsOverlayMessageOpen());
    EXPECT_EQ(Overlay(HLX_BUTTON_OK), nullptr);
    // The busy flag is cleared so later calls in the game are not held back.
    game->SetOverlayMessageBusy(false);
}

TEST_F(GameOverlayTest, TheDrawnPointerTakesItsPosesAndTheSystemOneItsShapes)
{
    // No drawn pointer: the system pointer's arrow and resize shapes.
    EXPECT_FALSE(game->SetCursorShape(0)); // already the arrow
    // SetCursorShape returns true only when the shape changes: moving from 0 to 1 marks a change
    // as pending, and asking for 1 again returns false.
    EXPECT_TRUE(game->SetCursorShape(1));
    EXPECT_TRUE(game->IsCursorChangePending());
    EXPECT_FALSE(game->SetCursorShape(1));

    WriteSprite("images\\sprites\\cursors\\pointer.hli", {20, 32});
    WriteSprite("images\\sprites\\cursors\\mirror.hli", {40, 40});
    // The game is started again so that it finds the two cursor files and builds a drawn pointer
    // from them.
    StartGame();
    CHLXSprite2D* pointer = game->GetCursorSprite();
    ASSERT_NE(pointer, nullptr);
    struct Case {
        std::uint32_t type;
        int dx, dy;
        float rotation;
        std::uint8_t mirrors;
    };
    const Case cases[] = {
        {4, 6, -6, 90.0f, HLX_FLAG_B_MIRROR_HORIZONTAL},
        {5, 0, -32, 0.0f, HLX_FLAG_B_MIRROR_VERTICAL},
        {6, -26, -6, 270.0f, 0},
        {3, 0, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(game->SetCursorShape(c.type)) << c.type;
        EXPECT_EQ(game->GetCursorHotSpotOffsetX(), c.dx) << c.type;
        EXPECT_EQ(game->GetCursorHotSpotOffsetY(), c.dy) << c.type;
        EXPECT_FLOAT_EQ(pointer->m_fBaseRotationCCWAboutZInDegrees, c.rotation) << c.type;
        EXPECT_EQ(pointer->m_ucFlagsB & (HLX_FLAG_B_MIRROR_HORIZONTAL | HLX_FLAG_B_MIRROR_VERTICAL), c.mirrors);
    }

    // Showing the system pointer hides the drawn one; the game's cursor comes back after a drag.
    game->ShowSystemPointer(true, false);
    // Showing the system pointer clears the drawn pointer's visible flag; EndMouseDrag sets it
    // again.
    EXPECT_EQ(pointer->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0);
    game->EndMouseDrag();
    EXPECT_NE(pointer->m_ucFlagsA & HLX_FLAG_A_VISIBLE, 0);
}

} // namespace
