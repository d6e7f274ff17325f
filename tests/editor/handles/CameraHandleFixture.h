#pragma once
// Fixture of the concrete handles' tests: the handle fixture with a scene window that shows a
// camera at (0, 0, -10) looking along +z, so the pointer's rays and screen points are real.
#include <string>

#include "editor/core/RuntimeCameraWindow.h"
#include "editor/handles/BaseHandle.h"
#include "platform/render/Camera.h"
#include "tests/editor/handles/HandleFixture.h"

namespace fig::editor::test {

class CameraHandleTest : public HandleTest {
protected:
    void SetUp() override;

    // A handle of the window on the target. With withModel its "Model" field links the model of the
    // shipped template named after the handle's type ("PositionHandleModel"), set before activation
    // as a scene file sets it.
    template <typename T>
    T* MakeCameraHandle(const char* name, Transform* target, bool withModel = false) {
        SceneObject* object = SceneObject::Create(name, false);
        auto* handle = object->AddComponent<T>();
        handle->SetWindow(window);
        if (withModel) SetModelField(*handle, T::StaticType().Name() + "Model");
        object->SetActive(true);
        handle->SetTargets({target});
        return handle;
    }

    // Links the model of the template `templateName` in the handle's "Model" field.
    static void SetModelField(BaseHandle& handle, const std::string& templateName);
    // Puts pointer 0 on the screen image of a world point.
    void PointAt(const Vector3& world);
    // The handle's length in world units at a point.
    float HandleLength(const Vector3& position) const;

    Camera* camera = nullptr;
};

} // namespace fig::editor::test
