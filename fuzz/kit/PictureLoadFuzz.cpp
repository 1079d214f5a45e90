// Any bytes as a picture file (PNG, JPEG or anything else): loading must either give
// a picture whose pixels match its size or an error naming the file, never crash.
#include "kit/Picture.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

// SDL keeps its error text in a per-thread buffer made on first use and never freed; make it
// before the leak checks start, so that it is not taken for a leak of the first failing input.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SDL_SetError("start");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = "/tmp/qd-fuzz-picture-" + std::to_string(::getpid()) + ".png";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    kit::Picture picture;
    const kit::Status st = picture.load(path);
    if (st) {
        const auto expected = static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height());
        if (picture.width() <= 0 || picture.height() <= 0 || picture.pixels().size() != expected) {
            __builtin_trap();
        }
    } else if (st.message.find(path) == std::string::npos) {
        __builtin_trap(); // the error must name the file
    }
    return 0;
}
