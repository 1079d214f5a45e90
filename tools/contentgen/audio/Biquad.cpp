/*
 * Computes the five coefficients of a second-order filter from a shape, frequency, Q and gain,
 * normalised so that process in the header can use them directly. set leaves m_z1 and m_z2
 * untouched, so coefficients can change between samples without clearing the filter's memory.
 */
#include "audio/Biquad.h"

#include "audio/Dsp.h"

#include <algorithm>
#include <cmath>

namespace contentgen::audio {

void Biquad::set(Shape shape, double hz, double q, double gainDb)
{
    // The clamp keeps w between a small positive value and 0.98 pi, since 0.49 of the sample rate
    // gives 2 pi times 0.49.
    hz = std::clamp(hz, 10.0, kSampleRate * 0.49);
    // The floor on Q keeps alpha = sw / (2q) finite.
    q = std::max(q, 0.05);
    const double w = kTwoPi * hz / kSampleRate;
    const double cw = std::cos(w);
    const double sw = std::sin(w);
    const double alpha = sw / (2.0 * q);
    // Amplitude factor used only by Peak and the shelves. For example, gainDb 6 gives a of about
    // 1.41, and gainDb 0 gives a = 1, which makes Peak's numerator equal its denominator so it
    // passes the signal unchanged.
    const double a = std::pow(10.0, gainDb / 40.0);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (shape) {
    case Shape::LowPass:
        b0 = (1 - cw) / 2;
        b1 = 1 - cw;
        b2 = (1 - cw) / 2;
        a0 = 1 + alpha;
        a1 = -2 * cw;
        a2 = 1 - alpha;
        break;
    case Shape::HighPass:
        b0 = (1 + cw) / 2;
        b1 = -(1 + cw);
        b2 = (1 + cw) / 2;
        a0 = 1 + alpha;
        a1 = -2 * cw;
        a2 = 1 - alpha;
        break;
    case Shape::BandPass:
        b0 = alpha;
        b1 = 0;
        b2 = -alpha;
        a0 = 1 + alpha;
        a1 = -2 * cw;
        a2 = 1 - alpha;
        break;
    case Shape::Peak:
        b0 = 1 + alpha * a;
        b1 = -2 * cw;
        b2 = 1 - alpha * a;
        a0 = 1 + alpha / a;
        a1 = -2 * cw;
        a2 = 1 - alpha / a;
        break;
    case Shape::LowShelf: {
        const double s = 2 * std::sqrt(a) * alpha;
        b0 = a * ((a + 1) - (a - 1) * cw + s);
        b1 = 2 * a * ((a - 1) - (a + 1) * cw);
        b2 = a * ((a + 1) - (a - 1) * cw - s);
        a0 = (a + 1) + (a - 1) * cw + s;
        a1 = -2 * ((a - 1) + (a + 1) * cw);
        a2 = (a + 1) + (a - 1) * cw - s;
        break;
    }
    case Shape::HighShelf: {
        const double s = 2 * std::sqrt(a) * alpha;
        b0 = a * ((a + 1) + (a - 1) * cw + s);
        b1 = -2 * a * ((a - 1) + (a + 1) * cw);
        b2 = a * ((a + 1) + (a - 1) * cw - s);
        a0 = (a + 1) - (a - 1) * cw + s;
        a1 = 2 * ((a - 1) - (a + 1) * cw);
        a2 = (a + 1) - (a - 1) * cw - s;
        break;
    }
    }
    // Dividing by a0 makes the leading denominator term 1, which is why only five coefficients are
    // stored.
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = a1 / a0;
    m_a2 = a2 / a0;
}

} // namespace contentgen::audio
