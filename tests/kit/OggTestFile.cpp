/*
 * Encodes a mono sine tone as an Ogg Vorbis file with libvorbis and libogg. The three headers are
 * flushed to pages of their own, then audio is fed in chunks of up to 1024 frames, and each
 * analysis block passes through the bitrate manager into packets and pages until the end-of-stream
 * page has been written. A single ok flag gates every step, so a failed setup or write stops all
 * loops, while the clear calls still run for everything that was initialised. The result is true
 * only when encoding, every write and fclose all succeed.
 */
#include "OggTestFile.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kittest {
namespace {
bool writePage(std::FILE* f, const ogg_page& page)
{
    // The header is written before the body, and && skips the body once the header write falls
    // short.
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), f) ==
               static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), f) == static_cast<size_t>(page.body_len);
}
} // namespace

bool writeOggTone(const std::string& path, double seconds, double frequencyHz, long rate)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return false;
    }
    vorbis_info vi;
    vorbis_info_init(&vi);
    // One channel at the given rate with variable-bitrate quality 0.3; a nonzero result leaves ok
    // false, and then only the info and comment clears run.
    bool ok = vorbis_encode_init_vbr(&vi, 1, rate, 0.3f) == 0;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;
    ogg_page og;
    ogg_packet op;
    if (ok) {
        vorbis_analysis_init(&vd, &vi);
        vorbis_block_init(&vd, &vb);
        ogg_stream_init(&os, 12345);
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        // Flushing forces the headers onto their own pages before any audio page, as the Vorbis
        // stream layout requires.
        while (ok && ogg_stream_flush(&os, &og) != 0) {
            ok = writePage(f, og);
        }
        // For example 0.5 s at 22050 Hz gives 11025 frames, fed as ten chunks of 1024 and one of
        // 785.
        const long frames = std::lround(seconds * rate);
        long done = 0;
        bool ended = false;
        while (ok && !ended) {
            const long n = std::min(1024L, frames - done);
            if (n > 0) {
                float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
                for (long i = 0; i < n; ++i) {
                    buffer[0][i] =
                        0.4f * static_cast<float>(std::sin(6.283185307179586 * frequencyHz * (done + i) / rate));
                }
                vorbis_analysis_wrote(&vd, static_cast<int>(n));
                done += n;
            } else {
                // Writing 0 frames marks the end of input, and the loop then runs until the
                // encoder gives its end-of-stream page.
                vorbis_analysis_wrote(&vd, 0); // end of stream
            }
            // Drains every block the encoder has ready, each analysed and passed to the bitrate
            // manager before its packets are paged out.
            while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
                vorbis_analysis(&vb, nullptr);
                vorbis_bitrate_addblock(&vb);
                while (ok && vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                    ogg_stream_packetin(&os, &op);
                    while (ok && ogg_stream_pageout(&os, &og) != 0) {
                        ok = writePage(f, og);
                        if (ogg_page_eos(&og)) {
                            ended = true;
                        }
                    }
                }
            }
        }
        ogg_stream_clear(&os);
        vorbis_block_clear(&vb);
        vorbis_dsp_clear(&vd);
    }
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose runs even after a failure, and a failed close makes the result false even when
    // encoding succeeded.
    return std::fclose(f) == 0 && ok;
}

} // namespace kittest
