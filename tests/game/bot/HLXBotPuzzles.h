#pragma once
// What the bot works out before it clicks: the triangle riddle's block angles that lead the beam
// out (a search over the blocks the beam meets, with the board's own beam rule), and the wheel
// turns that bring the final room's clock hand to twelve. Pure: the bot reads the angles from the
// screen and clicks what these return.
#include "hlxTriangleBeamTrace.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace hlxbot {

// Angles with which the beam leaves through an exit, or nothing. Only the blocks the beam meets
// are tried; the others keep the angles they have.
inline std::optional<HLXTriangleBlockAngles> SolveTriangleBoard(HLXTriangleBlockAngles angles)
{
    using Fixed = std::array<std::array<bool, HLX_TRIANGLE_BOARD_ROWS>, HLX_TRIANGLE_BOARD_COLUMNS>;
    Fixed fixed{};
    // Depth-first: the first block on the beam's path that is not yet chosen takes each angle in turn.
    auto search = [&](auto& self, int depth) -> bool {
        const SHLXBeamTrace trace = HLXTraceBeamAcrossTriangleBoard(angles);
        if (trace.Solved()) {
            return true;
        }
        std::vector<SHLXBoardCell> met = trace.litBlocks;
        if (trace.end == EHLXBeamEnd::Blocked) {
            met.push_back(trace.lastCell);
        }
        const auto open = std::find_if(met.begin(), met.end(), [&](const SHLXBoardCell& cell) {
            return !fixed[static_cast<std::size_t>(cell.iColumn)][static_cast<std::size_t>(cell.iRow)];
        });
        if (open == met.end() || depth > HLX_TRIANGLE_BOARD_COLUMNS * HLX_TRIANGLE_BOARD_ROWS) {
            return false;
        }
        const SHLXBoardCell cell = *open;
        auto& angle = angles[static_cast<std::size_t>(cell.iColumn)][static_cast<std::size_t>(cell.iRow)];
        auto& chosen = fixed[static_cast<std::size_t>(cell.iColumn)][static_cast<std::size_t>(cell.iRow)];
        const std::optional<int> before = angle;
        chosen = true;
        for (int a = 0; a < 360; a += 90) {
            angle = a;
            if (self(self, depth + 1)) {
                return true;
            }
        }
        chosen = false;
        angle = before;
        return false;
    };
    if (!search(search, 0)) {
        return std::nullopt;
    }
    return angles;
}

// Clicks of the clockwise wheel and of the counter-clockwise wheel that turn a hand standing at
// fCounterClockwiseDegrees back to 0 (mod 360), fewest clicks first; nothing when none within reach.
inline std::optional<std::pair<int, int>> ClockWheelClicks(float fCounterClockwiseDegrees, float fClockwiseStep,
                                                           float fCounterClockwiseStep)
{
    constexpr int kMostClicks = 24;
    for (int total = 0; total <= kMostClicks; ++total) {
        for (int cw = 0; cw <= total; ++cw) {
            const int ccw = total - cw;
            float angle =
                std::fmod(fCounterClockwiseDegrees - cw * fClockwiseStep + ccw * fCounterClockwiseStep, 360.0f);
            if (angle < 0.0f) {
                angle += 360.0f;
            }
            if (angle < 1.0f || angle > 359.0f) {
                return std::pair{cw, ccw};
            }
        }
    }
    return std::nullopt;
}

} // namespace hlxbot
