/*
 * Registers the type with DisallowMultiple and gives it no properties.
 */
#include "platform/anim/FullBodyBipedIK.h"

namespace fig {

FIG_DEFINE_TYPE(FullBodyBipedIK, builder) { builder.DisallowMultiple(); }

} // namespace fig
