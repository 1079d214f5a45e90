/*
 * Packs and unpacks 16- and 32-bit values low byte first, using only shifts, so the host's byte
 * order never matters; the append form fills a four-byte buffer and inserts it.
 */
#pragma once
// Little-endian fields of the game's binary files, byte by byte, whatever the host order.
#include <cstdint>
#include <vector>

inline void HLXPutLE16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

inline void HLXPutLE32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

inline void HLXAppendLE32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    std::uint8_t bytes[4];
    HLXPutLE32(bytes, v);
    out.insert(out.end(), bytes, bytes + 4);
}

inline std::uint16_t HLXGetLE16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

inline std::uint32_t HLXGetLE32(const std::uint8_t* p)
{
    // Each byte is widened to 32 bits before shifting, because p[3] << 24 on a plain int could
    // overflow.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
