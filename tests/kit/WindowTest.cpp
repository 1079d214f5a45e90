/*
 * Exercises kit::Window on the headless SDL renderer through WindowFixture, whose callback appends
 * every EventRecord to `records` and returns `answer`. Each test sets the window size with
 * resize(), draws or pushes system events (SDL_PushEvent) or injects kit events, then calls
 * take(), which runs processMessages and hands back the records gathered since. The cases cover
 * drawing into the logical 800x600 buffer, letterboxed presentation, mapping of pointer, key, text
 * and window events, close and destroy handling, and the rule that only one Window may be open at
 * a time.
 */
#include "kit/Input.h"
#include "kit/Picture.h"
#include "kit/Window.h"

#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using kittest::pixelNear;
using kittest::WindowFixture;

// Adds two helpers to the fixture: reopening the window in either drawing mode, and reading the
// presented window's surface in window pixels rather than logical ones.
class WindowTest : public WindowFixture {
protected:
    // Opens the window again, drawing through a back buffer texture or, as on renderers
    // without render targets, straight into the window.
    void reopen(bool direct)
    {
        // The window must be closed first, because a second open on an open window is refused (see
        // the last test).
        window.destroy();
        kit::internal::forceDirectDrawing(direct);
        const kit::Status opened = window.open(800, 600, false, "kit test");
        // The forced mode is reset before the assertion, so a failed open, which returns from this
        // helper, still leaves later opens drawing through the back buffer.
        kit::internal::forceDirectDrawing(false);
        ASSERT_TRUE(opened) << opened.message;
        // Direct drawing is recognised by the absence of a back buffer texture.
        ASSERT_EQ(kit::internal::backBuffer() == nullptr, direct);
        // Drops any records produced while closing and reopening, so each case starts with an
        // empty list.
        records.clear();
    }

    // The presented window's pixel, 0xRRGGBB.
    static std::uint32_t screenPixel(int x, int y)
    {
        // Reads the window surface, whose size follows the real window and not the logical 800x600
        // screen.
        SDL_Surface* surface = SDL_GetWindowSurface(kit::internal::sdlWindow());
        EXPECT_NE(surface, nullptr);
        if (!surface || x >= surface->w || y >= surface->h) {
            // No probe expects this value, so a missing surface or a probe outside it fails the
            // comparison instead of passing by chance.
            return 0xDEADBEEF;
        }
        // The surface is locked around the raw pixel read so that `pixels` is valid to read.
        SDL_LockSurface(surface);
        const auto* row =
            static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::uint32_t raw = 0;
        // Copies just BytesPerPixel bytes of the pixel at column x; the row start already accounts
        // for `pitch`, which may exceed width times bytes per pixel.
        std::memcpy(&raw, row + static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel,
                    surface->format->BytesPerPixel);
        SDL_UnlockSurface(surface);
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        // SDL_GetRGB decodes the raw value through the surface's own format, so the result does
        // not depend on that format's layout; alpha is dropped.
        SDL_GetRGB(raw, surface->format, &r, &g, &b);
        return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) | b;
    }
};

TEST_F(WindowTest, DrawsIntoTheBackBufferWithBlendingAndKeepsItAcrossPresent)
{
    // Both drawing paths must give the same readPixel results.
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct ? "straight into the window" : "through the back buffer");
        reopen(direct);
        // A 1000x600 window is letterboxed, yet readPixel reads logical coordinates, so the probes
        // below stay the same as at 800x600.
        resize(1000, 600);
        window.clear(0x102030);
        window.drawRect(10, 10, 20, 20, kit::Color{1, 0, 0, 1}, true);
        // Half white over 0x102030 per channel: 0x10 + (0xFF - 0x10) / 2 = 135.5, likewise 143.5
        // and 151.5, so about 0x88, 0x8F, 0x98; pixelNear allows for the rounding.
        window.drawRect(30, 10, 40, 20, kit::Color{1, 1, 1, 0.5f}, true); // half white over 0x102030
        window.drawRect(50, 10, 60, 20, kit::Color{0, 1, 0, 1}, false);
        window.drawLine(0, 40, 99, 40, kit::Color{0, 0, 1, 1});
        // The first source pixel is opaque yellow; the second is white at alpha 0x80, so once
        // blitted it should blend like the half-white rectangle above.
        const std::uint32_t twoByOne[] = {0xFFFFFF00, 0x80FFFFFF};
        kit::Picture picture;
        ASSERT_TRUE(picture.fromPixels(twoByOne, 2, 1, true));
        picture.blit(0, 0, 2, 1, 70, 10);
        window.present();

        // readPixel answers 0xAARRGGBB with full alpha for drawn pixels.
        EXPECT_EQ(window.readPixel(0, 0), 0xFF102030u);
        EXPECT_EQ(window.readPixel(10, 10), 0xFFFF0000u);
        EXPECT_EQ(window.readPixel(19, 19), 0xFFFF0000u);
        EXPECT_EQ(window.readPixel(20, 20), 0xFF102030u) << "the right and bottom ends are exclusive";
        EXPECT_TRUE(pixelNear(window.readPixel(35, 15), 0xFF888F98u));
        EXPECT_EQ(window.readPixel(50, 10), 0xFF00FF00u) << "outline corner";
        // Column 59 is the last one inside the outline's exclusive right end at 60.
        EXPECT_EQ(window.readPixel(59, 15), 0xFF00FF00u) << "outline right edge";
        EXPECT_EQ(window.readPixel(55, 15), 0xFF102030u) << "outline leaves the inside alone";
        EXPECT_EQ(window.readPixel(0, 40), 0xFF0000FFu);
        EXPECT_EQ(window.readPixel(99, 40), 0xFF0000FFu);
        EXPECT_EQ(window.readPixel(70, 10), 0xFFFFFF00u);
        EXPECT_TRUE(pixelNear(window.readPixel(71, 10), 0xFF888F98u));
        // Coordinates outside the logical screen read as 0; x = 800 is already outside because the
        // width is exclusive.
        EXPECT_EQ(window.readPixel(-1, 0), 0u);
        EXPECT_EQ(window.readPixel(800, 0), 0u);
    }
}

// Checks presentation: the back buffer is scaled by min(width / 800, height / 600) and centred,
// with black bars. At 1000x600 the scale is 1 and the box spans x 100 to 899, so x 95 is bar, x
// 495 is red and x 505 is blue; at 800x900 the box spans y 150 to 749; at 1600x1200 the scale is 2
// and there are no bars.
TEST_F(WindowTest, PresentScalesTheBackBufferIntoTheLetterbox)
{
    struct Probe {
        int x, y;
        std::uint32_t rgb;
    };
    struct Case {
        int width, height;
        std::vector<Probe> probes;
    };
    // Back buffer: left half red, right half blue; the bars are black.
    const Case cases[] = {
        {800, 600, {{5, 5, 0xFF0000}, {795, 595, 0x0000FF}}},
        {1000,
         600,
         {{95, 300, 0x000000},
          {105, 300, 0xFF0000},
          {495, 300, 0xFF0000},
          {505, 300, 0x0000FF},
          {895, 300, 0x0000FF},
          {905, 300, 0x000000}}},
        {1600, 1200, {{2, 2, 0xFF0000}, {795, 600, 0xFF0000}, {805, 600, 0x0000FF}, {1597, 1197, 0x0000FF}}},
        {800, 900, {{400, 145, 0x000000}, {100, 155, 0xFF0000}, {700, 745, 0x0000FF}, {400, 755, 0x000000}}},
    };
    for (const bool direct : {false, true}) {
        // The window is reopened once per drawing mode; the sizes inside are then changed by
        // resizing only.
        reopen(direct);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (direct ? " direct" : ""));
            resize(c.width, c.height);
            // Clearing to blue and then filling the left 400 columns with red gives the two halves
            // the probes expect.
            window.clear(0x0000FF);
            window.drawRect(0, 0, 400, 600, kit::Color{1, 0, 0, 1}, true);
            window.present();
            for (const Probe& p : c.probes) {
                // screenPixel probes in window pixels, so the probe positions include the bar
                // offsets.
                EXPECT_EQ(screenPixel(p.x, p.y), p.rgb) << "at " << p.x << "," << p.y;
            }
            // Whatever the window size or drawing mode, the logical buffer keeps the drawing after
            // present.
            EXPECT_EQ(window.readPixel(399, 599), 0xFFFF0000u);
            EXPECT_EQ(window.readPixel(400, 0), 0xFF0000FFu);
        }
    }
}

// System pointer positions are mapped back through the letterbox as (window - offset) / scale,
// without clamping. Examples: at 1600x1200 (scale 2), 201,401 gives 100,200; at 1000x600 (offset
// 100), 50 gives -50; at 400x300 (scale 0.5), 200,150 gives 400,300, one past the logical edge.
TEST_F(WindowTest, SystemPointerEventsArriveInLogicalCoordinates)
{
    struct Case {
        int width, height, windowX, windowY, logicalX, logicalY;
    };
    const Case cases[] = {
        {800, 600, 10, 20, 10, 20},         {1600, 1200, 201, 401, 100, 200}, {1000, 600, 150, 30, 50, 30},
        {1000, 600, 50, 30, -50, 30},       {800, 900, 400, 100, 400, -50},   {400, 300, 200, 150, 400, 300},
        {1600, 1200, 1599, 1199, 799, 599},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " at " + std::to_string(c.windowX) +
                     "," + std::to_string(c.windowY));
        resize(c.width, c.height);
        pushButton(true, c.windowX, c.windowY);
        pushButton(false, c.windowX, c.windowY);
        // The pushed SDL events are only turned into records when take() processes the message
        // queue.
        const auto got = take();
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[0].kind, kit::EventButtonPressed);
        EXPECT_EQ(got[1].kind, kit::EventButtonReleased);
        for (const kit::EventRecord& r : got) {
            EXPECT_EQ(r.button, kit::ButtonLeft);
            EXPECT_EQ(r.x, c.logicalX);
            EXPECT_EQ(r.y, c.logicalY);
        }
        // The Input pointer position follows the last pointer event, in the same logical
        // coordinates.
        EXPECT_EQ(kit::Input::pointerX(), c.logicalX);
        EXPECT_EQ(kit::Input::pointerY(), c.logicalY);
    }
}

// Maps SDL buttons to kit buttons and click counts to kinds: odd counts give a press and even
// counts a double-click, while a release is always a plain release.
TEST_F(WindowTest, SystemButtonsAndClickCountsMapToKinds)
{
    struct Case {
        Uint8 sdlButton;
        Uint8 clicks;
        std::uint32_t kind;
        std::uint32_t button;
    };
    const Case cases[] = {
        {SDL_BUTTON_LEFT, 1, kit::EventButtonPressed, kit::ButtonLeft},
        {SDL_BUTTON_LEFT, 2, kit::EventButtonDoubleClicked, kit::ButtonLeft},
        {SDL_BUTTON_LEFT, 3, kit::EventButtonPressed, kit::ButtonLeft},
        {SDL_BUTTON_LEFT, 4, kit::EventButtonDoubleClicked, kit::ButtonLeft},
        {SDL_BUTTON_RIGHT, 1, kit::EventButtonPressed, kit::ButtonRight},
        {SDL_BUTTON_MIDDLE, 2, kit::EventButtonDoubleClicked, kit::ButtonMiddle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sdlButton) + " clicks " + std::to_string(c.clicks));
        pushButton(true, 5, 6, c.sdlButton, c.clicks);
        auto got = take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, c.kind);
        EXPECT_EQ(got[0].button, c.button);
        // The Input button state is already updated when the press record arrives, and cleared
        // again by the release.
        EXPECT_TRUE(kit::Input::isButtonDown(static_cast<kit::MouseButton>(c.button)));
        pushButton(false, 5, 6, c.sdlButton, c.clicks);
        got = take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, kit::EventButtonReleased);
        EXPECT_FALSE(kit::Input::isButtonDown(static_cast<kit::MouseButton>(c.button)));
    }
    pushButton(true, 5, 6, SDL_BUTTON_X1);
    EXPECT_TRUE(take().empty()) << "side buttons are not ours";
}

// Injected pointer events are given in logical coordinates and must reach the callback unchanged
// at every window size, including points outside the box such as negative ones.
TEST_F(WindowTest, InjectedPointerEventsRoundTripThroughTheLetterbox)
{
    struct Size {
        int width, height;
    };
    struct Point {
        int x, y;
    };
    const Size sizes[] = {{800, 600}, {1600, 1200}, {1000, 600}, {800, 900}, {2000, 1500}, {1024, 768}, {1280, 1024}};
    const Point points[] = {{0, 0}, {799, 599}, {123, 456}, {400, -20}, {-30, 300}, {218, 428}, {1, 599}};
    for (const Size& s : sizes) {
        resize(s.width, s.height);
        for (const Point& p : points) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " at " + std::to_string(p.x) + "," +
                         std::to_string(p.y));
            window.injectPointerMove(p.x, p.y);
            window.injectButton(kit::ButtonRight, true, p.x, p.y);
            window.injectButton(kit::ButtonRight, false, p.x, p.y);
            // A click count of 2 makes this press a double-click record.
            window.injectButton(kit::ButtonLeft, true, p.x, p.y, 2);
            window.injectWheel(2, p.x, p.y);
            window.injectWheel(-1, p.x, p.y);
            const auto got = take();
            ASSERT_EQ(got.size(), 6u);
            const std::uint32_t kinds[] = {kit::EventPointerMoved,   kit::EventButtonPressed,
                                           kit::EventButtonReleased, kit::EventButtonDoubleClicked,
                                           kit::EventWheel,          kit::EventWheel};
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].kind, kinds[i]) << i;
                EXPECT_EQ(got[i].x, p.x) << i;
                EXPECT_EQ(got[i].y, p.y) << i;
            }
            EXPECT_EQ(got[1].button, kit::ButtonRight);
            // Wheel steps are reported times 120: 2 gives 240 and -1 gives -120.
            EXPECT_EQ(got[4].wheelDelta, 240);
            EXPECT_EQ(got[5].wheelDelta, -120);
            // Releases the left button held down by the double-click above, so the button state
            // does not carry into the next case; the records are discarded.
            window.injectButton(kit::ButtonLeft, false, p.x, p.y);
            take();
        }
    }
}

// Injected keys come back with the same code in both kitKey and virtualKey, and their flags in
// charOrFlags; the release passes no flags.
TEST_F(WindowTest, KeysArriveWithOurCodesAndFlagsAndShowInTheKeyState)
{
    struct Case {
        kit::Key key;
        std::uint16_t flags;
    };
    const Case cases[] = {
        {static_cast<kit::Key>('A'), 0},
        {static_cast<kit::Key>('Z'), kit::FlagShift},
        {static_cast<kit::Key>('7'), kit::FlagControl | kit::FlagAlt},
        {kit::KeyF6, 0},
        {kit::KeyF12, 0},
        {kit::KeyPrintScreen, 0},
        {kit::KeyEscape, kit::FlagRepeat},
        {kit::KeyLeft, 0},
        {kit::KeyReturn, 0},
        {kit::KeySpace, 0},
        {kit::KeyShift, kit::FlagShift},
        {kit::KeyMinus, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        window.injectKey(c.key, true, c.flags);
        auto got = take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, kit::EventKeyPressed);
        EXPECT_EQ(got[0].kitKey, c.key);
        EXPECT_EQ(got[0].virtualKey, c.key);
        EXPECT_EQ(got[0].charOrFlags, c.flags);
        // The key state is updated by the time the callback has seen the press.
        EXPECT_TRUE(kit::Input::isKeyDown(c.key));
        window.injectKey(c.key, false);
        got = take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, kit::EventKeyReleased);
        EXPECT_EQ(got[0].kitKey, c.key);
        EXPECT_FALSE(kit::Input::isKeyDown(c.key));
    }
}

// SDL key codes map to kit codes: letters become upper-case ASCII, right-hand modifiers become the
// general modifier keys, keypad Enter becomes Return, and an unmapped key such as F13 still yields
// a record with KeyNone.
TEST_F(WindowTest, SystemKeyCodesMapToOurs)
{
    struct Case {
        SDL_Keycode sdl;
        std::uint32_t key;
    };
    const Case cases[] = {
        {SDLK_q, 'Q'},
        {SDLK_0, '0'},
        {SDLK_RSHIFT, kit::KeyShift},
        {SDLK_RCTRL, kit::KeyControl},
        {SDLK_KP_ENTER, kit::KeyReturn},
        {SDLK_F1, kit::KeyF1},
        {SDLK_PAGEDOWN, kit::KeyPageDown},
        {SDLK_F13, kit::KeyNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.sdl));
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(kit::internal::sdlWindow());
        e.key.keysym.sym = c.sdl;
        // Right Shift held in the modifier mask must show as FlagShift for every key, including
        // the unmapped one.
        e.key.keysym.mod = KMOD_RSHIFT;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        const auto got = take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kitKey, c.key);
        EXPECT_EQ(got[0].charOrFlags, kit::FlagShift);
    }
}

// Injected UTF-8 text is decoded into one EventCharacter record per character, with the code in
// charOrFlags; characters above U+00FF produce no record.
TEST_F(WindowTest, TextArrivesOneLatin1CharacterPerRecord)
{
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9"
         "b",
         u"a\u00E9b"},
        {"\xE2\x82\xAC"
         "x",
         u"x"},                                                                    // beyond Latin-1: dropped
        {std::string(40, 'k') + "\xC3\xBF", std::u16string(40, u'k') + u"\u00FF"}, // longer than one system event
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        window.injectText(c.utf8);
        const auto got = take();
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, kit::EventCharacter);
            EXPECT_EQ(got[i].charOrFlags, c.expected[i]) << i;
        }
    }
}

// A close request, whether from SDL_QUIT or postCloseRequest, yields one EventOther record with
// MessageCloseRequest and marks quit only if the callback returns true.
TEST_F(WindowTest, CloseRequestsMarkQuitOnlyWhenTheCallbackAllows)
{
    struct Case {
        bool viaSystemQuit;
        bool allow;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.viaSystemQuit ? "system quit" : "close box") + (c.allow ? " allowed" : " refused"));
        // Reopening for each case starts it with the quit flag clear, as checked next.
        window.destroy();
        ASSERT_TRUE(window.open(800, 600, false, "kit test"));
        records.clear();
        EXPECT_FALSE(window.isQuitRequested());
        answer = c.allow;
        if (c.viaSystemQuit) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        } else {
            window.postCloseRequest();
        }
        const auto got = take();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, kit::EventOther);
        EXPECT_EQ(got[0].message, kit::MessageCloseRequest);
        EXPECT_EQ(window.isQuitRequested(), c.allow);
    }
    // processMessages is called directly because with no callback there are no records to collect.
    window.setEventCallback(nullptr);
    window.postCloseRequest();
    window.processMessages();
    EXPECT_TRUE(window.isQuitRequested()) << "without a callback the close goes ahead";
}

// Destroying from inside the callback must send MessageDestroy exactly once, drop whatever is
// still queued, and leave no current window.
TEST_F(WindowTest, DestroyTellsTheCallbackOnceEvenWhenCalledFromIt)
{
    // The game destroys the window from inside its close handling.
    window.setEventCallback([this](kit::EventRecord& r) {
        // This callback replaces the fixture's own, so `answer` plays no part here.
        records.push_back(r);
        if (r.message == kit::MessageCloseRequest) {
            window.destroy();
        }
        return true;
    });
    window.postCloseRequest();
    window.injectKey(kit::KeyEscape, true); // queued behind the close; never delivered
    window.processMessages();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].message, kit::MessageCloseRequest);
    EXPECT_EQ(records[1].message, kit::MessageDestroy);
    EXPECT_FALSE(window.isOpen());
    EXPECT_TRUE(window.isQuitRequested());
    EXPECT_EQ(kit::Window::current(), nullptr);
    // A second destroy on a closed window must not call the callback again.
    window.destroy();
    EXPECT_EQ(records.size(), 2u);
}

// Activation records carry the last known pointer position: before any pointer event it is off the
// window (negative y), after the move to 300,200 it is that point. Injected window messages pass
// their message and param through unchanged, and none of them requests quit.
TEST_F(WindowTest, ActivationAndWindowMessagesReachTheCallback)
{
    window.injectActivation(false);
    window.injectActivation(true);
    window.injectPointerMove(300, 200);
    window.injectActivation(true);
    window.injectWindowMessage(kit::MessageDisplayChange, 0x03000400);
    window.injectWindowMessage(kit::MessageSessionChange, 7);
    const auto got = take();
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].kind, kit::EventDeactivated);
    EXPECT_EQ(got[1].kind, kit::EventActivated);
    EXPECT_LT(got[1].y, 0) << "the pointer has not been over the window";
    EXPECT_EQ(got[3].kind, kit::EventActivated);
    EXPECT_EQ(got[3].x, 300);
    EXPECT_EQ(got[3].y, 200);
    EXPECT_EQ(got[4].kind, kit::EventOther);
    EXPECT_EQ(got[4].message, kit::MessageDisplayChange);
    EXPECT_EQ(got[4].param, 0x03000400u);
    EXPECT_EQ(got[5].message, kit::MessageSessionChange);
    EXPECT_EQ(got[5].param, 7u);
    EXPECT_FALSE(window.isQuitRequested());
}

// System window happenings map to EventOther records or to none: the pointer entering gives
// MessageSetCursor, and going to the background or coming back to the foreground gives
// MessagePowerBroadcast with the param listed in the case. Leaving, changing display and
// connecting a display give no record.
TEST_F(WindowTest, SystemWindowHappeningsMapToMessages)
{
    struct Case {
        std::string what;
        Uint32 type;
        Uint8 windowEvent;
        std::vector<std::uint32_t> messages; // expected kind-0 records, by message
        std::uint32_t param;
    };
    const Case cases[] = {
        {"pointer enters", SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER, {kit::MessageSetCursor}, 0},
        {"pointer leaves", SDL_WINDOWEVENT, SDL_WINDOWEVENT_LEAVE, {}, 0},
        // The desktop itself did not change: moving between monitors is no display change.
        {"moved to another display", SDL_WINDOWEVENT, SDL_WINDOWEVENT_DISPLAY_CHANGED, {}, 0},
        {"display connected", SDL_DISPLAYEVENT, 0, {}, 0},
        {"to the background", SDL_APP_WILLENTERBACKGROUND, 0, {kit::MessagePowerBroadcast}, 0x4},
        {"back to the foreground", SDL_APP_DIDENTERFOREGROUND, 0, {kit::MessagePowerBroadcast}, 0x12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Event e{};
        e.type = c.type;
        // Window events need this window's ID to be taken as addressed to it; display events only
        // get their connected subtype.
        if (c.type == SDL_WINDOWEVENT) {
            e.window.event = c.windowEvent;
            e.window.windowID = SDL_GetWindowID(kit::internal::sdlWindow());
        } else if (c.type == SDL_DISPLAYEVENT) {
            e.display.event = SDL_DISPLAYEVENT_CONNECTED;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        const auto got = take();
        ASSERT_EQ(got.size(), c.messages.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].kind, kit::EventOther);
            EXPECT_EQ(got[i].message, c.messages[i]);
            EXPECT_EQ(got[i].param, c.param);
        }
    }
    // A raise request the callback lets through brings the hidden window back.
    window.hide();
    EXPECT_FALSE(window.isVisible());
    window.injectWindowMessage(kit::MessageRaiseRequest);
    // The fixture's callback answers true, so the raise request is allowed.
    ASSERT_EQ(take().size(), 1u);
    EXPECT_TRUE(window.isVisible());
}

// Full screen toggles both ways on the headless driver; the title is kept and also given to the
// SDL window; the desktop mode reports a positive size and 32-bit depth; the screen saver setting
// can be read back through a static query.
TEST_F(WindowTest, FullScreenTitleDesktopAndScreenSaver)
{
    EXPECT_FALSE(window.isFullScreen());
    ASSERT_TRUE(window.setFullScreen(true));
    EXPECT_TRUE(window.isFullScreen());
    ASSERT_TRUE(window.setFullScreen(false));
    EXPECT_FALSE(window.isFullScreen());

    window.setTitle("Another title");
    EXPECT_EQ(window.title(), "Another title");
    EXPECT_STREQ(SDL_GetWindowTitle(kit::internal::sdlWindow()), "Another title");

    const kit::DesktopMode mode = window.desktopMode();
    EXPECT_GT(mode.width, 0);
    EXPECT_GT(mode.height, 0);
    EXPECT_EQ(mode.depth, 32);

    window.setScreenSaverEnabled(false);
    EXPECT_FALSE(kit::Window::isScreenSaverEnabled());
    window.setScreenSaverEnabled(true);
    EXPECT_TRUE(kit::Window::isScreenSaverEnabled());
}

// A plain test without the fixture, so no window is open at the start.
TEST(WindowLifeTest, OnlyOneWindowAtATimeAndBadSizesAreRefused)
{
    kit::Window first;
    kit::Window second;
    // A zero width is refused.
    EXPECT_FALSE(first.open(0, 600, false, "bad"));
    ASSERT_TRUE(first.open(800, 600, false, "first"));
    EXPECT_EQ(kit::Window::current(), &first);
    // Opening an already open window is refused.
    EXPECT_FALSE(first.open(800, 600, false, "first again"));
    const kit::Status refused = second.open(800, 600, false, "second");
    EXPECT_FALSE(refused);
    // The refusal names the title of the window that was refused.
    EXPECT_NE(refused.message.find("second"), std::string::npos);
    first.destroy();
    EXPECT_EQ(kit::Window::current(), nullptr);
    EXPECT_TRUE(second.open(640, 480, false, "second"));
    // The logical size follows the size given at open, here 640x480, so 639,479 is the last
    // logical pixel.
    EXPECT_EQ(second.logicalWidth(), 640);
    EXPECT_EQ(second.readPixel(639, 479), 0xFF000000u) << "a new back buffer starts black";
}

} // namespace
