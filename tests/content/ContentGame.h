#pragma once
// A framework game object on the generated data set: the game's own parameters with its real
// overlay panels and pointers.
#include "HLXGameInitForTests.h"
#include "chlxGame.h"

#include "kit/Files.h"

#include <memory>

inline std::unique_ptr<CHLXGame> MakeGameOnGeneratedData(CHLXResult& ref_result)
{
    kit::Files::setApplicationFolder(QD_GAME_DIR);
    auto game = std::make_unique<CHLXGame>("Quendara: Silverpane", nullptr, "images\\");
    HLXGameInitOptions options = HLXGameOptionsForTests();
    options.overlayLargePicture = "images\\backgrounds\\screenOverlayBg\\4444_024c_ScreenOverlayMessageLgBkgdV3.png";
    options.overlayExtraLargePicture =
        "images\\backgrounds\\screenOverlayBg\\4444_024f_ScreenOverlayMessageXLBkgdV3.png";
    options.cursorSpritePath = "images\\sprites\\cursors\\0000_064a_PurpleCursor.hli";
    options.mirrorCursorSpritePath = "images\\sprites\\cursors\\0000_039c_MagnifyingGlassMouseCursorGuide.hli";
    ref_result = game->Initialize(options);
    return game;
}
