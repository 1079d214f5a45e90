// Encodes float audio to an Ogg Vorbis file in memory with libvorbisenc.
#pragma once

#include "audio/Dsp.h"

#include <cstdint>
#include <string>

namespace contentgen::audio {

// `serial` names the Ogg stream; pass a fixed value so the bytes are the same on every run.
bool encodeOggVorbis(const Buffer& mono, float quality, std::uint32_t serial, std::string& out, std::string& error);
bool encodeOggVorbis(const StereoBuffer& stereo, float quality, std::uint32_t serial, std::string& out,
                     std::string& error);

} // namespace contentgen::audio
