/*
 * Joins the three version numbers with dots, so 3, 5 and 5 print as "3.5.5", also when streamed.
 */
#include "editor/core/KuvVersion.h"

#include <ostream>

namespace fig::editor {

std::string KuvVersion::Number::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Build);
}

std::ostream& operator<<(std::ostream& out, const KuvVersion::Number& number) {
    return out << number.ToString();
}

} // namespace fig::editor
