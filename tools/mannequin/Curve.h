#pragma once
// Curve: a smooth function of t in [0, 1] through a few keys (monotone cubic, so it never
// overshoots the keys). Shapes use curves for their radii and offsets along their length.
#include <initializer_list>
#include <vector>

namespace fig::mannequin {

class Curve {
public:
    struct Key {
        double t;
        double value;
    };

    // A plain number converts to a flat curve.
    Curve(double constant = 0.0);
    Curve(std::initializer_list<Key> keys);
    explicit Curve(std::vector<Key> keys);

    double operator()(double t) const;
    // The same curve with its keys moved from [0, 1] onto [from, to].
    Curve Remapped(double from, double to) const;

private:
    void ComputeTangents();

    std::vector<Key> m_keys;
    std::vector<double> m_tangents;
};

} // namespace fig::mannequin
