#pragma once
// Helpers for UI tests: a fresh engine and screen per test, and canvases and elements built in
// one call.
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace fig::test {

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::SetSize(800, 600);
    }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }

    static Canvas* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        SceneObject* object = SceneObject::Create(name);
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }

    static RectTransform* MakeRect(const char* name, Transform* parent) {
        SceneObject* object = SceneObject::Create(name);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetParent(parent, false);
        return rect;
    }

    // An image with a fixed-size rect whose lower left corner sits at `min` of the parent's rect
    // (anchored and pivoted at the lower left).
    static Image* MakeImage(const char* name, Transform* parent, const Rect& area) {
        RectTransform* rect = MakeRect(name, parent);
        rect->SetAnchorMin(Vector2::Zero);
        rect->SetAnchorMax(Vector2::Zero);
        rect->SetPivot(Vector2::Zero);
        rect->SetSizeDelta(area.Size());
        rect->SetAnchoredPosition(area.Position());
        return rect->GetSceneObject()->AddComponent<Image>();
    }
};

::testing::AssertionResult NearVector(Vector2 actual, Vector2 expected, float tolerance = 1e-3f);
::testing::AssertionResult NearRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f);

} // namespace fig::test
