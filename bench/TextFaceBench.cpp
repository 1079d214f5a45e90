// Text drawing: one line, a justified paragraph, and wrapping without drawing, on the software
// renderer of a headless window (the same path the game takes for overlay panels and journal pages).
// The renderer queues its work; reading a pixel back makes it draw, so each timed pass includes
// the blits themselves.
#include "kit/TextFace.h"
#include "kit/Window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

const std::string kParagraph =
    "Dear Grandfather, the castle is larger than I remembered. Behind every mirror there seems to be another "
    "room, and in every room another mirror. Today I found the third shard under the stairs of the east tower, "
    "wrapped in a letter you must have written long ago. The keys are still missing, but the deed cannot be far.";

struct Scene {
    kit::Window window;
    kit::TextFace face;
    Scene()
    {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        window.open(800, 600, false, "text bench");
        face.load(kFont, 20);
    }
};

Scene& scene()
{
    static Scene s;
    return s;
}

void BM_DrawLine(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.face.draw("Find the hidden objects: 12 of 15", 400, 300, kit::Align::Centre);
        benchmark::DoNotOptimize(s.window.readPixel(0, 0));
    }
}
BENCHMARK(BM_DrawLine);

void BM_ReadPixelAlone(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.window.readPixel(0, 0));
    }
}
BENCHMARK(BM_ReadPixelAlone);

void BM_DrawJustifiedParagraph(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.face.drawWrapped(kParagraph, 100, 100, 600, kit::Align::Justified));
        benchmark::DoNotOptimize(s.window.readPixel(0, 0));
    }
}
BENCHMARK(BM_DrawJustifiedParagraph);

void BM_WrappedHeight(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        benchmark::DoNotOptimize(s.face.wrappedHeight(kParagraph, 600));
    }
}
BENCHMARK(BM_WrappedHeight);

void BM_SwitchHeights(benchmark::State& state)
{
    Scene& s = scene();
    for (auto _ : state) {
        s.face.setPixelHeight(16);
        s.face.draw("Chapter", 10, 10);
        s.face.setPixelHeight(30);
        s.face.draw("Chapter", 10, 40);
        benchmark::DoNotOptimize(s.window.readPixel(0, 0));
    }
    s.face.setPixelHeight(20);
}
BENCHMARK(BM_SwitchHeights);

} // namespace
