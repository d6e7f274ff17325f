/*
 * Binds poses to the objects of a GameManager's scene. Capture reads the scene into a PoseState
 * and Resolve builds one from a Pose by looking up its names; ToPose goes back to names, and Apply
 * writes the state to the scene. The flags hasModel and hasIK record whether the state has
 * anything to say about the model and its IK, and Apply leaves those alone when they are false.
 * The lookup helpers decide which object wins when names repeat, so Capture and Resolve depend on
 * them agreeing.
 */
#include "app/PoseState.h"

#include "app/GameManager.h"
#include "platform/core/Transform.h"

namespace fig {

namespace {

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// True when all nine weights the controller sets are 1.
bool IKOn(BipedIK& ik) {
    // LookAt adds one weight and each of the four limbs two, 1 + 4 * 2 = 9. The comparison is
    // exact, so a single weight of 0.5 makes the whole IK count as off, and applying the captured
    // state then calls DisableIK.
    bool on = ik.LookAt().PositionWeight() == 1.0f;
    for (LimbSolver* limb : {&ik.LeftHand(), &ik.RightHand(), &ik.LeftFoot(), &ik.RightFoot()})
        on = on && limb->PositionWeight() == 1.0f && limb->RotationWeight() == 1.0f;
    return on;
}

// Returns the first object of that name in list order, skipping empty entries, or null when there
// is none.
Transform* FindTarget(const GameManager& manager, const std::string& name) {
    for (const Ref<SceneObject>& object : manager.ikTargets)
        if (object && object->Name() == name) return object->GetTransform();
    return nullptr;
}

bool HasPart(const GameManager& manager, const std::string& part) {
    for (const Ref<Renderer>& renderer : manager.RendererList)
        if (renderer && renderer->GetSceneObject()->Name() == part) return true;
    return false;
}

// The last material of that name in MaterialList, as an outfit button picks it; else one of that
// name that a renderer wears now (the parts that start with a material no button offers).
Material* FindMaterial(const GameManager& manager, const std::string& name) {
    Material* found = nullptr;
    // No early exit, so a later match replaces an earlier one: with two materials named "Red" the
    // second is returned.
    for (const Ref<Material>& material : manager.MaterialList)
        if (material && material->Name() == name) found = material.Get();
    for (const Ref<Renderer>& renderer : manager.RendererList) {
        Material* worn = renderer ? renderer->SharedMaterial() : nullptr;
        // `found` is tested first, so a worn material never replaces one from MaterialList, and
        // among worn ones the first match stays.
        if (!found && worn && worn->Name() == name) found = worn;
    }
    return found;
}

void ResolveTargets(const GameManager& manager, const Pose& pose, PoseState& out, std::vector<std::string>& leftOut) {
    for (const PoseTarget& target : pose.targets) {
        if (Transform* transform = FindTarget(manager, target.name))
            out.targets.push_back({Ref<Transform>(transform), target.name, target.position, target.rotation});
        else
            leftOut.push_back("target " + Quoted(target.name));
    }
}

void ResolveOutfits(const GameManager& manager, const Pose& pose, PoseState& out, std::vector<std::string>& leftOut) {
    for (const PoseOutfit& outfit : pose.outfits) {
        if (!HasPart(manager, outfit.part)) {
            leftOut.push_back("part " + Quoted(outfit.part));
            continue;
        }
        // A null pointer has two meanings here: the pose asks for no material, or the named one
        // was not found. The next test separates them by outfit.material. The first case is kept
        // and clears the part's material in Apply; the second is reported and the part keeps what
        // it wears.
        Material* material = outfit.material ? FindMaterial(manager, *outfit.material) : nullptr;
        if (outfit.material && !material)
            leftOut.push_back("material " + Quoted(*outfit.material) + " for " + Quoted(outfit.part));
        else
            out.outfits.push_back({outfit.part, Ref<Material>(material)});
    }
}

} // namespace

PoseState PoseState::Capture(const GameManager& manager) {
    PoseState state;
    for (const Ref<SceneObject>& object : manager.ikTargets) {
        // A different object sharing an earlier one's name is skipped, because a pose file refuses
        // repeated names and Resolve could only find the first one anyway.
        if (!object || FindTarget(manager, object->Name()) != object->GetTransform()) continue; // first of a name
        const Transform* t = object->GetTransform();
        // Normalized so that rounding drift built up in the scene does not make PoseFile::Check
        // refuse the rotation.
        state.targets.push_back({Ref<Transform>(object->GetTransform()), object->Name(), t->LocalPosition(),
                                 t->LocalRotation().Normalized()});
    }
    if (const ModelController* model = manager.modelController.Get()) {
        state.hasModel = true;
        state.modelRotation = model->GetTransform()->LocalRotation().Normalized();
        if (BipedIK* ik = model->ik.Get()) {
            state.hasIK = true;
            state.ik = IKOn(*ik);
        }
    }
    if (manager.animator) state.animatorState = manager.animator->CurrentState();
    for (const Ref<Renderer>& renderer : manager.RendererList) {
        if (!renderer) continue;
        const std::string& part = renderer->GetSceneObject()->Name();
        bool listed = false;
        // A part with several renderers is listed once, with the material of the first; Apply
        // later gives that material to each renderer of the part.
        for (const Outfit& outfit : state.outfits) listed = listed || outfit.part == part;
        if (!listed) state.outfits.push_back({part, Ref<Material>(renderer->SharedMaterial())});
    }
    return state;
}

// Changes nothing in the scene; the caller applies the result. Entries are appended to leftOut in
// the order targets, model rotation, IK, animator state, outfits, and what it held before is kept.
PoseState PoseState::Resolve(const GameManager& manager, const Pose& pose, std::vector<std::string>& leftOut) {
    PoseState state;
    ResolveTargets(manager, pose, state, leftOut);
    state.hasModel = bool(manager.modelController);
    if (state.hasModel) state.modelRotation = pose.modelRotation;
    else leftOut.push_back("the model's rotation");
    state.hasIK = manager.modelController && manager.modelController->ik;
    // Copied even without an IK component; hasIK is what keeps Apply from using it.
    state.ik = pose.ik;
    if (!state.hasIK) leftOut.push_back("the IK weights");
    // An empty state means the pose has none to enter, so it is not reported as left out.
    if (!pose.animatorState.empty()) {
        if (manager.animator && manager.animator->HasState(pose.animatorState))
            state.animatorState = pose.animatorState;
        else
            leftOut.push_back("animator state " + Quoted(pose.animatorState));
    }
    ResolveOutfits(manager, pose, state, leftOut);
    return state;
}

Pose PoseState::ToPose() const {
    Pose pose;
    for (const Target& target : targets)
        if (target.transform) pose.targets.push_back({target.name, target.position, target.rotation});
    pose.modelRotation = modelRotation;
    pose.animatorState = animatorState;
    pose.ik = ik;
    for (const Outfit& outfit : outfits) {
        std::optional<std::string> material;
        // An outfit whose material is null stays in the list with no material, which the file
        // stores as null.
        if (outfit.material) material = outfit.material->Name();
        pose.outfits.push_back({outfit.part, material});
    }
    return pose;
}

void PoseState::Apply(GameManager& manager) const {
    for (const Target& target : targets)
        if (target.transform) target.transform->SetLocalPositionAndRotation(target.position, target.rotation);
    if (ModelController* model = manager.modelController.Get()) {
        if (hasModel) model->GetTransform()->SetLocalRotation(modelRotation);
        // The model is looked up again at this moment, so a state recorded for undo works on the
        // controller the manager has now.
        if (hasIK) ik ? model->EnableIK() : model->DisableIK();
    }
    // An empty state is skipped, so undoing to a moment when the animator had none leaves the
    // current state running.
    if (!animatorState.empty() && manager.animator) manager.animator->CrossFade(animatorState, 0.0f);
    // Goes through the renderers by part name, not by stored link, so each renderer with that name
    // is set, and a null material takes the current one off.
    for (const Outfit& outfit : outfits)
        for (const Ref<Renderer>& renderer : manager.RendererList)
            if (renderer && renderer->GetSceneObject()->Name() == outfit.part)
                renderer->SetSharedMaterial(outfit.material.Get());
}

} // namespace fig
