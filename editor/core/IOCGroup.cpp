/*
 * Defines the IOCGroup type without adding fields or a priority.
 */
#include "editor/core/IOCGroup.h"

namespace fig::editor {

FIG_DEFINE_TYPE(IOCGroup, builder) {}

} // namespace fig::editor
