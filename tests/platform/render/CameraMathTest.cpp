// Camera conventions: camera-to-world in the OpenGL style, screen and viewport points with the origin
// at the bottom left and z the distance in front, rays, and pixel rectangles.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace fig::test {
namespace {

bool Close(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) { return (a - b).Magnitude() < tolerance; }

class CameraMathTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Screen::SetSize(200, 100);
        SceneObject* object = SceneObject::Create("Camera");
        object->GetTransform()->SetPosition({1, 2, 3});
        object->GetTransform()->SetEulerAngles({0, 90, 0}); // looks along +x
        m_camera = object->AddComponent<Camera>();
    }
    void TearDown() override {
        Engine::Reset();
        Screen::Reset();
    }
    Camera* m_camera = nullptr;
};

TEST_F(CameraMathTest, CameraToWorldMapsMinusZToTheForwardDirection) {
    const Matrix4x4 toWorld = m_camera->CameraToWorldMatrix();
    EXPECT_TRUE(Close(toWorld.MultiplyVector({0, 0, -1}), m_camera->GetTransform()->Forward()));
    EXPECT_TRUE(Close(toWorld.MultiplyPoint3x4(Vector3::Zero), {1, 2, 3}));
    EXPECT_TRUE((toWorld * m_camera->WorldToCameraMatrix()).IsIdentity());
}

TEST_F(CameraMathTest, ScreenPointsRoundTripForBothProjections) {
    for (bool orthographic : {false, true}) {
        m_camera->SetOrthographic(orthographic);
        const Vector3 centre = m_camera->WorldToScreenPoint({11, 2, 3}); // 10 units straight ahead
        EXPECT_TRUE(Close(centre, {100, 50, 10})) << centre << " ortho " << orthographic;
        for (const Vector3& screen : {Vector3(0, 0, 5), Vector3(200, 100, 1), Vector3(37, 81, 42)}) {
            const Vector3 world = m_camera->ScreenToWorldPoint(screen);
            EXPECT_TRUE(Close(m_camera->WorldToScreenPoint(world), screen, 1e-2f)) << screen;
        }
    }
}

TEST_F(CameraMathTest, ViewportPointsAndRays) {
    m_camera->SetFieldOfView(90);
    // With a 90 degree vertical field of view the top edge at distance d is d above the axis.
    EXPECT_TRUE(Close(m_camera->ViewportToWorldPoint({0.5f, 1, 4}), {5, 6, 3}));
    EXPECT_TRUE(Close(m_camera->WorldToViewportPoint({5, 6, 3}), {0.5f, 1, 4}));
    const Ray ray = m_camera->ScreenPointToRay({100, 50, 0});
    EXPECT_TRUE(Close(ray.direction, {1, 0, 0}));
    EXPECT_TRUE(Close(ray.origin, {1 + m_camera->NearClipPlane(), 2, 3}));
    const Ray corner = m_camera->ViewportPointToRay({0, 0, 0});
    EXPECT_LT(corner.direction.y, 0.0f);  // bottom
    EXPECT_GT(corner.direction.z, 0.0f);  // left of a camera looking along +x is +z
}

TEST_F(CameraMathTest, PixelRectFollowsTheViewportRectAndTarget) {
    m_camera->SetRect(Rect(0.5f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(m_camera->PixelRect(), Rect(100, 25, 100, 50));
    EXPECT_FLOAT_EQ(m_camera->Aspect(), 2.0f);
    EXPECT_TRUE(Close(m_camera->ViewportToScreenPoint({0, 0, 1}), {100, 25, 1}));
    m_camera->SetRect(Rect(-1, 0.5f, 3, 2)); // clipped to the target
    EXPECT_EQ(m_camera->PixelRect(), Rect(0, 50, 200, 50));
    RenderTexture target(64, 32, 0);
    m_camera->SetTargetTexture(&target);
    m_camera->SetPixelRect(Rect(0, 0, 32, 32));
    EXPECT_EQ(m_camera->ViewportRect(), Rect(0, 0, 0.5f, 1));
}

TEST_F(CameraMathTest, ProjectionOverrideWinsUntilReset) {
    const Matrix4x4 custom = Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 10);
    m_camera->SetProjectionMatrix(custom);
    EXPECT_EQ(m_camera->ProjectionMatrix(), custom);
    EXPECT_TRUE(Close(m_camera->ViewportToWorldPoint({1, 0.5f, 2}), {3, 2, 2}));
    m_camera->ResetProjectionMatrix();
    EXPECT_NE(m_camera->ProjectionMatrix(), custom);
}

} // namespace
} // namespace fig::test
