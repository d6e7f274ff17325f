/*
 * Registers the filter type and exposes its mesh as a property.
 */
#include "platform/render/MeshFilter.h"

namespace fig {

FIG_DEFINE_TYPE(MeshFilter, t) {
    t.DisallowMultiple().Property("sharedMesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh);
}

} // namespace fig
