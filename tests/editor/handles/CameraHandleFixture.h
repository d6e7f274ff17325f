#pragma once
// Fixture of the concrete handles' tests: the handle fixture with a scene window that shows a
// camera at (0, 0, -10) looking along +z, so the pointer's rays and screen points are real.
#include "editor/core/RuntimeCameraWindow.h"
#include "platform/render/Camera.h"
#include "tests/editor/handles/HandleFixture.h"

namespace fig::editor::test {

class CameraHandleTest : public HandleTest {
protected:
    void SetUp() override;

    template <typename T>
    T* MakeCameraHandle(const char* name, Transform* target) {
        SceneObject* object = SceneObject::Create(name, false);
        auto* handle = object->AddComponent<T>();
        handle->SetWindow(window);
        object->SetActive(true);
        handle->SetTargets({target});
        return handle;
    }

    // Puts pointer 0 on the screen image of a world point.
    void PointAt(const Vector3& world);
    // The handle's length in world units at a point.
    float HandleLength(const Vector3& position) const;

    Camera* camera = nullptr;
};

} // namespace fig::editor::test
