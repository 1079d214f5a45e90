#pragma once
// Constants of the two mirror puzzles: their piece files, board geometry, depths and sounds.
#include <cstdint>

// Pieces live in one folder; the names below are relative to it.
constexpr const char* HLX_MINI_GAME_PIECES_FOLDER = "images\\sprites\\minigamePieces\\";

// ---- 5 x 5 grid mirror puzzle ------------------------------------------------------------------
constexpr int HLX_GRID_MIRROR_SIZE = 5; // columns and rows
constexpr const char* HLX_GRID_MIRROR_TILE_FILE = "0000_035_DummyForPuzzleProxy.hli";
constexpr const char* HLX_GRID_MIRROR_SHADOW_FILE = "0000_034b_PuzzlePieceDropShadow.hli";
constexpr const char* HLX_GRID_MIRROR_BEVEL_FILE = "0000_034c_PuzzlePieceBevel.hli";
// The puzzle picture (400 x 400) lies at this point, in the background and under the tiles.
constexpr int HLX_GRID_MIRROR_PICTURE_X = 200;
constexpr int HLX_GRID_MIRROR_PICTURE_Y = 100;
constexpr int HLX_GRID_MIRROR_TILE_SIZE = 80;
// Decorations stand this far up and left of their tile.
constexpr int HLX_GRID_MIRROR_DECORATION_OFFSET = 7;
constexpr float HLX_GRID_MIRROR_TILE_DEPTH = 102.0f; // plus column + 5 x row
constexpr float HLX_GRID_MIRROR_SHADOW_DEPTH = 100.0f;
constexpr float HLX_GRID_MIRROR_BEVEL_DEPTH = 4198.0f; // plus column + 5 x row
constexpr std::uint32_t HLX_GRID_MIRROR_FLIP_DURATION_IN_MSEC = 10;
constexpr std::uint32_t HLX_GRID_MIRROR_TILE_CLEARED_SOUND = 39;
constexpr int HLX_GRID_MIRROR_TILE_CLEARED_VOLUME = 100;

// ---- Triangle mirror-block puzzle --------------------------------------------------------------
constexpr const char* HLX_TRIANGLE_BLOCK_FILE = "0000_032b_TriangleBlockMirrorOff&On.hli";
constexpr const char* HLX_TRIANGLE_HORIZONTAL_BEAM_FILE = "0000_032e_LightBeamHorizontal.hli";
constexpr const char* HLX_TRIANGLE_VERTICAL_BEAM_FILE = "0000_032f_LightBeamVertical.hli";
constexpr std::uint32_t HLX_TRIANGLE_LAYOUT_COUNT = 10;
// Cell (c, r) covers the 80-pixel square from (80c - 40, 80r + 80).
constexpr int HLX_TRIANGLE_CELL_SIZE = 80;
constexpr int HLX_TRIANGLE_CELL_ORIGIN_X = -40;
constexpr int HLX_TRIANGLE_CELL_ORIGIN_Y = 80;
// Blocks stand 8 pixels up and left of their cell; beams cross the cell's middle.
constexpr int HLX_TRIANGLE_BLOCK_OFFSET = -8;
constexpr int HLX_TRIANGLE_HORIZONTAL_BEAM_OFFSET_Y = 9;
constexpr int HLX_TRIANGLE_VERTICAL_BEAM_OFFSET_X = 9;
constexpr float HLX_TRIANGLE_BLOCK_DEPTH = 102.0f;
constexpr float HLX_TRIANGLE_BEAM_DEPTH = 100.0f;
constexpr std::uint32_t HLX_TRIANGLE_BLOCK_LIT_FRAME = 0;
constexpr std::uint32_t HLX_TRIANGLE_BLOCK_UNLIT_FRAME = 1;
constexpr float HLX_TRIANGLE_BLOCK_TURN_IN_DEGREES = 90.0f;    // clockwise, per click
constexpr std::uint32_t HLX_TRIANGLE_BLOCK_TURN_IN_MSEC = 450; // 5 ms per degree
constexpr float HLX_TRIANGLE_BEAM_LOWEST_OPACITY = 0.67f;
// In row 0 only the lower half of a beam picture is drawn: from this row, this high.
constexpr int HLX_TRIANGLE_ROW_0_BEAM_WINDOW_TOP = 40;
constexpr int HLX_TRIANGLE_ROW_0_BEAM_WINDOW_HEIGHT = 40;
