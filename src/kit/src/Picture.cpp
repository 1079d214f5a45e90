#include "kit/Picture.h"

#include "kit/Files.h"

#include "FrameRecorder.h"
#include "PictureDecode.h"
#include "KitInternal.h"
#include "WindowImpl.h"


#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <utility>

namespace kit {
namespace {
std::vector<Picture*>& registry()
{
    static std::vector<Picture*> pictures;
    return pictures;
}

int g_maxTextureSide = 0;

using internal::channel;

// Source-over of a colour onto a straight-alpha 0xAARRGGBB pixel.
void blendInto(std::uint32_t& dst, Color color)
{
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    const float da = static_cast<float>(dst >> 24) / 255.0f;
    const float outA = a + da * (1.0f - a);
    if (outA <= 0.0f) {
        dst = 0;
        return;
    }
    auto mix = [&](float src, int shift) {
        const float d = static_cast<float>((dst >> shift) & 0xFF) / 255.0f;
        return static_cast<std::uint32_t>(channel((std::clamp(src, 0.0f, 1.0f) * a + d * da * (1.0f - a)) / outA))
               << shift;
    };
    dst = (static_cast<std::uint32_t>(channel(outA)) << 24) | mix(color.r, 16) | mix(color.g, 8) | mix(color.b, 0);
}

// The same area at a higher density: larger, its sides in the same proportion give or take rounding.
bool isDenserCopy(int width, int height, int denseWidth, int denseHeight)
{
    const double factor = static_cast<double>(denseWidth) / width;
    return width > 0 && height > 0 && denseWidth > width && std::fabs(factor * height - denseHeight) <= factor;
}

std::string notDenserCopy(int width, int height, int denseWidth, int denseHeight)
{
    return "it is " + std::to_string(denseWidth) + "x" + std::to_string(denseHeight) + " pixels, not a denser copy of " +
           std::to_string(width) + "x" + std::to_string(height);
}
} // namespace

std::string Picture::denserPicturePath(const std::string& path)
{
    std::string root = Files::applicationFolder();
    if (!root.empty() && root.back() != '/') {
        root += '/';
    }
    if (root.empty() || path.size() <= root.size() || path.compare(0, root.size(), root) != 0) {
        return {};
    }
    return root + kDenserFolder + "/" + path.substr(root.size());
}

struct Picture::Impl {
    struct Tile {
        SDL_Texture* texture = nullptr;
        SDL_Rect area{}; // part of the drawn pixels it holds
    };

    // The picture at its own size (logical pixels): what hit tests and pixel reads see. Shared
    // with the caller that handed its buffer over (adoptPixels); copied before the picture draws
    // into it, so the caller's pixels never change under it.
    mutable std::shared_ptr<std::vector<std::uint32_t>> shared = std::make_shared<std::vector<std::uint32_t>>();
    // The pixels drawn on the screen: the same buffer, or a denser one (a 2x file, a capture at
    // the output's size) that covers the same logical area.
    std::shared_ptr<std::vector<std::uint32_t>> dense = shared;
    int width = 0; // logical
    int height = 0;
    int denseWidth = 0;
    int denseHeight = 0;
    // The logical pixels are sampled from the dense ones (a capture), when next read.
    bool logicalDerived = false;
    mutable bool logicalStale = false;
    std::vector<Tile> tiles;       // one unless the picture exceeds the device's texture size
    SDL_Renderer* owner = nullptr; // renderer the tiles belong to
    bool stale = false;            // pixels changed since the upload
    Color blitColor;
    bool filtered = false;
    bool alphaIgnored = false;
    bool opaque = false; // every drawn pixel has full alpha

    bool loaded() const { return width > 0 && height > 0; }
    bool singleLayer() const { return dense == shared; }

    void dropTextures()
    {
        if (!tiles.empty()) {
            internal::frames().texturesChanging();
        }
        for (Tile& tile : tiles) {
            SDL_DestroyTexture(tile.texture);
        }
        tiles.clear();
        owner = nullptr;
    }

    const std::vector<std::uint32_t>& pixels() const
    {
        if (logicalStale) {
            sampleLogicalFromDense();
        }
        return *shared;
    }

    // Each logical pixel takes the dense pixel at its centre.
    void sampleLogicalFromDense() const
    {
        logicalStale = false;
        std::vector<std::uint32_t>& out = *shared;
        out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            const int dy = std::min(denseHeight - 1, (2 * y + 1) * denseHeight / (2 * height));
            const std::uint32_t* row = dense->data() + static_cast<std::size_t>(dy) * denseWidth;
            std::uint32_t* to = out.data() + static_cast<std::size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                to[x] = row[std::min(denseWidth - 1, (2 * x + 1) * denseWidth / (2 * width))];
            }
        }
    }

    // Buffers held only by this picture (both layers count once when they are one).
    long ownUses() const { return singleLayer() ? 2 : 1; }

    std::vector<std::uint32_t>& ownPixels()
    {
        pixels();
        if (shared.use_count() > ownUses()) {
            const bool single = singleLayer();
            shared = std::make_shared<std::vector<std::uint32_t>>(*shared);
            if (single) {
                dense = shared;
            }
        }
        return *shared;
    }

    std::vector<std::uint32_t>& ownDensePixels()
    {
        if (singleLayer()) {
            return ownPixels();
        }
        if (dense.use_count() > 1) {
            dense = std::make_shared<std::vector<std::uint32_t>>(*dense);
        }
        return *dense;
    }

    // The drawn buffer, to be overwritten whole: a shared one is left to its other holders rather
    // than copied.
    std::vector<std::uint32_t>& densePixelsToOverwrite()
    {
        if (singleLayer()) {
            if (shared.use_count() > 2) {
                shared = std::make_shared<std::vector<std::uint32_t>>();
                dense = shared;
            }
        } else if (dense.use_count() > 1) {
            dense = std::make_shared<std::vector<std::uint32_t>>();
        }
        return *dense;
    }

    void setPixels(std::shared_ptr<std::vector<std::uint32_t>> argb, int w, int h)
    {
        dropTextures();
        shared = std::move(argb);
        dense = shared;
        width = denseWidth = w;
        height = denseHeight = h;
        logicalDerived = false;
        logicalStale = false;
        opaque = std::all_of(shared->begin(), shared->end(), [](std::uint32_t p) { return (p >> 24) == 0xFFu; });
    }

    void setPixels(std::vector<std::uint32_t> argb, int w, int h)
    {
        setPixels(std::make_shared<std::vector<std::uint32_t>>(std::move(argb)), w, h);
    }

    // A denser picture of the same area to draw from; the logical pixels stay as they are.
    void setDensePixels(std::shared_ptr<std::vector<std::uint32_t>> argb, int w, int h)
    {
        dropTextures();
        pixels();
        logicalDerived = false;
        dense = std::move(argb);
        denseWidth = w;
        denseHeight = h;
        opaque = std::all_of(dense->begin(), dense->end(), [](std::uint32_t p) { return (p >> 24) == 0xFFu; });
    }

    void updateTile(const Tile& tile) const
    {
        const std::uint32_t* first = dense->data() + static_cast<std::size_t>(tile.area.y) * denseWidth + tile.area.x;
        SDL_UpdateTexture(tile.texture, nullptr, first, denseWidth * 4);
    }

    bool upload(SDL_Renderer* renderer)
    {
        if (owner != renderer) {
            dropTextures();
        }
        if (!tiles.empty()) {
            if (stale) {
                internal::frames().texturesChanging();
                for (const Tile& tile : tiles) {
                    updateTile(tile);
                }
                stale = false;
            }
            return true;
        }
        internal::frames().texturesChanging();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        int maxW = info.max_texture_width > 0 ? info.max_texture_width : denseWidth;
        int maxH = info.max_texture_height > 0 ? info.max_texture_height : denseHeight;
        if (g_maxTextureSide > 0) {
            maxW = std::min(maxW, g_maxTextureSide);
            maxH = std::min(maxH, g_maxTextureSide);
        }
        for (int y = 0; y < denseHeight; y += maxH) {
            for (int x = 0; x < denseWidth; x += maxW) {
                Tile tile;
                tile.area = SDL_Rect{x, y, std::min(maxW, denseWidth - x), std::min(maxH, denseHeight - y)};
                tile.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 tile.area.w, tile.area.h);
                if (!tile.texture) {
                    dropTextures();
                    return false;
                }
                SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
                updateTile(tile);
                tiles.push_back(tile);
            }
        }
        owner = renderer;
        stale = false;
        return true;
    }

    // A logical source rectangle in the drawn pixels.
    SDL_Rect denseSource(SDL_Rect src) const
    {
        if (singleLayer() && denseWidth == width && denseHeight == height) {
            return src;
        }
        const auto across = [](int v, int dense, int logical) {
            return static_cast<int>((static_cast<long long>(v) * dense + logical / 2) / logical);
        };
        const int left = across(src.x, denseWidth, width);
        const int top = across(src.y, denseHeight, height);
        return SDL_Rect{left, top, across(src.x + src.w, denseWidth, width) - left,
                        across(src.y + src.h, denseHeight, height) - top};
    }

    // Draws the logical source rectangle onto the logical `dst`, turned `ccwDegrees` about the
    // absolute logical point `pivot`.
    void draw(SDL_Rect logicalSrc, SDL_FRect logicalDst, double ccwDegrees, SDL_FPoint pivot, bool mirrorX,
              bool mirrorY, float extraAlpha)
    {
        SDL_Renderer* renderer = internal::renderer();
        if (!renderer || !loaded() || logicalSrc.w <= 0 || logicalSrc.h <= 0 || logicalDst.w <= 0.0f ||
            logicalDst.h <= 0.0f || !upload(renderer)) {
            return;
        }
        const internal::OutputScale scale = internal::outputScale();
        const SDL_Rect src = denseSource(logicalSrc);
        // Unturned, the edges land on whole output pixels; turned, the shape is scaled as it is.
        const SDL_FRect dst =
            ccwDegrees == 0.0 ? internal::toOutput(logicalDst, scale)
                              : SDL_FRect{logicalDst.x * scale.x, logicalDst.y * scale.y, logicalDst.w * scale.x,
                                          logicalDst.h * scale.y};
        pivot = SDL_FPoint{pivot.x * scale.x, pivot.y * scale.y};
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0.0f || dst.h <= 0.0f) {
            return;
        }
        // Pictures at another density than the output's are resampled smoothly.
        const float density = static_cast<float>(denseWidth) / static_cast<float>(width);
        const bool resampled = std::fabs(density - scale.x) > 0.01f;
        const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        const Uint8 alpha = channel(blitColor.a * extraAlpha);
        const Window* window = Window::current();
        for (const Tile& tile : tiles) {
            SDL_Rect part;
            if (!SDL_IntersectRect(&src, &tile.area, &part)) {
                continue;
            }
            // The part's share of the destination; mirroring takes it from the other side.
            float fx0 = static_cast<float>(part.x - src.x) / static_cast<float>(src.w);
            float fx1 = static_cast<float>(part.x + part.w - src.x) / static_cast<float>(src.w);
            float fy0 = static_cast<float>(part.y - src.y) / static_cast<float>(src.h);
            float fy1 = static_cast<float>(part.y + part.h - src.y) / static_cast<float>(src.h);
            if (mirrorX) {
                std::tie(fx0, fx1) = std::pair(1.0f - fx1, 1.0f - fx0);
            }
            if (mirrorY) {
                std::tie(fy0, fy1) = std::pair(1.0f - fy1, 1.0f - fy0);
            }
            internal::DrawCall call;
            call.texture = tile.texture;
            call.dst = SDL_FRect{dst.x + fx0 * dst.w, dst.y + fy0 * dst.h, (fx1 - fx0) * dst.w, (fy1 - fy0) * dst.h};
            call.src = SDL_Rect{part.x - tile.area.x, part.y - tile.area.y, part.w, part.h};
            call.centre = SDL_FPoint{pivot.x - call.dst.x, pivot.y - call.dst.y};
            call.angle = -ccwDegrees; // SDL turns clockwise
            call.flip = flip;
            call.colour = SDL_Color{channel(blitColor.r), channel(blitColor.g), channel(blitColor.b), alpha};
            call.scaleMode = filtered || resampled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
            call.blend = alphaIgnored ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            call.coversAll = (opaque || alphaIgnored) && alpha == 255 && call.angle == 0.0 && window != nullptr && call.dst.x <= 0.0f &&
                             call.dst.y <= 0.0f &&
                             call.dst.x + call.dst.w >= static_cast<float>(window->outputWidth()) &&
                             call.dst.y + call.dst.h >= static_cast<float>(window->outputHeight());
            internal::frames().submit(call);
        }
    }

    void drawCentred(float x1, float y1, float x2, float y2, SDL_FRect dst, float angle, float alpha, bool mirrorX,
                     bool mirrorY)
    {
        const SDL_Rect src{static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)),
                           static_cast<int>(std::lround(x2) - std::lround(x1)),
                           static_cast<int>(std::lround(y2) - std::lround(y1))};
        draw(src, dst, angle, SDL_FPoint{dst.x + dst.w / 2.0f, dst.y + dst.h / 2.0f}, mirrorX, mirrorY, alpha);
    }

    void stretched(float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2, float dy2, float angle,
                   float alpha, bool mirrorX, bool mirrorY)
    {
        // Corners given right to left (or bottom to top) draw the mirror image.
        if (dx2 < dx1) {
            std::swap(dx1, dx2);
            mirrorX = !mirrorX;
        }
        if (dy2 < dy1) {
            std::swap(dy1, dy2);
            mirrorY = !mirrorY;
        }
        drawCentred(x1, y1, x2, y2, SDL_FRect{dx1, dy1, dx2 - dx1, dy2 - dy1}, angle, alpha, mirrorX, mirrorY);
    }

    void rotated(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom, float alpha,
                 bool mirrorX, bool mirrorY)
    {
        const float w = x2 - x1;
        const float h = y2 - y1;
        const float cx = dx + w / 2.0f;
        const float cy = dy + h / 2.0f;
        drawCentred(x1, y1, x2, y2, SDL_FRect{cx - w * zoom / 2.0f, cy - h * zoom / 2.0f, w * zoom, h * zoom}, angle,
                    alpha, mirrorX, mirrorY);
    }
};

namespace {
// Blends a colour into logical pixels of a picture: into its logical layer, and into the block of
// drawn pixels each one covers when those are denser.
class PixelPen {
public:
    PixelPen(Picture::Impl& picture, Color color)
        : m_picture(picture), m_color(color),
          m_logical(picture.logicalDerived ? nullptr : &picture.ownPixels()),
          m_dense(picture.singleLayer() ? nullptr : &picture.ownDensePixels())
    {
    }
    ~PixelPen()
    {
        m_picture.stale = true;
        if (m_picture.logicalDerived) {
            m_picture.logicalStale = true;
        }
    }
    PixelPen(const PixelPen&) = delete;
    PixelPen& operator=(const PixelPen&) = delete;

    void plot(int x, int y)
    {
        const Picture::Impl& d = m_picture;
        if (m_logical) {
            blendInto((*m_logical)[static_cast<std::size_t>(y) * d.width + x], m_color);
        }
        if (!m_dense) {
            return;
        }
        // Edges rounded as the screen's transform rounds them.
        const auto across = [](int v, int dense, int logical) { return (2 * v * dense + logical) / (2 * logical); };
        const int x0 = across(x, d.denseWidth, d.width);
        const int x1 = across(x + 1, d.denseWidth, d.width);
        const int y0 = across(y, d.denseHeight, d.height);
        const int y1 = across(y + 1, d.denseHeight, d.height);
        for (int py = y0; py < y1; ++py) {
            for (int px = x0; px < x1; ++px) {
                blendInto((*m_dense)[static_cast<std::size_t>(py) * d.denseWidth + px], m_color);
            }
        }
    }

private:
    Picture::Impl& m_picture;
    Color m_color;
    std::vector<std::uint32_t>* m_logical;
    std::vector<std::uint32_t>* m_dense;
};
} // namespace

namespace internal {
void setMaxTextureSide(int side) { g_maxTextureSide = std::max(side, 0); }

void registerPicture(Picture* picture) { registry().push_back(picture); }

void unregisterPicture(Picture* picture)
{
    auto& pictures = registry();
    pictures.erase(std::remove(pictures.begin(), pictures.end(), picture), pictures.end());
}

void dropAllPictureTextures()
{
    for (Picture* picture : registry()) {
        picture->releaseTexture();
    }
    dropOtherTextures();
}
} // namespace internal

Picture::Picture() : impl_(std::make_unique<Impl>()) { internal::registerPicture(this); }

Picture::~Picture()
{
    internal::unregisterPicture(this);
    impl_->dropTextures();
}

Status Picture::load(const std::string& path)
{
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    if (Status decoded = internal::decodeFile(path, pixels, width, height); !decoded) {
        return decoded;
    }
    impl_->setPixels(std::move(pixels), width, height);
    // On an output denser than the logical screen, the same picture at a higher density is drawn
    // where there is one; without one, this one is scaled up.
    const internal::OutputScale scale = internal::outputScale();
    const std::string densePath = denserPicturePath(path);
    if (std::max(scale.x, scale.y) <= 1.0f || densePath.empty() || !Files::exists(densePath)) {
        return Status::success();
    }
    std::vector<std::uint32_t> densePixels;
    int denseWidth = 0;
    int denseHeight = 0;
    if (Status decoded = internal::decodeFile(densePath, densePixels, denseWidth, denseHeight); !decoded) {
        return decoded;
    }
    if (!isDenserCopy(width, height, denseWidth, denseHeight)) {
        return Status::failure(internal::pictureFailure(densePath, notDenserCopy(width, height, denseWidth, denseHeight)));
    }
    impl_->setDensePixels(std::make_shared<std::vector<std::uint32_t>>(std::move(densePixels)), denseWidth,
                          denseHeight);
    return Status::success();
}

Status Picture::fromPixels(const std::uint32_t* argb, int width, int height, bool hasAlpha)
{
    if (!argb || width <= 0 || height <= 0) {
        return Status::failure("picture from pixels: invalid size " + std::to_string(width) + "x" +
                               std::to_string(height) + (argb ? "" : " or no pixels"));
    }
    std::vector<std::uint32_t> pixels(argb, argb + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (!hasAlpha) {
        for (std::uint32_t& p : pixels) {
            p |= 0xFF000000u;
        }
    }
    impl_->setPixels(std::move(pixels), width, height);
    return Status::success();
}

Status Picture::adoptPixels(std::shared_ptr<std::vector<std::uint32_t>> argb, int width, int height)
{
    if (!argb || width <= 0 || height <= 0 ||
        argb->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return Status::failure("picture from pixels: invalid size " + std::to_string(width) + "x" +
                               std::to_string(height) + (argb ? " for the buffer" : " or no pixels"));
    }
    impl_->setPixels(std::move(argb), width, height);
    return Status::success();
}

Status Picture::adoptDenserPixels(std::shared_ptr<std::vector<std::uint32_t>> argb, int width, int height)
{
    Impl& d = *impl_;
    if (!argb || argb->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) ||
        !isDenserCopy(d.width, d.height, width, height)) {
        return Status::failure("denser pixels: " + (argb ? notDenserCopy(d.width, d.height, width, height)
                                                           : std::string("no pixels")));
    }
    d.setDensePixels(std::move(argb), width, height);
    return Status::success();
}

Status Picture::captureBackBuffer()
{
    Window* window = Window::current();
    if (!window) {
        return Status::failure("capture of the back buffer: no window is open");
    }
    // Read into the picture's own buffer: a picture captured again and again (the game's
    // backgrounds) keeps one buffer and one texture, which the next blit updates. The capture has
    // the back buffer's own pixels, so drawn again it is as sharp as what it shows.
    Impl& d = *impl_;
    std::vector<std::uint32_t>& pixels = d.densePixelsToOverwrite();
    if (!window->impl().readBackBuffer(pixels)) {
        const std::string why = SDL_GetError();
        release();
        return Status::failure("capture of the back buffer: " + why);
    }
    // The screen is opaque. SDL's blending leaves the back buffer's alpha at 253 here and there;
    // kept, it would let whatever lies under a drawn capture show through.
    for (std::uint32_t& p : pixels) {
        p |= 0xFF000000u;
    }
    if (d.denseWidth != window->outputWidth() || d.denseHeight != window->outputHeight()) {
        d.dropTextures();
    }
    d.width = window->logicalWidth();
    d.height = window->logicalHeight();
    d.denseWidth = window->outputWidth();
    d.denseHeight = window->outputHeight();
    d.logicalDerived = d.denseWidth != d.width || d.denseHeight != d.height;
    if (d.logicalDerived) {
        // The logical layer is sampled into a buffer of the picture's own.
        if (d.singleLayer() || d.shared.use_count() > 1) {
            d.shared = std::make_shared<std::vector<std::uint32_t>>();
        }
        d.logicalStale = true;
    } else {
        d.shared = d.dense;
        d.logicalStale = false;
    }
    d.opaque = true;
    d.stale = true;
    return Status::success();
}

void Picture::release() { impl_->setPixels(std::vector<std::uint32_t>{}, 0, 0); }

bool Picture::isLoaded() const { return impl_->loaded(); }
int Picture::width() const { return impl_->width; }
int Picture::height() const { return impl_->height; }
int Picture::drawnWidth() const { return impl_->denseWidth; }
int Picture::drawnHeight() const { return impl_->denseHeight; }
const std::vector<std::uint32_t>& Picture::drawnPixels() const
{
    return impl_->singleLayer() ? impl_->pixels() : *impl_->dense;
}

std::uint32_t Picture::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= impl_->width || y >= impl_->height) {
        return 0;
    }
    return impl_->pixels()[static_cast<std::size_t>(y) * impl_->width + x];
}

const std::vector<std::uint32_t>& Picture::pixels() const { return impl_->pixels(); }

bool Picture::holdsTexture() const { return !impl_->tiles.empty(); }
void Picture::releaseTexture() { impl_->dropTextures(); }

void Picture::setBlitColor(Color color) { impl_->blitColor = color; }
Color Picture::blitColor() const { return impl_->blitColor; }
void Picture::setFiltered(bool filtered) { impl_->filtered = filtered; }
void Picture::setAlphaIgnored(bool ignored) { impl_->alphaIgnored = ignored; }

void Picture::blit(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY)
{
    impl_->rotated(x1, y1, x2, y2, dx, dy, 0.0f, 1.0f, 1.0f, mirrorX, mirrorY);
}

void Picture::blitRotated(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                          bool mirrorX, bool mirrorY)
{
    impl_->rotated(x1, y1, x2, y2, dx, dy, angle, zoom, 1.0f, mirrorX, mirrorY);
}

void Picture::blitRotatedAlpha(float x1, float y1, float x2, float y2, float dx, float dy, float angle, float zoom,
                               float alpha, bool mirrorX, bool mirrorY)
{
    impl_->rotated(x1, y1, x2, y2, dx, dy, angle, zoom, alpha, mirrorX, mirrorY);
}

void Picture::blitStretched(float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2, float dy2,
                            bool mirrorX, bool mirrorY)
{
    impl_->stretched(x1, y1, x2, y2, dx1, dy1, dx2, dy2, 0.0f, 1.0f, mirrorX, mirrorY);
}

void Picture::blitStretchedRotated(float x1, float y1, float x2, float y2, float dx1, float dy1, float dx2, float dy2,
                                   float angle, float alpha, bool mirrorX, bool mirrorY)
{
    impl_->stretched(x1, y1, x2, y2, dx1, dy1, dx2, dy2, angle, alpha, mirrorX, mirrorY);
}

std::size_t Picture::liveCount() { return registry().size(); }

std::size_t Picture::liveBytes()
{
    std::size_t bytes = 0;
    for (const Picture* picture : registry()) {
        const Impl& d = *picture->impl_;
        bytes += d.shared->size() * sizeof(std::uint32_t);
        if (!d.singleLayer()) {
            bytes += d.dense->size() * sizeof(std::uint32_t);
        }
    }
    return bytes;
}

void Picture::drawLine(int x1, int y1, int x2, int y2, Color color)
{
    Impl& d = *impl_;
    SDL_Rect bounds{0, 0, d.width, d.height};
    if (!d.loaded() || !SDL_IntersectRectAndLine(&bounds, &x1, &y1, &x2, &y2)) {
        return;
    }
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    PixelPen pen(d, color);
    for (int x = x1, y = y1;;) {
        pen.plot(x, y);
        if (x == x2 && y == y2) {
            break;
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Picture::drawRect(int x1, int y1, int x2, int y2, Color color, bool filled)
{
    Impl& d = *impl_;
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2); // exclusive
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2); // exclusive
    if (!d.loaded()) {
        return;
    }
    PixelPen pen(d, color);
    for (int y = std::max(top, 0); y < std::min(bottom, d.height); ++y) {
        const bool edgeRow = y == top || y == bottom - 1;
        for (int x = std::max(left, 0); x < std::min(right, d.width); ++x) {
            if (filled || edgeRow || x == left || x == right - 1) {
                pen.plot(x, y);
            }
        }
    }
}

} // namespace kit
