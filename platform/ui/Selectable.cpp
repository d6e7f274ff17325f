/*
 * Reduces pointer and selection flags to one state and tints the target graphic to match. Events
 * and setters change a flag and call RefreshState, which starts a tint when the state differs from
 * the one last shown; Update repeats that check and advances a running fade. Enabled selectables
 * also stand in one shared list, which FindSelectable scans to move the selection in a direction.
 * Select only asks the event system, and the selected flag follows through OnSelect and
 * OnDeselect.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <vector>

namespace fig {

namespace {
// Exposes one ColorBlock field as a property. The setter changes a copy of the block and hands it
// to SetColors, so a write also refreshes the tint at once.
template <class V> void ColorBlockProperty(TypeBuilder<Selectable>& t, const char* name, V ColorBlock::*member) {
    t.Property(
        name, [member](const Selectable& s) { return s.Colors().*member; },
        [member](Selectable& s, V value) {
            ColorBlock colors = s.Colors();
            colors.*member = value;
            s.SetColors(colors);
        });
}

// The static inside the function is built on first use, so it does not depend on the
// initialisation order of other statics. The list holds raw pointers: OnEnable adds an entry and
// OnDisable has to remove it before the object goes away.
std::vector<Selectable*>& EnabledSelectables() {
    static std::vector<Selectable*> selectables;
    return selectables;
}

Vector3 CentreOf(const Selectable& selectable) {
    const auto* rect = dynamic_cast<const RectTransform*>(selectable.GetTransform());
    if (!rect) return selectable.GetTransform()->Position();
    std::array<Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // The midpoint of two diagonal corners is the centre whatever the pivot; the transform's
    // position would give the pivot point instead.
    return (corners[0] + corners[2]) * 0.5f;
}

Vector3 AxisOf(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Left: return {-1.0f, 0.0f, 0.0f};
    case MoveDirection::Up: return {0.0f, 1.0f, 0.0f};
    case MoveDirection::Right: return {1.0f, 0.0f, 0.0f};
    case MoveDirection::Down: return {0.0f, -1.0f, 0.0f};
    case MoveDirection::None: break;
    }
    // For None the axis is zero, so no candidate lies along it and FindSelectable returns null.
    return {};
}
} // namespace

FIG_DEFINE_TYPE(Selectable, t) {
    ColorBlockProperty(t, "NormalColor", &ColorBlock::normalColor);
    ColorBlockProperty(t, "HighlightedColor", &ColorBlock::highlightedColor);
    ColorBlockProperty(t, "PressedColor", &ColorBlock::pressedColor);
    ColorBlockProperty(t, "SelectedColor", &ColorBlock::selectedColor);
    ColorBlockProperty(t, "DisabledColor", &ColorBlock::disabledColor);
    ColorBlockProperty(t, "ColorMultiplier", &ColorBlock::colorMultiplier);
    ColorBlockProperty(t, "FadeDuration", &ColorBlock::fadeDuration);
    t.Property("Interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("TargetGraphic", [](const Selectable& s) { return Ref<Graphic>(s.TargetGraphic()); },
                  [](Selectable& s, Ref<Graphic> g) { s.SetTargetGraphic(g.Get()); })
        .Method("Select", &Selectable::Select);
}

const Color& ColorBlock::For(SelectionState state) const {
    switch (state) {
    case SelectionState::Highlighted: return highlightedColor;
    case SelectionState::Pressed: return pressedColor;
    case SelectionState::Selected: return selectedColor;
    case SelectionState::Disabled: return disabledColor;
    case SelectionState::Normal: break;
    }
    return normalColor;
}

void Selectable::SetInteractable(bool interactable) {
    m_interactable = interactable;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::AllowsInteraction(*GetTransform());
}

Graphic* Selectable::TargetGraphic() const {
    return m_targetGraphic.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = Ref<Graphic>(graphic);
    // Forced, because the new graphic has not been tinted yet although the state may be unchanged.
    RefreshState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    RefreshState(true);
}

SelectionState Selectable::CurrentState() const {
    // The order of these checks is the priority: disabled hides everything else, and pressed wins
    // over selected. A press whose pointer has left the element falls back to selected or normal
    // until the pointer returns.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown && m_pointerInside) return SelectionState::Pressed;
    if (m_selected) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* system = EventSystem::Current()) system->SetSelectedObject(GetSceneObject());
}

Selectable* Selectable::FindSelectable(MoveDirection direction) const {
    // The axis turns with the element, so on a rotated one Up means its own up and not the
    // world's.
    const Vector3 axis = GetTransform()->Rotation() * AxisOf(direction);
    const Vector3 from = CentreOf(*this);
    Selectable* best = nullptr;
    float bestScore = 0.0f;
    for (Selectable* other : EnabledSelectables()) {
        if (other == this || !other->IsInteractable()) continue;
        const Vector3 offset = CentreOf(*other) - from;
        const float along = Vector3::Dot(offset, axis);
        if (along <= 0.0f) continue;
        // Equals the cosine of the angle divided by the distance, which favours near and
        // well-aligned elements. Going right, one at (10, 0) scores 10 / 100 = 0.1 and one at (10,
        // 10) scores 10 / 200 = 0.05. On a tie the one earlier in the list stays.
        const float score = along / offset.SqrMagnitude();
        if (score > bestScore) {
            best = other;
            bestScore = score;
        }
    }
    return best;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    RefreshState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    RefreshState();
}
void Selectable::OnPointerDown(PointerEventData&) {
    // The press is not recorded either, so an element that becomes interactable while the button
    // is held does not turn pressed.
    if (!IsInteractable()) return;
    Select();
    m_pointerDown = true;
    RefreshState();
}
void Selectable::OnPointerUp(PointerEventData&) {
    m_pointerDown = false;
    RefreshState();
}
void Selectable::OnSelect() {
    m_selected = true;
    RefreshState();
}
void Selectable::OnDeselect() {
    m_selected = false;
    RefreshState();
}

void Selectable::OnMove(AxisEventData& data) {
    Selectable* next = FindSelectable(data.moveDir);
    // With no neighbour in that direction the event is left unused and the selection stays.
    if (!next) return;
    data.Use();
    next->Select();
}

void Selectable::Awake() {
    // Falls back to a graphic on the same object, unless one has been assigned already.
    if (!m_targetGraphic) m_targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    EnabledSelectables().push_back(this);
    m_stateKnown = false;
    RefreshState(true);
}

void Selectable::OnDisable() {
    std::erase(EnabledSelectables(), this);
    // Cleared so that the element does not come back hovered or pressed when it is enabled again.
    m_pointerInside = m_pointerDown = false;
    StartTint(m_colors.normalColor, true);
    m_stateKnown = false;
}

// Canvas groups change without telling: the state is checked every frame too.
void Selectable::Update() {
    RefreshState();
    AdvanceFade();
}

void Selectable::RefreshState(bool instant) {
    const SelectionState state = CurrentState();
    // Stops the check made every frame from restarting a fade already under way. An instant call
    // goes through even in the same state, since the colours or the graphic may be new.
    if (m_stateKnown && state == m_shownState && !instant) return;
    m_stateKnown = true;
    m_shownState = state;
    StartTint(m_colors.For(state) * m_colors.colorMultiplier, instant);
}

void Selectable::StartTint(const Color& target, bool instant) {
    Graphic* graphic = m_targetGraphic.Get();
    if (!graphic) return;
    m_fadeTo = target;
    // A duration of zero takes the instant path, which also keeps AdvanceFade from dividing by
    // zero.
    m_fading = !instant && m_colors.fadeDuration > 0.0f;
    if (!m_fading) {
        graphic->SetColor(target);
        return;
    }
    // Starts from the colour shown now, so a state change in the middle of a fade goes on without
    // a jump.
    m_fadeFrom = graphic->GetColor();
    m_fadeElapsed = 0.0f;
}

void Selectable::AdvanceFade() {
    Graphic* graphic = m_targetGraphic.Get();
    if (!m_fading || !graphic) return;
    // Unscaled time lets tints fade even while the game's time is slowed or stopped.
    m_fadeElapsed += Time::UnscaledDeltaTime();
    // Capped so that a long frame lands on the target: with a duration of 0.1, elapsed times of
    // 0.08 and 0.12 give 0.8 and then 1, which ends the fade.
    const float t = std::min(m_fadeElapsed / m_colors.fadeDuration, 1.0f);
    graphic->SetColor(Color::Lerp(m_fadeFrom, m_fadeTo, t));
    m_fading = t < 1.0f;
}

} // namespace fig
