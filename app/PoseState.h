#pragma once
// PoseState: a pose bound to the scene of one GameManager, with links to the IK targets and the
// outfit materials themselves. It is what the pose library captures, records for undo and applies;
// a Pose (PoseFile.h) is the same by names.
//
// What a pose covers: the local placement of each of the controller's IK targets, the local rotation
// of the model controller's object, the animator's state (entered with a cross-fade of 0), whether
// the nine IK weights are on (all 1) or off, and for each body part (the name of a renderer in
// RendererList) the material of its renderers. Whatever a pose does not name is left as it is.
#include <string>
#include <vector>

#include "app/PoseFile.h"
#include "platform/core/Ref.h"

namespace fig {

class GameManager;
class Material;
class Transform;

struct PoseState {
    struct Target {
        Ref<Transform> transform;
        std::string name;
        Vector3 position;
        Quaternion rotation;
    };
    struct Outfit {
        std::string part;
        Ref<Material> material; // null: none
    };

    std::vector<Target> targets;
    bool hasModel = false;
    Quaternion modelRotation;
    std::string animatorState; // empty: left as it is
    bool hasIK = false;
    bool ik = false;
    std::vector<Outfit> outfits;

    // The controller's scene as it is now.
    static PoseState Capture(const GameManager& manager);
    // The pose matched to the controller's scene; each part of it the scene lacks is left out and
    // named in `leftOut` ("target \"LeftHandTarget\"", "material \"上衣 紫\" for \"上衣\"").
    static PoseState Resolve(const GameManager& manager, const Pose& pose, std::vector<std::string>& leftOut);

    // The pose by names, for a file. Targets or materials that died are left out.
    Pose ToPose() const;
    // Puts the scene into this state; parts whose objects died are skipped.
    void Apply(GameManager& manager) const;
};

} // namespace fig
