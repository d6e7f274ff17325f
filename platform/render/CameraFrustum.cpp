/*
 * Multiplies projection by world-to-camera, in that order, so GeometryUtility extracts planes in
 * world space.
 */
#include "platform/render/CameraFrustum.h"

#include "platform/render/Camera.h"

namespace fig {

bool CalculateFrustumPlanes(const Camera& camera, FrustumPlanes& out) {
    return GeometryUtility::CalculateFrustumPlanes(camera.ProjectionMatrix() * camera.WorldToCameraMatrix(), out);
}

} // namespace fig
