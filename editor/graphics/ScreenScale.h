#pragma once
// ScreenScale: the world size of one handle unit at a point, so that handles keep their size on
// screen: one unit is pixelsPerUnit pixels of the camera's height (kPixelsPerUnit unless the caller
// sizes handles physically), at any distance.
//
//   size = 2 * orthographicSize                        (orthographic)
//   size = 2 * depth * tan(fieldOfView / 2)            (perspective; depth along the camera's forward)
//   scale = size / pixelHeight * pixelsPerUnit
//
// An orthographic size of 5 over 900 pixels gives 1. Nothing allocates.
namespace fig {
class Camera;
struct Vector3;
} // namespace fig

namespace fig::editor {

struct ScreenScale {
    static constexpr float kPixelsPerUnit = 90.0f;

    float pixelHeight = 0;
    bool orthographic = false;
    float orthographicSize = 0;
    float fieldOfView = 60; // degrees, perspective only
    float depth = 0;        // perspective only
    float pixelsPerUnit = kPixelsPerUnit;

    // True when the height and pixelsPerUnit are positive and finite, and the values the projection
    // uses are finite (the field of view within (0, 180)).
    bool Validate() const;
    // Writes the scale into out. Returns false and leaves out untouched when Validate fails.
    bool Run(float& out) const;

    // The inputs for a point seen by a camera: its pixel height, projection and the point's depth
    // along the camera's forward.
    static ScreenScale For(const Vector3& position, const Camera& camera);
};

} // namespace fig::editor
