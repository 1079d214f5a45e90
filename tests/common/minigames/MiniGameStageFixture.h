#pragma once
// A puzzle board on a real game object, headless, played through the real click path: a button
// injected into the kit window reaches the window's event callback, which queues it (as the
// game's event ring does); each pass hands one queued press to the puzzle's click handler, which
// routes it through the sprite manager to the sprite under the pointer. The puzzle pieces are
// sprite files written in code into the game folder under their real names.
#include "../baseClasses/SpriteStageFixture.h"
#include "hlxMiniGameDefines.h"

#include "kit/Event.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

namespace minigames {

// Frame 0 lit (white), frame 1 unlit (grey): the upper-left half of the 80-px cell inside a 96-px
// frame, as the real mirror block.
inline hli::HliImage TriangleBlockImage()
{
    hli::HliImage image;
    image.frameWidth = 96;
    image.frameHeight = 96;
    image.frameCount = 2;
    for (const std::uint32_t colour : {0xFFFFFFF0u, 0xFF707070u}) {
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const bool inside = x >= 8 && y >= 8 && (x - 8) + (y - 8) < 80;
                image.pixels.push_back(inside ? colour : 0u);
            }
        }
    }
    image.encoding = hli::Encoding::Png32;
    image.pixelFlags = hli::flags::blackKey;
    return image;
}

// A w x h picture, transparent but for a 3-px line along its middle (horizontal or vertical).
inline hli::HliImage BeamImage(int w, int h, bool horizontal)
{
    std::vector<std::uint32_t> pixels = stage::Filled(w, h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int across = horizontal ? y : x;
            if (across >= 30 && across <= 32) {
                pixels[static_cast<std::size_t>(y * w + x)] = 0xFFFFE080u;
            }
        }
    }
    return stage::Image(w, h, pixels);
}

// A 94-px frame, opaque outside its transparent 80-px centre from (7, 7).
inline hli::HliImage BevelImage()
{
    std::vector<std::uint32_t> pixels = stage::Filled(94, 94, 0xFF806040u);
    for (int y = 7; y < 87; ++y) {
        for (int x = 7; x < 87; ++x) {
            pixels[static_cast<std::size_t>(y * 94 + x)] = 0;
        }
    }
    return stage::Image(94, 94, pixels);
}

// A 400 x 400 picture in which every 80-px tile differs from its mirror images: red grows to the
// right, green downwards.
inline std::vector<std::uint8_t> PuzzlePicturePng(int size = 400)
{
    std::vector<std::uint8_t> samples;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            samples.push_back(static_cast<std::uint8_t>(x * 255 / size));
            samples.push_back(static_cast<std::uint8_t>(y * 255 / size));
            samples.push_back(static_cast<std::uint8_t>((x / 80 + y / 80) * 25));
        }
    }
    return fixtures::PngBytes(static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(size), PNG_COLOR_TYPE_RGB, 8,
                              samples);
}

constexpr const char* kPuzzlePicture = "images\\backgrounds\\800x600\\minigame\\test_bkgd.png";

class MiniGameStage : public stage::SpriteStage {
protected:
    void SetUp() override
    {
        SpriteStage::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        WritePieces();
        window().setEventCallback([this](kit::EventRecord& event) {
            queued.push_back(event);
            return true;
        });
    }

    void TearDown() override
    {
        if (game) {
            window().setEventCallback(nullptr);
        }
        SpriteStage::TearDown();
    }

    std::filesystem::path GamePath(const std::string& relative) const
    {
        std::string path = relative;
        for (char& c : path) {
            c = c == '\\' ? '/' : c;
        }
        return std::filesystem::path(environment.applicationFolder()) / path;
    }

    void WriteFile(const std::string& relative, const std::vector<std::uint8_t>& bytes) const
    {
        const std::filesystem::path file = GamePath(relative);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void WritePiece(const char* name, const hli::HliImage& image) const
    {
        WriteFile(std::string(HLX_MINI_GAME_PIECES_FOLDER) + name, fixtures::HliBytes(image));
    }

    void WritePieces() const
    {
        // The tile stand-in: exactly 80 x 80, every pixel a hit.
        WritePiece(HLX_GRID_MIRROR_TILE_FILE,
                   stage::Image(80, 80, stage::Filled(80, 80, 0xFF604020u), hli::flags::none));
        WritePiece(HLX_GRID_MIRROR_SHADOW_FILE, stage::Image(94, 94, stage::Filled(94, 94, 0x80000000u)));
        WritePiece(HLX_GRID_MIRROR_BEVEL_FILE, BevelImage());
        WritePiece(HLX_TRIANGLE_BLOCK_FILE, TriangleBlockImage());
        WritePiece(HLX_TRIANGLE_HORIZONTAL_BEAM_FILE, BeamImage(80, 62, true));
        WritePiece(HLX_TRIANGLE_VERTICAL_BEAM_FILE, BeamImage(62, 80, false));
        WriteFile(kPuzzlePicture, PuzzlePicturePng());
    }

    std::uint32_t Now()
    {
        std::uint32_t now = 0;
        EXPECT_TRUE(game->GetGameTimeInMsec(now).IsSuccess());
        return now;
    }

    // A left click at a screen point, pressed and released, into the kit window.
    void Click(int x, int y)
    {
        window().injectButton(kit::ButtonLeft, true, x, y);
        window().injectButton(kit::ButtonLeft, false, x, y);
        window().processMessages();
    }

    // One pass: the clock moves on, the sprites advance and are drawn, the puzzle's slice runs,
    // and at most one queued press goes to its click handler. Answers the puzzle's solved flag.
    template <typename Puzzle>
    bool Pass(Puzzle& ref_puzzle, std::uint32_t msec = 10)
    {
        environment.advance(msec);
        const std::uint32_t now = Now();
        EXPECT_TRUE(Slice(now).IsSuccess());
        bool solved = false;
        const CHLXResult sliced = ref_puzzle.OnTimeSlice(solved);
        EXPECT_TRUE(sliced.IsSuccess()) << std::hex << sliced.Code();
        while (!queued.empty()) {
            kit::EventRecord event = queued.front();
            queued.pop_front();
            if (event.kind == kit::EventButtonPressed) {
                const CHLXResult clicked = ref_puzzle.HandleClick(&event);
                EXPECT_TRUE(clicked.IsSuccess()) << std::hex << clicked.Code();
                break;
            }
        }
        return solved;
    }

    std::deque<kit::EventRecord> queued;
};

} // namespace minigames
