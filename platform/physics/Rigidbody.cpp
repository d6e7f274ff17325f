/*
 * Describes the type: one per object, with isKinematic as a property.
 */
#include "platform/physics/Rigidbody.h"

namespace fig {

FIG_DEFINE_TYPE(Rigidbody, builder) {
    builder.DisallowMultiple().Property("isKinematic", &Rigidbody::IsKinematic, &Rigidbody::SetIsKinematic);
}

} // namespace fig
