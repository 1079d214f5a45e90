#pragma once
// The draw calls of a frame, kept for two savings that never change a pixel:
// - a frame drawn with the same calls as the one on the screen is neither drawn nor presented
//   again (a still screen costs next to nothing);
// - the back buffer as it stood after the leading calls that two frames in a row shared (the
//   background and everything placed on it) is kept, and a later frame that starts with the same
//   calls copies it instead of drawing them again.
// While a frame still matches, its calls wait; the first call that differs draws what waits (from
// the kept copy where it can) and drawing goes on as it comes. Anything that changes a texture, or
// reads the back buffer, draws what waits first and forgets what was kept.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kit::internal {

struct DrawCall {
    enum class Kind : std::uint8_t {
        Copy,
        Clear,
        Line,
        Rect,
        FilledRect
    };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr; // Copy
    SDL_Rect src{};                 // Copy
    SDL_FRect dst{};                // Copy, Rect, FilledRect; a line runs from (x,y) to (w,h)
    double angle = 0.0;             // clockwise, as SDL turns
    SDL_FPoint centre{};
    int flip = SDL_FLIP_NONE;
    SDL_Color colour{255, 255, 255, 255}; // colour and alpha mod of a copy, the colour of the others
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    bool plain = false;     // Copy without turning or mirroring, to a whole-pixel place (text)
    bool direct = false;    // Clear without a back buffer: a filled rectangle over the logical area
    bool coversAll = false; // paints every pixel of the back buffer opaquely
    bool operator==(const DrawCall& other) const;
};

class FrameRecorder {
public:
    // Draws (or keeps waiting) one call of the frame being made.
    void submit(const DrawCall& call);
    // Draws what waits; the rest of the frame is drawn as it comes.
    void drawWaiting();
    // A texture is made, changed or destroyed: what waits is drawn first, and nothing drawn before
    // this moment counts as equal to a later frame.
    void texturesChanging();
    // Ends the frame; true when it must be presented (it differs from the last one shown).
    bool endFrame(bool backBufferKept);
    // The next frame is presented whatever it holds (window shown, resized, exposed, device reset).
    void forgetLastFrame();
    // The back buffer was made again (window opened, device reset): the kept copy goes.
    void dropKeptCopy();
    // A window opens or closes: nothing waits, nothing is remembered.
    void reset();

    // The calls of the last frame shown (benchmarks replay them as plain copies).
    const std::vector<DrawCall>& lastFrame() const { return m_shown; }
    std::uint64_t framesPresented() const { return m_presented; }
    std::uint64_t framesSkipped() const { return m_skipped; }
    // Frames that started from the kept copy, and the calls that copy stands for.
    std::uint64_t framesFromKeptCopy() const { return m_fromKept; }
    std::size_t keptCalls() const { return m_keptValid ? m_kept.size() : 0; }

    // Draws the last frame shown again with every turned, scaled, mirrored or tinted copy made a
    // plain one of its source at the middle of where it went: the floor the renderer sets for it.
    void drawShownAsPlainCopies() const;
    // Draws the last frame shown again, call by call.
    void drawShownAgain() const;

    // Both savings on or off (benchmarks and the pixel-identity test draw every call).
    static void setSkipping(bool skipping);
    static void setKeeping(bool keeping);

private:
    static void draw(const DrawCall& call);
    // Keeps a copy of the back buffer when `drawn` calls of m_current stand in it and two frames
    // in a row began with that many.
    void keepCopyIfDue(std::size_t drawn);
    // Starts the back buffer from the kept copy when the frame began with its calls.
    bool useKeptCopy();

    std::vector<DrawCall> m_shown;   // the last frame presented
    std::vector<DrawCall> m_current; // the frame being made
    bool m_shownValid = false;       // m_shown may be compared with
    bool m_matchesShown = false;     // every call so far equals m_shown's
    bool m_matchesKept = false;      // every call so far (up to m_kept's length) equals m_kept's
    bool m_waiting = false;          // m_current is not drawn yet
    bool m_started = false;          // m_current has begun (a call came since the last endFrame)
    bool m_forced = true;            // the next frame is presented in any case

    SDL_Texture* m_keptTexture = nullptr; // the back buffer after the calls in m_kept
    SDL_Renderer* m_keptOwner = nullptr;
    std::vector<DrawCall> m_kept;
    bool m_keptValid = false;
    std::size_t m_keepAt = 0; // calls two frames in a row began with: keep a copy after so many

    std::uint64_t m_presented = 0;
    std::uint64_t m_skipped = 0;
    std::uint64_t m_fromKept = 0;
};

// The recorder of the open window's frames.
FrameRecorder& frames();

} // namespace kit::internal
