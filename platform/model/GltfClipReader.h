#pragma once
// GltfClipReader: one glTF animation as an animation clip, in engine axes. Each channel keys the
// track of its target node's name: translations are mirrored in x and rotations mirrored as
// (x, -y, -z, w); scales are kept. LINEAR and STEP keys are taken as they are, CUBICSPLINE keys by
// their values (tangents dropped); morph-weight channels are skipped. A bad channel throws
// ModelError naming the animation and the channel.
#include "platform/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

namespace fig {

class GltfClipReader {
public:
    // `nodeNames` are the names the model's nodes get as objects (the bone names tracks bind to).
    static std::unique_ptr<AnimationClip> Read(const tinygltf::Model& model, int animation,
                                               const std::vector<std::string>& nodeNames);
};

} // namespace fig
