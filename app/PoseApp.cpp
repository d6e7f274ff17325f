/*
 * Prepares the engine for the app's scenes and adds detail to scene dumps. RegisterPoseApp
 * installs the resource loader, the animation types and the app's component types, then hands
 * SceneDump one function each for animators, biped IK, renderers and texts. Those functions
 * receive a plain Component, cast it to the type they were registered for and return a small JSON
 * object.
 */
#include "app/PoseApp.h"

#include "app/AudioManager.h"
#include "app/BoneController.h"
#include "app/ButtonGroup.h"
#include "app/DebugPanel.h"
#include "app/ExtraInfoButton.h"
#include "app/ExtraInfoModule.h"
#include "app/GameManager.h"
#include "app/GameOver.h"
#include "app/Handle.h"
#include "app/HideLoadingImage.h"
#include "app/Menu.h"
#include "app/ModelController.h"
#include "app/PoseLibrary.h"
#include "app/plat.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/host/SceneDump.h"
#include "platform/model/ModelImporter.h"
#include "platform/ui/Text.h"

namespace fig {

namespace {

using Json = nlohmann::ordered_json;

// The cast is unchecked and holds only because RegisterPoseApp pairs this function with
// Animator::StaticType(); the other detail functions depend on their pairing in the same way.
Json AnimatorDetail(const Component& component) {
    return Json{{"state", static_cast<const Animator&>(component).CurrentState()}};
}

Json BipedIKDetail(const Component& component) {
    // The const is cast away to call LeftHand() and the other accessors, which are used here only
    // to read weights.
    auto& ik = const_cast<BipedIK&>(static_cast<const BipedIK&>(component));
    Json out;
    const std::pair<const char*, LimbSolver*> limbs[] = {
        {"LeftHand", &ik.LeftHand()}, {"RightHand", &ik.RightHand()},
        {"LeftFoot", &ik.LeftFoot()}, {"RightFoot", &ik.RightFoot()}};
    // An ordered_json keeps insertion order, so the dump lists the limbs as in the array above,
    // with LookAt last.
    for (const auto& [name, limb] : limbs)
        out[name] = Json{{"position", limb->PositionWeight()}, {"rotation", limb->RotationWeight()}};
    out["LookAt"] = Json{{"position", ik.LookAt().PositionWeight()}};
    return out;
}

Json TextDetail(const Component& component) {
    return Json{{"text", static_cast<const Text&>(component).GetText()}};
}

Json RendererDetail(const Component& component) {
    Json names = Json::array();
    // An empty slot becomes a JSON null and is not skipped, so positions in the array still match
    // the renderer's material slots.
    for (const Ref<Material>& material : static_cast<const Renderer&>(component).SharedMaterials())
        names.push_back(material ? Json(material->Name()) : Json());
    return Json{{"materials", std::move(names)}};
}

} // namespace

void RegisterPoseApp() {
    // A function-local static is initialised once, so repeated calls, even from several threads,
    // register everything a single time.
    static const bool registered = [] {
        ModelImporter::RegisterResourceLoader();
        RegisterAnimationTypes();
        // Naming each component type links its file in, which registers the type for scene files.
        for (const TypeInfo* type : {&GameManager::StaticType(), &ModelController::StaticType(),
                                     &BoneController::StaticType(), &Handle::StaticType(),
                                     &DebugPanel::StaticType(), &AudioManager::StaticType(),
                                     &Menu::StaticType(), &ButtonGroup::StaticType(),
                                     &ExtraInfoModule::StaticType(), &ExtraInfoButton::StaticType(),
                                     &GameOver::StaticType(),
                                     &HideLoadingImage::StaticType(), &plat::StaticType(), &PoseLibrary::StaticType()})
            (void)type;
        SceneDump::AddDetail(Animator::StaticType(), &AnimatorDetail);
        SceneDump::AddDetail(BipedIK::StaticType(), &BipedIKDetail);
        SceneDump::AddDetail(Renderer::StaticType(), &RendererDetail);
        SceneDump::AddDetail(Text::StaticType(), &TextDetail);
        return true;
    }();
    (void)registered;
}

} // namespace fig
