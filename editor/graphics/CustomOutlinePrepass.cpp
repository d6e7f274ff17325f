/*
 * Registers the renderer and the prepass material under their own member names.
 */
#include "editor/graphics/CustomOutlinePrepass.h"

namespace fig::editor {

FIG_DEFINE_TYPE(CustomOutlinePrepass, t) {
    t.Field("Renderer", &CustomOutlinePrepass::Renderer).Field("PrepassMaterial", &CustomOutlinePrepass::PrepassMaterial);
}

} // namespace fig::editor
