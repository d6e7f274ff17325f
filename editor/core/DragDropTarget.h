#pragma once
// DragDropTarget: the base of UI parts that the editor's drag and drop can drop onto. It tracks
// whether the UI pointer is over it and finds the editor root on creation; without an editor root it
// logs "Kuv is null" and stays inert (no AwakeOverride, no OnDestroyOverride). The drag callbacks
// are empty here: targets that accept drops override them.
#include <vector>

#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/ui/EventHandlers.h"

namespace fig::editor {

class IKuv;

class DragDropTarget : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
    FIG_OBJECT(DragDropTarget, Behaviour)
public:
    DragDropTarget() = default;

    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    virtual bool IsPointerOver() const { return m_isPointerOver; }
    virtual void SetIsPointerOver(bool value) { m_isPointerOver = value; }

    void Awake() override;
    void OnDestroy() override;

    // The editor root found on creation; null when there was none or it has been destroyed since.
    IKuv* Editor() const;

    virtual void BeginDrag(const std::vector<Object*>& /*dragObjects*/, PointerEventData& /*data*/) {}
    virtual void DragEnter(const std::vector<Object*>& /*dragObjects*/, PointerEventData& /*data*/) {}
    virtual void Drag(const std::vector<Object*>& /*dragObjects*/, PointerEventData& /*data*/) {}
    virtual void DragLeave(PointerEventData& /*data*/) {}
    virtual void Drop(PointerEventData& /*data*/) {}

protected:
    virtual void AwakeOverride() {}
    virtual void OnDestroyOverride() {}
    virtual void OnPointerEnterOverride(PointerEventData& /*data*/) {}
    virtual void OnPointerExitOverride(PointerEventData& /*data*/) {}

private:
    ServiceLink<IKuv> m_editor;
    bool m_isPointerOver = false;
};

} // namespace fig::editor
