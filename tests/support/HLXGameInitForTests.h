#pragma once
// The framework's Initialize options with the values the game passes, windowed, with test
// pictures: change what a test needs before handing them over.
#include "hlxGameInitOptions.h"

inline HLXGameInitOptions HLXGameOptionsForTests()
{
    return HLXGameInitOptions{
        .bFullScreen = false,
        .title = "Quendara: Silverpane",
        .dataFolderName = "Qd-Sp",
        .iLevelsCount = 73,
        .uiHintTokenSlots = 5,
        .uiHintTokenBaseID = 0xC000234,
        .fHintTokenCost = 95.0f,
        .overlayLargePicture = "images\\backgrounds\\screenOverlayBg\\lg.png",
        .overlayExtraLargePicture = "images\\backgrounds\\screenOverlayBg\\xl.png",
        .iOverlayLargeWidth = 266,
        .iOverlayLargeHeight = 180,
        .iOverlayExtraLargeWidth = 256,
        .iOverlayExtraLargeHeight = 264,
        .cursorSpritePath = "images\\sprites\\cursors\\pointer.hli",
        .mirrorCursorSpritePath = "images\\sprites\\cursors\\mirror.hli",
    };
}
