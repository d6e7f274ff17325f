#pragma once
// Rect: a 2D rectangle from (x, y) with width and height (pixel rectangles, UI rectangles; y up).
// Width and height may be negative (an "inverted" rectangle); XMin() is always x and XMax() x + width.
// == is approximate: position and size compared with Vector2 ==.
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <iosfwd>

namespace fig {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static const Rect Zero;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Min/max setters move one side and keep the other (so width/height change).
    constexpr void SetXMin(float v) {
        const float oldMax = XMax();
        x = v, width = oldMax - x;
    }
    constexpr void SetYMin(float v) {
        const float oldMax = YMax();
        y = v, height = oldMax - y;
    }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr void SetMin(Vector2 v) { SetXMin(v.x), SetYMin(v.y); }
    constexpr void SetMax(Vector2 v) { SetXMax(v.x), SetYMax(v.y); }
    // Position and size setters keep the other.
    constexpr void SetPosition(Vector2 v) { x = v.x, y = v.y; }
    constexpr void SetSize(Vector2 v) { width = v.x, height = v.y; }
    // Moves the rectangle so that its centre is v; the size is kept.
    constexpr void SetCenter(Vector2 v) { x = v.x - width * 0.5f, y = v.y - height * 0.5f; }
    constexpr void Set(float x_, float y_, float width_, float height_) {
        x = x_, y = y_, width = width_, height = height_;
    }

    // Half-open: xMin <= p.x < xMax and yMin <= p.y < yMax. A rectangle with negative width or height
    // contains nothing unless allowInverse, which first orders its sides.
    constexpr bool Contains(Vector2 point, bool allowInverse = false) const;
    // Ignores point.z.
    constexpr bool Contains(const Vector3& point, bool allowInverse = false) const {
        return Contains(Vector2{point.x, point.y}, allowInverse);
    }
    // Open overlap: other.xMax > xMin && other.xMin < xMax (and so for y). allowInverse orders the sides
    // of both rectangles first.
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const;

    // The point at normalised coordinates (0..1, clamped) inside the rectangle.
    static constexpr Vector2 NormalizedToPoint(const Rect& rect, Vector2 normalizedCoords) {
        return {Mathf::Lerp(rect.x, rect.XMax(), normalizedCoords.x),
                Mathf::Lerp(rect.y, rect.YMax(), normalizedCoords.y)};
    }
    // The normalised coordinates (clamped to 0..1) of point inside the rectangle.
    static constexpr Vector2 PointToNormalized(const Rect& rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.x, rect.XMax(), point.x),
                Mathf::InverseLerp(rect.y, rect.YMax(), point.y)};
    }

private:
    constexpr Rect OrderedMinMax() const {
        Rect r = *this;
        if (r.width < 0.0f) r.x += r.width, r.width = -r.width;
        if (r.height < 0.0f) r.y += r.height, r.height = -r.height;
        return r;
    }
};

inline constexpr Rect Rect::Zero{0.0f, 0.0f, 0.0f, 0.0f};

constexpr bool Rect::Contains(Vector2 point, bool allowInverse) const {
    const Rect r = allowInverse ? OrderedMinMax() : *this;
    return point.x >= r.XMin() && point.x < r.XMax() && point.y >= r.YMin() && point.y < r.YMax();
}
constexpr bool Rect::Overlaps(const Rect& other, bool allowInverse) const {
    const Rect a = allowInverse ? OrderedMinMax() : *this;
    const Rect b = allowInverse ? other.OrderedMinMax() : other;
    return b.XMax() > a.XMin() && b.XMin() < a.XMax() && b.YMax() > a.YMin() && b.YMin() < a.YMax();
}

constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.Position() == b.Position() && a.Size() == b.Size();
}
constexpr bool operator!=(const Rect& a, const Rect& b) {
    return !(a == b);
}
// Writes "(x:0.00, y:0.00, width:0.00, height:0.00)".
std::ostream& operator<<(std::ostream& out, const Rect& r);

} // namespace fig
