#pragma once
// SweptSurface: a closed smooth surface swept along a straight axis, with a superellipse cross-
// section whose half-width, half-depth, centre offset and squareness vary along the axis, and
// rounded ends. Capsules, balls, eggs, the torso blocks, mittens and feet are all of this kind.
#include "tools/mannequin/Curve.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace fig::mannequin {

struct SweepShape {
    glm::dvec3 start{0.0};           // the first pole
    glm::dvec3 axis{0.0, 1.0, 0.0};  // unit, from the first pole to the last
    glm::dvec3 front{0.0, 0.0, 1.0}; // unit, perpendicular to axis; the depth direction
    double length = 1.0;
    // Functions of t = distance along the axis / length.
    Curve halfWidth{0.5}; // along side = axis x front
    Curve halfDepth{0.5}; // along front
    Curve sideOffset{0.0};
    Curve frontOffset{0.0};
    Curve exponent{2.0}; // 2 is an ellipse; larger is squarer
    // Axial lengths of the rounded ends: the cross-section shrinks like a quarter ellipse there.
    double startCap = 0.5;
    double endCap = 0.5;

    glm::dvec3 Side() const;
};

struct SurfaceMesh {
    std::vector<glm::dvec3> positions;
    std::vector<glm::dvec3> normals; // unit, outward
    std::vector<glm::dvec2> uvs;
    std::vector<uint32_t> indices; // counter-clockwise seen from outside
};

class SweptSurface {
public:
    explicit SweptSurface(SweepShape shape);

    // Point at angle u (radians) around the axis and surface parameter tau in [0, 1] pole to pole.
    glm::dvec3 Point(double u, double tau) const;
    glm::dvec3 Normal(double u, double tau) const;
    // A grid of rings and meridians whose edges are about edgeLength long.
    SurfaceMesh Tessellate(double edgeLength) const;

private:
    struct Station {
        double axial;
        double cap; // 0 at a pole, 1 between the rounded ends
    };

    Station StationAt(double tau) const;
    std::vector<double> RingParameters(double edgeLength) const;
    int MeridianCount(double edgeLength) const;

    SweepShape m_shape;
    glm::dvec3 m_side;
    double m_startEnd;      // tau where the first rounded end meets the middle
    double m_middleEnd;     // tau where the middle meets the last rounded end
    double m_outward = 1.0; // +1 or -1: orientation of cross(d/dtau, d/du)
};

} // namespace fig::mannequin
