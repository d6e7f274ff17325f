/*
 * Hooks UI drawing into the engine's Render phase. Install first touches the type of each UI
 * component, then adds DrawAll, which brings the canvases up to date before it sorts and draws
 * them, so a draw never uses last frame's geometry.
 */
#include "platform/ui/UIRendering.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasBatch.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/StandaloneInputModule.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <vector>

namespace fig {

void UIRendering::RegisterTypes() {
    // The calls to StaticType() that build the list are the point; the loop body only discards the
    // pointers.
    for (const TypeInfo* type :
         {&RectTransform::StaticType(), &Canvas::StaticType(), &CanvasScaler::StaticType(),
          &CanvasGroup::StaticType(), &Image::StaticType(), &RawImage::StaticType(),
          &GraphicRaycaster::StaticType(), &Text::StaticType(), &Selectable::StaticType(),
          &Button::StaticType(), &ScrollBar::StaticType(), &InputField::StaticType(), &EventSystem::StaticType(),
          &StandaloneInputModule::StaticType()})
        (void)type;
}

Engine::HookId UIRendering::Install() {
    RegisterTypes();
    return Engine::AddPhaseHook(FramePhase::Render, &UIRendering::DrawAll);
}

void UIRendering::DrawAll() {
    Canvas::ForceUpdateCanvases();
    std::vector<Canvas*> canvases = Canvas::AllCanvases();
    // A stable sort keeps canvases that DrawnBefore ranks equal in the order AllCanvases gave
    // them, so overlapping ones don't swap places.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return Canvas::DrawnBefore(*a, *b); });
    for (Canvas* canvas : canvases)
        canvas->Batch().Draw(*canvas);
}

} // namespace fig
