/*
 * Sets up a window's UI parts, enters it with the editor and follows the editor's active window.
 * AwakeOverride finds or adds the parts, subscribes to the active-window event, and registers
 * last; OnDestroyOverride reverses the subscription and registration. Later the event leads
 * through OnActiveWindowChanged to Activate or Deactivate, where m_isActivated prevents repeats.
 * Derived windows add behaviour through the virtual hooks for updating, resizing and activation.
 */
#include "editor/core/RuntimeWindow.h"

#include <stdexcept>

#include "editor/core/IKuv.h"
#include "editor/core/Pointer.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace fig::editor {

FIG_DEFINE_TYPE(RuntimeWindow, t) {
    t.Priority(-60)
        .Field("m_canActivate", &RuntimeWindow::m_canActivate)
        .Field("m_activateOnAnyKey", &RuntimeWindow::m_activateOnAnyKey)
        .Field("m_pointer", &RuntimeWindow::m_pointer)
        .Field("m_windowType", &RuntimeWindow::m_windowType)
        .Field("m_depth", &RuntimeWindow::m_depth)
        .Field("m_canvasGroup", &RuntimeWindow::m_canvasGroup)
        .Field("m_canvas", &RuntimeWindow::m_canvas)
        .Field("m_background", &RuntimeWindow::m_background)
        .Field("m_viewRoot", &RuntimeWindow::m_viewRoot)
        .Field("Args", &RuntimeWindow::m_args);
}

// ---- Creation and destruction ------------------------------------------------------------------

void RuntimeWindow::AwakeOverride() {
    InitViewRoot();
    InitBackground();
    m_canvas = GetComponentInParent<fig::Canvas>();
    InitCanvasGroup();
    m_activeWindowChanged = Editor()->ActiveWindowChanged().Add(this, &RuntimeWindow::OnActiveWindowChanged);
    // Taken before RegisterWindow adds this window. Custom windows are not numbered here and get
    // 0.
    m_index = m_windowType == RuntimeWindowType::Custom ? 0 : Editor()->GetIndex(m_windowType);
    InitPointer();
    // Comes last, so the editor receives a window whose canvas, index and pointer are already set.
    Editor()->RegisterWindow(this);
}

void RuntimeWindow::InitViewRoot() {
    if (!m_viewRoot) m_viewRoot = GetComponent<RectTransform>();
}

void RuntimeWindow::InitBackground() {
    if (!m_background) {
        Image* image = GetComponent<Image>();
        if (!image) {
            image = GetSceneObject()->AddComponent<Image>();
            // Fully transparent, so the added image stays unseen yet gives the pointer something
            // to hit.
            image->SetColor(Color(0, 0, 0, 0));
        }
        m_background = image;
    }
    // Also applies to a configured background, whatever its own setting was.
    m_background->SetRaycastTarget(true);
}

void RuntimeWindow::InitCanvasGroup() {
    fig::CanvasGroup* group = GetComponent<fig::CanvasGroup>();
    if (!group) group = GetSceneObject()->AddComponent<fig::CanvasGroup>();
    group->SetBlocksRaycasts(true);
    // Makes this window's own group decide about its raycasts, whatever the groups above it say.
    group->SetIgnoreParentGroups(true);
    m_canvasGroup = group;
}

void RuntimeWindow::InitPointer() {
    if (!m_pointer) m_pointer = GetSceneObject()->AddComponent<Pointer>();
}

void RuntimeWindow::OnDestroyOverride() {
    // Uses the token saved in AwakeOverride, so the event no longer calls into this window once it
    // is destroyed.
    Editor()->ActiveWindowChanged().Remove(m_activeWindowChanged);
    Editor()->UnregisterWindow(this);
}

// ---- Properties --------------------------------------------------------------------------------

void RuntimeWindow::SetCamera(fig::Camera* /*camera*/) {
    throw std::logic_error("RuntimeWindow: setting Camera is not supported");
}

void RuntimeWindow::SetWindowType(RuntimeWindowType type) {
    if (type == m_windowType) return;
    // Asked for while the window still carries its old type. Without an editor the index is 0
    // until AwakeOverride sets it.
    const int index = Editor() ? Editor()->GetIndex(type) : 0;
    m_windowType = type;
    m_index = index;
}

RectTransform* RuntimeWindow::ViewRoot() const {
    return m_viewRoot ? m_viewRoot.Get() : GetComponent<RectTransform>();
}

void RuntimeWindow::SetIsPointerOver(bool value) {
    // Because of this early return, a window the pointer is not over cannot clear the editor's
    // record of another window by passing false.
    if (value == IsPointerOver()) return;
    if (Editor()) Editor()->SetPointerOverWindow(value ? this : nullptr);
    DragDropTarget::SetIsPointerOver(value);
}

// ---- Raycasts ----------------------------------------------------------------------------------

void RuntimeWindow::EnableRaycasts() {
    if (m_canvasGroup) m_canvasGroup->SetBlocksRaycasts(true);
}

void RuntimeWindow::DisableRaycasts() {
    // The active window keeps its raycasts; EnableRaycasts needs no such test.
    if (!m_isActivated && m_canvasGroup) m_canvasGroup->SetBlocksRaycasts(false);
}

void RuntimeWindow::OnTransformParentChanged() {
    // A window moved to another parent becomes reachable again, even if DisableRaycasts had been
    // called before the move.
    EnableRaycasts();
}

// ---- Frame and layout steps --------------------------------------------------------------------

void RuntimeWindow::Update() {
    if (Editor()) UpdateOverride();
}

void RuntimeWindow::OnRectTransformDimensionsChange() {
    // Layout can change before an editor is available, and the resize is then skipped.
    if (Editor()) HandleResize();
}

// ---- Activation --------------------------------------------------------------------------------

void RuntimeWindow::OnActiveWindowChanged(RuntimeWindow* /*deactivatedWindow*/) {
    const bool isActive = Editor() && Editor()->ActiveWindow() == this;
    // Comparing with the stored state means a window whose state did not change raises nothing,
    // though the editor's event reaches it too.
    if (isActive && !m_isActivated) Activate();
    else if (!isActive && m_isActivated) Deactivate();
}

void RuntimeWindow::Activate() {
    // Set before the hook and the event, so a DisableRaycasts call from a listener already leaves
    // this window alone.
    m_isActivated = true;
    // An active Game window lets the pointer through its background to what lies behind;
    // Deactivate makes the background a target again.
    if (m_windowType == RuntimeWindowType::Game && m_background) m_background->SetRaycastTarget(false);
    OnActivated();
    m_activated(this);
}

void RuntimeWindow::Deactivate() {
    m_isActivated = false;
    if (m_background) m_background->SetRaycastTarget(true);
    OnDeactivated();
    m_deactivated(this);
}

} // namespace fig::editor
