/*
 * Derives two neighbouring powers of ten from the camera's height and gives each an alpha and a
 * position. Validate runs first, so rejected input leaves the result untouched.
 */
#include "editor/scene/SceneGridLevels.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace fig::editor {

namespace {

// Heights past 1e30 would overflow the next power of ten.
constexpr float kMaxHeight = 1e30f;

float PowerOfTen(int exponent) { return float(std::pow(10.0, double(exponent))); }

SceneGridLevels::Level MakeLevel(float alpha, float scale, const Vector3& camera, float gridSize,
                                 const Vector3& offset) {
    const float step = gridSize * scale;
    // Floor, unlike truncation, keeps the steps even across zero: with step 5, x = 7.3 gives 5 and
    // x = -0.2 gives -5.
    const Vector3 whole(step * std::floor(camera.x / step), 0, step * std::floor(camera.z / step));
    return {alpha, scale, whole + offset};
}

} // namespace

bool SceneGridLevels::Validate() const {
    const float numbers[] = {orthographicSize, cameraLocal.x, cameraLocal.y, cameraLocal.z, gridSize,
                             offset.x,         offset.y,      offset.z};
    for (float n : numbers)
        if (!Mathf::IsFinite(n)) return false;
    const float h = orthographic ? orthographicSize : cameraLocal.y;
    return gridSize > 0 && std::fabs(h) < kMaxHeight;
}

bool SceneGridLevels::Run(Result& out) const {
    if (!Validate()) return false;
    const float h = std::max(1.0f, std::fabs(orthographic ? orthographicSize : cameraLocal.y));
    // Without the 0.5, h = 1 would give d = 0 instead of 1.
    const int d = int(std::ceil(std::log10(double(h) + 0.5)));
    const float lower = PowerOfTen(d - 1), p = PowerOfTen(d), upper = PowerOfTen(d + 1);
    out.height = h;
    out.digits = d;
    out.fadeDistance = 10 * h;
    // The two alphas add up to 1. For h = 20, d is 2 and the scales are 10 and 100: fine gets 1 -
    // 10/90 = 0.89, coarse (200 - 100)/900 = 0.11.
    out.fine = MakeLevel(1 - (h - lower) / (p - lower), lower, cameraLocal, gridSize, offset);
    out.coarse = MakeLevel((10 * h - p) / (upper - p), p, cameraLocal, gridSize, offset);
    return true;
}

} // namespace fig::editor
