#include "kit/Memory.h"

#include <malloc.h>

namespace kit {
namespace {
// A sprite's picture is a few tens of kilobytes; a scene's background, a file read whole and the
// grabbed screen are hundreds.
constexpr int kOwnMappingFromBytes = 128 * 1024;
} // namespace

void returnLargeBuffersToTheSystem()
{
#ifdef M_MMAP_THRESHOLD
    // Setting the bound also stops the library from moving it.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFromBytes);
#endif
}

} // namespace kit
