#pragma once
// The 36-byte window event record the window hands to the game's event callback.
#include <cstddef>
#include <cstdint>

namespace kit {

enum EventKind : std::uint32_t {
    EventOther = 0, // any other window message; see `message`
    EventPointerMoved = 1,
    EventButtonReleased = 2,
    EventButtonPressed = 3,
    EventCharacter = 5,
    EventKeyPressed = 6,
    EventKeyReleased = 7,
    EventButtonDoubleClicked = 8,
    EventWheel = 11,
    EventContextMenu = 12,
    EventActivated = 13,
    EventDeactivated = 14,
    EventMonitorPowerDown = 15,
};

// Window message numbers carried in `message` for EventOther records.
enum WindowMessage : std::uint32_t {
    MessageNone = 0,
    MessageCloseRequest = 1,   // the user asked to close the window
    MessageDestroy = 2,        // the window is being destroyed
    MessageSetCursor = 3,      // the pointer entered the client area; the cursor may be set
    MessageDisplayChange = 4,  // desktop resolution or display set changed
    MessagePowerBroadcast = 5, // the system is suspending or resuming
    MessageSessionChange = 6,  // the user session was locked / unlocked / switched
    MessageRaiseRequest = 7,   // a second copy asked this one to come to the front
};

enum MouseButton : std::uint32_t {
    ButtonNone = 0,
    ButtonLeft = 1,
    ButtonRight = 2,
    ButtonMiddle = 3
};

// Our own key codes (stored in `kitKey`, and mirrored in `virtualKey`). Letters and digits
// use their upper-case ASCII codes, so 'A'..'Z' and '0'..'9' compare directly.
enum Key : std::uint32_t {
    KeyNone = 0,
    KeyBackspace = 8,
    KeyTab = 9,
    KeyReturn = 13,
    KeyShift = 16,
    KeyControl = 17,
    KeyAlt = 18,
    KeyPause = 19,
    KeyEscape = 27,
    KeySpace = 32,
    KeyPageUp = 33,
    KeyPageDown = 34,
    KeyEnd = 35,
    KeyHome = 36,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyPrintScreen = 44,
    KeyInsert = 45,
    KeyDelete = 46,
    // '0'..'9' = 48..57, 'A'..'Z' = 65..90
    KeyPadPlus = 107,
    KeyPadMinus = 109,
    KeyF1 = 112,
    KeyF2,
    KeyF3,
    KeyF4,
    KeyF5,
    KeyF6,
    KeyF7,
    KeyF8,
    KeyF9,
    KeyF10,
    KeyF11,
    KeyF12,
    KeyMinus = 189,
    KeyPeriod = 190,
    KeyCount = 256,
};

// Key flags in `charOrFlags` for key events.
enum KeyFlags : std::uint16_t {
    FlagShift = 1,
    FlagControl = 2,
    FlagAlt = 4,
    FlagRepeat = 8
};

#pragma pack(push, 1)
struct EventRecord {
    std::uint32_t kind = EventOther; // 0 also marks a free ring entry
    std::int32_t x = 0;              // pointer x in logical (800x600) coordinates
    std::int32_t y = 0;              // pointer y; negative when outside the client area
    std::uint32_t button = ButtonNone;
    std::int16_t wheelDelta = 0;   // +120 per notch away from the user
    std::uint16_t charOrFlags = 0; // character code (EventCharacter) or KeyFlags (key events)
    std::uint32_t virtualKey = KeyNone;
    std::uint32_t message = MessageNone;
    std::uint32_t kitKey = KeyNone;
    std::uint32_t param = 0; // the message's second parameter
};
#pragma pack(pop)

static_assert(sizeof(EventRecord) == 36, "the event record is 36 bytes");
static_assert(offsetof(EventRecord, x) == 4 && offsetof(EventRecord, button) == 12);
static_assert(offsetof(EventRecord, wheelDelta) == 16 && offsetof(EventRecord, charOrFlags) == 18);
static_assert(offsetof(EventRecord, virtualKey) == 20 && offsetof(EventRecord, message) == 24);
static_assert(offsetof(EventRecord, kitKey) == 28 && offsetof(EventRecord, param) == 32);

} // namespace kit
