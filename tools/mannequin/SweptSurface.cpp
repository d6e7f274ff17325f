/*
 * Maps an angle u and a parameter tau to points on a capped sweep, and turns that surface into a
 * triangle mesh. The constructor divides tau among first cap, middle and last cap, then samples
 * Point and Normal to fix the outward sign, so the side vector and both split values must be set
 * before that. StationAt converts tau to an axial distance and a cap scale, Point builds on it,
 * and Normal differentiates Point. Tessellate evaluates both over a grid sized by RingParameters
 * and MeridianCount.
 */
#include "tools/mannequin/SweptSurface.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace fig::mannequin {

namespace {

constexpr double kHalfPi = glm::half_pi<double>();
constexpr double kTwoPi = glm::two_pi<double>();
constexpr int kDenseSamples = 2048;
constexpr double kStep = 1e-5;      // finite-difference step for normals
constexpr double kPoleInset = 1e-4; // normals at a pole are taken just off it

// Signed power: keeps the superellipse's quadrants.
double SignedPow(double value, double power) {
    // pow of a negative base with a fractional exponent is NaN, so the magnitude is raised and the
    // sign restored: -0.25 to the power 0.5 gives -0.5.
    return std::copysign(std::pow(std::abs(value), power), value);
}

} // namespace

glm::dvec3 SweepShape::Side() const {
    return glm::normalize(glm::cross(axis, front));
}

// ---------------------------------------------------------------- parameterisation

SweptSurface::SweptSurface(SweepShape shape) : m_shape(std::move(shape)), m_side(m_shape.Side()) {
    // Each cap gets a share of tau as if it were a quarter circle. With length 1 and caps of 0.25,
    // the arcs are 0.393 each, the middle is 0.5, and the splits fall at about 0.306 and 0.694.
    const double startArc = m_shape.startCap * kHalfPi;
    const double endArc = m_shape.endCap * kHalfPi;
    const double middle = std::max(0.0, m_shape.length - m_shape.startCap - m_shape.endCap);
    const double total = startArc + middle + endArc;
    m_startEnd = startArc / total;
    m_middleEnd = (startArc + middle) / total;
    const double tau = 0.5 * (m_startEnd + m_middleEnd);
    const glm::dvec3 centre = Point(0.0, tau) + Point(glm::pi<double>(), tau);
    // m_outward still has its default of 1.0 here, so Normal returns the raw cross product; if
    // that points towards the centre of the section, the sign is reversed.
    m_outward = glm::dot(Normal(0.0, tau), Point(0.0, tau) - 0.5 * centre) < 0.0 ? -1.0 : 1.0;
}

SweptSurface::Station SweptSurface::StationAt(double tau) const {
    if (tau < m_startEnd) {
        // Halfway through the cap theta is 45 degrees, giving a scale of 0.707 at 0.293 of the
        // cap's length. A cap of length 0 puts the split at 0, so this branch and its division are
        // not reached.
        const double theta = tau / m_startEnd * kHalfPi;
        return {m_shape.startCap * (1.0 - std::cos(theta)), std::sin(theta)};
    }
    if (tau > m_middleEnd) {
        const double theta = (1.0 - tau) / (1.0 - m_middleEnd) * kHalfPi;
        return {m_shape.length - m_shape.endCap * (1.0 - std::cos(theta)), std::sin(theta)};
    }
    const double span = m_middleEnd - m_startEnd;
    // When the caps use up the whole length there is no middle to interpolate over, and f stays 0
    // instead of dividing by zero.
    const double f = span > 0.0 ? (tau - m_startEnd) / span : 0.0;
    const double middle = m_shape.length - m_shape.startCap - m_shape.endCap;
    return {m_shape.startCap + f * middle, 1.0};
}

glm::dvec3 SweptSurface::Point(double u, double tau) const {
    const Station station = StationAt(std::clamp(tau, 0.0, 1.0));
    const double t = station.axial / m_shape.length;
    // Exponent 2 leaves cosine and sine as they are. Exponent 4 halves the power, so at 45 degrees
    // 0.707 becomes 0.841 and the corner moves outwards.
    const double power = 2.0 / m_shape.exponent(t);
    const double across = SignedPow(std::cos(u), power) * m_shape.halfWidth(t) * station.cap;
    const double deep = SignedPow(std::sin(u), power) * m_shape.halfDepth(t) * station.cap;
    return m_shape.start + m_shape.axis * station.axial + m_side * (m_shape.sideOffset(t) + across) +
           m_shape.front * (m_shape.frontOffset(t) + deep);
}

glm::dvec3 SweptSurface::Normal(double u, double tau) const {
    // At a pole the ring shrinks to a point and the derivative along u vanishes, which would leave
    // nothing to normalise. The inset is larger than kStep, so both tau samples also stay within
    // [0, 1].
    const double at = std::clamp(tau, kPoleInset, 1.0 - kPoleInset);
    const glm::dvec3 alongTau = Point(u, at + kStep) - Point(u, at - kStep);
    const glm::dvec3 alongU = Point(u + kStep, at) - Point(u - kStep, at);
    return glm::normalize(glm::cross(alongTau, alongU)) * m_outward;
}

// ---------------------------------------------------------------- tessellation

// Ring parameters spaced evenly by arc length along the surface, averaged over four meridians.
std::vector<double> SweptSurface::RingParameters(double edgeLength) const {
    std::vector<double> arc(kDenseSamples + 1, 0.0);
    for (int i = 1; i <= kDenseSamples; ++i) {
        const double t0 = static_cast<double>(i - 1) / kDenseSamples;
        const double t1 = static_cast<double>(i) / kDenseSamples;
        double step = 0.0;
        for (int m = 0; m < 4; ++m) {
            const double u = m * kHalfPi;
            step += glm::length(Point(u, t1) - Point(u, t0));
        }
        arc[static_cast<size_t>(i)] = arc[static_cast<size_t>(i - 1)] + step / 4.0;
    }
    const int rings = std::max(8, static_cast<int>(std::ceil(arc.back() / edgeLength)));
    std::vector<double> taus(static_cast<size_t>(rings) + 1);
    size_t j = 0;
    for (int r = 0; r <= rings; ++r) {
        const double target = arc.back() * r / rings;
        // Targets rise with r, so j never has to move back. The bound on j keeps arc[j + 1] inside
        // the table.
        while (j + 1 < kDenseSamples && arc[j + 1] < target)
            ++j;
        const double span = arc[j + 1] - arc[j];
        const double f = span > 0.0 ? std::clamp((target - arc[j]) / span, 0.0, 1.0) : 0.0;
        taus[static_cast<size_t>(r)] = (static_cast<double>(j) + f) / kDenseSamples;
    }
    // Rounding must not leave an end ring just short of its pole, or a rounded end would keep a
    // small hole.
    taus.front() = 0.0;
    taus.back() = 1.0;
    return taus;
}

// Enough meridians for the widest cross-section, a multiple of four so the mesh stays symmetric.
int SweptSurface::MeridianCount(double edgeLength) const {
    double widest = 0.0;
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0;
        const double w = m_shape.halfWidth(t), d = m_shape.halfDepth(t);
        // This estimates an ellipse's circumference from the root mean square of its half-axes; it
        // is exact for a circle.
        widest = std::max(widest, kTwoPi * std::sqrt(0.5 * (w * w + d * d)));
    }
    const int count = std::max(12, static_cast<int>(std::ceil(widest / edgeLength)));
    // Integer division rounds up to a multiple of four: 13 becomes 16, while 12 stays 12.
    return (count + 3) / 4 * 4;
}

SurfaceMesh SweptSurface::Tessellate(double edgeLength) const {
    const std::vector<double> taus = RingParameters(edgeLength);
    const int meridians = MeridianCount(edgeLength);
    const int rings = static_cast<int>(taus.size()) - 1;
    SurfaceMesh mesh;
    for (int r = 0; r <= rings; ++r) {
        const bool pole = r == 0 || r == rings;
        // The loop includes m == meridians, so the seam has two columns at the same place with
        // texture coordinates 0 and 1.
        for (int m = 0; m <= meridians; ++m) {
            // Pole vertices take the middle of their fan triangle's span for a tidy texture seam.
            const double s = (m + (pole ? 0.5 : 0.0)) / meridians;
            const double u = s * kTwoPi;
            const double tau = taus[static_cast<size_t>(r)];
            mesh.positions.push_back(Point(u, tau));
            mesh.normals.push_back(Normal(u, tau));
            mesh.uvs.emplace_back(s, static_cast<double>(r) / rings);
        }
    }
    const bool flip = m_outward < 0.0;
    const auto index = [meridians](int r, int m) { return static_cast<uint32_t>(r * (meridians + 1) + m); };
    const auto triangle = [&mesh, flip](uint32_t a, uint32_t b, uint32_t c) {
        mesh.indices.insert(mesh.indices.end(), {a, flip ? c : b, flip ? b : c});
    };
    for (int r = 0; r < rings; ++r) {
        for (int m = 0; m < meridians; ++m) {
            const uint32_t a = index(r, m), b = index(r, m + 1);
            const uint32_t c = index(r + 1, m + 1), d = index(r + 1, m);
            // In the first row a and b meet at the pole, and in the last row c and d do; the
            // triangle holding both would have no area, so it is left out.
            if (r != 0) triangle(a, c, b);
            if (r != rings - 1) triangle(a, d, c);
        }
    }
    return mesh;
}

} // namespace fig::mannequin
