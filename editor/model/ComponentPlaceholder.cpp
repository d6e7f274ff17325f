/*
 * Registers the placeholder type with no fields of its own.
 */
#include "editor/model/ComponentPlaceholder.h"

namespace fig::editor {

FIG_DEFINE_TYPE(ComponentPlaceholder, t) {
    (void)t;
}

} // namespace fig::editor
