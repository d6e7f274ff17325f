/*
 * Builds the body and the poses from one skeleton, which outlives the writer that keeps a
 * reference to it, and returns the bytes.
 */
#include "tools/mannequin/Mannequin.h"

#include "tools/mannequin/Body.h"
#include "tools/mannequin/GltfWriter.h"
#include "tools/mannequin/PoseLibrary.h"
#include "tools/mannequin/Skeleton.h"

namespace fig::mannequin {

std::vector<unsigned char> BuildMannequinGlb() {
    const Skeleton skeleton = Skeleton::Humanoid();
    const Body body(skeleton);
    return GltfWriter(skeleton, body, MakePoses(skeleton, body)).Glb();
}

} // namespace fig::mannequin
