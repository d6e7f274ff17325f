#pragma once
// Selectable: the base of the controls (buttons, scroll bars, input fields). It tracks the pointer
// (inside, down) and the selection, and tints its target graphic with the colour of its state:
//   disabled     not interactable (itself, or a canvas group on or above it)
//   pressed      a pointer went down on it and is still inside
//   selected     it is the event system's selected object
//   highlighted  a pointer hovers it
//   normal       otherwise
// The tint replaces the target graphic's colour (times the colour multiplier), at once or, with a
// fade duration, over that many seconds of unscaled time.
//
// A move event selects the nearest interactable selectable in its direction (see FindSelectable).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/EventHandlers.h"

namespace fig {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::White;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.0f;

    const Color& For(SelectionState state) const;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
    FIG_OBJECT(Selectable, Behaviour)
public:
    Selectable() = default;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Interactable, and allowed by the canvas groups on and above it.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    SelectionState CurrentState() const;
    // Makes it the event system's selected object.
    void Select();
    // The enabled, interactable selectable to go to from here in `direction` (turned with this one's
    // rotation): of the centres ahead of this one's centre, the one with the most distance along the
    // direction per squared distance, so near and in line wins. Null when none lies ahead.
    Selectable* FindSelectable(MoveDirection direction) const;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnMove(AxisEventData& data) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    // Applies the tint of the current state when it changed (instantly: skips any fade).
    void RefreshState(bool instant = false);

private:
    void StartTint(const Color& target, bool instant);
    void AdvanceFade();

    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_selected = false;
    bool m_stateKnown = false;
    SelectionState m_shownState = SelectionState::Normal;
    Color m_fadeFrom;
    Color m_fadeTo;
    float m_fadeElapsed = 0.0f;
    bool m_fading = false;
};

} // namespace fig
