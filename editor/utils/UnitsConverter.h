#pragma once
// UnitsConverter: metres to feet and inches and back, and the feet-and-inches text of a length
// ("3′ 03″" for 1 m) that the rect tool's size labels show outside metric mode.
#include <string>

#include "platform/math/Vector3.h"

namespace fig::editor {

class UnitsConverter {
public:
    static float MetersToFeet(float m) { return m * 3.2808f; }
    static float FeetToMeters(float ft) { return ft * 0.3048f; }
    static float MetersToInches(float m) { return m * 39.37008f; }
    static float InchesToMeters(float in) { return in * 0.0254f; }
    static Vector3 MetersToFeet(const Vector3& m) { return m * 3.2808f; }
    static Vector3 FeetToMeters(const Vector3& ft) { return ft * 0.3048f; }
    static Vector3 MetersToInches(const Vector3& m) { return m * 39.37008f; }
    static Vector3 InchesToMeters(const Vector3& in) { return in * 0.0254f; }

    // Whole feet and whole inches left over of |meters|; 12 inches carry into a foot.
    static void MetersToFeetInches(float meters, int& feet, int& inchesleft);
    static std::string MetersToFeetInches(float meters);
};

} // namespace fig::editor
