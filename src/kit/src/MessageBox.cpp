/*
 * Asks the player a question in a modal box and returns the answer they chose. A responder
 * installed with setResponder answers in place of the real box. Otherwise SDL shows a box with
 * buttons built from the request. When SDL cannot show one, the text goes to stderr and a fixed
 * default answer is returned instead.
 */
#include "kit/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <vector>

namespace kit {
namespace {
// A function-local static, so the responder exists at the first call from anywhere; it stays empty
// until set.
std::function<BoxAnswer(const BoxRequest&)>& responder()
{
    static std::function<BoxAnswer(const BoxRequest&)> r;
    return r;
}

// The answer used when no box could be shown. The Yes/No sets give No, and the Ok sets, or any
// other value, give Ok.
BoxAnswer defaultAnswer(BoxButtons buttons)
{
    switch (buttons) {
    case BoxButtons::YesNo:
    case BoxButtons::YesNoCancel:
        return BoxAnswer::No;
    case BoxButtons::Ok:
    case BoxButtons::OkCancel:
        break;
    }
    return BoxAnswer::Ok;
}
} // namespace

// Passing an empty function brings back the real SDL box.
void MessageBox::setResponder(std::function<BoxAnswer(const BoxRequest&)> r) { responder() = std::move(r); }

BoxAnswer MessageBox::show(const BoxRequest& request)
{
    if (responder()) {
        // A copy: the responder may replace or remove itself while answering.
        const auto answer = responder();
        return answer(request);
    }

    // Each button's id is its BoxAnswer value, so the id SDL reports casts straight back to the
    // answer. Return selects the first button and Escape the last, while a lone OK takes both.
    std::vector<SDL_MessageBoxButtonData> buttons;
    switch (request.buttons) {
    case BoxButtons::Ok:
        buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                    static_cast<int>(BoxAnswer::Ok), "OK"}};
        break;
    case BoxButtons::OkCancel:
        buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxAnswer::Ok), "OK"},
                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxAnswer::Cancel), "Cancel"}};
        break;
    case BoxButtons::YesNo:
        buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxAnswer::Yes), "Yes"},
                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxAnswer::No), "No"}};
        break;
    case BoxButtons::YesNoCancel:
        // The middle No has no key of its own, so Escape means Cancel here rather than No.
        buttons = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, static_cast<int>(BoxAnswer::Yes), "Yes"},
                   {0, static_cast<int>(BoxAnswer::No), "No"},
                   {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, static_cast<int>(BoxAnswer::Cancel), "Cancel"}};
        break;
    }

    // No parent window is given, so the box does not depend on whether a window is open.
    SDL_MessageBoxData data{};
    data.flags = request.warningIcon ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    data.window = nullptr;
    data.title = request.caption.c_str();
    data.message = request.text.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();

    int pressed = -1;
    // A failed call, or a box closed without a button (pressed left at -1), both take the
    // fallback.
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) {
        // No display to show it on: the text still reaches the player's terminal.
        std::fprintf(stderr, "[%s]\n%s\n", request.caption.c_str(), request.text.c_str());
        return defaultAnswer(request.buttons);
    }
    return static_cast<BoxAnswer>(pressed);
}

} // namespace kit
