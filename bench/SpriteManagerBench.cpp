// The sprite manager's slice on the software renderer of a headless window: N moving sprites
// advanced, kept in depth order and drawn back to front, as the play screen does every slice.
// Reading a pixel back makes the renderer draw what it queued. Also the pixel hit test of a
// turned, scaled sprite, which every click asks of the sprites under the pointer.
#include "chlxGame.h"
#include "chlxSpriteManager.h"
#include "hli/HliWriter.h"

#include "kit/Window.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// A round 64 x 64 sprite, written once into the temporary folder.
std::string SpriteFile()
{
    static const std::string path = [] {
        hli::HliImage image;
        image.frameWidth = 64;
        image.frameHeight = 64;
        image.pixels.assign(64 * 64, 0);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 30 * 30) {
                    image.pixels[static_cast<std::size_t>(y) * 64 + x] = 0xFF3080C0u;
                }
            }
        }
        std::vector<std::uint8_t> bytes;
        std::string error;
        hli::writeHli(image, bytes, error);
        const std::string file = (std::filesystem::temp_directory_path() / "qd-bench-0000_048h.hli").string();
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }();
    return path;
}

struct SpriteScene {
    std::unique_ptr<kit::Window> window;                // unless another benchmark's window is already open
    CHLXGame game{"Sprite bench", nullptr, "images\\"}; // never initialised: the manager only reads it
    CHLXSpriteManager manager{&game, 0xFFFFFFFFu};
    CHLXSprite2D sprite;

    SpriteScene()
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (!kit::Window::current()) {
            window = std::make_unique<kit::Window>();
            window->open(800, 600, false, "sprite bench");
        }
        CHLXSpriteLoadOptions options;
        options.path =
            CHLXPath4D(CHLXVector3D(100, 100, 5), CHLXVector3D(0, 0, 0), 0, HLX_TIME_INDEFINITE_FLOAT, 0, 0, 0, 0, 0);
        sprite.InitializeFromHliFile(1, &game, SpriteFile().c_str(), options);
    }

    // N sprites drifting slowly at scattered places and depths.
    void Populate(int count)
    {
        std::srand(7);
        for (int i = 0; i < count; ++i) {
            const float x = static_cast<float>(std::rand() % 736);
            const float y = static_cast<float>(std::rand() % 536);
            sprite.m_path = CHLXPath4D(CHLXVector3D(x, y, static_cast<float>(std::rand() % 1000)),
                                       CHLXVector3D(static_cast<float>(std::rand() % 21 - 10),
                                                    static_cast<float>(std::rand() % 21 - 10), 0),
                                       0, HLX_TIME_INDEFINITE_FLOAT, 0, 0, 0, 0, 0);
            bool sameZ = false;
            bool collided = false;
            manager.InsertSpriteAsCopy(&sprite, 0, false, 0, static_cast<std::uint32_t>(i + 1), sameZ, collided, false,
                                       false, false, false, false);
        }
    }
};

void BM_SpriteManagerSlice(benchmark::State& state)
{
    SpriteScene scene;
    scene.Populate(static_cast<int>(state.range(0)));
    std::uint32_t now = 16;
    for (auto _ : state) {
        kit::Window::current()->clear(0);
        const CHLXResult result = scene.manager.OnTimeSlice(now, nullptr, false, 0, CHLXSpriteManager::SparkleIDs{}, 0,
                                                            0, false, 0, false, 0, 0, 0, 0);
        benchmark::DoNotOptimize(result.Code());
        benchmark::DoNotOptimize(kit::Window::current()->readPixel(400, 300));
        now += 16;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpriteManagerSlice)->Arg(50)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_HasOpaquePixelAtScreenXY(benchmark::State& state)
{
    SpriteScene scene;
    scene.sprite.ResetBaseScaleFactor(0.8f, true);
    scene.sprite.ResetBaseRotationCCWAboutZInDegrees(30.0f, true);
    int i = 0;
    for (auto _ : state) {
        bool hit = false;
        bool hotSpot = false;
        scene.sprite.HasOpaquePixelAtScreenXY(hit, 90 + i % 80, 90 + (i / 80) % 80, hotSpot);
        benchmark::DoNotOptimize(hit);
        ++i;
    }
}
BENCHMARK(BM_HasOpaquePixelAtScreenXY);

} // namespace
