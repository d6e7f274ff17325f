/*
 * Turns one glTF animation into an AnimationClip whose keys are filed under node names. Each
 * channel is resolved to a target node and a sampler, and the sampler to two accessors, one for
 * key times and one for key values. Once their counts agree, the keys are copied one by one, with
 * translations and rotations passed through ModelAxes::Mirror and scales stored as read. Bad
 * channel data stops the whole read with a ModelError naming the animation and channel.
 */
#include "platform/model/GltfClipReader.h"

#include "platform/model/GltfAccessor.h"
#include "platform/model/ModelAxes.h"

#include <stdexcept>
#include <tiny_gltf.h>

namespace fig {

namespace {

enum class Path { Translation, Rotation, Scale, Weights };

Path ParsePath(const std::string& path, const std::string& what) {
    if (path == "translation") return Path::Translation;
    if (path == "rotation") return Path::Rotation;
    if (path == "scale") return Path::Scale;
    if (path == "weights") return Path::Weights;
    throw ModelError(what + " animates '" + path + "', which is not a node property");
}

// Output elements per key: three (in-tangent, value, out-tangent) for cubic splines.
size_t ValuesPerKey(const std::string& interpolation, const std::string& what) {
    if (interpolation.empty() || interpolation == "LINEAR" || interpolation == "STEP") return 1;
    if (interpolation == "CUBICSPLINE") return 3;
    throw ModelError(what + " has interpolation '" + interpolation + "'");
}

void ReadChannel(const tinygltf::Model& model, const tinygltf::Animation& animation,
                 const tinygltf::AnimationChannel& channel, const std::vector<std::string>& nodeNames,
                 const std::string& what, AnimationClip& clip) {
    const Path path = ParsePath(channel.target_path, what);
    // Weights channels are skipped before their node and sampler are looked at, so a bad index in
    // one of them does not fail the clip.
    if (path == Path::Weights) return;
    if (channel.target_node < 0 || size_t(channel.target_node) >= nodeNames.size())
        throw ModelError(what + " targets node " + std::to_string(channel.target_node) +
                         ", which does not exist");
    if (channel.sampler < 0 || size_t(channel.sampler) >= animation.samplers.size())
        throw ModelError(what + " names sampler " + std::to_string(channel.sampler) +
                         ", which does not exist");
    const tinygltf::AnimationSampler& sampler = animation.samplers[size_t(channel.sampler)];
    const size_t perKey = ValuesPerKey(sampler.interpolation, what);
    const GltfAccessor times(model, sampler.input, TINYGLTF_TYPE_SCALAR, GltfAccessor::Kind::Float,
                             what + " key times");
    const int type = path == Path::Rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3;
    const GltfAccessor values(model, sampler.output, type, GltfAccessor::Kind::Float, what + " key values");
    // This equality keeps every value index in the loop in range: 4 cubic spline keys need exactly
    // 12 values.
    if (values.Count() != times.Count() * perKey)
        values.Fail("has " + std::to_string(values.Count()) + " values for " + std::to_string(times.Count()) +
                    " key times");

    const std::string& bone = nodeNames[size_t(channel.target_node)];
    for (size_t k = 0; k < times.Count(); ++k) {
        // Picks the middle of each cubic triple: key 2 reads value 2 * 3 + 1 = 7, and its tangents
        // at 6 and 8 are not used. With one value per key, v is simply k.
        const size_t v = k * perKey + (perKey == 3 ? 1 : 0);
        const float time = times.Float(k, 0);
        const Vector3 vec(values.Float(v, 0), values.Float(v, 1), values.Float(v, 2));
        try {
            switch (path) {
            case Path::Translation:
                clip.AddPositionKey(bone, time, ModelAxes::Mirror(vec));
                break;
            case Path::Scale:
                clip.AddScaleKey(bone, time, vec);
                break;
            // Only Rotation gets here, as Weights returned early. Its accessor is VEC4, so
            // component 3 exists; for the other paths that read would go past the element.
            default:
                clip.AddRotationKey(bone, time,
                                    ModelAxes::Mirror(Quaternion(vec.x, vec.y, vec.z, values.Float(v, 3))));
                break;
            }
        } catch (const std::invalid_argument& e) {
            // Adds the channel and key number to a key the clip rejects. A ModelError from the
            // accessor is not an invalid_argument, so it passes through unchanged.
            throw ModelError(what + " key " + std::to_string(k) + ": " + e.what());
        }
    }
}

} // namespace

// nodeNames is indexed by glTF node number, so it must follow the order of the model's nodes. The
// animation index is the caller's duty: a bad one, negative included, makes at() throw
// std::out_of_range, not ModelError.
std::unique_ptr<AnimationClip> GltfClipReader::Read(const tinygltf::Model& model, int animation,
                                                    const std::vector<std::string>& nodeNames) {
    const tinygltf::Animation& source = model.animations.at(size_t(animation));
    const std::string what = "animation " + std::to_string(animation);
    // An unnamed animation is called by its index, for example "animation 3".
    auto clip = std::make_unique<AnimationClip>(source.name.empty() ? what : source.name);
    for (size_t c = 0; c < source.channels.size(); ++c)
        ReadChannel(model, source, source.channels[c], nodeNames, what + " channel " + std::to_string(c),
                    *clip);
    return clip;
}

} // namespace fig
