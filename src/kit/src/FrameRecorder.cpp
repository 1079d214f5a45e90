/*
 * submit records each call of the frame and either draws it at once or holds it while the frame
 * still matches the last frame shown or the calls behind the kept back-buffer copy. drawWaiting
 * flushes what is held, starting from the kept copy when the whole kept prefix matched. endFrame
 * decides whether to present, swaps the frame into m_shown and notes how many leading calls it
 * shared with the frame before. During the next frame, keepCopyIfDue uses that count to snapshot
 * the back buffer at that point. The switches for both savings are process-wide statics, and
 * drawing does nothing when renderer() returns no renderer.
 */
#include "FrameRecorder.h"

#include "KitInternal.h"

#include <algorithm>
#include <cmath>

namespace kit::internal {
namespace {
// Both are on from the start; setSkipping and setKeeping change them for every recorder at once.
bool g_skipping = true;
bool g_keeping = true;
// A kept copy costs a copy of the whole back buffer: it pays only for a few calls or more.
constexpr std::size_t kMinKeptCalls = 4;

// Floats are compared exactly, so any movement at all counts as a different call.
bool sameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
} // namespace

// Compares every field, flags included, with the texture compared by pointer and floats compared
// exactly; this equality is what lets a call be held instead of drawn.
bool DrawCall::operator==(const DrawCall& other) const
{
    return kind == other.kind && texture == other.texture && SDL_RectEquals(&src, &other.src) &&
           sameRect(dst, other.dst) && angle == other.angle && centre.x == other.centre.x &&
           centre.y == other.centre.y && flip == other.flip && colour.r == other.colour.r &&
           colour.g == other.colour.g && colour.b == other.colour.b && colour.a == other.colour.a &&
           scaleMode == other.scaleMode && plain == other.plain && direct == other.direct &&
           coversAll == other.coversAll;
}

FrameRecorder& frames()
{
    static FrameRecorder recorder;
    return recorder;
}

void FrameRecorder::setSkipping(bool skipping) { g_skipping = skipping; }
void FrameRecorder::setKeeping(bool keeping) { g_keeping = keeping; }

void FrameRecorder::draw(const DrawCall& call)
{
    // Colour, alpha and scale state are set on the texture for every call, so state an earlier
    // call left on a shared texture does not carry over.
    SDL_Renderer* r = renderer();
    if (!r) {
        return;
    }
    switch (call.kind) {
    case DrawCall::Kind::Copy:
        SDL_SetTextureColorMod(call.texture, call.colour.r, call.colour.g, call.colour.b);
        SDL_SetTextureAlphaMod(call.texture, call.colour.a);
        // Plain copies take the integer path, truncating dst to whole pixels (10.7 becomes 10);
        // angle, centre, flip and scale mode are not applied to them.
        if (call.plain) {
            const SDL_Rect to{static_cast<int>(call.dst.x), static_cast<int>(call.dst.y), static_cast<int>(call.dst.w),
                              static_cast<int>(call.dst.h)};
            SDL_RenderCopy(r, call.texture, &call.src, &to);
            return;
        }
        SDL_SetTextureScaleMode(call.texture, call.scaleMode);
        SDL_RenderCopyExF(r, call.texture, &call.src, &call.dst, call.angle, &call.centre,
                          static_cast<SDL_RendererFlip>(call.flip));
        return;
    case DrawCall::Kind::Clear:
        // A clear always uses full opacity, whatever colour.a holds.
        SDL_SetRenderDrawColor(r, call.colour.r, call.colour.g, call.colour.b, 255);
        if (!call.direct) {
            SDL_RenderClear(r);
            return;
        }
        {
            // Clearing would ignore the viewport and paint the letterbox bars too.
            const SDL_Rect all{0, 0, static_cast<int>(call.dst.w), static_cast<int>(call.dst.h)};
            // With blending off, the fill replaces pixels as a clear would; SDL_BLENDMODE_BLEND is
            // set again afterwards.
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(r, &all);
            SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        }
        return;
    case DrawCall::Kind::Line:
        SDL_SetRenderDrawColor(r, call.colour.r, call.colour.g, call.colour.b, call.colour.a);
        SDL_RenderDrawLineF(r, call.dst.x, call.dst.y, call.dst.w, call.dst.h);
        return;
    case DrawCall::Kind::Rect:
    case DrawCall::Kind::FilledRect:
        SDL_SetRenderDrawColor(r, call.colour.r, call.colour.g, call.colour.b, call.colour.a);
        if (call.kind == DrawCall::Kind::FilledRect) {
            SDL_RenderFillRectF(r, &call.dst);
        } else {
            SDL_RenderDrawRectF(r, &call.dst);
        }
        return;
    }
}

void FrameRecorder::drawShownAsPlainCopies() const
{
    SDL_Renderer* r = renderer();
    for (const DrawCall& call : m_shown) {
        // Calls that are not copies, plain copies, and every call when there is no renderer go
        // through draw unchanged.
        if (call.kind != DrawCall::Kind::Copy || call.plain || !r) {
            draw(call);
            continue;
        }
        // Centres the source at its natural size within dst: with dst x 100, w 64 and src w 32, x
        // becomes lround(100 + 16) = 116.
        const SDL_Rect to{
            static_cast<int>(std::lround(call.dst.x + (call.dst.w - static_cast<float>(call.src.w)) / 2.0f)),
            static_cast<int>(std::lround(call.dst.y + (call.dst.h - static_cast<float>(call.src.h)) / 2.0f)),
            call.src.w, call.src.h};
        // Tint and alpha are reset to full so the copy comes out unmodified.
        SDL_SetTextureColorMod(call.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(call.texture, 255);
        SDL_RenderCopy(r, call.texture, &call.src, &to);
    }
}

void FrameRecorder::drawShownAgain() const
{
    for (const DrawCall& call : m_shown) {
        draw(call);
    }
}

void FrameRecorder::submit(const DrawCall& call)
{
    // The first call decides what the frame may match. It matches the shown frame only when
    // skipping is on, m_shown is comparable and no present was forced. It matches the kept copy
    // only when keeping is on and a copy exists. When neither applies, the frame is drawn live
    // from its first call.
    if (!m_started) {
        m_started = true;
        m_matchesShown = g_skipping && m_shownValid && !m_forced;
        m_matchesKept = g_keeping && m_keptValid;
        m_waiting = m_matchesShown || m_matchesKept;
    }
    m_current.push_back(call);
    if (!m_waiting) {
        draw(call);
        // Live drawing still snapshots the back buffer when the drawn count reaches m_keepAt.
        keepCopyIfDue(m_current.size());
        return;
    }
    const std::size_t i = m_current.size() - 1;
    // The frame stops matching the shown frame as soon as it has more calls than that frame had.
    m_matchesShown = m_matchesShown && i < m_shown.size() && m_shown[i] == call;
    // Calls past the kept prefix leave m_matchesKept as it stood, since the kept copy needs only
    // its own calls to match.
    if (i < m_kept.size()) {
        m_matchesKept = m_matchesKept && m_kept[i] == call;
    }
    // Still possibly the frame on the screen, or still within the kept copy's calls: wait.
    if (m_matchesShown || (m_matchesKept && m_current.size() < m_kept.size())) {
        return;
    }
    // At the first difference, everything held is drawn now, and since m_waiting turns false, the
    // rest of the frame is drawn live.
    drawWaiting();
}

bool FrameRecorder::useKeptCopy()
{
    SDL_Renderer* r = renderer();
    // The copy is used only when the whole kept prefix was submitted and matched and its texture
    // belongs to the current renderer; otherwise the caller draws from call zero.
    if (!m_matchesKept || !m_keptValid || m_current.size() < m_kept.size() || !r || m_keptOwner != r) {
        return false;
    }
    // One full-target copy replaces all the calls that m_kept stands for.
    SDL_RenderCopy(r, m_keptTexture, nullptr, nullptr);
    ++m_fromKept;
    return true;
}

void FrameRecorder::drawWaiting()
{
    if (!m_waiting) {
        return;
    }
    m_waiting = false;
    // When the kept copy was used, drawing resumes after its calls: with 12 kept and 15 current,
    // calls 12 to 14 are drawn.
    const std::size_t from = useKeptCopy() ? m_kept.size() : 0;
    for (std::size_t j = from; j < m_current.size(); ++j) {
        draw(m_current[j]);
        // j + 1 calls now stand in the back buffer, which is the count keepCopyIfDue compares with
        // m_keepAt.
        keepCopyIfDue(j + 1);
    }
}

void FrameRecorder::keepCopyIfDue(std::size_t drawn)
{
    // Snapshots only at exactly m_keepAt calls, never below kMinKeptCalls, and not when the
    // existing copy already holds this same matching prefix.
    if (!g_keeping || drawn != m_keepAt || drawn < kMinKeptCalls ||
        (m_keptValid && m_matchesKept && m_kept.size() == drawn)) {
        return;
    }
    SDL_Renderer* r = renderer();
    SDL_Texture* back = backBuffer();
    const auto first = m_current.begin();
    // At least one drawn call must paint every pixel, so that the snapshot does not depend on what
    // the back buffer held before the frame.
    if (!r || !back || drawn > m_current.size() ||
        std::none_of(first, first + static_cast<std::ptrdiff_t>(drawn),
                     [](const DrawCall& c) { return c.coversAll; })) {
        return;
    }
    if (m_keptOwner != r) {
        m_keptTexture = nullptr; // it went with the renderer it belonged to
    }
    if (!m_keptTexture) {
        int w = 0;
        int h = 0;
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        SDL_QueryTexture(back, &format, nullptr, &w, &h);
        // The back buffer's own format: the copy back at each frame's start is then a plain one.
        m_keptTexture = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!m_keptTexture) {
            return;
        }
        // With blending off, copying the texture back replaces every pixel instead of mixing with
        // what is there.
        SDL_SetTextureBlendMode(m_keptTexture, SDL_BLENDMODE_NONE);
        m_keptOwner = r;
    }
    // Draws the back buffer into the copy, then makes the back buffer the render target again.
    SDL_SetRenderTarget(r, m_keptTexture);
    SDL_RenderCopy(r, back, nullptr, nullptr);
    SDL_SetRenderTarget(r, back);
    m_kept.assign(first, first + static_cast<std::ptrdiff_t>(drawn));
    m_keptValid = true;
    m_matchesKept = true;
}

void FrameRecorder::texturesChanging()
{
    // Held calls are drawn before the texture changes, so they use the texture as it was when they
    // were submitted.
    drawWaiting();
    m_shownValid = false;
    m_keptValid = false;
    m_matchesKept = false;
    m_keepAt = 0; // what was drawn before the change must not be kept as if drawn after it
}

bool FrameRecorder::endFrame(bool backBufferKept)
{
    // Skipping needs the back buffer to keep its contents across a present, and is refused on a
    // forced frame.
    const bool quiet = g_skipping && backBufferKept && !m_forced;
    // Nothing drawn leaves the back buffer as it was shown; the same calls over a frame that
    // paints every pixel first draw the same picture again.
    const bool same = quiet && (!m_started || (m_waiting && m_matchesShown && m_current.size() == m_shown.size()));
    if (same) {
        ++m_skipped;
        m_current.clear();
        m_started = false;
        m_waiting = false;
        return false;
    }
    // A frame that is forced, differs, or matched but ended with a different length is drawn now,
    // before presenting.
    drawWaiting();
    ++m_presented;
    // A frame with no calls leaves m_shown and m_keepAt as they were.
    if (m_started) {
        // The calls this frame began with as the last one did are likely to begin the next one too.
        std::size_t common = 0;
        // The common prefix is counted only against a comparable m_shown: a previous frame of 20
        // calls and a current one of 22 that share the first 8 give m_keepAt 8, so the next frame
        // snapshots after its eighth call.
        if (m_shownValid && backBufferKept) {
            while (common < m_current.size() && common < m_shown.size() && m_current[common] == m_shown[common]) {
                ++common;
            }
        }
        m_keepAt = common;
        m_shown.swap(m_current);
        // The new frame may be compared with only if some call covered the whole back buffer,
        // because otherwise its picture depends on what lay beneath it.
        m_shownValid = backBufferKept &&
                       std::any_of(m_shown.begin(), m_shown.end(), [](const DrawCall& call) { return call.coversAll; });
    }
    m_current.clear();
    m_started = false;
    m_forced = false;
    return true;
}

void FrameRecorder::forgetLastFrame()
{
    m_forced = true;
    m_shownValid = false;
}

void FrameRecorder::dropKeptCopy()
{
    // The texture is destroyed only through the renderer that made it; otherwise the pointer is
    // just dropped.
    if (m_keptTexture && m_keptOwner == renderer()) {
        SDL_DestroyTexture(m_keptTexture);
    }
    m_keptTexture = nullptr;
    m_keptOwner = nullptr;
    m_kept.clear();
    m_keptValid = false;
    m_matchesKept = false;
    m_keepAt = 0;
}

void FrameRecorder::reset()
{
    dropKeptCopy();
    m_current.clear();
    m_shown.clear();
    m_waiting = false;
    m_started = false;
    m_shownValid = false;
    // Forced, so the first frame after a reset is always presented.
    m_forced = true;
}

} // namespace kit::internal
