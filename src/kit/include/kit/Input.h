#pragma once
// Key and button state, the pointer, and the system pointer's visibility and shape.
#include "kit/Event.h"

namespace kit {

enum class CursorShape {
    Arrow,
    ArrowWait,
    Wait,
    Hand,
    IBeam,
    Crosshair,
    No
};

class Input {
public:
    static bool isKeyDown(Key key);
    static bool isButtonDown(MouseButton button);
    static int pointerX(); // logical coordinates of the current window
    static int pointerY();
    static void warpPointer(int logicalX, int logicalY);

    static void showSystemPointer(bool show);
    static bool isSystemPointerShown();
    static void setSystemCursor(CursorShape shape);
    static CursorShape systemCursor();
};

} // namespace kit
