#pragma once
// Fixture of the window tests: a fresh engine on an 800 x 600 screen, an editor root (FakeKuv)
// registered as IKuv, a root canvas, and windows built the way the scene builds them: configured
// while their object is inactive, then activated.
#include <functional>

#include "editor/core/IKuv.h"
#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/editor/core/windows/FakeKuv.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor::test {

class WindowTest : public ::fig::test::EngineTest {
protected:
    static constexpr float ScreenWidth = 800.0f;
    static constexpr float ScreenHeight = 600.0f;

    void SetUp() override {
        EngineTest::SetUp();
        IOC::Clear();
        Screen::SetSize(int(ScreenWidth), int(ScreenHeight));
        editor = SceneObject::Create("Editor")->AddComponent<FakeKuv>();
        IOC::Register<IKuv>(editor);
        canvas = SceneObject::Create("Canvas")->AddComponent<fig::Canvas>();
        Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        IOC::Clear();
        EngineTest::TearDown();
        Screen::Reset();
    }

    // A window whose rect covers `area` of the canvas (lower left corner at area's position).
    template <class W = RuntimeWindow>
    W* MakeWindow(const char* name, RuntimeWindowType type, const Rect& area = Rect(0, 0, 200, 100),
                  const std::function<void(W&)>& configure = {}) {
        SceneObject* object = SceneObject::Create(name, false);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetParent(canvas->GetTransform(), false);
        Place(*rect, area);
        auto* window = object->AddComponent<W>();
        window->SetWindowType(type);
        if (configure) configure(*window);
        object->SetActive(true);
        return window;
    }

    static void Place(RectTransform& rect, const Rect& area) {
        rect.SetAnchorMin(Vector2::Zero);
        rect.SetAnchorMax(Vector2::Zero);
        rect.SetPivot(Vector2::Zero);
        rect.SetSizeDelta(area.Size());
        rect.SetAnchoredPosition(area.Position());
    }

    FakeKuv* editor = nullptr;
    fig::Canvas* canvas = nullptr;
};

} // namespace fig::editor::test
