/*
 * Runs the hlitool command line. RunHliTool picks a subcommand from args[0]. Each handler parses
 * the remaining arguments itself, writes results to `out` and diagnostics to `err`, and returns 0
 * on success, 1 when the operation fails or 2 for a usage mistake. info and unpack read a sprite
 * file through the game's loader, HLXDecodeHliFile, so they report and export pixels as that
 * loader produces them. pack goes the other way: it reads a PNG strip and passes it through
 * hli::writeHli into a sprite file. uid converts between the number and text forms of a UID, and
 * check hands a game folder to CheckScenes.
 */
#include "HliTool.h"

#include "SceneCheck.h"

#include "hli/HliWriter.h"
#include "hlxError.h"
#include "hlxHiddenObjectUID.h"
#include "hlxHliReader.h"
#include "kit/Files.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// Printed after each usage error and for --help. Keep it in step with the option parsing in Pack,
// Unpack and Check.
constexpr const char* kUsage =
    "usage: hlitool COMMAND ...\n"
    "\n"
    "  info FILE.hli [--json]        header fields, name, frames and a summary of the processed pixels\n"
    "  pack STRIP.png -o OUT.hli [options]\n"
    "                                a PNG strip of frames stacked top to bottom into a sprite file\n"
    "      --frames N                number of frames in the strip (default 1)\n"
    "      --encoding raw|png32|png24  pixel encoding (default png32)\n"
    "      --flags N                 pixel flags byte (default 1: black is transparent)\n"
    "      --name TEXT               name, up to 27 bytes; '(' starts the suffix\n"
    "      --description TEXT        up to 95 bytes\n"
    "      --ms-per-frame N          frame duration (default 100)\n"
    "      --repeat N                extra animation cycles, 0-15 (15 = for ever)\n"
    "      --pendulum                play forward then backward\n"
    "      --delay N                 start the animation N ms after the sprite appears\n"
    "                                (default: never, the game drives the frames)\n"
    "      --points N                points value\n"
    "  unpack FILE.hli -o OUT.png    the processed frames as one PNG strip, alpha included\n"
    "  uid VALUE                     a UID number to its text form, or a name/text form to its number\n"
    "  check GAMEDIR [--scene UID]... [--png DIR]\n"
    "                                checks the scenes' placement files against the pictures and the rules\n"
    "                                of play; --png writes each scene composed as the game draws it\n"
    "  --help                        this text\n";

// Always 8 upper-case hex digits after "0x": 5 gives "0x00000005". Info depends on this fixed
// width when it cuts the string.
std::string Hex(std::uint32_t value)
{
    std::ostringstream s;
    s << "0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0') << value;
    return s.str();
}

// "FILE: what went wrong (code)" with the catalogue's text when it has one.
std::string Describe(const std::string& file, const CHLXResult& result, const std::string& detail)
{
    std::string text = file + ": ";
    // Only the low byte of the code selects the catalogue entry; the full code is still printed in
    // hex at the end. A code whose low byte has no entry gives the word "error".
    if (const char* message = HLXMessageCatalogueText(result.Code() & 0xFFu)) {
        text += message;
    } else {
        text += "error";
    }
    return text + detail + " (" + Hex(result.Code()) + ")";
}

// The whole text must be digits that fit in 32 bits. "12a", "+5", "-1", an empty string and
// 4294967296 are all refused.
bool ParseNumber(const std::string& text, std::uint32_t& ref_value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, ref_value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Used by Uid to tell a number from a text form before trying to parse it.
bool AllDigits(const std::string& text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u >= 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string BaseName(const std::string& path)
{
    // Both separators count, so "a\b/c.hli" and "a/b\c.hli" both give "c.hli".
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& ref_bytes, std::ostream& err)
{
    const kit::Status status = kit::Files::readAll(path, ref_bytes);
    if (!status) {
        err << "hlitool: " << path << ": cannot read the file: " << status.message << "\n";
        return false;
    }
    return true;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::ostream& err)
{
    // replaceAtomically is given the whole buffer in one call, so this is the only place output
    // files are written.
    const kit::Status status = kit::Files::replaceAtomically(path, bytes.data(), bytes.size());
    if (!status) {
        err << "hlitool: " << path << ": cannot write the file: " << status.message << "\n";
        return false;
    }
    return true;
}

// Reads and decodes a sprite file with the game's loader; reports failures naming the file.
bool Decode(const std::string& path, HLXHliImage& ref_image, std::ostream& err)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes, err)) {
        return false;
    }
    // A decoding failure is reported with the loader's result code and the `detail` text it left
    // in the image.
    const CHLXResult result = HLXDecodeHliFile(bytes.data(), bytes.size(), path, false, 0, ref_image);
    if (result.IsError()) {
        err << "hlitool: " << Describe(path, result, ref_image.detail) << "\n";
        return false;
    }
    return true;
}

struct FrameSummary {
    std::uint64_t transparent = 0;
    std::uint64_t partial = 0;
    std::uint64_t opaque = 0;
};

// Counts pixels per frame from the top (alpha) byte of each decoded 0xAARRGGBB pixel: 0 is
// transparent, 255 opaque, anything else partial.
std::vector<FrameSummary> Summarise(const HLXHliImage& image)
{
    const HLXHliHeader& h = image.header;
    std::vector<FrameSummary> frames(h.frameCount);
    const std::size_t perFrame = static_cast<std::size_t>(h.frameWidth) * h.frameHeight;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t alpha = image.pixels[i] >> 24;
        // With 32 x 32 frames (1024 pixels each), pixel 1500 belongs to frame 1500 / 1024 = 1.
        FrameSummary& f = frames[i / perFrame];
        (alpha == 0 ? f.transparent : alpha == 255 ? f.opaque : f.partial) += 1;
    }
    return frames;
}

const char* EncodingName(std::uint32_t encoding)
{
    return encoding == HLX_HLI_ENCODING_RAW ? "raw" : encoding == HLX_HLI_ENCODING_PNG ? "png" : "unsupported";
}

int Info(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string path;
    bool json = false;
    // Index 0 is the command itself. The first non-flag argument is the file; a second one is a
    // usage error.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--json") {
            json = true;
        } else if (path.empty()) {
            path = args[i];
        } else {
            err << "hlitool info: unexpected argument " << args[i] << "\n";
            return kExitUsage;
        }
    }
    if (path.empty()) {
        err << "hlitool info: no file given\n" << kUsage;
        return kExitUsage;
    }
    HLXHliImage image;
    if (!Decode(path, image, err)) {
        return kExitFailed;
    }
    const HLXHliHeader& h = image.header;
    HLXHiddenObjectUID uid = 0;
    // The UID comes from the file name, not the header. It starts at 0 and is printed as whatever
    // the conversion leaves.
    ConvertHliFilenameUIDToHLXHiddenObjectUID(path.c_str(), uid);
    const std::vector<FrameSummary> frames = Summarise(image);
    // Both delay and repeat are turned into text here so the JSON and plain outputs show the same
    // words.
    const std::string delay =
        h.animationStartDelayInMsec == HLX_TIME_INDEFINITE ? "never" : std::to_string(h.animationStartDelayInMsec);
    const std::string repeat =
        h.animationRepeatCount == HLX_REPEAT_FOR_EVER ? "for ever" : std::to_string(h.animationRepeatCount);

    if (json) {
        out << "{\n  \"file\": " << JsonString(BaseName(path)) << ",\n  \"uid\": " << uid
            << ",\n  \"headerLength\": " << h.headerLength << ",\n  \"version\": \"" << int(h.majorVersion) << "."
            << int(h.minorVersion) << "\",\n  \"bitsPerPixel\": " << int(h.bitsPerPixel) << ",\n  \"encoding\": \""
            << EncodingName(h.encoding) << "\",\n  \"frameWidth\": " << h.frameWidth
            << ",\n  \"frameHeight\": " << h.frameHeight << ",\n  \"frameCount\": " << h.frameCount
            << ",\n  \"pixelFlags\": " << int(h.pixelFlags) << ",\n  \"name\": " << JsonString(h.name)
            << ",\n  \"nameSuffix\": " << JsonString(h.nameSuffix)
            << ",\n  \"description\": " << JsonString(h.description)
            << ",\n  \"mouseTolerance\": " << h.MousePointTolerance()
            << ",\n  \"massInTenthsOfKilogram\": " << h.massInTenthsOfKilogram
            << ",\n  \"averageThickness\": " << h.averageObjectThicknessInZ
            << ",\n  \"animationStartDelay\": " << JsonString(delay) << ",\n  \"repeat\": " << JsonString(repeat)
            << ",\n  \"pendulum\": " << (h.pendulumAnimation ? "true" : "false")
            << ",\n  \"msPerFrame\": " << h.msecPerFrame << ",\n  \"pointsValue\": " << h.pointsValue.value_or(0)
            << ",\n  \"hitTestSubRectangles\": " << h.hitTestSubRectangleCount << ",\n  \"frames\": [";
        for (std::size_t i = 0; i < frames.size(); ++i) {
            out << (i ? ", " : "") << "{\"transparent\": " << frames[i].transparent
                << ", \"partial\": " << frames[i].partial << ", \"opaque\": " << frames[i].opaque << "}";
        }
        out << "]\n}\n";
        return kExitOk;
    }
    out << "file:            " << BaseName(path) << "\n"
        << "uid:             " << uid << "\n"
        << "header length:   " << h.headerLength << "\n"
        << "version:         " << int(h.majorVersion) << "." << int(h.minorVersion) << "\n"
        << "bits per pixel:  " << int(h.bitsPerPixel) << " (" << EncodingName(h.encoding) << ")\n"
        << "frames:          " << h.frameCount << " of " << h.frameWidth << " x " << h.frameHeight << "\n"
        << "pixel flags:     " << Hex(h.pixelFlags).substr(8) << "\n"
        << "name:            \"" << h.name << "\"  suffix: \"" << h.nameSuffix << "\"\n"
        << "description:     \"" << h.description << "\"\n"
        << "mouse tolerance: " << h.MousePointTolerance() << "\n"
        << "mass:            " << h.massInTenthsOfKilogram / 10.0 << " kg\n"
        << "animation:       start " << delay << ", " << h.msecPerFrame << " ms per frame, repeat " << repeat
        << (h.pendulumAnimation ? ", pendulum" : "") << "\n"
        << "points:          " << h.pointsValue.value_or(0) << "\n"
        << "hit-test boxes:  " << h.hitTestSubRectangleCount << "\n";
    for (std::size_t i = 0; i < frames.size(); ++i) {
        out << "frame " << i << ":         " << frames[i].opaque << " opaque, " << frames[i].partial << " partial, "
            << frames[i].transparent << " transparent\n";
    }
    return kExitOk;
}

bool ReadPngStrip(const std::string& path, std::vector<std::uint32_t>& ref_pixels, std::uint32_t& ref_width,
                  std::uint32_t& ref_height, std::ostream& err)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes, err)) {
        return false;
    }
    // libpng's simplified read API: the version must be set before begin_read.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        err << "hlitool: " << path << ": not a readable PNG: " << image.message << "\n";
        return false;
    }
    // The header alone may claim a picture far too large to hold; no sprite strip can be that big.
    const std::uint64_t pixelCount = static_cast<std::uint64_t>(image.width) * image.height;
    // Checked before any pixel buffer is allocated, since the width and height come only from the
    // PNG's header at this point.
    if (image.width > 0xFFFF || pixelCount > HLX_HLI_MAX_PIXELS) {
        err << "hlitool: " << path << ": a " << image.width << " x " << image.height
            << " picture is too large for a sprite strip (at most 65535 wide and " << HLX_HLI_MAX_PIXELS
            << " pixels)\n";
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA; // in memory: 0xAARRGGBB on a little-endian machine
    // The buffer is zero-filled to width x height. finish_read fills it with a row stride of 0,
    // meaning rows packed tightly at the image width.
    ref_pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0u);
    if (!png_image_finish_read(&image, nullptr, ref_pixels.data(), 0, nullptr)) {
        err << "hlitool: " << path << ": PNG decoding failed: " << image.message << "\n";
        png_image_free(&image);
        return false;
    }
    ref_width = image.width;
    ref_height = image.height;
    return true;
}

int Pack(const std::vector<std::string>& args, std::ostream& err)
{
    std::string input;
    std::string output;
    std::map<std::string, std::string> options;
    bool pendulum = false;
    // Every argument starting with "--" except --pendulum takes the next argument as its value,
    // unknown ones included. A repeated option keeps its last value, because the map entry is
    // overwritten.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--pendulum") {
            pendulum = true;
        } else if (a == "-o" || (a.rfind("--", 0) == 0)) {
            if (i + 1 >= args.size()) {
                err << "hlitool pack: " << a << " needs a value\n";
                return kExitUsage;
            }
            (a == "-o" ? output : options[a]) = args[++i];
        } else if (input.empty()) {
            input = a;
        } else {
            err << "hlitool pack: unexpected argument " << a << "\n";
            return kExitUsage;
        }
    }
    if (input.empty() || output.empty()) {
        err << "hlitool pack: needs a PNG strip and -o OUT.hli\n" << kUsage;
        return kExitUsage;
    }
    // Leaves `fallback` when the option is absent, and refuses values that do not parse or exceed
    // `limit`. --repeat is capped at 15 here to match writeHli's own limit.
    const auto number = [&](const char* key, std::uint32_t fallback, std::uint32_t limit, std::uint32_t& ref_value) {
        const auto it = options.find(key);
        if (it == options.end()) {
            ref_value = fallback;
            return true;
        }
        if (!ParseNumber(it->second, ref_value) || ref_value > limit) {
            err << "hlitool pack: " << key << " needs a number up to " << limit << ", not " << it->second << "\n";
            return false;
        }
        return true;
    };
    std::uint32_t frames = 1, flags = 1, msPerFrame = 100, repeat = 0, delay = HLX_TIME_INDEFINITE, points = 0;
    if (!number("--frames", 1, 0xFFFF, frames) || !number("--flags", 1, 0xFF, flags) ||
        !number("--ms-per-frame", 100, 0xFFFFFFFFu, msPerFrame) || !number("--repeat", 0, 15, repeat) ||
        !number("--delay", HLX_TIME_INDEFINITE, 0xFFFFFFFFu, delay) || !number("--points", 0, 0xFFFF, points)) {
        return kExitUsage;
    }
    // Unknown options are caught only after the numeric ones have been parsed, so a bad number is
    // reported first.
    for (const auto& [key, value] : options) {
        static const char* known[] = {"--frames", "--flags", "--ms-per-frame", "--repeat",  "--delay",
                                      "--points", "--name",  "--description",  "--encoding"};
        if (std::find_if(std::begin(known), std::end(known), [&](const char* k) { return key == k; }) ==
            std::end(known)) {
            err << "hlitool pack: unknown option " << key << "\n";
            return kExitUsage;
        }
    }
    hli::HliImage image;
    const std::string encoding = options.count("--encoding") ? options["--encoding"] : "png32";
    if (encoding == "raw") {
        image.encoding = hli::Encoding::Raw24;
    } else if (encoding == "png32") {
        image.encoding = hli::Encoding::Png32;
    } else if (encoding == "png24") {
        image.encoding = hli::Encoding::Png24;
    } else {
        err << "hlitool pack: --encoding is raw, png32 or png24, not " << encoding << "\n";
        return kExitUsage;
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (!ReadPngStrip(input, image.pixels, width, height, err)) {
        return kExitFailed;
    }
    // The strip's height must split evenly: 96 rows with --frames 3 give 32-row frames, while 100
    // rows give an error.
    if (frames == 0 || height % frames != 0 || width > 0xFFFF || height / frames > 0xFFFF) {
        err << "hlitool: " << input << ": a " << width << " x " << height << " strip cannot hold " << frames
            << " frames of equal height (at most 65535 x 65535 each)\n";
        return kExitFailed;
    }
    image.frameWidth = static_cast<std::uint16_t>(width);
    image.frameHeight = static_cast<std::uint16_t>(height / frames);
    image.frameCount = static_cast<std::uint16_t>(frames);
    image.pixelFlags = static_cast<std::uint8_t>(flags);
    // An absent --name or --description leaves empty text, which writeHli stores as zeros.
    image.name = options.count("--name") ? options["--name"] : "";
    image.description = options.count("--description") ? options["--description"] : "";
    image.msPerFrame = msPerFrame;
    image.repeatCount = static_cast<std::uint8_t>(repeat);
    image.pendulum = pendulum;
    image.animationStartDelayMs = delay;
    image.pointsValue = static_cast<std::uint16_t>(points);
    std::vector<std::uint8_t> bytes;
    std::string error;
    // writeHli's checks (name and description lengths, flags with png24) report here as a failure
    // (exit 1), not as a usage error.
    if (!hli::writeHli(image, bytes, error)) {
        err << "hlitool: " << output << ": cannot encode the sprite: " << error << "\n";
        return kExitFailed;
    }
    return WriteFile(output, bytes, err) ? kExitOk : kExitFailed;
}

int Unpack(const std::vector<std::string>& args, std::ostream& err)
{
    std::string input;
    std::string output;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // A trailing "-o" with no value falls through to the input branch, or is reported as
        // unexpected.
        if (args[i] == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else if (input.empty()) {
            input = args[i];
        } else {
            err << "hlitool unpack: unexpected argument " << args[i] << "\n";
            return kExitUsage;
        }
    }
    if (input.empty() || output.empty()) {
        err << "hlitool unpack: needs FILE.hli and -o OUT.png\n" << kUsage;
        return kExitUsage;
    }
    HLXHliImage image;
    if (!Decode(input, image, err)) {
        return kExitFailed;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.header.frameWidth;
    // Frames are stacked vertically, so the exported PNG is one strip frameHeight * frameCount
    // rows high.
    png.height = image.header.frameHeight * image.header.frameCount;
    png.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // The first pass only computes how large the PNG will be. The second writes into a buffer of
    // that size, and `size` is then cut to the bytes actually used.
    if (!png_image_write_get_memory_size(png, size, 0, image.pixels.data(), 0, nullptr)) {
        err << "hlitool: " << output << ": PNG encoding failed: " << png.message << "\n";
        return kExitFailed;
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        err << "hlitool: " << output << ": PNG encoding failed: " << png.message << "\n";
        return kExitFailed;
    }
    bytes.resize(size);
    return WriteFile(output, bytes, err) ? kExitOk : kExitFailed;
}

int Uid(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 2) {
        err << "hlitool uid: needs one value\n" << kUsage;
        return kExitUsage;
    }
    const std::string& value = args[1];
    std::uint32_t number = 0;
    // A leading zero sends the value to the text path, so "0123" is looked up as the file name
    // "0123.hli". Digit strings too large for 32 bits also take that path.
    if (AllDigits(value) && ParseNumber(value, number) && value[0] != '0') {
        std::string text;
        const CHLXResult result = ConvertHLXHiddenObjectUIDToString(number, text);
        if (result.IsError()) {
            err << "hlitool: " << Describe(value, result, "") << "\n";
            return kExitFailed;
        }
        out << text << "\n";
        return kExitOk;
    }
    // A text form or a file name: the number is read from its leading code.
    const std::string name = value.find('.') == std::string::npos ? value + ".hli" : value;
    HLXHiddenObjectUID uid = 0;
    ConvertHliFilenameUIDToHLXHiddenObjectUID(name.c_str(), uid);
    // The conversion leaving 0 is taken to mean the value names no UID.
    if (uid == 0) {
        err << "hlitool: " << value << ": names no hidden-object UID\n";
        return kExitFailed;
    }
    out << uid << "\n";
    return kExitOk;
}

int Check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string gameDir, pngDir;
    std::vector<std::uint32_t> scenes;
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::uint32_t uid = 0;
        // --scene must be followed by a number. Otherwise the "--scene" argument falls through and
        // is reported as unexpected. The option can repeat, adding one scene each time.
        if (args[i] == "--scene" && i + 1 < args.size() && ParseNumber(args[i + 1], uid)) {
            scenes.push_back(uid);
            ++i;
        } else if (args[i] == "--png" && i + 1 < args.size()) {
            pngDir = args[++i];
        } else if (gameDir.empty() && args[i].rfind("--", 0) != 0) {
            gameDir = args[i];
        } else {
            err << "hlitool check: unexpected argument " << args[i] << "\n" << kUsage;
            return kExitUsage;
        }
    }
    if (gameDir.empty()) {
        err << "hlitool check: no game folder given\n" << kUsage;
        return kExitUsage;
    }
    // Any non-zero result from CheckScenes becomes exit code 1.
    return CheckScenes(gameDir, scenes, pngDir, out, err) == 0 ? kExitOk : kExitFailed;
}

} // namespace

// args holds the command and its arguments, without the program name. Each handler gets the whole
// vector and skips index 0 itself.
int RunHliTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        err << kUsage;
        return kExitUsage;
    }
    const std::string& command = args[0];
    if (command == "--help" || command == "-h" || command == "help") {
        out << kUsage;
        return kExitOk;
    }
    if (command == "info") {
        return Info(args, out, err);
    }
    if (command == "pack") {
        return Pack(args, err);
    }
    if (command == "unpack") {
        return Unpack(args, err);
    }
    if (command == "uid") {
        return Uid(args, out, err);
    }
    if (command == "check") {
        return Check(args, out, err);
    }
    err << "hlitool: unknown command " << command << "\n" << kUsage;
    return kExitUsage;
}
