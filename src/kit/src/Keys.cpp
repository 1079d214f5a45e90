/*
 * Translates key codes between the kit's Key values and SDL's keycodes in both directions. Letters
 * and digits are worked out by arithmetic, and every other key goes through the kKeys table. When
 * a Key has several SDL codes, the table's first entry for it is the one sdlFromKey returns.
 */
#include "KitInternal.h"

namespace kit::internal {
namespace {
// One row of the translation table; the same Key may appear in several rows with different codes.
struct KeyPair {
    Key key;
    SDL_Keycode code;
};

// The first entry of a key is the one the test seams press; later ones are further keys
// that read as the same key (right-hand modifiers, the keypad's Enter).
constexpr KeyPair kKeys[] = {
    {KeyBackspace, SDLK_BACKSPACE},
    {KeyTab, SDLK_TAB},
    {KeyReturn, SDLK_RETURN},
    {KeyShift, SDLK_LSHIFT},
    {KeyControl, SDLK_LCTRL},
    {KeyAlt, SDLK_LALT},
    {KeyPause, SDLK_PAUSE},
    {KeyEscape, SDLK_ESCAPE},
    {KeySpace, SDLK_SPACE},
    {KeyPageUp, SDLK_PAGEUP},
    {KeyPageDown, SDLK_PAGEDOWN},
    {KeyEnd, SDLK_END},
    {KeyHome, SDLK_HOME},
    {KeyLeft, SDLK_LEFT},
    {KeyUp, SDLK_UP},
    {KeyRight, SDLK_RIGHT},
    {KeyDown, SDLK_DOWN},
    {KeyPrintScreen, SDLK_PRINTSCREEN},
    {KeyInsert, SDLK_INSERT},
    {KeyDelete, SDLK_DELETE},
    {KeyF1, SDLK_F1},
    {KeyF2, SDLK_F2},
    {KeyF3, SDLK_F3},
    {KeyF4, SDLK_F4},
    {KeyF5, SDLK_F5},
    {KeyF6, SDLK_F6},
    {KeyF7, SDLK_F7},
    {KeyF8, SDLK_F8},
    {KeyF9, SDLK_F9},
    {KeyF10, SDLK_F10},
    {KeyF11, SDLK_F11},
    {KeyF12, SDLK_F12},
    {KeyMinus, SDLK_MINUS},
    {KeyPeriod, SDLK_PERIOD},
    {KeyShift, SDLK_RSHIFT},
    {KeyControl, SDLK_RCTRL},
    {KeyAlt, SDLK_RALT},
    {KeyReturn, SDLK_KP_ENTER},
    {KeyPadPlus, SDLK_KP_PLUS},
    {KeyPadMinus, SDLK_KP_MINUS},
};
} // namespace

// Any code not handled by the ranges or the table comes back as KeyNone.
Key keyFromSdl(SDL_Keycode code)
{
    // SDL's letter codes are the lowercase ones, and they map to uppercase Keys: SDLK_c is two
    // past SDLK_a, so it gives 'A' + 2, which is 'C'.
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>('A' + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        // Digit codes pass through unchanged, since Key '0'..'9' and SDLK_0..SDLK_9 share their
        // values.
        return static_cast<Key>(code);
    }
    for (const KeyPair& pair : kKeys) {
        if (pair.code == code) {
            return pair.key;
        }
    }
    return KeyNone;
}

SDL_Keycode sdlFromKey(Key key)
{
    if (key >= 'A' && key <= 'Z') {
        return static_cast<SDL_Keycode>(SDLK_a + (key - 'A'));
    }
    if (key >= '0' && key <= '9') {
        return static_cast<SDL_Keycode>(key);
    }
    // The first row with this key wins, so KeyShift gives SDLK_LSHIFT and KeyReturn gives
    // SDLK_RETURN, never the right-hand or keypad codes.
    for (const KeyPair& pair : kKeys) {
        if (pair.key == key) {
            return pair.code;
        }
    }
    return SDLK_UNKNOWN;
}

} // namespace kit::internal
