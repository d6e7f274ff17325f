#pragma once
// KuvUIRaycaster: the editor's UI raycast. It asks its graphic raycasters, in order, for the hits
// under the editor's pointer (read through the editor input in force when it was created).
#include "editor/core/IUIRaycaster.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/GraphicRaycaster.h"

#include <vector>

namespace fig::editor {

class IInput;
class IKuv;

class KuvUIRaycaster : public Behaviour, public IUIRaycaster {
    FIG_OBJECT(KuvUIRaycaster, Behaviour)
public:
    KuvUIRaycaster() = default;

    void Awake() override;

    Camera* eventCamera() const override;
    void Raycast(std::vector<RaycastResult>& results) override;
    void Raycast(PointerEventData& pointerEventData, std::vector<RaycastResult>& results) override;
    void AddRaycaster(GraphicRaycaster* raycaster) override;
    void RemoveRaycaster(GraphicRaycaster* raycaster) override;

private:
    // Keeps a preset first raycaster; otherwise the one on this object, added if there is none.
    void InitRaycasters();

    IKuv* m_editor = nullptr;
    IInput* m_input = nullptr;
    // May be preset in the scene.
    std::vector<Ref<GraphicRaycaster>> m_raycasters;
};

} // namespace fig::editor
