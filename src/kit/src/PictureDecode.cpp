// Picture files decoded: PNG with libpng, JPEG with libjpeg, into 0xAARRGGBB words.
#include "PictureDecode.h"

#include "kit/Files.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <string>

namespace kit::internal {
namespace {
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
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return Status::failure(failure(path, std::string("damaged PNG: ") + image.message));
    }
    // Straight alpha in memory order B, G, R, A, that is 0xAARRGGBB words; colour keys and
    // palettes become alpha, pictures without alpha come out opaque.
    image.format = PNG_FORMAT_BGRA;
    if (image.width > kMaxPictureSide || image.height > kMaxPictureSide) {
        png_image_free(&image);
        return Status::failure(failure(path, "damaged PNG: it claims a size of " + std::to_string(image.width) + "x" +
                                                 std::to_string(image.height) + " pixels"));
    }
    pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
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
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the decoder with the message. Warnings (a file that ends early, say) stay quiet and the
// missing part comes out grey, as other viewers show it.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void jpegErrorExit(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void jpegQuiet(j_common_ptr) {}

// Decodes into `pixels`, which lives outside this function: nothing of this frame with a
// destructor changes between setjmp and a jump back.
bool decodeJpegInto(const std::vector<std::uint8_t>& bytes, JpegErrors& errors, jpeg_decompress_struct& info,
                    std::vector<std::uint32_t>& pixels, std::string& why)
{
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegErrorExit;
    errors.manager.output_message = jpegQuiet;
    if (setjmp(errors.jump) != 0) {
        why = errors.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > kMaxPictureSide || info.image_height > kMaxPictureSide) {
        why = "it claims a size of " + std::to_string(info.image_width) + "x" + std::to_string(info.image_height) +
              " pixels";
        return false;
    }
    // 0xAARRGGBB words are B, G, R, A in memory; the alpha comes out opaque.
    info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&info);
    pixels.assign(static_cast<std::size_t>(info.output_width) * info.output_height, 0);
    while (info.output_scanline < info.output_height) {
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
    jpeg_decompress_struct info{};
    std::string why;
    const bool decoded = decodeJpegInto(bytes, errors, info, pixels, why);
    width = static_cast<int>(info.output_width);
    height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    if (!decoded) {
        return Status::failure(failure(path, "damaged JPEG: " + why));
    }
    if (width <= 0 || height <= 0) {
        return Status::failure(failure(path, "the picture is empty"));
    }
    return Status::success();
}
} // namespace

Status decodeFile(const std::string& path, std::vector<std::uint32_t>& pixels, int& width, int& height)
{
    std::vector<std::uint8_t> bytes;
    if (Status read = Files::readAll(path, bytes); !read) {
        return Status::failure("cannot load picture: " + read.message);
    }
    if (bytes.empty()) {
        return Status::failure(failure(path, "the file is empty"));
    }
    // PNG through libpng itself: SDL_image's reader ignores a short read, so a chunk that claims
    // more bytes than the file holds makes libpng read the same stale bytes for ever.
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0) {
        return decodePng(path, bytes, pixels, width, height);
    }
    // Only the two formats the game's pictures come in; other decoders are never reached.
    if (!isJpeg(bytes)) {
        return Status::failure(failure(path, "not a PNG or JPEG picture"));
    }
    Status decoded = decodeJpeg(path, bytes, pixels, width, height);
    if (decoded) {
        Files::noteRead(path);
    }
    return decoded;
}


std::string pictureFailure(const std::string& path, const std::string& why) { return failure(path, why); }

} // namespace kit::internal
