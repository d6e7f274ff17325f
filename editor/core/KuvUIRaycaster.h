#pragma once
// KuvUIRaycaster: the editor's UI raycast. It asks its graphic raycasters, in order, for the hits
// under the editor's pointer, read through the editor's input in force at each raycast (every input
// reports the real pointer position, and the one in force may die: a remote-desktop input is a
// component). Without a live editor root it finds nothing. A graphic raycaster it had to add to its
// object goes when it is destroyed.
#include "editor/core/IUIRaycaster.h"
#include "editor/core/ServiceLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/GraphicRaycaster.h"

#include <vector>

namespace fig::editor {

class IKuv;

class KuvUIRaycaster : public Behaviour, public IUIRaycaster {
    FIG_OBJECT(KuvUIRaycaster, Behaviour)
public:
    KuvUIRaycaster() = default;

    void Awake() override;
    void OnDestroy() override;

    Camera* eventCamera() const override;
    void Raycast(std::vector<RaycastResult>& results) override;
    void Raycast(PointerEventData& pointerEventData, std::vector<RaycastResult>& results) override;
    void AddRaycaster(GraphicRaycaster* raycaster) override;
    void RemoveRaycaster(GraphicRaycaster* raycaster) override;

private:
    // Keeps a preset first raycaster; otherwise the one on this object, added if there is none.
    void InitRaycasters();

    ServiceLink<IKuv> m_editor;
    Ref<GraphicRaycaster> m_addedRaycaster;
    // May be preset in the scene.
    std::vector<Ref<GraphicRaycaster>> m_raycasters;
};

} // namespace fig::editor
