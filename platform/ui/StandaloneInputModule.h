#pragma once
// StandaloneInputModule: pointer events from touches and the mouse. Each touch is a pointer with
// its finger id; the mouse (left button, pointer id -1) counts only when no finger is down and
// UseMouse() is true. Hover gives enter/exit; a down and an up give a click when the up comes over
// the object that took the down; a pointer that moves PixelDragThreshold pixels from its down
// begins a drag (which takes the click away); a canceled touch does not click; the wheel scrolls.
// Down, up, click, drag and scroll go to the nearest object on or above the hit that handles them.
// Derived modules (the editor's) may override UseMouse.
#include "platform/ui/BaseInputModule.h"

namespace fig {

struct Touch;

class StandaloneInputModule : public BaseInputModule {
    FIG_OBJECT(StandaloneInputModule, BaseInputModule)
public:
    StandaloneInputModule() = default;

    virtual bool UseMouse() const { return m_useMouse; }
    void SetUseMouse(bool use) { m_useMouse = use; }

    void Process() override;

private:
    void ProcessTouch(const Touch& touch);
    void ProcessMouse();
    void ProcessPress(PointerEventData& data, bool pressed, bool released);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessScroll(PointerEventData& data);
    // Clears the selection when the press lands on something that would not be selected.
    void DeselectIfSelectionChanged(SceneObject* pressed);

    bool m_useMouse = true;
};

} // namespace fig
