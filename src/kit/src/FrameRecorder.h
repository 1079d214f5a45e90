#pragma once
// The draw calls of a frame, kept so that a frame equal to the last one shown is neither drawn nor
// presented: a still screen then costs next to nothing. While a frame still matches the last one
// its calls wait; the first call that differs draws them all and drawing goes on as it comes.
// Anything that changes a texture, or reads the back buffer, draws what waits first.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace kit::internal {

struct DrawCall {
    enum class Kind : std::uint8_t { Copy, Clear, Line, Rect, FilledRect };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr; // Copy
    SDL_Rect src{};                 // Copy
    SDL_FRect dst{};                // Copy, Rect, FilledRect; a line runs from (x,y) to (w,h)
    double angle = 0.0;             // clockwise, as SDL turns
    SDL_FPoint centre{};
    int flip = SDL_FLIP_NONE;
    SDL_Color colour{255, 255, 255, 255}; // colour and alpha mod of a copy, the colour of the others
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    bool plain = false;       // Copy without turning or mirroring, to a whole-pixel place (text)
    bool direct = false;      // Clear without a back buffer: a filled rectangle over the logical area
    bool coversAll = false;   // paints every pixel of the back buffer opaquely
    bool operator==(const DrawCall& other) const;
};

class FrameRecorder {
public:
    // Draws (or keeps waiting) one call of the frame being made.
    void submit(const DrawCall& call);
    // Draws what waits; the rest of the frame is drawn as it comes.
    void drawWaiting();
    // A texture is made, changed or destroyed: what waits is drawn first, and no frame before
    // this moment counts as equal to a later one.
    void texturesChanging();
    // Ends the frame; true when it must be presented (it differs from the last one shown).
    bool endFrame(bool backBufferKept);
    // The next frame is presented whatever it holds (window shown, resized, exposed, device reset).
    void forgetLastFrame();
    // A window opens or closes: nothing waits, nothing is remembered.
    void reset();

    // The calls of the last frame shown (benchmarks replay them as plain copies).
    const std::vector<DrawCall>& lastFrame() const { return m_shown; }
    std::uint64_t framesPresented() const { return m_presented; }
    std::uint64_t framesSkipped() const { return m_skipped; }

    // Draws the last frame shown again with every turned, scaled, mirrored or tinted copy made a
    // plain one of its source at the middle of where it went: the floor the renderer sets for it.
    void drawShownAsPlainCopies() const;

    static void setSkipping(bool skipping);
    static bool skipping();

private:
    static void draw(const DrawCall& call);

    std::vector<DrawCall> m_shown;   // the last frame presented
    std::vector<DrawCall> m_current; // the frame being made
    bool m_shownValid = false;       // m_shown may be compared with
    bool m_waiting = false;          // m_current is not drawn yet
    bool m_started = false;          // m_current has begun (a call came since the last endFrame)
    bool m_forced = true;            // the next frame is presented in any case
    std::uint64_t m_presented = 0;
    std::uint64_t m_skipped = 0;
};

// The recorder of the open window's frames.
FrameRecorder& frames();

} // namespace kit::internal
