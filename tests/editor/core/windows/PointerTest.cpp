/*
 * Checks how a window's pointer turns the input position into screen points, rays and matrices
 * through the window's camera. Each test starts with a camera window and a camera that share one
 * pixel rect, places the fake input's pointer and compares the results with what the camera gives
 * directly. When there is no usable camera or the clamped pointer lies outside the rect, a special
 * ray stands for no hit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "editor/core/Pointer.h"
#include "editor/core/RuntimeCameraWindow.h"
#include "platform/render/Camera.h"
#include "tests/editor/core/windows/WindowTest.h"

namespace fig::editor::test {
namespace {

class PointerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        camera = SceneObject::Create("SceneCamera")->AddComponent<Camera>();
        camera->GetTransform()->SetPosition(Vector3(1, 2, -10));
        window = MakeWindow<RuntimeCameraWindow>("Window", RuntimeWindowType::Scene, Rect(100, 50, 300, 200));
        window->SetCamera(camera);
        // No frame runs in these tests, so the camera's rect is set by hand to the window's area.
        camera->SetPixelRect(Rect(100, 50, 300, 200));
        pointer = window->GetPointer();
    }

    Camera* camera = nullptr;
    RuntimeCameraWindow* window = nullptr;
    Pointer* pointer = nullptr;
};

// The no-hit ray starts at the largest float height and points further up, so it leads away from
// the scene.
bool IsNoHitRay(const Ray& ray) {
    return ray.origin == Vector3::Up * std::numeric_limits<float>::max() && ray.direction == Vector3::Up;
}

TEST_F(PointerTest, ClampedPointerOutsideTheCameraRectHitsNothing) {
    struct Case {
        bool clamp;
        Vector3 position;
        bool noHit;
    };
    // The rect spans x 100 to 400 and y 50 to 250: (10, 10) lies left of and below it, x 450 is
    // past the right edge, and (200, 100) is inside. Without clamping, the outside point still
    // gives an ordinary camera ray.
    const Case cases[] = {
        {true, Vector3(10, 10, 0), true},
        {true, Vector3(450, 100, 0), true},
        {true, Vector3(200, 100, 0), false},
        {false, Vector3(10, 10, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.clamp << " " << c.position);
        pointer->SetClampToCameraPixelRect(c.clamp);
        editor->input.pointer = c.position;

        // Clamping affects the ray alone; the screen point is reported unchanged even outside the
        // rect.
        EXPECT_EQ(pointer->ScreenPoint(), Vector2(c.position.x, c.position.y));
        const Ray ray = pointer->Ray();
        EXPECT_EQ(IsNoHitRay(ray), c.noHit);
        if (!c.noHit) {
            const Ray expected = camera->ScreenPointToRay(c.position);
            EXPECT_EQ(ray.origin, expected.origin);
            EXPECT_EQ(ray.direction, expected.direction);
        }
    }
}

TEST_F(PointerTest, ProjectionsUseTheWindowCamera) {
    editor->input.pointer = Vector3(120, 80, 0);
    const Vector3 point(3, 1, 5);

    Vector2 screenPoint;
    EXPECT_TRUE(pointer->WorldToScreenPoint(Vector3::Zero, point, screenPoint));
    EXPECT_EQ(screenPoint, Vector2(camera->WorldToScreenPoint(point)));
    EXPECT_TRUE(pointer->XY(point, screenPoint));
    // XY gives the pointer's own position, whatever world point is passed.
    EXPECT_EQ(screenPoint, Vector2(120, 80));
    Matrix4x4 matrix;
    EXPECT_TRUE(pointer->ToWorldMatrix(point, matrix));
    EXPECT_EQ(matrix, camera->CameraToWorldMatrix());
}

TEST_F(PointerTest, WindowWithoutCameraGivesNoProjection) {
    window->SetCamera(nullptr);
    // A recognisable start value, to show that a failed projection leaves the output untouched.
    Vector2 screenPoint(7, 7);
    Matrix4x4 matrix;

    EXPECT_FALSE(pointer->WorldToScreenPoint(Vector3::Zero, Vector3::One, screenPoint));
    EXPECT_EQ(screenPoint, Vector2(7, 7));
    EXPECT_FALSE(pointer->ToWorldMatrix(Vector3::Zero, matrix));
    EXPECT_TRUE(IsNoHitRay(pointer->Ray()));
}

} // namespace
} // namespace fig::editor::test
