#pragma once
// A new random (version 4) GUID in its standard text form: 32 lowercase hex digits in groups of
// 8-4-4-4-12, "0f8fad5b-d9cb-469f-a165-70867728950e".
#include <string>

namespace fig {

std::string NewGuidText();

} // namespace fig
