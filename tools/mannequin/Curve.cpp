/*
 * Interpolates values between keys with a cubic Hermite spline whose tangents are limited to keep
 * it monotone between neighbouring keys. Constructors check the keys and compute the tangents
 * once; evaluation only reads them. Remapping builds a new curve, so the checks and tangents are
 * redone.
 */
#include "tools/mannequin/Curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace fig::mannequin {

Curve::Curve(double constant) : m_keys{{0.0, constant}} {
    ComputeTangents();
}

Curve::Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys)) {
    if (m_keys.empty()) throw std::invalid_argument("a curve needs a key");
    for (size_t i = 1; i < m_keys.size(); ++i) {
        // Written as a negated comparison so that NaN is rejected too. Strictly increasing keys
        // keep the divisions by key distance valid.
        if (!(m_keys[i].t > m_keys[i - 1].t)) throw std::invalid_argument("curve keys must increase in t");
    }
    ComputeTangents();
}

// Fritsch-Carlson tangents: averaged secants, flattened at extrema and limited against overshoot.
void Curve::ComputeTangents() {
    const size_t n = m_keys.size();
    m_tangents.assign(n, 0.0);
    if (n < 2) return;
    std::vector<double> secants(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        secants[i] = (m_keys[i + 1].value - m_keys[i].value) / (m_keys[i + 1].t - m_keys[i].t);
    }
    m_tangents[0] = secants[0];
    m_tangents[n - 1] = secants[n - 2];
    for (size_t i = 1; i + 1 < n; ++i) {
        m_tangents[i] = secants[i - 1] * secants[i] <= 0.0 ? 0.0 : 0.5 * (secants[i - 1] + secants[i]);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        if (secants[i] == 0.0) {
            m_tangents[i] = m_tangents[i + 1] = 0.0;
            continue;
        }
        const double a = m_tangents[i] / secants[i];
        const double b = m_tangents[i + 1] / secants[i];
        const double length = std::sqrt(a * a + b * b);
        // Secants 1 and 10 give a middle tangent of 5.5; on the first segment a = 1, b = 5.5 and
        // length = 5.59, so the tangents shrink to 0.537 and 2.95. Later passes only shrink
        // tangents, so earlier segments keep their limit.
        if (length > 3.0) {
            m_tangents[i] = 3.0 / length * a * secants[i];
            m_tangents[i + 1] = 3.0 / length * b * secants[i];
        }
    }
}

double Curve::operator()(double t) const {
    // These two exits hold the end values and guarantee a key on both sides of t below.
    if (m_keys.size() == 1 || t <= m_keys.front().t) return m_keys.front().value;
    if (t >= m_keys.back().t) return m_keys.back().value;
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                                       [](double value, const Key& key) { return value < key.t; });
    const size_t i = static_cast<size_t>(next - m_keys.begin()) - 1;
    const double h = m_keys[i + 1].t - m_keys[i].t;
    const double s = (t - m_keys[i].t) / h;
    const double s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * m_keys[i].value + (s3 - 2 * s2 + s) * h * m_tangents[i] +
           (-2 * s3 + 3 * s2) * m_keys[i + 1].value + (s3 - s2) * h * m_tangents[i + 1];
}

Curve Curve::Remapped(double from, double to) const {
    std::vector<Key> keys = m_keys;
    // Needs from < to when there are several keys, or the constructor throws.
    for (Key& key : keys)
        key.t = from + key.t * (to - from);
    return Curve(std::move(keys));
}

} // namespace fig::mannequin
