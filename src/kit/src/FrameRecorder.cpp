#include "FrameRecorder.h"

#include "KitInternal.h"

#include <algorithm>
#include <cmath>

namespace kit::internal {
namespace {
bool g_skipping = true;

bool sameRect(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
} // namespace

bool DrawCall::operator==(const DrawCall& other) const
{
    return kind == other.kind && texture == other.texture && SDL_RectEquals(&src, &other.src) &&
           sameRect(dst, other.dst) && angle == other.angle && centre.x == other.centre.x &&
           centre.y == other.centre.y && flip == other.flip && colour.r == other.colour.r &&
           colour.g == other.colour.g && colour.b == other.colour.b && colour.a == other.colour.a &&
           scaleMode == other.scaleMode && plain == other.plain && direct == other.direct && coversAll == other.coversAll;
}

FrameRecorder& frames()
{
    static FrameRecorder recorder;
    return recorder;
}

void FrameRecorder::setSkipping(bool skipping) { g_skipping = skipping; }
bool FrameRecorder::skipping() { return g_skipping; }

void FrameRecorder::draw(const DrawCall& call)
{
    SDL_Renderer* r = renderer();
    if (!r) {
        return;
    }
    switch (call.kind) {
    case DrawCall::Kind::Copy:
        SDL_SetTextureColorMod(call.texture, call.colour.r, call.colour.g, call.colour.b);
        SDL_SetTextureAlphaMod(call.texture, call.colour.a);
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
        SDL_SetRenderDrawColor(r, call.colour.r, call.colour.g, call.colour.b, 255);
        if (!call.direct) {
            SDL_RenderClear(r);
            return;
        }
        {
            // Clearing would ignore the viewport and paint the letterbox bars too.
            const SDL_Rect all{0, 0, static_cast<int>(call.dst.w), static_cast<int>(call.dst.h)};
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
        if (call.kind != DrawCall::Kind::Copy || call.plain || !r) {
            draw(call);
            continue;
        }
        const SDL_Rect to{static_cast<int>(std::lround(call.dst.x + (call.dst.w - static_cast<float>(call.src.w)) / 2.0f)),
                          static_cast<int>(std::lround(call.dst.y + (call.dst.h - static_cast<float>(call.src.h)) / 2.0f)),
                          call.src.w, call.src.h};
        SDL_SetTextureColorMod(call.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(call.texture, 255);
        SDL_RenderCopy(r, call.texture, &call.src, &to);
    }
}

void FrameRecorder::submit(const DrawCall& call)
{
    if (!m_started) {
        m_started = true;
        m_waiting = g_skipping && m_shownValid && !m_forced;
    }
    m_current.push_back(call);
    if (m_waiting) {
        const std::size_t i = m_current.size() - 1;
        if (i < m_shown.size() && m_shown[i] == call) {
            return;
        }
        drawWaiting();
        return;
    }
    draw(call);
}

void FrameRecorder::drawWaiting()
{
    if (!m_waiting) {
        return;
    }
    m_waiting = false;
    for (const DrawCall& call : m_current) {
        draw(call);
    }
}

void FrameRecorder::texturesChanging()
{
    drawWaiting();
    m_shownValid = false;
}

bool FrameRecorder::endFrame(bool backBufferKept)
{
    const bool quiet = g_skipping && backBufferKept && !m_forced;
    // Nothing drawn leaves the back buffer as it was shown; the same calls over a frame that
    // paints every pixel first draw the same picture again.
    const bool same = quiet && (!m_started || (m_waiting && m_current.size() == m_shown.size()));
    if (same) {
        ++m_skipped;
        m_current.clear();
        m_started = false;
        m_waiting = false;
        return false;
    }
    drawWaiting();
    ++m_presented;
    if (m_started) {
        m_shown.swap(m_current);
        m_shownValid = backBufferKept && std::any_of(m_shown.begin(), m_shown.end(),
                                                     [](const DrawCall& call) { return call.coversAll; });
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

void FrameRecorder::reset()
{
    m_current.clear();
    m_shown.clear();
    m_waiting = false;
    m_started = false;
    m_shownValid = false;
    m_forced = true;
}

} // namespace kit::internal
