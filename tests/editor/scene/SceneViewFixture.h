#pragma once
// Fixture of the scene-view tests: the selection fixture's editor and window (camera at (0, 0, -10)
// looking along +z at the pivot in the origin), with a RuntimeSceneComponent on "Scene View"
// instead of the plain selection component.
#include "editor/scene/RuntimeSceneComponent.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig::editor::test {

class SceneViewTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        SceneObject* object = SceneObject::Create("Scene View", false);
        scene = object->AddComponent<RuntimeSceneComponent>();
        scene->SetWindow(window);
        object->SetActive(true);
    }

    // Runs a frame, then ends this frame's key and button edges.
    void Frame() {
        Frames(1);
        kuv->input.NextFrame();
        for (bool& down : kuv->input.pointerDown) down = false;
        kuv->input.pointerUp0 = false;
    }

    Transform* CameraTransform() const { return camera->GetTransform(); }
    float DistanceToPivot() const { return Vector3::Distance(CameraTransform()->Position(), scene->Pivot()); }

    RuntimeSceneComponent* scene = nullptr;
};

} // namespace fig::editor::test
