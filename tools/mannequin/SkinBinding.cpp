/*
 * Works out which bones move a vertex of one body piece, and by how much. Blend queues joints, and
 * Weigh starts with the whole weight on the piece's own bone, lets each joint in turn move part of
 * what is left to its neighbour, and passes the outcome to Normalise. Since each share is cut from
 * the remainder, the order of Blend calls matters where bands overlap.
 */
#include "tools/mannequin/SkinBinding.h"

#include "tools/mannequin/Quantize.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>
#include <utility>

namespace fig::mannequin {

namespace {

double SmoothStep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Keeps the heaviest four (ties by bone index), rounds them to the weight grid and gives the
// rounding remainder to the heaviest so the sum is exactly 1.
SkinWeights Normalise(const std::map<int, double>& raw) {
    std::vector<std::pair<int, double>> sorted(raw.begin(), raw.end());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    sorted.resize(std::min<size_t>(sorted.size(), kMaxInfluences));
    double total = 0.0;
    for (const auto& entry : sorted)
        total += entry.second;
    SkinWeights result;
    double rest = 1.0;
    for (size_t i = 1; i < sorted.size(); ++i) {
        const double weight = Quantize(sorted[i].second / total, kUnitBits);
        if (weight == 0.0) continue;
        result.bones[i] = sorted[i].first;
        result.weights[i] = weight;
        rest -= weight;
    }
    result.bones[0] = sorted[0].first;
    result.weights[0] = rest;
    return result;
}

} // namespace

SkinBinding& SkinBinding::Blend(const JointBlend& blend) {
    m_blends.push_back(blend);
    return *this;
}

SkinWeights SkinBinding::Weigh(const glm::dvec3& position) const {
    std::map<int, double> raw{{m_bone, 1.0}};
    for (const JointBlend& blend : m_blends) {
        const double along = glm::dot(position - blend.centre, blend.direction);
        // On the joint plane SmoothStep gives 0.5, so half of the weight moves at amount 1. With
        // band 0.03 and along 0.015, t is 0.75 and the share is 0.844.
        const double share = blend.amount * SmoothStep(-blend.band, blend.band, along) * raw[m_bone];
        raw[m_bone] -= share;
        raw[blend.neighbour] += share;
    }
    // A complete hand-over leaves the own bone at 0; dropping it frees its slot.
    std::erase_if(raw, [](const auto& entry) { return entry.second <= 0.0; });
    return Normalise(raw);
}

} // namespace fig::mannequin
