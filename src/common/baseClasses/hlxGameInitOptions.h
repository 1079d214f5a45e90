#pragma once
// The named options of CHLXGame::Initialize. Fill them with designated initialisers (in
// declaration order); what is left out keeps its default:
//
//   game.Initialize({.bFullScreen = false, .title = "My Game", .dataFolderName = "MyG", .iLevelsCount = 12,
//                    .cursorSpritePath = "...", .mirrorCursorSpritePath = "..."});
#include "hlxGameFrameworkDefines.h"

#include <cstdint>
#include <optional>
#include <string>

// Level callbacks the game class supplies: is this level the last of a multi-scene block, and
// the level's value (the scene identifier of a play level).
using HLXLevelTestCallback = bool (*)(std::int32_t level);
using HLXLevelValueCallback = std::uint32_t (*)(std::int32_t level);

// Where the players' files live: the per-user data folder, or a folder beside the game.
enum class HLXDataFolder {
    PerUser,
    BesideGame,
};

struct HLXGameInitOptions {
    int iScreenWidth = HLX_DEFAULT_SCREEN_WIDTH;
    int iScreenHeight = HLX_DEFAULT_SCREEN_HEIGHT;
    int iColorDepth = HLX_DEFAULT_COLOR_DEPTH; // -1 or more
    bool bFullScreen = true;                   // before the active player's preference applies
    std::string title{};                       // the window title; one running copy per title
    std::string dataFolderName{};
    HLXDataFolder dataFolder = HLXDataFolder::PerUser;
    // The area a screen shake enlarges.
    int iShakeAreaWidth = HLX_DEFAULT_SCREEN_WIDTH;
    int iShakeAreaHeight = HLX_DEFAULT_SCREEN_HEIGHT;
    std::int32_t iFirstLevel = HLX_LEVEL_FIRST_PLAY; // 0 to HLX_MAX_FIRST_LEVEL
    std::int32_t iLevelsCount = 1;                   // 1 to HLX_LEVEL_LAST_PLAY
    // Hint tokens: slots (at most HLX_MAX_HINT_TOKEN_SLOTS), the identifier of the first token
    // sprite, and the earnings one token costs.
    std::uint32_t uiHintTokenSlots = 0;
    std::uint32_t uiHintTokenBaseID = 0;
    float fHintTokenCost = 1.0f;
    // A sprite standing still this many slices settles (the default: never).
    std::uint32_t uiSpriteSettleThresholdInSlices = 0xFFFFFFFFu;
    // The sprite manager draws the hovered and the dragged sprite after all others.
    bool bDrawHoveredSpriteLast = true;
    bool bDrawDraggedSpriteLast = false;
    // The two standard overlay panels (pictures) and their box sizes.
    std::string overlayLargePicture{};
    std::string overlayExtraLargePicture{};
    int iOverlayLargeWidth = HLX_DEFAULT_OVERLAY_LAYOUT[2];
    int iOverlayLargeHeight = HLX_DEFAULT_OVERLAY_LAYOUT[3];
    int iOverlayExtraLargeWidth = HLX_DEFAULT_OVERLAY_LAYOUT[2];
    int iOverlayExtraLargeHeight = HLX_DEFAULT_OVERLAY_LAYOUT[3];
    // The drawn pointer and its mirror image (sprite files; both required).
    std::string cursorSpritePath{};
    std::string mirrorCursorSpritePath{};
    bool bMirrorCursorHorizontally = true;
    HLXLevelTestCallback pfnIsBlockEndLevel = nullptr;
    HLXLevelValueCallback pfnLevelValue = nullptr;
    // The seed of the game's random numbers; none: the current time in seconds.
    std::optional<std::uint32_t> randomSeed{};
};
