/*
 * Decides which part of a handle the pointer is on by trying its parts in a fixed order of
 * priority. Each Run validates first, then lets earlier parts win outright: squares before arrows,
 * the centre before arrows, rings before the disc and outer band. Arrow tests share one
 * OriginOnScreen, so the handle's origin and the pointer are projected once, and ArrowDistances
 * picks the nearest. After validation, finding nothing is still a result, written to out with a
 * true return.
 */
#include "editor/graphics/HandleHitTests.h"

#include <cmath>
#include <limits>

#include "editor/graphics/HandleHitPrimitives.h"
#include "platform/math/Mathf.h"

namespace fig::editor {
namespace {

constexpr float kQuadSize = 0.23f;
constexpr float kOuterRadius = 1.2f;
constexpr float kLargest = std::numeric_limits<float>::max();

using handlehit::IsFinite;
using handlehit::IsUnit;
bool IsPositive(float v) { return std::isfinite(v) && v > 0; }

HandleHit Miss() { return {RuntimeHandleAxis::None, Mathf::Infinity}; }

// The arrows of the position and scale handles; untested arrows keep the largest float, misses
// read infinity.
struct ArrowDistances {
    float y = kLargest, z = kLargest, x = kLargest;
    bool hit = false;

    // The smallest distance, ties going to Y, then X, then Z.
    HandleHit Winner() const {
        // Without this check, three locked arrows would tie at kLargest and the tie rule below
        // would report Y.
        if (!hit) return Miss();
        // If only X was tested and hit at 4, y and z still hold kLargest, so this line fails and
        // the next returns X. With all three at 5, this line returns Y.
        if (z >= y && y <= x) return {RuntimeHandleAxis::Y, y};
        if (y >= x && z >= x) return {RuntimeHandleAxis::X, x};
        return {RuntimeHandleAxis::Z, z};
    }
};

void TestArrow(const HandleHitInput& in, const handlehit::OriginOnScreen& at, const Vector3& localAxis, float length,
               float& distance, bool& hit) {
    // The flag accumulates over the arrows, and |= does not short-circuit, so HitAxis runs and
    // writes its distance even after an earlier arrow was hit.
    hit |= handlehit::HitAxis(in.view, at, in.position, in.rotation * localAxis * length, in.margin, distance);
}

Vector3 ForwardAxis(const HandleHitInput& in) { return in.invertZ ? Vector3::Back : Vector3::Forward; }

ArrowDistances TestArrows(const HandleHitInput& in, const handlehit::OriginOnScreen& at, float length, bool testX,
                          bool testY, bool testZ) {
    ArrowDistances d;
    if (testY) TestArrow(in, at, Vector3::Up, length, d.y, d.hit);
    if (testZ) TestArrow(in, at, ForwardAxis(in), length, d.z, d.hit);
    if (testX) TestArrow(in, at, Vector3::Right, length, d.x, d.hit);
    return d;
}

} // namespace

bool HandleHitInput::Validate() const {
    return view.Validate() && IsFinite(ray.origin) && IsUnit(ray.direction) && IsFinite(position) && IsUnit(rotation) &&
           IsPositive(screenScale) && IsPositive(handleScale) && std::isfinite(margin) && margin >= 0;
}

bool PositionHandleHitTest::Run(HandleHit& out) const {
    if (!Validate()) return false;
    if (!arrowOnly) {
        // Mirrors Z in the same way as ForwardAxis, so the squares use the same local frame as the
        // arrows drawn along negative z.
        const Vector3 scale(1, 1, invertZ ? -1.0f : 1.0f);
        const Matrix4x4 matrix = Matrix4x4::TRS(position, rotation, scale);
        // A mirror and a rotation: the inverse is formed directly, without a general inverse.
        const Matrix4x4 inverse = Matrix4x4::Scale(scale) * Matrix4x4::Rotate(Quaternion::Inverse(rotation)) *
                                  Matrix4x4::Translate(-position);
        const float size = screenScale * kQuadSize * handleScale;
        struct Square {
            Vector3 normal;
            bool free;
            RuntimeHandleAxis axis;
        };
        const Square squares[] = {{Vector3::Up, !lockX && !lockZ, RuntimeHandleAxis::XZ},
                                  {Vector3::Right, !lockY && !lockZ, RuntimeHandleAxis::YZ},
                                  {Vector3::Forward, !lockX && !lockY, RuntimeHandleAxis::XY}};
        // A square's distance is measured along the ray in world units, whereas the arrows below
        // report pixels. The two are not compared here: the first square hit returns before any
        // arrow is tested.
        for (const Square& square : squares) {
            float distance = 0;
            if (square.free && handlehit::HitQuad(view, ray, position, square.normal, matrix, inverse, size, distance)) {
                out = {square.axis, distance};
                return true;
            }
        }
    }
    const auto at = handlehit::OriginOnScreen::Of(view, ray, position);
    out = TestArrows(*this, at, screenScale * handleScale, !lockX, !lockY, !lockZ).Winner();
    return true;
}

bool ScaleHandleHitTest::Run(HandleHit& out) const {
    if (!Validate()) return false;
    float distance = 0;
    const auto at = handlehit::OriginOnScreen::Of(view, ray, position);
    // The arrows start at the centre, so a pointer there is within their margin too. Testing the
    // centre first keeps Free reachable.
    if (handlehit::HitCenter(at, margin, distance)) {
        out = {RuntimeHandleAxis::Free, distance};
        return true;
    }
    out = TestArrows(*this, at, screenScale * handleScale, true, true, true).Winner();
    return true;
}

// Hides the base Validate instead of overriding it, as neither is virtual. The Run methods of this
// struct get this version, but a call through a HandleHitInput reference skips the check of
// startingRotationInv.
bool RotationHandleHitTest::Validate() const { return HandleHitInput::Validate() && IsUnit(startingRotationInv); }

bool RotationHandleHitTest::RunRings(HandleHit& out) const {
    if (!Validate()) return false;
    const float k = screenScale * handleScale;
    // When startingRotationInv is the inverse of the current rotation, the product is the identity
    // and the rings line up with the world axes. With the identity, the rings simply follow
    // rotation.
    const Quaternion base = rotation * startingRotationInv;
    // HitRing spans each circle by the turned right and up vectors. Turning about up moves right
    // onto the z line, which leaves a circle round X; turning about right moves up there, which
    // leaves one round Y; the unturned pair circles Z.
    const Quaternion turns[] = {base * Quaternion::AngleAxis(-90, Vector3::Up),
                                base * Quaternion::AngleAxis(-90, Vector3::Right), base};
    float d[3];
    bool hit[3];
    for (int i = 0; i < 3; ++i)
        hit[i] = handlehit::HitRing(view, ray, position, turns[i] * Vector3::Right, turns[i] * Vector3::Up, k, margin,
                                    d[i]);
    if (hit[0] && d[0] < d[1] && d[0] < d[2]) out = {RuntimeHandleAxis::X, d[0]};
    else if (hit[1] && d[1] < d[0] && d[1] < d[2]) out = {RuntimeHandleAxis::Y, d[1]};
    else if (hit[2] && d[2] < d[0] && d[2] < d[1]) out = {RuntimeHandleAxis::Z, d[2]};
    else out = Miss();
    return true;
}

bool RotationHandleHitTest::Run(HandleHit& out) const {
    if (!Validate()) return false;
    const float k = screenScale * handleScale;
    float near = 0, far = 0;
    if (!handlehit::IntersectSphere(ray, position, k * kOuterRadius, near, far)) {
        out = {RuntimeHandleAxis::None, kLargest};
        return true;
    }
    HandleHit rings;
    // The result can be ignored because RunRings repeats the validation that has already passed,
    // so rings is always written.
    RunRings(rings);
    if (rings.axis != RuntimeHandleAxis::None) {
        out = rings;
        return true;
    }
    Plane plane;
    float enter = 0;
    // The zero axis makes DragPlane choose the camera's backward as normal, whatever the handle's
    // rotation.
    if (!handlehit::DragPlane(view, position, Vector3::Zero, plane) || !plane.Raycast(ray, enter)) {
        out = Miss();
        return true;
    }
    // With k = 2, a point 1.5 from the centre gives Free and one at 2.2 gives Screen.
    const bool inner = (ray.GetPoint(enter) - position).Magnitude() <= k;
    out = {inner ? RuntimeHandleAxis::Free : RuntimeHandleAxis::Screen, enter};
    return true;
}

} // namespace fig::editor
