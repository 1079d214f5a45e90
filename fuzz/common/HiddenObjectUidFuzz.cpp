// Hidden-object UIDs read from file names, and the text form of whatever they give.
#include "hlxHiddenObjectUID.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string name(reinterpret_cast<const char*>(data), size);
    HLXHiddenObjectUID uid = 0;
    ConvertHliFilenameUIDToHLXHiddenObjectUID(name.c_str(), uid);
    std::string text;
    if (ConvertHLXHiddenObjectUIDToString(uid, text).IsSuccess() && uid < 900000000u) {
        // Plain UIDs survive the way back from their text form.
        HLXHiddenObjectUID back = 0;
        ConvertHliFilenameUIDToHLXHiddenObjectUID((text + ".hli").c_str(), back);
        if (back != uid) {
            __builtin_trap();
        }
    }
    return 0;
}
