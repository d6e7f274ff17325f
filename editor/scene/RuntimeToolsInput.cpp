/*
 * Polls the tool keys in Update and applies them to the editor's RuntimeTools. IsListening gates
 * the frame; SwitchTool then makes at most one tool change, and TogglePivots handles the two pivot
 * toggles. The per-action virtual methods let a derived class bind an action to something other
 * than a single key.
 */
#include "editor/scene/RuntimeToolsInput.h"

#include "editor/core/IInput.h"
#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/RuntimeTools.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeToolsInput, t) {
    t.Priority(-80)
        .Field("ViewKey", &RuntimeToolsInput::ViewKey)
        .Field("MoveKey", &RuntimeToolsInput::MoveKey)
        .Field("RotateKey", &RuntimeToolsInput::RotateKey)
        .Field("ScaleKey", &RuntimeToolsInput::ScaleKey)
        .Field("RectToolKey", &RuntimeToolsInput::RectToolKey)
        .Field("PivotRotationKey", &RuntimeToolsInput::PivotRotationKey)
        .Field("PivotModeKey", &RuntimeToolsInput::PivotModeKey);
}

void RuntimeToolsInput::Awake() { m_editor = IOC::Resolve<IKuv>(); }

void RuntimeToolsInput::Start() {
    IKuv* editor = m_editor.Get();
    if (RuntimeTools* tools = editor ? editor->Tools() : nullptr) tools->SetCurrent(RuntimeTool::Move);
}

const IInput* RuntimeToolsInput::Input() const {
    IKuv* editor = m_editor.Get();
    return editor ? editor->Input() : nullptr;
}

bool RuntimeToolsInput::KeyDown(KeyCode key) const {
    const IInput* input = Input();
    return input && input->GetKeyDown(key);
}

bool RuntimeToolsInput::ViewAction() { return KeyDown(ViewKey); }
bool RuntimeToolsInput::MoveAction() { return KeyDown(MoveKey); }
bool RuntimeToolsInput::RotateAction() { return KeyDown(RotateKey); }
bool RuntimeToolsInput::ScaleAction() { return KeyDown(ScaleKey); }
bool RuntimeToolsInput::RectToolAction() { return KeyDown(RectToolKey); }
bool RuntimeToolsInput::PivotRotationAction() { return KeyDown(PivotRotationKey); }

bool RuntimeToolsInput::PivotModeAction() {
    const IInput* input = Input();
    // KeyDown is true only with a non-null input, so it has to stay first: it guards the two
    // dereferences after it.
    return KeyDown(PivotModeKey) && !input->GetKey(KeyCode::LeftControl) && !input->GetKey(KeyCode::LeftShift);
}

bool RuntimeToolsInput::IsListening() const {
    IKuv* editor = m_editor.Get();
    const RuntimeTools* tools = editor ? editor->Tools() : nullptr;
    // A missing editor gives null tools, so this return also covers the editor calls after it.
    if (!tools || tools->ActiveTool() || tools->IsViewing() || editor->IsInputFieldActive()) return false;
    const RuntimeWindow* window = editor->ActiveWindow();
    // Having no active window at all still lets the keys through; only an active game window
    // blocks them.
    return !window || window->WindowType() != RuntimeWindowType::Game;
}

void RuntimeToolsInput::Update() {
    if (!IsListening()) return;
    SwitchTool();
    TogglePivots();
}

void RuntimeToolsInput::SwitchTool() {
    // No null checks here: IsListening has just found both the editor and its tools, so call this
    // only after it returned true.
    RuntimeTools* tools = m_editor.Get()->Tools();
    // The chain picks one tool per frame: with Q and W pressed in the same frame, View wins.
    if (ViewAction()) tools->SetCurrent(RuntimeTool::View);
    else if (MoveAction()) tools->SetCurrent(RuntimeTool::Move);
    else if (RotateAction()) tools->SetCurrent(RuntimeTool::Rotate);
    else if (ScaleAction()) tools->SetCurrent(RuntimeTool::Scale);
    else if (RectToolAction()) tools->SetCurrent(RuntimeTool::Rect);
}

void RuntimeToolsInput::TogglePivots() {
    // Switching the tool may have run listeners that closed the editor.
    IKuv* editor = m_editor.Get();
    RuntimeTools* tools = editor ? editor->Tools() : nullptr;
    if (!tools) return;
    // Independent tests, so both toggles can happen in one frame. Any rotation other than Local
    // becomes Local.
    if (PivotRotationAction())
        tools->SetPivotRotation(tools->PivotRotation() == RuntimePivotRotation::Local ? RuntimePivotRotation::Global
                                                                                      : RuntimePivotRotation::Local);
    if (PivotModeAction())
        tools->SetPivotMode(tools->PivotMode() == RuntimePivotMode::Center ? RuntimePivotMode::Pivot
                                                                           : RuntimePivotMode::Center);
}

} // namespace fig::editor
