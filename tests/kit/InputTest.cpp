/*
 * Tests kit::Input's pointer, button, key and system-cursor queries against a window from
 * WindowFixture, which injects or pushes SDL events and then pumps them with processMessages.
 * Input state changes only after a pump, so each query follows a processMessages call. The last
 * test uses no fixture and checks that the queries still answer when no window exists.
 */
#include "kit/Input.h"
#include "kit/Window.h"

#include "WindowFixture.h"

#include <gtest/gtest.h>

namespace {

class InputTest : public kittest::WindowFixture {};

TEST_F(InputTest, PointerFollowsEventsAndWarpsInLogicalCoordinates)
{
    resize(1000, 600); // 100-pixel bars left and right
    window.injectPointerMove(250, 125);
    window.processMessages();
    EXPECT_EQ(kit::Input::pointerX(), 250);
    EXPECT_EQ(kit::Input::pointerY(), 125);

    // Warping takes logical coordinates and updates the reported position at once, before any
    // event is pumped.
    kit::Input::warpPointer(640, 480);
    EXPECT_EQ(kit::Input::pointerX(), 640);
    EXPECT_EQ(kit::Input::pointerY(), 480);
    // The system pointer really moved: its motion event comes back in the same coordinates.
    records.clear();
    window.processMessages();
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().kind, kit::EventPointerMoved);
    EXPECT_EQ(records.back().x, 640);
    EXPECT_EQ(records.back().y, 480);
    int wx = 0;
    int wy = 0;
    // The system pointer sits in window pixels: the 1000x600 window holds the 800x600 picture at
    // scale 1 behind a 100-pixel left bar, so logical 640 becomes 740 and 480 stays 480.
    SDL_GetMouseState(&wx, &wy);
    EXPECT_EQ(wx, 740);
    EXPECT_EQ(wy, 480);
}

TEST_F(InputTest, ButtonStateFollowsPressAndRelease)
{
    // Each button is pressed and released on its own, so a state left over from one button cannot
    // pass another's check.
    for (kit::MouseButton button : {kit::ButtonLeft, kit::ButtonRight, kit::ButtonMiddle}) {
        SCOPED_TRACE(static_cast<int>(button));
        window.injectButton(button, true, 10, 10);
        window.processMessages();
        EXPECT_TRUE(kit::Input::isButtonDown(button));
        window.injectButton(button, false, 10, 10);
        window.processMessages();
        EXPECT_FALSE(kit::Input::isButtonDown(button));
    }
    // ButtonNone is expected never to report as down.
    EXPECT_FALSE(kit::Input::isButtonDown(kit::ButtonNone));
}

TEST_F(InputTest, KeyStateCoversModifiersOfEitherHand)
{
    // The key event is built by hand because only the right control key is sent, and it carries
    // the kit window's id so that processMessages takes it as the window's own event.
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(kit::internal::sdlWindow());
    e.key.keysym.sym = SDLK_RCTRL;
    SDL_PushEvent(&e);
    window.processMessages();
    EXPECT_TRUE(kit::Input::isKeyDown(kit::KeyControl));
    // The same event is pushed again as a release, so the key and window match the press exactly.
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    window.processMessages();
    EXPECT_FALSE(kit::Input::isKeyDown(kit::KeyControl));
    // A key past KeyCount is expected to answer up rather than read outside the key table.
    EXPECT_FALSE(kit::Input::isKeyDown(static_cast<kit::Key>(kit::KeyCount + 5)));
}

TEST_F(InputTest, SystemPointerVisibilityAndShape)
{
    kit::Input::showSystemPointer(false);
    EXPECT_FALSE(kit::Input::isSystemPointerShown());
    kit::Input::showSystemPointer(true);
    EXPECT_TRUE(kit::Input::isSystemPointerShown());
    // Each shape must read back as set; Arrow comes last, so the cursor is left at Arrow when the
    // test ends.
    for (kit::CursorShape shape :
         {kit::CursorShape::ArrowWait, kit::CursorShape::Hand, kit::CursorShape::IBeam, kit::CursorShape::Wait,
          kit::CursorShape::Crosshair, kit::CursorShape::No, kit::CursorShape::Arrow}) {
        kit::Input::setSystemCursor(shape);
        EXPECT_EQ(kit::Input::systemCursor(), shape);
    }
}

// A plain TEST with no fixture: no window is open, yet warpPointer still sets the reported
// position.
TEST(InputWithoutWindowTest, AnswersWithoutAWindow)
{
    EXPECT_FALSE(kit::Input::isKeyDown(kit::KeyEscape));
    EXPECT_FALSE(kit::Input::isButtonDown(kit::ButtonLeft));
    kit::Input::setSystemCursor(kit::CursorShape::Hand);
    EXPECT_EQ(kit::Input::systemCursor(), kit::CursorShape::Hand);
    kit::Input::warpPointer(3, 4);
    EXPECT_EQ(kit::Input::pointerX(), 3);
    EXPECT_EQ(kit::Input::pointerY(), 4);
}

} // namespace
