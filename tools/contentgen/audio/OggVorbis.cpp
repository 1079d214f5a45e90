/*
 * Turns float channels into a complete Ogg Vorbis stream held in a std::string. The two public
 * overloads check their input and pass a list of channel pointers to encode. encode sets up the
 * VBR encoder and writes the three header packets onto pages of their own. It then feeds the audio
 * in 4096-frame chunks and pages out whatever packets the encoder has ready. The caller's serial
 * becomes the Ogg stream serial, so the same input and serial give the same bytes.
 */
#include "audio/OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace contentgen::audio {

namespace {

// An Ogg page lives in two separate arrays; the header is copied first and the body second, which
// together form the page as stored in the file.
void appendPage(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

// Expects at least one channel, all of the same non-zero length; both public overloads check this
// before calling. The only failure reported is the encoder refusing the channel count, rate or
// quality.
bool encode(const std::vector<const Buffer*>& channels, float quality, std::uint32_t serial, std::string& out,
            std::string& error)
{
    const int channelCount = static_cast<int>(channels.size());
    const std::size_t frames = channels.front()->size();
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channelCount, kSampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        error = "Vorbis encoder refused the settings";
        return false;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "qd_contentgen");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // libogg takes an int serial; masking to 31 bits keeps any uint32 value non-negative.
    ogg_stream_init(&stream, static_cast<int>(serial & 0x7fffffff));

    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    out.clear();
    // Flushing forces the headers onto their own pages, before any audio page, as Vorbis-in-Ogg
    // readers expect.
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    // Pulls every finished block out of the analyser, turns it into packets and writes full pages
    // as they fill. It runs after each chunk and once more after end of stream; otherwise encoded
    // audio would stay queued.
    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    appendPage(out, page);
            }
        }
    };

    constexpr std::size_t kChunk = 4096;
    // For 10000 frames this writes chunks of 4096, 4096 and 1808 frames.
    for (std::size_t start = 0; start < frames; start += kChunk) {
        const std::size_t count = std::min(kChunk, frames - start);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (int c = 0; c < channelCount; ++c) {
            const Buffer& source = *channels[static_cast<std::size_t>(c)];
            // Each channel goes into its own planar array, with samples clamped to -1..1 first.
            for (std::size_t i = 0; i < count; ++i)
                buffer[c][i] = std::clamp(source[start + i], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    // Writing zero frames marks end of stream, so the final drain emits the last packets and the
    // flush pushes out the last partial page.
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        appendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return true;
}

} // namespace

bool encodeOggVorbis(const Buffer& mono, float quality, std::uint32_t serial, std::string& out, std::string& error)
{
    if (mono.empty()) {
        error = "nothing to encode";
        return false;
    }
    return encode({&mono}, quality, serial, out, error);
}

bool encodeOggVorbis(const StereoBuffer& stereo, float quality, std::uint32_t serial, std::string& out,
                     std::string& error)
{
    if (stereo.left.empty() || stereo.left.size() != stereo.right.size()) {
        error = "stereo channels are empty or of different lengths";
        return false;
    }
    return encode({&stereo.left, &stereo.right}, quality, serial, out, error);
}

} // namespace contentgen::audio
