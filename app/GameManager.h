#pragma once
// GameManager: the pose scene's controller. It wires the pose and outfit buttons, switches poses
// (animator states "POSE" + button name) and outfit materials ("<group> <button>" onto the renderers
// named after the group), and switches the editing mode on and off.
//
// Lifecycle:
//   Awake  collects every Button under subButtonGroup, inactive ones included.
//   Start  listens to those buttons (→ OnSubButtonClicked with the parent's and the button's names)
//          and to the buttons on showBtn and hideBtn, takes the animator on Player and the first
//          KuvBase of the scene, stores each IK target's local placement (for ResetBone), then
//          leaves the editing mode.
// Missing objects, buttons, the editor root or the animator are skipped silently. Listeners are
// bound to this component, so they die with it.
#include <string>
#include <vector>

#include "app/ModelController.h"
#include "editor/core/KuvBase.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"

namespace fig {

class GameManager final : public Behaviour {
    FIG_OBJECT(GameManager, Behaviour)
public:
    static constexpr const char* kPoseGroup = "姿势";

    Ref<SceneObject> Player;
    Ref<SceneObject> subButtonGroup;
    std::vector<Ref<Renderer>> RendererList;
    std::vector<Ref<Material>> MaterialList;
    Ref<SceneObject> buttons;
    Ref<SceneObject> backBtn;
    Ref<SceneObject> showBtn;
    Ref<SceneObject> hideBtn;
    Ref<editor::KuvBase> Kuv;
    std::vector<Ref<SceneObject>> handleList;
    std::vector<Ref<SceneObject>> ikTargets;
    Ref<SceneObject> editorPanel;
    Ref<SceneObject> StopEditorButton;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Button> restButton;
    Ref<ModelController> modelController;

    void Awake() override;
    void Start() override;

    // ---- button bindings
    void StartEditorModel();
    void StopEditorModel();
    // Puts every IK target back to its local placement at Start, then the model's rotation.
    void ResetBone();

    // ---- wired at Start
    void OnSubButtonClicked(const std::string& groupName, const std::string& buttonName);
    void OnShowButtonClicked();
    void OnHideButtonClicked();

    Ref<Animator> animator;

private:
    struct TargetPlacement {
        Ref<Transform> target;
        Vector3 position;
        Quaternion rotation;
    };

    void ListenToSubButtons();
    void ListenToButtonOn(const Ref<SceneObject>& object, void (GameManager::*handler)());
    void StoreTargetPlacements();
    void SwitchOutfit(const std::string& groupName, const std::string& buttonName);
    void ShowMenus(bool on);
    void SetMainControls(bool on);
    void SetEditingObjects(bool on);
    void CrossFade(const std::string& state);

    std::vector<Ref<Button>> subButtonList;
    std::vector<TargetPlacement> m_rawIKTargets; // the local placements at Start, in ikTargets' order
};

} // namespace fig
