// Picture blits and presenting on the software renderer of a headless window: a full-screen
// background plus sprites turned, faded and tinted, as the game draws a play screen every slice.
// Reading a pixel back makes the renderer draw what it queued, so each pass includes the blits.
#include "kit/Picture.h"
#include "kit/Window.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Shared state for every benchmark in this file, built once by scene(): an 800x600 opaque
// background and a 96x96 sprite holding a filled disc. It opens its own window only when none is
// current, so it can share one opened by another benchmark.
struct PictureScene {
    std::unique_ptr<kit::Window> own; // unless another benchmark's window is already open
    kit::Picture background;
    kit::Picture sprite;

    PictureScene()
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        // setenv with overwrite 0 keeps any SDL_VIDEODRIVER already set and picks the dummy driver
        // only otherwise.
        if (!kit::Window::current()) {
            own = std::make_unique<kit::Window>();
            own->open(800, 600, false, "picture bench");
        }
        std::vector<std::uint32_t> pixels(800 * 600);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // The top byte is forced to FF. The other bits come from the index times a constant,
            // shifted down 8, so neighbouring pixels differ.
            pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
        }
        background.fromPixels(pixels.data(), 800, 600, false);
        pixels.assign(96 * 96, 0);
        for (int y = 0; y < 96; ++y) {
            for (int x = 0; x < 96; ++x) {
                const int dx = x - 48;
                const int dy = y - 48;
                // This is a disc of radius 44 around (48,48). The corner (0,0) gives 48²+48² =
                // 4608, which is not below 1936, so it stays 0.
                if (dx * dx + dy * dy < 44 * 44) {
                    pixels[static_cast<std::size_t>(y) * 96 + x] = 0xC0FFAA33u;
                }
            }
        }
        sprite.fromPixels(pixels.data(), 96, 96, true);
    }
    // This assumes a window is current, so scene() must already have run.
    static kit::Window& window() { return *kit::Window::current(); }
};

PictureScene& scene()
{
    // As a function-local static, the scene is built on first use and shared by all the
    // benchmarks.
    static PictureScene s;
    return s;
}

void BM_PlayScreenFrame(benchmark::State& state)
{
    PictureScene& s = scene();
    const int sprites = static_cast<int>(state.range(0));
    for (auto _ : state) {
        s.background.blit(0, 0, 800, 600, 0, 0);
        for (int i = 0; i < sprites; ++i) {
            s.sprite.setBlitColor(kit::Color{1.0f, 0.8f, 0.6f, 1.0f});
            // Positions wrap below 700 and 500. For example, i=20 gives x=740%700=40 and
            // y=1060%500=60. The angle grows by 7 per sprite.
            s.sprite.blitRotatedAlpha(0, 0, 96, 96, static_cast<float>((i * 37) % 700),
                                      static_cast<float>((i * 53) % 500), static_cast<float>(i * 7), 1.1f, 0.8f);
        }
        benchmark::DoNotOptimize(PictureScene::window().readPixel(400, 300));
    }
}
BENCHMARK(BM_PlayScreenFrame)->Arg(0)->Arg(40)->Arg(150)->Unit(benchmark::kMillisecond);

void BM_PlainSprites(benchmark::State& state)
{
    PictureScene& s = scene();
    const int sprites = static_cast<int>(state.range(0));
    // This is set once, outside timing, to replace the tint BM_PlayScreenFrame leaves on the
    // shared sprite.
    s.sprite.setBlitColor(kit::Color{});
    for (auto _ : state) {
        for (int i = 0; i < sprites; ++i) {
            s.sprite.blit(0, 0, 96, 96, static_cast<float>((i * 37) % 700), static_cast<float>((i * 53) % 500));
        }
        benchmark::DoNotOptimize(PictureScene::window().readPixel(400, 300));
    }
}
BENCHMARK(BM_PlainSprites)->Arg(150)->Unit(benchmark::kMillisecond);

void BM_Present(benchmark::State& state)
{
    // This is called only so that a window exists before present().
    scene();
    for (auto _ : state) {
        PictureScene::window().present();
    }
}
BENCHMARK(BM_Present)->Unit(benchmark::kMillisecond);

void BM_UploadBackgroundAfterDeviceLoss(benchmark::State& state)
{
    PictureScene& s = scene();
    for (auto _ : state) {
        // Releasing the texture each pass makes the timed blit include whatever it must redo
        // without one.
        s.background.releaseTexture();
        s.background.blit(0, 0, 800, 600, 0, 0);
        benchmark::DoNotOptimize(PictureScene::window().readPixel(0, 0));
    }
}
BENCHMARK(BM_UploadBackgroundAfterDeviceLoss)->Unit(benchmark::kMillisecond);

void BM_CaptureBackBuffer(benchmark::State& state)
{
    scene();
    // One Picture is reused and overwritten by every capture.
    kit::Picture capture;
    for (auto _ : state) {
        capture.captureBackBuffer();
        benchmark::DoNotOptimize(capture.pixel(1, 1));
    }
}
BENCHMARK(BM_CaptureBackBuffer)->Unit(benchmark::kMillisecond);

} // namespace
