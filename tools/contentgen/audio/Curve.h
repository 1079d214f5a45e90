// A value that changes over time, given as (seconds, value) breakpoints joined by straight
// lines; held flat before the first and after the last breakpoint.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace contentgen::audio {

class Curve {
public:
    Curve() = default;
    Curve(double constant) : m_points{{0.0, constant}} {}
    Curve(std::initializer_list<std::pair<double, double>> points) : m_points(points) {}

    void add(double seconds, double value) { m_points.emplace_back(seconds, value); }
    bool empty() const { return m_points.empty(); }
    double at(double seconds) const;
    // The same curve with every value multiplied / every time stretched.
    Curve scaled(double valueFactor) const;
    Curve stretched(double timeFactor) const;

private:
    std::vector<std::pair<double, double>> m_points;
};

} // namespace contentgen::audio
