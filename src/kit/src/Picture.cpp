/*
 * Loads PNG and JPEG files, or takes raw pixels, into a straight-alpha 0xAARRGGBB buffer held on
 * the CPU side, and draws it through SDL textures. The textures are created lazily on the first
 * draw and split into tiles no larger than the renderer allows. Each draw turns the requested
 * source and destination into one internal::DrawCall per overlapping tile and submits it to
 * internal::frames(). Pixel edits (drawLine, drawRect, captureBackBuffer) mark the picture stale,
 * so the next upload refreshes the existing tiles. The buffer is shared copy-on-write with callers
 * of adoptPixels. A registry of live pictures lets every texture be dropped at once and lets pixel
 * memory be counted.
 */
#include "kit/Picture.h"

#include "kit/Files.h"

#include "FrameRecorder.h"
#include "KitInternal.h"
#include "WindowImpl.h"

#include <jpeglib.h>
#include <png.h>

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
// A function-local static holding every constructed Picture in construction order, until its
// destructor removes it. liveCount, liveBytes and dropAllPictureTextures walk it.
std::vector<Picture*>& registry()
{
    static std::vector<Picture*> pictures;
    return pictures;
}

// Zero means no cap beyond the renderer's own limit. A positive value shrinks the tiles of
// pictures uploaded afterwards.
int g_maxTextureSide = 0;

using internal::channel;

// Source-over of a colour onto a straight-alpha 0xAARRGGBB pixel.
void blendInto(std::uint32_t& dst, Color color)
{
    const float a = std::clamp(color.a, 0.0f, 1.0f);
    const float da = static_cast<float>(dst >> 24) / 255.0f;
    const float outA = a + da * (1.0f - a);
    // outA is zero only when both alphas are zero. The result is then fully transparent and mix,
    // which divides by outA, is never reached.
    if (outA <= 0.0f) {
        dst = 0;
        return;
    }
    // Each channel is a weighted sum of source and destination colour divided by outA, so the
    // result stays straight rather than premultiplied. For example, red at alpha 0.5 over opaque
    // white gives outA 1, red (1 * 0.5 + 1 * 1 * 0.5) / 1 = 1, and green (0 + 1 * 1 * 0.5) / 1 =
    // 0.5.
    auto mix = [&](float src, int shift) {
        const float d = static_cast<float>((dst >> shift) & 0xFF) / 255.0f;
        return static_cast<std::uint32_t>(channel((std::clamp(src, 0.0f, 1.0f) * a + d * da * (1.0f - a)) / outA))
               << shift;
    };
    dst = (static_cast<std::uint32_t>(channel(outA)) << 24) | mix(color.r, 16) | mix(color.g, 8) | mix(color.b, 0);
}

std::string failure(const std::string& path, const std::string& why)
{
    return "cannot load picture \"" + path + "\": " + why;
}

// The largest side a picture file may declare: far beyond any screen the game draws on, small
// enough that a damaged header cannot make one picture take gigabytes and minutes to decode.
constexpr std::uint32_t kMaxPictureSide = 8192;

Status decodePng(const std::string& path, const std::vector<std::uint8_t>& bytes, std::vector<std::uint32_t>& pixels,
                 int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // This step parses only the header. libpng's message ends up in the returned text.
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return Status::failure(failure(path, std::string("damaged PNG: ") + image.message));
    }
    // Straight alpha in memory order B, G, R, A, that is 0xAARRGGBB words; colour keys and
    // palettes become alpha, pictures without alpha come out opaque.
    image.format = PNG_FORMAT_BGRA;
    // The size is checked before anything is allocated. At the limit the buffer is 8192 * 8192 * 4
    // bytes = 256 MiB.
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide) {
        // The header read succeeded, so the image must be freed on this early return.
        png_image_free(&image);
        return Status::failure(failure(path, "damaged PNG: it claims a size of " + std::to_string(image.width) + "x" +
                                                 std::to_string(image.height) + " pixels"));
    }
    // One word per pixel. The stride of 0 below has libpng pack each row at exactly image.width
    // pixels, which matches this vector.
    pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        // The message is copied before png_image_free releases the image it belongs to.
        const std::string why = image.message;
        png_image_free(&image);
        return Status::failure(failure(path, "damaged PNG: " + why));
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return Status::success();
}
bool isJpeg(const std::vector<std::uint8_t>& bytes)
{
    // This is the JPEG start-of-image marker FF D8 followed by the FF that begins the next marker.
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the decoder with the message. Warnings (a file that ends early, say) stay quiet and the
// missing part comes out grey, as other viewers show it.
struct JpegErrors {
    // manager must stay the first member: jpegErrorExit casts the jpeg_error_mgr pointer in
    // info->err back to the whole JpegErrors.
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void jpegErrorExit(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    // Control jumps back into the setjmp in decodeJpegInto, which then returns 1, with the
    // formatted message already in errors.message.
    std::longjmp(errors->jump, 1);
}

// Installed as output_message, so warnings print nothing.
void jpegQuiet(j_common_ptr) {}

// Decodes into `pixels`, which lives outside this function: nothing of this frame with a
// destructor changes between setjmp and a jump back.
bool decodeJpegInto(const std::vector<std::uint8_t>& bytes, JpegErrors& errors, jpeg_decompress_struct& info,
                    std::vector<std::uint32_t>& pixels, std::string& why)
{
    // The error handlers are installed before jpeg_create_decompress, so a failure from the first
    // libjpeg call on already jumps back here.
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegErrorExit;
    errors.manager.output_message = jpegQuiet;
    // setjmp returns 0 when first called and 1 after a fatal libjpeg error. In that case only the
    // message is kept and the caller destroys info.
    if (setjmp(errors.jump) != 0) {
        why = errors.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    // TRUE makes libjpeg treat a stream without an image as an error rather than returning.
    jpeg_read_header(&info, TRUE);
    // Like the PNG check, this rejects huge sizes before start_decompress allocates its buffers.
    if (info.image_width > kMaxPictureSide || info.image_height > kMaxPictureSide) {
        why = "it claims a size of " + std::to_string(info.image_width) + "x" + std::to_string(info.image_height) +
              " pixels";
        return false;
    }
    // 0xAARRGGBB words are B, G, R, A in memory; the alpha comes out opaque.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    // output_width and output_height are set only once jpeg_start_decompress has run.
    pixels.assign(static_cast<std::size_t>(info.output_width) * info.output_height, 0);
    while (info.output_scanline < info.output_height) {
        // Each scanline is decoded straight into its row of the buffer, four bytes per pixel,
        // which matches JCS_EXT_BGRA.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(pixels.data() +
                                                  static_cast<std::size_t>(info.output_scanline) * info.output_width);
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

Status decodeJpeg(const std::string& path, const std::vector<std::uint8_t>& bytes, std::vector<std::uint32_t>& pixels,
                  int& width, int& height)
{
    JpegErrors errors;
    // Zero-initialised so that output_width and output_height read as 0 when decoding stops before
    // jpeg_start_decompress.
    jpeg_decompress_struct info{};
    std::string why;
    const bool decoded = decodeJpegInto(bytes, errors, info, pixels, why);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    // Destroyed on both paths, including after a jump back from a fatal error.
    jpeg_destroy_decompress(&info);
    if (!decoded) {
        return Status::failure(failure(path, "damaged JPEG: " + why));
    }
    // A header that declares zero width or height decodes without error but leaves nothing to
    // draw.
    if (width <= 0 || height <= 0) {
        return Status::failure(failure(path, "the picture is empty"));
    }
    return Status::success();
}
} // namespace

struct Picture::Impl {
    struct Tile {
        SDL_Texture* texture = nullptr;
        // The area is in the picture's own pixel coordinates. Source rectangles in draw are
        // intersected against it.
        SDL_Rect area{}; // part of the picture it holds
    };

    // Shared with the caller that handed its buffer over (adoptPixels); copied before the picture
    // draws into it, so the caller's pixels never change under it.
    std::shared_ptr<std::vector<std::uint32_t>> shared = std::make_shared<std::vector<std::uint32_t>>();
    int width = 0;
    int height = 0;
    std::vector<Tile> tiles;       // one unless the picture exceeds the device's texture size
    SDL_Renderer* owner = nullptr; // renderer the tiles belong to
    bool stale = false;            // pixels changed since the upload
    // Tints every draw. Its alpha is multiplied by the alpha given to each draw.
    Color blitColor;
    bool filtered = false;
    // Recomputed by setPixels and set directly by captureBackBuffer. draw uses it to decide
    // coversAll.
    bool opaque = false; // every pixel has full alpha

    bool loaded() const { return width > 0 && height > 0; }

    // texturesChanging is called before any texture is destroyed, and only when there are
    // textures. Clearing owner makes the next upload build new tiles.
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

    const std::vector<std::uint32_t>& pixels() const { return *shared; }

    // Copy-on-write: when anyone else holds the buffer, for example a caller of adoptPixels, the
    // picture takes a private copy before it is edited.
    std::vector<std::uint32_t>& ownPixels()
    {
        if (shared.use_count() > 1) {
            shared = std::make_shared<std::vector<std::uint32_t>>(*shared);
        }
        return *shared;
    }

    // The picture's own buffer, to be overwritten whole: a shared one is left to its other holders
    // rather than copied.
    std::vector<std::uint32_t>& pixelsToOverwrite()
    {
        // A shared buffer is replaced with an empty one rather than copied, because its contents
        // are about to be overwritten anyway.
        if (shared.use_count() > 1) {
            shared = std::make_shared<std::vector<std::uint32_t>>();
        }
        return *shared;
    }

    void setPixels(std::shared_ptr<std::vector<std::uint32_t>> argb, int w, int h)
    {
        // Textures made from the old buffer no longer match it, so they are dropped.
        dropTextures();
        shared = std::move(argb);
        width = w;
        height = h;
        // An empty buffer, as left by release, counts as opaque. loaded() is false in that case,
        // so draw never looks at it.
        opaque = std::all_of(shared->begin(), shared->end(), [](std::uint32_t p) { return (p >> 24) == 0xFFu; });
    }

    void setPixels(std::vector<std::uint32_t> argb, int w, int h)
    {
        setPixels(std::make_shared<std::vector<std::uint32_t>>(std::move(argb)), w, h);
    }

    void updateTile(const Tile& tile) const
    {
        // The pitch is a whole picture row, so SDL reads tile.area.w pixels and then skips to the
        // next row. For example, a 5000-wide picture's tile at x = 4096 starts at column 4096 of
        // row area.y with a pitch of 20000 bytes.
        const std::uint32_t* first = pixels().data() + static_cast<std::size_t>(tile.area.y) * width + tile.area.x;
        SDL_UpdateTexture(tile.texture, nullptr, first, width * 4);
    }

    bool upload(SDL_Renderer* renderer)
    {
        // Textures belong to the renderer that made them, so a change of renderer forces a fresh
        // set.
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
        // A reported maximum of 0 means no limit, so a single tile spans the whole picture.
        int maxW = info.max_texture_width > 0 ? info.max_texture_width : width;
        int maxH = info.max_texture_height > 0 ? info.max_texture_height : height;
        if (g_maxTextureSide > 0) {
            maxW = std::min(maxW, g_maxTextureSide);
            maxH = std::min(maxH, g_maxTextureSide);
        }
        // Tiles form a grid of at most maxW by maxH. With a 5000x3000 picture and a maximum of
        // 4096 that gives (0,0,4096,3000) and (4096,0,904,3000).
        for (int y = 0; y < height; y += maxH) {
            for (int x = 0; x < width; x += maxW) {
                Tile tile;
                tile.area = SDL_Rect{x, y, std::min(maxW, width - x), std::min(maxH, height - y)};
                tile.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 tile.area.w, tile.area.h);
                if (!tile.texture) {
                    // The tiles made so far are destroyed, and the false return makes draw skip
                    // this frame.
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

    // Draws the source rectangle onto `dst`, turned `ccwDegrees` about the absolute point `pivot`.
    void draw(SDL_Rect src, SDL_FRect dst, double ccwDegrees, SDL_FPoint pivot, bool mirrorX, bool mirrorY,
              float extraAlpha)
    {
        SDL_Renderer* renderer = internal::renderer();
        // Nothing is submitted for an empty source or destination, an unloaded picture, a missing
        // renderer or a failed upload.
        if (!renderer || !loaded() || src.w <= 0 || src.h <= 0 || dst.w <= 0.0f || dst.h <= 0.0f || !upload(renderer)) {
            return;
        }
        const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
        const Uint8 alpha = channel(blitColor.a * extraAlpha);
        const Window* window = Window::current();
        for (const Tile& tile : tiles) {
            SDL_Rect part;
            // Tiles that do not overlap the source rectangle contribute nothing.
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
            // The centre is given relative to each part's own destination, so every tile turns
            // about the same absolute pivot and the seams stay together.
            call.centre = SDL_FPoint{pivot.x - call.dst.x, pivot.y - call.dst.y};
            call.angle = -ccwDegrees; // SDL turns clockwise
            call.flip = flip;
            call.colour = SDL_Color{channel(blitColor.r), channel(blitColor.g), channel(blitColor.b), alpha};
            call.scaleMode = filtered ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
            // coversAll holds only for an opaque, fully visible, unrotated draw that reaches every
            // edge of the window's logical size.
            call.coversAll = opaque && alpha == 255 && call.angle == 0.0 && window != nullptr && call.dst.x <= 0.0f &&
                             call.dst.y <= 0.0f &&
                             call.dst.x + call.dst.w >= static_cast<float>(window->logicalWidth()) &&
                             call.dst.y + call.dst.h >= static_cast<float>(window->logicalHeight());
            internal::frames().submit(call);
        }
    }

    void drawCentred(float x1, float y1, float x2, float y2, SDL_FRect dst, float angle, float alpha, bool mirrorX,
                     bool mirrorY)
    {
        // Source corners are rounded to whole pixels, and the width is taken from the rounded
        // ends. For example, x1 = 0.4 and x2 = 10.6 give x 0 and width 11.
        const SDL_Rect src{static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)),
                           static_cast<int>(std::lround(x2) - std::lround(x1)),
                           static_cast<int>(std::lround(y2) - std::lround(y1))};
        // The pivot is the centre of the destination, so rotation turns the picture in place.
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
        // At zoom 1 the destination's top-left is (dx, dy). Other zooms scale about the centre.
        // For example, w = 100, dx = 0 and zoom 2 give cx = 50 and a destination from -50 with
        // width 200.
        const float w = x2 - x1;
        const float h = y2 - y1;
        const float cx = dx + w / 2.0f;
        const float cy = dy + h / 2.0f;
        drawCentred(x1, y1, x2, y2, SDL_FRect{cx - w * zoom / 2.0f, cy - h * zoom / 2.0f, w * zoom, h * zoom}, angle,
                    alpha, mirrorX, mirrorY);
    }
};

namespace internal {
// Negative values become 0, meaning no extra cap. Pictures already uploaded keep their tiles until
// those are dropped.
void setMaxTextureSide(int side) { g_maxTextureSide = std::max(side, 0); }

void registerPicture(Picture* picture) { registry().push_back(picture); }

void unregisterPicture(Picture* picture)
{
    auto& pictures = registry();
    // Every entry for this picture is removed, not only the first.
    pictures.erase(std::remove(pictures.begin(), pictures.end(), picture), pictures.end());
}

void dropAllPictureTextures()
{
    // Only the textures go: the pixel buffers stay, so the next draw uploads them again.
    for (Picture* picture : registry()) {
        picture->releaseTexture();
    }
    dropOtherTextures();
}
} // namespace internal

// Every picture registers itself on construction, so the registry functions can reach it.
Picture::Picture() : impl_(std::make_unique<Impl>()) { internal::registerPicture(this); }

Picture::~Picture()
{
    internal::unregisterPicture(this);
    impl_->dropTextures();
}

Status Picture::load(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    // If the read or the decode fails, the picture keeps whatever it held before, because
    // setPixels is only called on success.
    if (Status read = Files::readAll(path, bytes); !read) {
        return Status::failure("cannot load picture: " + read.message);
    }
    if (bytes.empty()) {
        return Status::failure(failure(path, "the file is empty"));
    }
    // PNG through libpng itself: SDL_image's reader ignores a short read, so a chunk that claims
    // more bytes than the file holds makes libpng read the same stale bytes for ever.
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) {
        std::vector<std::uint32_t> pixels;
        int width = 0;
        int height = 0;
        Status decoded = decodePng(path, bytes, pixels, width, height);
        if (decoded) {
            impl_->setPixels(std::move(pixels), width, height);
        }
        return decoded;
    }
    // Only the two formats the game's pictures come in; other decoders are never reached.
    if (!isJpeg(bytes)) {
        return Status::failure(failure(path, "not a PNG or JPEG picture"));
    }
    std::vector<std::uint32_t> pixels;
    int width = 0;
    int height = 0;
    Status decoded = decodeJpeg(path, bytes, pixels, width, height);
    if (!decoded) {
        return decoded;
    }
    impl_->setPixels(std::move(pixels), width, height);
    Files::noteRead(path);
    return Status::success();
}

// Reads exactly width * height words from argb. When hasAlpha is false every alpha byte is forced
// to 0xFF, so 0x00336699 becomes 0xFF336699.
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
    // The buffer's size must equal width * height exactly, because it is drawn and edited without
    // further bounds checks.
    if (!argb || width <= 0 || height <= 0 ||
        argb->size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return Status::failure("picture from pixels: invalid size " + std::to_string(width) + "x" +
                               std::to_string(height) + (argb ? " for the buffer" : " or no pixels"));
    }
    // The caller keeps its reference. Later edits through ownPixels copy first, and
    // captureBackBuffer switches to a fresh buffer.
    impl_->setPixels(std::move(argb), width, height);
    return Status::success();
}

Status Picture::captureBackBuffer()
{
    Window* window = Window::current();
    if (!window) {
        return Status::failure("capture of the back buffer: no window is open");
    }
    // Read into the picture's own buffer: a picture captured again and again (the game's
    // backgrounds) keeps one buffer and one texture, which the next blit updates.
    Impl& d = *impl_;
    // A buffer this picture holds alone is reused as it is. A shared one is swapped for a new one
    // so the other holders keep their pixels.
    std::vector<std::uint32_t>& pixels = d.pixelsToOverwrite();
    if (!window->impl().readBackBuffer(pixels)) {
        // The error text is read before release makes further SDL calls.
        const std::string why = SDL_GetError();
        release();
        return Status::failure("capture of the back buffer: " + why);
    }
    // The screen is opaque. SDL's blending leaves the back buffer's alpha at 253 here and there;
    // kept, it would let whatever lies under a drawn capture show through.
    for (std::uint32_t& p : pixels) {
        p |= 0xFF000000u;
    }
    // Tiles of the same size are kept and refreshed through stale on the next upload. A new size
    // needs a new tile grid.
    if (d.width != window->logicalWidth() || d.height != window->logicalHeight()) {
        d.dropTextures();
    }
    d.width = window->logicalWidth();
    d.height = window->logicalHeight();
    d.opaque = true;
    d.stale = true;
    return Status::success();
}

// Leaves an empty buffer of size 0x0, so isLoaded turns false and every draw does nothing.
void Picture::release() { impl_->setPixels(std::vector<std::uint32_t>{}, 0, 0); }

bool Picture::isLoaded() const { return impl_->loaded(); }
int Picture::width() const { return impl_->width; }
int Picture::height() const { return impl_->height; }

std::uint32_t Picture::pixel(int x, int y) const
{
    // Coordinates outside the picture read as 0, a fully transparent black pixel.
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

void Picture::blit(float x1, float y1, float x2, float y2, float dx, float dy, bool mirrorX, bool mirrorY)
{
    // With angle 0 and zoom 1 the source area is copied at its own size with its top-left at (dx,
    // dy).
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
    // A buffer shared by several pictures is counted once for each of them.
    for (const Picture* picture : registry()) {
        bytes += picture->impl_->pixels().size() * sizeof(std::uint32_t);
    }
    return bytes;
}

void Picture::drawLine(int x1, int y1, int x2, int y2, Color color)
{
    Impl& d = *impl_;
    SDL_Rect bounds{0, 0, d.width, d.height};
    // The line is first clipped to the picture. SDL moves the endpoints inside it, and a line
    // entirely outside draws nothing.
    if (!d.loaded() || !SDL_IntersectRectAndLine(&bounds, &x1, &y1, &x2, &y2)) {
        return;
    }
    // This is Bresenham's method with both endpoints drawn. From (0,0) to (3,1), with dx 3, dy -1
    // and err 2, it plots (0,0), (1,0), (2,1) and (3,1).
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    // The pixels are taken through ownPixels, so a buffer shared with an adoptPixels caller is
    // copied before the first blend.
    std::vector<std::uint32_t>& pixels = d.ownPixels();
    for (int x = x1, y = y1;;) {
        blendInto(pixels[static_cast<std::size_t>(y) * d.width + x], color);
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
    // stale makes the next upload send the edited pixels to the existing tiles.
    d.stale = true;
}

void Picture::drawRect(int x1, int y1, int x2, int y2, Color color, bool filled)
{
    Impl& d = *impl_;
    const int left = std::min(x1, x2);
    // Corners can come in any order, and the right and bottom are exclusive. For example, (6,5)
    // and (2,2) cover columns 2 to 5 and rows 2 to 4, and x1 == x2 draws nothing.
    const int right = std::max(x1, x2); // exclusive
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2); // exclusive
    if (!d.loaded()) {
        return;
    }
    std::vector<std::uint32_t>& pixels = d.ownPixels();
    for (int y = std::max(top, 0); y < std::min(bottom, d.height); ++y) {
        // The edges are tested against the unclipped rectangle, so a side that lies outside the
        // picture is simply not drawn.
        const bool edgeRow = y == top || y == bottom - 1;
        for (int x = std::max(left, 0); x < std::min(right, d.width); ++x) {
            if (filled || edgeRow || x == left || x == right - 1) {
                blendInto(pixels[static_cast<std::size_t>(y) * d.width + x], color);
            }
        }
    }
    d.stale = true;
}

} // namespace kit
