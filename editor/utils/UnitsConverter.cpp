/*
 * Splits a length into whole feet and leftover whole inches, ignoring its sign, and prints the
 * pair as text.
 */
#include "editor/utils/UnitsConverter.h"

#include <cmath>
#include <cstdio>

namespace fig::editor {

void UnitsConverter::MetersToFeetInches(float meters, int& feet, int& inchesleft) {
    const float f = std::fabs(meters) / 0.3048f;
    feet = int(f);
    inchesleft = int((f - float(feet)) / 0.08333f);
    // 0.08333 is just under 1/12, so a leftover of 0.99998 feet divides to slightly over 12.
    if (inchesleft == 12) {
        inchesleft = 0;
        ++feet;
    }
}

std::string UnitsConverter::MetersToFeetInches(float meters) {
    int feet = 0, inches = 0;
    MetersToFeetInches(meters, feet, inches);
    char text[48];
    std::snprintf(text, sizeof text, "%d\u2032 %02d\u2033", feet, inches);
    return text;
}

} // namespace fig::editor
