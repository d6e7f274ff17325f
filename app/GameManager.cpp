/*
 * Connects the pose scene's buttons to the model and keeps the screen in one of two modes, normal
 * or editing. Awake collects the pose and outfit buttons and Start wires them, so a click arrives
 * in OnSubButtonClicked as a group name and a button name, which select either an animator state
 * or a material. StartEditorModel and StopEditorModel switch the modes through the same two
 * helpers, SetEditingObjects and SetMainControls, with opposite arguments. The target placements
 * stored in Start are what ResetBone later restores.
 */
#include "app/GameManager.h"

#include "app/AudioManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace fig {

FIG_DEFINE_TYPE(GameManager, t) {
    t.Field("Player", &GameManager::Player)
        .Field("subButtonGroup", &GameManager::subButtonGroup)
        .Field("RendererList", &GameManager::RendererList)
        .Field("MaterialList", &GameManager::MaterialList)
        .Field("buttons", &GameManager::buttons)
        .Field("backBtn", &GameManager::backBtn)
        .Field("showBtn", &GameManager::showBtn)
        .Field("hideBtn", &GameManager::hideBtn)
        .Field("Kuv", &GameManager::Kuv)
        .Field("handleList", &GameManager::handleList)
        .Field("ikTargets", &GameManager::ikTargets)
        .Field("editorPanel", &GameManager::editorPanel)
        .Field("StopEditorButton", &GameManager::StopEditorButton)
        .Field("leftButton", &GameManager::leftButton)
        .Field("rightButton", &GameManager::rightButton)
        .Field("restButton", &GameManager::restButton)
        .Field("modelController", &GameManager::modelController)
        .Method("StartEditorModel", &GameManager::StartEditorModel)
        .Method("StopEditorModel", &GameManager::StopEditorModel)
        .Method("ResetBone", &GameManager::ResetBone)
        .Method("OnShowButtonClicked", &GameManager::OnShowButtonClicked)
        .Method("OnHideButtonClicked", &GameManager::OnHideButtonClicked);
}

namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the whole object that carries the button, not just the Button component.
void SetActive(const Ref<Button>& button, bool active) {
    if (button) button->GetSceneObject()->SetActive(active);
}

} // namespace

// ---- Lifecycle ----------------------------------------------------------------------------------

void GameManager::Awake() {
    subButtonList.clear();
    // Leaves the list empty, so Start wires no pose or outfit buttons.
    if (!subButtonGroup) return;
    for (Button* button : subButtonGroup->GetComponentsInChildren<Button>(true))
        subButtonList.emplace_back(button);
}

void GameManager::Start() {
    ListenToSubButtons();
    animator = Player ? Ref<Animator>(Player->GetComponent<Animator>()) : Ref<Animator>();
    ListenToButtonOn(showBtn, &GameManager::OnShowButtonClicked);
    ListenToButtonOn(hideBtn, &GameManager::OnHideButtonClicked);
    // Replaces whatever the scene file gave for Kuv; the true argument lets the search find an
    // inactive editor root as well.
    Kuv = Ref<editor::KuvBase>(GetSceneObject()->GetScene()->FindObjectOfType<editor::KuvBase>(true));
    StoreTargetPlacements();
    // Comes after the search for Kuv, because it switches the editor root off through that
    // reference.
    StopEditorModel();
}

void GameManager::ListenToSubButtons() {
    for (const Ref<Button>& button : subButtonList) {
        if (!button) continue;
        const Transform* parent = button->GetTransform()->Parent();
        const std::string group = parent ? parent->GetSceneObject()->Name() : std::string();
        const std::string name = button->GetSceneObject()->Name();
        // The parent's name gives the group and the button's own name the entry. Both are copied
        // now, so later renaming or reparenting does not change what a click selects.
        button->onClick.Add(Event<>::Handler::Owned(this, [this, group, name] { OnSubButtonClicked(group, name); }));
    }
}

void GameManager::ListenToButtonOn(const Ref<SceneObject>& object, void (GameManager::*handler)()) {
    if (!object) return;
    if (Button* button = object->GetComponent<Button>()) button->onClick.Add(this, handler);
}

// A target listed twice keeps the placement stored first and is reported once.
void GameManager::StoreTargetPlacements() {
    m_rawIKTargets.clear();
    for (const Ref<SceneObject>& object : ikTargets) {
        if (!object) continue;
        Transform* target = object->GetTransform();
        bool listed = false;
        // Compares transforms rather than names, so two different targets with equal names are
        // both stored.
        for (const TargetPlacement& stored : m_rawIKTargets) listed = listed || stored.target.Get() == target;
        if (listed) {
            Log::Error("GameManager: IK target \"{0}\" is listed twice", object->Name());
            continue;
        }
        m_rawIKTargets.push_back({Ref<Transform>(target), target->LocalPosition(), target->LocalRotation()});
    }
}

// ---- Buttons ------------------------------------------------------------------------------------

void GameManager::OnSubButtonClicked(const std::string& groupName, const std::string& buttonName) {
    Log::Info("{0}{1} clicked", groupName, buttonName);
    if (groupName == kPoseGroup) {
        // Takes the IK weights to zero first, so the limbs follow the animator's pose and not the
        // targets left over from editing.
        if (modelController) modelController->DisableIK();
        // A button named "3" selects the state "POSE3".
        CrossFade("POSE" + buttonName);
    } else {
        SwitchOutfit(groupName, buttonName);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSFX();
}

// The last material of that name, or none; every renderer named after the group gets it.
void GameManager::SwitchOutfit(const std::string& groupName, const std::string& buttonName) {
    // A button "2" under a group "Hair" looks for the material "Hair 2" and gives it to the
    // renderers on objects named "Hair".
    const std::string wanted = groupName + " " + buttonName;
    Material* material = nullptr;
    for (const Ref<Material>& candidate : MaterialList)
        if (candidate && candidate->Name() == wanted) material = candidate.Get();
    for (const Ref<Renderer>& renderer : RendererList)
        if (renderer && renderer->GetSceneObject()->Name() == groupName) renderer->SetSharedMaterial(material);
}

// A click on showBtn turns the menus and showBtn itself off and hideBtn on, which leaves hideBtn
// as the way back.
void GameManager::OnShowButtonClicked() { ShowMenus(false); }

void GameManager::OnHideButtonClicked() { ShowMenus(true); }

// The menus on and hideBtn off, or the reverse.
void GameManager::ShowMenus(bool on) {
    SetActive(buttons, on);
    SetActive(subButtonGroup, on);
    SetActive(backBtn, on);
    SetActive(showBtn, on);
    SetActive(hideBtn, !on);
}

// ---- Editing mode -------------------------------------------------------------------------------

void GameManager::StartEditorModel() {
    if (modelController) modelController->EnableIK();
    SetEditingObjects(true);
    SetMainControls(false);
    for (const Ref<SceneObject>& target : ikTargets) SetActive(target, true);
    // Stops one-finger drags from turning the model during editing. RotateLeft and RotateRight do
    // not test this flag and still work.
    if (modelController) modelController->TouchRotate = false;
    // Editing starts from this one state, whatever pose was showing before.
    CrossFade("POSE0");
}

// Does not touch the IK weights: after an edit they stay at one, so the edited pose holds until a
// pose button calls DisableIK.
void GameManager::StopEditorModel() {
    SetEditingObjects(false);
    SetMainControls(true);
    for (const Ref<SceneObject>& target : ikTargets) SetActive(target, false);
    if (modelController) modelController->TouchRotate = true;
}

void GameManager::ResetBone() {
    // A target destroyed since Start reads as null and is passed over; the others are still
    // restored.
    for (const TargetPlacement& stored : m_rawIKTargets)
        if (stored.target) stored.target->SetLocalPositionAndRotation(stored.position, stored.rotation);
    if (modelController) modelController->ResetRot();
}

// The editor root, the handles and the editing panel.
void GameManager::SetEditingObjects(bool on) {
    if (Kuv) Kuv->GetSceneObject()->SetActive(on);
    for (const Ref<SceneObject>& handle : handleList) SetActive(handle, on);
    SetActive(editorPanel, on);
}

// The main screen's controls on, the editing controls off; or the reverse. hideBtn is always off.
void GameManager::SetMainControls(bool on) {
    ShowMenus(on);
    // Has to follow ShowMenus, which turns hideBtn on when it is given false; in editing mode the
    // button would otherwise stay visible beside StopEditorButton.
    SetActive(hideBtn, false);
    SetActive(StopEditorButton, !on);
    SetActive(leftButton, !on);
    SetActive(rightButton, !on);
    SetActive(restButton, !on);
}

void GameManager::CrossFade(const std::string& state) {
    // A transition time of zero switches to the state at once, without a blend.
    if (animator) animator->CrossFade(state, 0.0f);
}

} // namespace fig
