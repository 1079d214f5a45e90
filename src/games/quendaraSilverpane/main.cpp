// Process entry: for now only opens the game window and keeps it up until it is closed.
// The game object's start-up, main loop and shut-down replace this.
#include "kit/Clock.h"
#include "kit/MessageBox.h"
#include "kit/Window.h"

int main()
{
    kit::Window window;
    window.setEventCallback([](kit::EventRecord&) { return true; });
    const kit::Status opened = window.open(800, 600, false, "Quendara: Silverpane");
    if (!opened) {
        kit::BoxRequest box;
        box.text = opened.message;
        box.caption = "Quendara: Silverpane";
        kit::MessageBox::show(box);
        return 1;
    }
    window.clear(0x000000);
    window.present();
    while (!window.isQuitRequested()) {
        window.clear(0x000000);
        window.present();
        kit::Clock::sleep(16);
    }
    window.destroy();
    return 0;
}
