/*
 * Runs the editor root: it creates and hands out the undo, selection, drag and input services,
 * tracks windows, and turns object operations into undo records and events. Awake builds the
 * services and registers the root under InstanceName; Start links the real inputs, and until then
 * the disabled input answers. The open flag and the busy counter decide together which input is in
 * force and whether play mode may start. Update raycasts only after a press, a key or the start of
 * a scroll, then activates a window that was hit. OnDestroy closes first, then unregisters and
 * destroys what the root made.
 */
#include "editor/core/KuvBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/core/DragDrop.h"
#include "editor/core/IOC.h"
#include "editor/core/IUIRaycaster.h"
#include "editor/core/InputLow.h"
#include "editor/core/KuvBaseInput.h"
#include "editor/core/KuvStandaloneInputModule.h"
#include "editor/core/KuvUIRaycaster.h"
#include "editor/core/KuvVersion.h"
#include "editor/core/RenderPipelineInfo.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "editor/model/DisabledUndo.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/IRuntimeUndo.h"
#include "editor/model/RecordGroup.h"
#include "editor/model/RuntimeObjects.h"
#include "editor/model/RuntimeSelection.h"
#include "editor/model/RuntimeUndo.h"
#include "platform/core/Application.h"
#include "platform/core/Destroy.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace fig::editor {

namespace {
// One member of a settings value kept by the root, read and written under the member's own name.
template <class S, class V>
void SettingsMember(TypeBuilder<KuvBase>& t, const char* name, S KuvBase::*settings, V S::*member) {
    // The lambdas copy the member pointers, so they stay valid after the local tables that supply
    // them are gone.
    t.Property(
        name, [settings, member](const KuvBase& kuv) { return (kuv.*settings).*member; },
        [settings, member](KuvBase& kuv, V value) { (kuv.*settings).*member = value; });
}
} // namespace

FIG_DEFINE_TYPE(KuvBase, t) {
    t.Priority(-90)
        .Field("m_createHierarchyRoot", &KuvBase::m_createHierarchyRoot)
        .Field("m_useBuiltinUndo", &KuvBase::m_useBuiltinUndo)
        .Field("m_enableVRIfAvailable", &KuvBase::m_enableVRIfAvailable)
        .Field("m_isOpened", &KuvBase::m_isOpened)
        .Field("m_eventSystem", &KuvBase::m_eventSystem);
    using Layers = editor::CameraLayerSettings;
    // Each row ties a public name to the member behind it, and the loop below publishes it as a
    // property of the root itself. A new layer needs a row here to be reachable by name.
    const std::pair<const char*, int Layers::*> layers[] = {
        {"ResourcePreviewLayer", &Layers::ResourcePreviewLayer}, {"RuntimeGraphicsLayer", &Layers::RuntimeGraphicsLayer},
        {"MaxGraphicsLayers", &Layers::MaxGraphicsLayers},       {"AllScenesLayer", &Layers::AllScenesLayer},
        {"ExtraLayer2", &Layers::ExtraLayer2},                   {"ExtraLayer", &Layers::ExtraLayer},
        {"UIBackgroundLayer", &Layers::UIBackgroundLayer}};
    for (const auto& [name, member] : layers) SettingsMember(t, name, &KuvBase::m_cameraLayerSettings, member);
    using Buttons = editor::ComponentEditorSettings;
    const std::pair<const char*, bool Buttons::*> buttons[] = {
        {"ShowResetButton", &Buttons::ShowResetButton}, {"ShowExpander", &Buttons::ShowExpander},
        {"ShowEnableButton", &Buttons::ShowEnableButton}, {"ShowRemoveButton", &Buttons::ShowRemoveButton}};
    for (const auto& [name, member] : buttons) SettingsMember(t, name, &KuvBase::m_componentEditorSettings, member);
}

namespace {

// Initialising this constant runs InitializeOnLoad during static initialisation; the comma
// expression makes the call for its effect and yields true.
[[maybe_unused]] const bool s_initializedOnLoad = (KuvBase::InitializeOnLoad(), true);

ObjectArray ToObjectArray(const std::vector<SceneObject*>& objects) {
    std::vector<Ref<Object>> result(objects.begin(), objects.end());
    return result;
}

// A Ref to a destroyed object tests false, so only the objects that still exist come back, in
// their original order.
std::vector<SceneObject*> Alive(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<SceneObject*> alive;
    for (const Ref<SceneObject>& object : objects)
        if (object) alive.push_back(object.Get());
    return alive;
}

// These two are the filters passed to ExposedBySiblingIndex, which checks that the component
// exists before calling them.
bool AnyExposed(const ExposeToEditor&) { return true; }
bool Deletable(const ExposeToEditor& exposed) { return exposed.CanDelete; }

} // namespace

// ---- Registration ----------------------------------------------------------------------------------

IKuv* KuvBase::Instance() {
    return IOC::Resolve<IKuv>(InstanceName);
}

// Null removes whichever root is registered at that moment, so a caller must first check that it
// is the right one, as OnDestroy does.
void KuvBase::SetInstance(IKuv* value) {
    if (value) IOC::Register<IKuv>(InstanceName, value);
    else if (IKuv* current = Instance()) IOC::Unregister<IKuv>(InstanceName, current);
}

void KuvBase::InitializeOnLoad() {
    Log::Info("Kuv {0} initialized", KuvVersion::Version);
    // The fallback is registered for the type alone, while Instance() asks under InstanceName;
    // CreateOnDemand joins the two by returning the named root.
    IOC::RegisterFallback<IKuv>(IOC::Factory<IKuv>(&KuvBase::CreateOnDemand));
}

IKuv* KuvBase::CreateOnDemand() {
    if (!Instance()) {
        SceneObject* editor = SceneObject::Create("Kuv");
        // Counts on Awake having registered the new root by the time Instance() is asked again
        // below.
        editor->AddComponent<KuvBase>()->BuildUp(editor);
    }
    return Instance();
}

// ---- Lifecycle -------------------------------------------------------------------------------------

KuvBase::KuvBase() = default;
KuvBase::~KuvBase() = default;

void KuvBase::Awake() {
    if (Instance()) {
        Log::Warning("Another instance of Kuv exists");
        return;
    }
    if (m_useBuiltinUndo) m_undo = std::make_unique<RuntimeUndo>(this);
    else m_undo = std::make_unique<DisabledUndo>();
    // A registered raycaster wins over one found on a child. With neither, the link is empty and
    // Update returns before raycasting.
    IUIRaycaster* raycaster = IOC::Resolve<IUIRaycaster>();
    m_uiRaycaster = raycaster ? raycaster : GetComponentInChildren<IUIRaycaster>(true);
    m_isVR = false;
    m_selection = std::make_unique<RuntimeSelection>(this);
    m_dragDrop = std::make_unique<editor::DragDrop>(this);
    m_object = GetComponent<RuntimeObjects>();
    // The disabled inputs go in before SetInstance, so code that finds the root through IOC
    // already gets a usable input. They stay in force even when the editor opens below, because
    // m_input and m_touchInput are not set until Start.
    m_activeInput = &m_disabledInput;
    m_activeTouchInput = &m_disabledInput;
    SetInstance(this);
    // Runs the whole open or close sequence once with the configured value.
    m_isOpened = !m_isOpened;
    // With a configured value of true the field now holds false, so SetIsOpened(true) sees a
    // change; without the flip its equality test would return at once.
    SetIsOpened(!m_isOpened);
    if (m_createHierarchyRoot) CreateHierarchyRoot();
}

void KuvBase::CreateHierarchyRoot() {
    // A tagged object that already exists is reused, though it too is moved to the origin. The
    // root object is not recorded through Made, so DestroyMade leaves it and its children alone.
    SceneObject* root = GetSceneObject()->GetScene()->FindWithTag(ExposeToEditor::HierarchyRootTag);
    if (!root) root = SceneObject::Create(ExposeToEditor::HierarchyRootTag);
    root->GetTransform()->SetPosition(Vector3::Zero);
    root->SetTag(ExposeToEditor::HierarchyRootTag);
}

void KuvBase::Start() {
    // A second editor root stays inert: its base input would toggle the live root a second time.
    if (Instance() != this) return;
    m_inputLow = std::make_unique<InputLow>();
    IInput* input = IOC::Resolve<IInput>();
    // The two interfaces fall back separately: a registered IInput can work beside the touches of
    // the InputLow made here.
    m_input = input ? input : m_inputLow.get();
    ITouchInput* touchInput = IOC::Resolve<ITouchInput>();
    m_touchInput = touchInput ? touchInput : m_inputLow.get();
    // The choice made during Awake saw empty links, so it is repeated now that both are set.
    ChooseInputsInForce();
    if (!GetComponent<KuvBaseInput>()) Made(GetSceneObject()->AddComponent<KuvBaseInput>());
    if (!m_eventSystem) m_eventSystem = GetSceneObject()->GetScene()->FindObjectOfType<fig::EventSystem>();
    if (!m_eventSystem) CreateEventSystemObject();
    if (!m_object) m_object = Made(GetSceneObject()->AddComponent<RuntimeObjects>());
}

void KuvBase::CreateEventSystemObject() {
    // Created inactive, so that the event system and its module are both in place, with the
    // module's mouse use already off, before either goes live.
    SceneObject* object = Made(SceneObject::Create("EventSystem", false));
    object->GetTransform()->SetParent(GetTransform(), false);
    m_eventSystem = AddEventSystem(object);
    object->SetActive(true);
}

fig::EventSystem* KuvBase::AddEventSystem(SceneObject* object) {
    auto* eventSystem = Made(object->AddComponent<fig::EventSystem>());
    Made(object->AddComponent<KuvStandaloneInputModule>())->SetUseMouse(false);
    return eventSystem;
}

void KuvBase::OnDisable() {
    // Switching the object off stops the routine that would raise the play-mode events at the end
    // of the frame: raise them now, so that the change is never left half done.
    if (m_isPlaymodeStateChanging && !GetSceneObject()->ActiveInHierarchy()) RaisePlaymodeEvents();
}

void KuvBase::OnDestroy() {
    // Closing comes first, while the root is still registered and its services exist, so that
    // listeners to the closing events can still reach them. A busy root refuses to close, which is
    // why the log subscription is checked separately.
    SetIsOpened(false);
    if (m_logToken) ListenToLog(false);
    m_object = nullptr;
    ResetDragDrop();
    // A second root fails this test, so its end does not unregister the live one.
    if (Instance() == this) SetInstance(nullptr);
    DestroyMade();
}

// Newest first: a module goes before the event system it needs. Deferred, so that no object dies
// under a caller that is walking the scene.
void KuvBase::DestroyMade() {
    for (auto made = m_made.rbegin(); made != m_made.rend(); ++made) Destroy(made->Get());
    m_made.clear();
}

void KuvBase::OnApplicationFocus(bool focused) {
    ResetDragDrop();
    // Inside the authoring tool a loss of focus does not count as a pause. The flag matters to
    // UnregisterWindow, which raises no event while it is set.
    if (!Application::IsAuthoringTool()) m_isPaused = !focused;
}

void KuvBase::OnApplicationPause(bool paused) {
    m_isPaused = paused;
}

void KuvBase::OnApplicationQuit() {
    // Quitting counts as a pause, so windows that unregister during shutdown cause no events and
    // no replacement.
    m_isPaused = true;
}

void KuvBase::ResetDragDrop() {
    // Null on a second root, whose Awake returned before creating the services.
    if (!m_dragDrop) return;
    m_dragDrop->ClearDragObjects();
    m_dragDrop->ResetCursor();
}

// ---- Build-up --------------------------------------------------------------------------------------

void KuvBase::BuildUp(SceneObject* editor) {
    SceneObject* ui = Made(SceneObject::Create("UI"));
    ui->GetTransform()->SetParent(editor->GetTransform(), true);
    RenderPipelineInfo::SetForceUseRenderTextures(false);
    auto* canvas = ui->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    // The lowest signed 16-bit number, so canvases with a higher order draw over this one.
    canvas->SetSortingOrder(-32768);
    AddGraphicsComponent(*editor, KuvGraphicsTypeName);
    RuntimeCameraWindow* window = AddSceneWindow(ui);
    if (RenderPipelineInfo::Type() == RPType::Standard)
        AddGraphicsComponent(*window->GetSceneObject(), KuvGraphicsLayerTypeName);
    fig::EventSystem* eventSystem = FindOrAddEventSystem(editor);
    StretchOverParent(window->GetTransform());
    // Awake ran before these objects existed, so the links are set here. Start then finds
    // m_eventSystem filled and does not create another.
    m_uiRaycaster = ui->AddComponent<KuvUIRaycaster>();
    m_eventSystem = eventSystem;
}

void KuvBase::AddGraphicsComponent(SceneObject& object, std::string_view typeName) {
    // Looking the type up by name spares this code a compile-time dependency on it; a name that is
    // not registered is skipped silently.
    if (const TypeInfo* type = TypeRegistry::Find(typeName)) Made(object.AddComponent(*type));
}

RuntimeCameraWindow* KuvBase::AddSceneWindow(SceneObject* ui) {
    // Not recorded through Made, because the window hangs below the UI object and goes when that
    // is destroyed.
    SceneObject* object = SceneObject::Create("SceneWindow");
    object->GetTransform()->SetParent(ui->GetTransform(), false);
    auto* window = object->AddComponent<RuntimeCameraWindow>();
    window->SetIsPointerOver(true);
    window->SetWindowType(RuntimeWindowType::Scene);
    // An existing main camera is borrowed and survives the root; only a camera object created here
    // is recorded for DestroyMade.
    if (Camera* main = Camera::Main()) {
        Log::Info("获取主相机");
        window->SetCamera(main);
    } else {
        window->SetCamera(Made(SceneObject::Create("Kuv SceneView Camera"))->AddComponent<Camera>());
    }
    return window;
}

void KuvBase::StretchOverParent(Transform* transform) {
    auto* rect = dynamic_cast<RectTransform*>(transform);
    if (!rect || !dynamic_cast<RectTransform*>(rect->Parent())) return;
    // Offsets are measured from the anchors, so the anchors are spread to the parent's corners
    // first; zero offsets then make the rectangle fill the parent exactly.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0, 0});
    rect->SetOffsetMax({0, 0});
    rect->SetOffsetMin({0, 0});
}

fig::EventSystem* KuvBase::FindOrAddEventSystem(SceneObject* editor) {
    // An event system already in the scene is used as it is, with no input module added to it.
    if (auto* found = editor->GetScene()->FindObjectOfType<fig::EventSystem>()) return found;
    return AddEventSystem(editor);
}

// ---- Services --------------------------------------------------------------------------------------

fig::EventSystem* KuvBase::EventSystem() const {
    return m_eventSystem.Get();
}

IInput* KuvBase::Input() const {
    // The linked service may have gone since it was chosen; the disabled input then stands in, so
    // callers never receive null.
    IInput* input = m_activeInput.Get();
    return input ? input : &m_disabledInput;
}

ITouchInput* KuvBase::TouchInput() const {
    ITouchInput* touchInput = m_activeTouchInput.Get();
    return touchInput ? touchInput : &m_disabledInput;
}

IRuntimeSelection* KuvBase::Selection() const {
    return m_selection.get();
}

IRuntimeObjects* KuvBase::Object() const {
    return m_object.Get();
}

void KuvBase::ChooseInputsInForce() {
    // The result depends on the open flag, the busy counter and both links, so this must run again
    // after a change to any of them.
    const bool real = m_isOpened && !IsBusy();
    m_activeInput = real && m_input.Get() ? m_input : ServiceLink<IInput>(&m_disabledInput);
    m_activeTouchInput = real && m_touchInput.Get() ? m_touchInput : ServiceLink<ITouchInput>(&m_disabledInput);
}

// ---- Switches --------------------------------------------------------------------------------------

void KuvBase::SetIsDirty(bool value) {
    if (m_isDirty == value) return;
    m_isDirty = value;
    m_isDirtyChanged();
}

void KuvBase::SetIsOpened(bool value) {
    if (m_isOpened == value || IsBusy()) return;
    m_isOpened = value;
    // The inputs are switched before any event is raised, so listeners already read the input that
    // fits the new state.
    ChooseInputsInForce();
    if (!value) {
        SetIsPlaying(false);
        // This picks the pointer overload: without a game window it receives null and leaves no
        // window active, whereas the overload taking a type would change nothing.
        ActivateWindow(GetWindow(RuntimeWindowType::Game));
    }
    // Switching the object off leads to OnDisable, which raises the play-mode events that
    // SetIsPlaying(false) left waiting for the end of the frame.
    GetSceneObject()->SetActive(value);
    m_isOpenedChanged();
    if (value) IsOpenedEvent();
    else IsClosedEvent();
}

void KuvBase::SetIsBusy(bool value) {
    // Busy calls nest: after true, true, false the counter is 1 and the root is still busy. A
    // surplus false is held at 0 and returns without an event.
    const int counter = std::max(0, m_counter + (value ? 1 : -1));
    if (counter == m_counter) return;
    const bool wasBusy = IsBusy();
    m_counter = counter;
    if (wasBusy != IsBusy()) ListenToLog(IsBusy());
    ChooseInputsInForce();
    // Raised for every change of the counter, so a step from 1 to 2 is also reported although the
    // root was busy already.
    m_isBusyChanged();
}

void KuvBase::ListenToLog(bool listen) {
    if (listen) {
        m_logToken = Log::MessageReceived().Add(this, &KuvBase::OnLogMessage);
    } else {
        Log::MessageReceived().Remove(m_logToken);
        m_logToken = {};
    }
}

void KuvBase::OnLogMessage(LogType type, const std::string&) {
    if (type != LogType::Exception) return;
    // An exception may have skipped the calls that end the busy state. Whatever the depth, say 3,
    // the counter is set to 1 so that one SetIsBusy(false) brings it to 0 and raises the usual
    // event.
    m_counter = 1;
    SetIsBusy(false);
}

void KuvBase::SetIsPlaying(bool value) {
    // Only entering play mode needs an open editor. Leaving must work when closed, because
    // SetIsOpened(false) clears m_isOpened before it calls this.
    if (IsBusy() || (value && !m_isOpened) || value == m_isPlaying) return;
    // Listeners to this event still see the old m_isPlaying; the two events raised later see the
    // new one.
    m_beforePlaymodeStateChange();
    m_isPlaymodeStateChanging = true;
    m_isPlaying = value;
    // An inactive object cannot carry the routine to the end of the frame, so the events are
    // raised at once.
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(RaisePlaymodeEventsAtEndOfFrame());
    else RaisePlaymodeEvents();
}

FrameRoutine KuvBase::RaisePlaymodeEventsAtEndOfFrame() {
    co_await WaitForEndOfFrame{};
    RaisePlaymodeEvents();
}

void KuvBase::RaisePlaymodeEvents() {
    m_playmodeStateChanging();
    m_playmodeStateChanged();
    // Cleared last, so listeners to both events still see the change as in progress; OnDisable
    // also uses the flag to tell whether events are pending.
    m_isPlaymodeStateChanging = false;
}

// ---- Input fields ----------------------------------------------------------------------------------

void KuvBase::UpdateCurrentInputField() {
    fig::EventSystem* eventSystem = m_eventSystem.Get();
    SceneObject* selected = eventSystem ? eventSystem->CurrentSelectedObject() : nullptr;
    if (selected && selected->ActiveInHierarchy()) {
        // An unchanged selection keeps the cached input field, so the component lookup runs only
        // when the selected object changes.
        if (m_selectedObject == Ref<SceneObject>(selected)) return;
        m_selectedObject = selected;
        m_inputField = selected->GetComponent<InputField>();
        return;
    }
    m_selectedObject = nullptr;
    // Nothing active is selected any more, so the field remembered from the last selection is told
    // to stop editing before it is forgotten.
    if (InputField* inputField = m_inputField.Get()) inputField->DeactivateInputField();
    m_inputField = nullptr;
}

bool KuvBase::IsInputFieldActive() const {
    return bool(m_inputField);
}

bool KuvBase::IsInputFieldFocused() const {
    InputField* inputField = m_inputField.Get();
    return inputField && inputField->IsFocused();
}

// ---- Windows ---------------------------------------------------------------------------------------

RuntimeWindow* KuvBase::ActiveWindow() const {
    return m_activeWindow.Get();
}

RuntimeWindow* KuvBase::PointerOverWindow() const {
    return m_pointerOverWindow.Get();
}

std::vector<RuntimeWindow*> KuvBase::Windows() const {
    // The caller gets a copy, so windows may register or unregister while it is being walked.
    std::vector<RuntimeWindow*> windows;
    for (const Ref<RuntimeWindow>& window : m_windowsArray)
        if (window) windows.push_back(window.Get());
    return windows;
}

bool KuvBase::IsWindowObject(const SceneObject* object) const {
    const Ref<SceneObject> ref(const_cast<SceneObject*>(object));
    return std::find(m_windows.begin(), m_windows.end(), ref) != m_windows.end();
}

bool KuvBase::Contains(RuntimeWindow* window) const {
    return window && IsWindowObject(window->GetSceneObject());
}

int KuvBase::GetIndex(RuntimeWindowType type) const {
    std::vector<int> indices;
    for (RuntimeWindow* window : Windows())
        if (window->WindowType() == type) indices.push_back(window->Index());
    std::sort(indices.begin(), indices.end());
    // Finds the first gap in the sorted indices: 3, 0, 1 sorts to 0, 1, 3 and gives 2, while 0, 1,
    // 2 gives 3 and no windows give 0.
    for (int i = 0; i < int(indices.size()); ++i)
        if (indices[i] != i) return i;
    return int(indices.size());
}

RuntimeWindow* KuvBase::GetWindow(RuntimeWindowType type) const {
    for (RuntimeWindow* window : Windows())
        if (window->WindowType() == type) return window;
    return nullptr;
}

void KuvBase::ActivateWindow(RuntimeWindowType type) {
    if (RuntimeWindow* window = GetWindow(type)) ActivateWindow(window);
}

void KuvBase::ActivateWindow(RuntimeWindow* window) {
    RuntimeWindow* previous = m_activeWindow.Get();
    if (window == previous) return;
    if (window && !window->CanActivate()) return;
    // The first event carries the window about to become active, the second the one that was. Null
    // is a valid target and means that no window is active.
    m_activeWindowChanging(window);
    m_activeWindow = window;
    m_activeWindowChanged(previous);
}

void KuvBase::SetPointerOverWindow(RuntimeWindow* window) {
    m_pointerOverWindow = window;
}

void KuvBase::RegisterWindow(RuntimeWindow* window) {
    if (!window) return;
    if (!IsWindowObject(window->GetSceneObject())) m_windows.emplace_back(window->GetSceneObject());
    // Raised before the array is rebuilt: a listener finds a new window through Contains, but not
    // yet through Windows() or GetWindow.
    m_windowRegistered(window);
    RebuildWindowsArray();
    // The first window to register becomes active without waiting for a press.
    if (m_windows.size() == 1) ActivateWindow(window);
}

void KuvBase::UnregisterWindow(RuntimeWindow* window) {
    if (!window) return;
    std::erase(m_windows, Ref<SceneObject>(window->GetSceneObject()));
    // While paused or quitting the window only leaves the list; no event is raised and the active
    // window is not replaced.
    if (m_isPaused || Application::IsQuitting()) return;
    m_windowUnregistered(window);
    // Rebuilt before the replacement is chosen, so that the leaving window cannot replace itself.
    RebuildWindowsArray();
    if (m_activeWindow == Ref<RuntimeWindow>(window) && m_isOpened) ActivateWindow(Replacement(window->WindowType()));
}

RuntimeWindow* KuvBase::Replacement(RuntimeWindowType type) const {
    const bool custom = type == RuntimeWindowType::Custom;
    if (!custom)
        if (RuntimeWindow* sameType = GetWindow(type)) return sameType;
    // A custom window is replaced by the first window that is not custom. Any other type prefers
    // its own kind, then accepts the first window of whatever type, custom ones included.
    for (RuntimeWindow* window : Windows())
        if (!custom || window->WindowType() != RuntimeWindowType::Custom) return window;
    return nullptr;
}

void KuvBase::RebuildWindowsArray() {
    m_windowsArray.clear();
    for (const Ref<SceneObject>& object : m_windows)
        if (object)
            if (auto* window = object->GetComponent<RuntimeWindow>()) m_windowsArray.emplace_back(window);
}

// ---- Per frame -------------------------------------------------------------------------------------

void KuvBase::Update() {
    UpdateCurrentInputField();
    // Read on every frame, whatever else happens, because the method must follow the wheel back to
    // 0 to recognise the next start.
    const bool scrollStarted = ReadScrollStart();
    const bool pointerPress = ReadPointerPress();
    // A key press counts only while no input field is focused, so typing does not activate
    // windows.
    if (!scrollStarted && !pointerPress && !(Input()->IsAnyKeyDown() && !IsInputFieldFocused())) return;
    IUIRaycaster* raycaster = m_uiRaycaster.Get();
    if (!raycaster) return;
    m_raycastResults.clear();
    raycaster->Raycast(m_raycastResults);
    FocusSingleSelectable();
    ActivateWindowUnderPointer(pointerPress);
}

bool KuvBase::ReadScrollStart() {
    // Rounding up turns the smallest movement into 1. Readings of 0, 0.1, 0.3, 1.2, 0 become 0, 1,
    // 1, 2, 0, and only the step from 0 to 1 is reported as a start.
    const float z = std::ceil(std::fabs(Input()->GetAxis(InputAxis::Z)));
    if (z == m_zAxis) return false;
    const bool started = m_zAxis == 0.0f;
    m_zAxis = z;
    return started;
}

bool KuvBase::ReadPointerPress() const {
    const IInput* input = Input();
    return input->GetPointerDown(0) || input->GetPointerDown(1) || input->GetPointerDown(2) || input->GetPointerUp(0);
}

void KuvBase::FocusSingleSelectable() {
    Selectable* focusable = nullptr;
    int count = 0;
    for (const RaycastResult& result : m_raycastResults) {
        SceneObject* object = result.sceneObject.Get();
        Selectable* selectable = object ? object->GetComponent<Selectable>() : nullptr;
        if (!selectable) continue;
        focusable = selectable;
        ++count;
    }
    // With two or more selectable hits the choice would be ambiguous, so none is selected.
    if (count == 1) focusable->Select();
}

void KuvBase::ActivateWindowUnderPointer(bool pointerPress) {
    for (const RaycastResult& result : m_raycastResults) {
        SceneObject* object = result.sceneObject.Get();
        if (!object || !IsWindowObject(object)) continue;
        RuntimeWindow* window = object->GetComponent<RuntimeWindow>();
        // A key or scroll passes over windows that do not accept it and goes on to the next hit; a
        // pointer press takes the first registered window.
        if (window && (pointerPress || window->ActivateOnAnyKey())) {
            ActivateWindow(window);
            return;
        }
    }
}

// ---- Objects ---------------------------------------------------------------------------------------

std::vector<Ref<ExposeToEditor>> KuvBase::ExposedBySiblingIndex(const std::vector<SceneObject*>& objects,
                                                                bool (*allowed)(const ExposeToEditor&)) {
    std::vector<ExposeToEditor*> found;
    for (SceneObject* object : objects) {
        ExposeToEditor* exposed = object ? object->GetComponent<ExposeToEditor>() : nullptr;
        if (exposed && allowed(*exposed)) found.push_back(exposed);
    }
    // Orders by falling sibling index, so 1, 4, 2 becomes 4, 2, 1. The stable sort keeps the given
    // order for equal indices, which objects under different parents can have.
    std::stable_sort(found.begin(), found.end(), [](const ExposeToEditor* a, const ExposeToEditor* b) {
        return a->GetTransform()->GetSiblingIndex() > b->GetTransform()->GetSiblingIndex();
    });
    return {found.begin(), found.end()};
}

void KuvBase::RegisterCreatedObjects(const std::vector<SceneObject*>& objects, bool select) {
    if (IsRefused()) return;
    const std::vector<Ref<ExposeToEditor>> exposed = ExposedBySiblingIndex(objects, &AnyExposed);
    RecordAsOne(*m_undo, [&] {
        if (!exposed.empty()) m_undo->RegisterCreatedObjects(exposed);
        else Log::Warning("Created objects must have an ExposeToEditor component to be registered");
        // The selection takes all the given objects, including those without an ExposeToEditor,
        // and is set inside the same RecordAsOne call as the registration.
        if (select) m_selection->SetObjects(ToObjectArray(objects));
    });
    m_objectsRegistered(objects);
}

void KuvBase::Duplicate(const std::vector<SceneObject*>& objects) {
    if (IsRefused() || objects.empty()) return;
    std::vector<SceneObject*> copies;
    for (SceneObject* object : objects) {
        if (!object) continue;
        const ExposeToEditor* exposed = object->GetComponent<ExposeToEditor>();
        // An object without an ExposeToEditor may be copied; only a component with CanDuplicate
        // off prevents it.
        if (!exposed || exposed->CanDuplicate) copies.push_back(DuplicateOne(*object));
    }
    if (!copies.empty()) {
        // Copies without an ExposeToEditor are selected but have no undo record of their own.
        RecordAsOne(*m_undo, [&] {
            const std::vector<Ref<ExposeToEditor>> exposed = ExposedBySiblingIndex(copies, &AnyExposed);
            if (!exposed.empty()) m_undo->RegisterCreatedObjects(exposed);
            m_selection->SetObjects(ToObjectArray(copies));
        });
    }
    // Listeners receive the source objects, not the copies, even when nothing was copied.
    m_objectsDuplicated(objects);
}

SceneObject* KuvBase::DuplicateOne(SceneObject& source) const {
    Transform* transform = source.GetTransform();
    SceneObject* copy = Instantiate(&source, transform->Position(), transform->Rotation(), transform->Parent());
    // The copy is switched on once even if its source is off, and only then takes over the
    // source's own active state.
    copy->SetActive(true);
    copy->SetActive(source.ActiveSelf());
    return copy;
}

void KuvBase::Delete(const std::vector<SceneObject*>& objects) {
    if (IsRefused() || objects.empty()) return;
    const std::vector<Ref<ExposeToEditor>> exposed = ExposedBySiblingIndex(objects, &Deletable);
    if (exposed.empty()) return;
    // An undo service without history destroys the objects at once: listeners hear only the
    // objects that still exist.
    const std::vector<Ref<SceneObject>> held(objects.begin(), objects.end());
    RecordAsOne(*m_undo, [&] {
        // The selection is cleaned while the components are still alive, since DeselectDeleted
        // reads their scene objects.
        DeselectDeleted(exposed);
        m_undo->DestroyObjects(exposed);
    });
    m_objectsDeleted(Alive(held));
}

void KuvBase::DeselectDeleted(const std::vector<Ref<ExposeToEditor>>& deleted) {
    const ObjectArray& selected = m_selection->objects();
    if (!selected || selected->empty()) return;
    std::vector<Ref<fig::Object>> rest;
    for (const Ref<fig::Object>& object : *selected) {
        const bool isDeleted = std::any_of(deleted.begin(), deleted.end(), [&](const Ref<ExposeToEditor>& exposed) {
            // The selection holds scene objects rather than components, so each component is
            // compared through its owner.
            return object == Ref<fig::Object>(exposed->GetSceneObject());
        });
        if (!isDeleted) rest.push_back(object);
    }
    m_selection->SetObjects(rest);
}

void KuvBase::Close() {
    // Closing now raises the events before destruction; the same call in OnDestroy then finds
    // nothing left to change.
    SetIsOpened(false);
    Destroy(GetSceneObject());
}

void KuvBase::AddObjectToHierarchy(SceneObject* object, bool scaleStays) {
    if (!m_createHierarchyRoot || !object) return;
    SceneObject* root = GetSceneObject()->GetScene()->FindWithTag(ExposeToEditor::HierarchyRootTag);
    if (!root) return;
    Transform* transform = object->GetTransform();
    const Vector3 localScale = transform->LocalScale();
    transform->SetParent(root->GetTransform(), true);
    // Writes back the local scale read before SetParent, undoing any change that the new parent
    // caused.
    if (scaleStays) transform->SetLocalScale(localScale);
}

RoutineHandle KuvBase::StartFrameRoutine(FrameRoutine routine) {
    // The routine belongs to the root, so it stops when the root's object is switched off.
    return StartRoutine(std::move(routine));
}

void KuvBase::StopFrameRoutine(RoutineHandle routine) {
    StopRoutine(routine);
}

} // namespace fig::editor
