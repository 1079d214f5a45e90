// Second-order filter (the usual cookbook shapes). Coefficients can change while running,
// which the formant voices and sweeps rely on.
#pragma once

namespace contentgen::audio {

class Biquad {
public:
    enum class Shape {
        LowPass,
        HighPass,
        BandPass,
        Peak,
        LowShelf,
        HighShelf
    };

    Biquad() = default;
    Biquad(Shape shape, double hz, double q, double gainDb = 0.0) { set(shape, hz, q, gainDb); }

    void set(Shape shape, double hz, double q, double gainDb = 0.0);
    void reset() { m_z1 = m_z2 = 0.0; }

    float process(float x)
    {
        const double y = m_b0 * x + m_z1;
        m_z1 = m_b1 * x - m_a1 * y + m_z2;
        m_z2 = m_b2 * x - m_a2 * y;
        return static_cast<float>(y);
    }

private:
    double m_b0 = 1.0, m_b1 = 0.0, m_b2 = 0.0, m_a1 = 0.0, m_a2 = 0.0;
    double m_z1 = 0.0, m_z2 = 0.0;
};

} // namespace contentgen::audio
