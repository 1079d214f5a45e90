/*
 * Renders only the reverberated part of a simple stereo room. process folds the input to a mid
 * signal and runs it through runChannel twice: once with the base delay lengths and once with
 * every delay 23 samples longer, so the two outputs are not identical. It then blends the pair by
 * the width setting. runChannel builds fresh, zeroed delay lines on each call, so every call
 * starts from silence and no state carries between calls.
 */
#include "audio/Reverb.h"

#include <array>

namespace contentgen::audio {

namespace {

// Delay lengths in samples at 44.1 kHz, mutually prime-ish to avoid flutter.
constexpr std::array<int, 8> kCombs{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpasses{556, 441, 341, 225};
// Extra samples added to every delay line of the right channel.
constexpr int kStereoSpread = 23;

// A feedback delay line. It returns the sample written line.size() calls ago and smooths it with a
// one-pole low-pass held in store. It then writes the input plus that smoothed echo back. A larger
// damp keeps more of the previous store, so the repeats lose treble faster.
struct Comb {
    std::vector<float> line;
    std::size_t pos = 0;
    float store = 0.0f;
    float process(float x, float feedback, float damp)
    {
        const float out = line[pos];
        store = out * (1.0f - damp) + store * damp;
        line[pos] = x + store * feedback;
        pos = (pos + 1) % line.size();
        return out;
    }
};

// Fixed 0.5 feedback; the output is the delayed value minus the current input, which smears the
// echoes without changing the overall spectrum much.
struct Allpass {
    std::vector<float> line;
    std::size_t pos = 0;
    float process(float x)
    {
        const float buffered = line[pos];
        const float out = -x + buffered;
        line[pos] = x + buffered * 0.5f;
        pos = (pos + 1) % line.size();
        return out;
    }
};

Buffer runChannel(const Buffer& in, int spread, float feedback, float damp)
{
    std::vector<Comb> combs;
    for (int length : kCombs)
        combs.push_back(Comb{std::vector<float>(static_cast<std::size_t>(length + spread), 0.0f)});
    std::vector<Allpass> allpasses;
    for (int length : kAllpasses)
        allpasses.push_back(Allpass{std::vector<float>(static_cast<std::size_t>(length + spread), 0.0f)});
    Buffer out(in.size(), 0.0f);
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The eight comb outputs are summed, so the input is scaled down hard first.
        const float x = in[i] * 0.015f;
        float sum = 0.0f;
        for (Comb& comb : combs)
            sum += comb.process(x, feedback, damp);
        for (Allpass& allpass : allpasses)
            sum = allpass.process(sum);
        out[i] = sum;
    }
    return out;
}

} // namespace

Reverb::Reverb(Settings settings) : m_settings(settings) {}

StereoBuffer Reverb::process(const StereoBuffer& input)
{
    // roomSize 0..1 maps feedback to 0.7..0.98; the default 0.8 gives 0.924. The default damping
    // 0.4 gives damp 0.16.
    const float feedback = static_cast<float>(0.7 + 0.28 * m_settings.roomSize);
    const float damp = static_cast<float>(0.4 * m_settings.damping);
    // input.right must be at least as long as input.left; the output has left's length.
    Buffer mid(input.left.size(), 0.0f);
    for (std::size_t i = 0; i < mid.size(); ++i)
        mid[i] = 0.5f * (input.left[i] + input.right[i]);
    StereoBuffer wet{runChannel(mid, 0, feedback, damp), runChannel(mid, kStereoSpread, feedback, damp)};
    // Width: blend each side toward the other.
    const float w = static_cast<float>(m_settings.width);
    // width 1 gives a=1, b=0, leaving the channels untouched. width 0 gives a=b=0.5, so both sides
    // become the same average.
    const float a = 0.5f + 0.5f * w, b = 0.5f - 0.5f * w;
    for (std::size_t i = 0; i < mid.size(); ++i) {
        const float l = wet.left[i], r = wet.right[i];
        wet.left[i] = a * l + b * r;
        wet.right[i] = a * r + b * l;
    }
    return wet;
}

// Identical left and right make the mid signal equal to the mono input.
StereoBuffer Reverb::process(const Buffer& mono) { return process(StereoBuffer{mono, mono}); }

} // namespace contentgen::audio
