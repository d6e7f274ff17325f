/*
 * Walks one scene by type and gathers a line of text for each broken rule. CheckInvariants creates
 * the vector and hands it by reference to the helper checks, which append to it instead of
 * stopping at the first break, so a single call can report several. Lines come out in the order of
 * the checks: editor roots, then BipedIK components, then transforms. The soak driver prints them
 * and treats an empty vector as a frame that passed.
 */
#include "tests/soak/SoakInvariants.h"

#include "editor/core/KuvBase.h"
#include "editor/model/IRuntimeSelection.h"
#include "editor/model/RuntimeUndo.h"
#include "platform/anim/BipedIK.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace fig::soak {

namespace {

void CheckSelection(const editor::KuvBase& kuv, std::vector<std::string>& breaks) {
    const editor::IRuntimeSelection* selection = kuv.Selection();
    if (!selection) return;
    const std::string owner = "editor root " + kuv.GetSceneObject()->Name();
    if (const editor::ObjectArray& objects = selection->objects())
        for (size_t i = 0; i < objects->size(); ++i)
            if (!(*objects)[i]) breaks.push_back(owner + ": selected object " + std::to_string(i) + " is gone");
    // The active object is read raw: the public getter already hides a dead one.
    const auto* internal = dynamic_cast<const editor::IRuntimeSelectionInternal*>(selection);
    const Ref<Object> active = internal ? internal->INTERNAL_activeObjectProperty() : Ref<Object>();
    // Generation 0 counts as no active object, which is allowed. A non-zero generation with a Ref
    // that tests false names an object that has since died. Testing !active alone would report
    // every root with nothing active.
    if (active.GetHandle().generation != 0 && !active)
        breaks.push_back(owner + ": the active object is gone");
}

void CheckUndo(const editor::KuvBase& kuv, std::vector<std::string>& breaks) {
    // The cast gives null both for a root without undo and for another undo implementation, and
    // either way the check is skipped. A history of exactly Limit entries passes.
    const auto* undo = dynamic_cast<const editor::RuntimeUndo*>(kuv.Undo());
    if (undo && undo->EntryCount() > editor::RuntimeUndo::Limit)
        breaks.push_back("editor root " + kuv.GetSceneObject()->Name() + ": undo holds " +
                         std::to_string(undo->EntryCount()) + " entries, over the limit of " +
                         std::to_string(editor::RuntimeUndo::Limit));
}

void CheckWeight(const BipedIK& ik, const char* name, float weight, std::vector<std::string>& breaks) {
    // Negating the range test catches NaN too, since both comparisons are false for it; weight < 0
    // || weight > 1 would let it through. The ends 0 and 1 pass, 1.01 breaks.
    if (!(weight >= 0.0f && weight <= 1.0f))
        breaks.push_back("BipedIK on " + ik.GetSceneObject()->Name() + ": " + name + " is " + std::to_string(weight));
}

void CheckWeights(BipedIK& ik, std::vector<std::string>& breaks) {
    const std::pair<const char*, LimbSolver*> limbs[] = {
        {"LeftHand", &ik.LeftHand()}, {"RightHand", &ik.RightHand()},
        {"LeftFoot", &ik.LeftFoot()}, {"RightFoot", &ik.RightFoot()}};
    for (const auto& [name, limb] : limbs) {
        // The temporary string lives until the call returns, so its c_str() stays valid for as
        // long as CheckWeight uses it.
        CheckWeight(ik, (std::string(name) + ".PositionWeight").c_str(), limb->PositionWeight(), breaks);
        CheckWeight(ik, (std::string(name) + ".RotationWeight").c_str(), limb->RotationWeight(), breaks);
    }
    CheckWeight(ik, "LookAt.PositionWeight", ik.LookAt().PositionWeight(), breaks);
}

bool Finite(std::initializer_list<float> values) {
    for (float value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

void CheckTransform(const Transform* t, std::vector<std::string>& breaks) {
    const Vector3& p = t->LocalPosition();
    const Quaternion& r = t->LocalRotation();
    const Vector3& s = t->LocalScale();
    // All ten numbers share one test, so a transform adds at most one line however many of them
    // are bad.
    if (!Finite({p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z}))
        breaks.push_back("transform of " + t->GetSceneObject()->Name() + " is not finite");
}

} // namespace

std::vector<std::string> CheckInvariants(const Scene& scene) {
    std::vector<std::string> breaks;
    for (const editor::KuvBase* kuv : scene.FindObjectsOfType<editor::KuvBase>(true)) {
        CheckSelection(*kuv, breaks);
        CheckUndo(*kuv, breaks);
    }
    for (BipedIK* ik : scene.FindObjectsOfType<BipedIK>(true)) CheckWeights(*ik, breaks);
    for (const Transform* transform : scene.FindObjectsOfType<Transform>(true)) CheckTransform(transform, breaks);
    return breaks;
}

} // namespace fig::soak
