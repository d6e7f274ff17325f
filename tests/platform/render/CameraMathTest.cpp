// Camera conventions: camera-to-world in the OpenGL style, screen and viewport points with the origin
// at the bottom left and z the distance in front, rays, pixel rectangles, and frustum planes.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFrustum.h"

namespace fig::test {
namespace {

// Checks camera geometry by working out expected points, matrices and planes by hand and comparing
// them with what the camera returns. The fixture resets the engine, gives the screen a size of 200
// by 100 and puts one camera at (1, 2, 3) looking along world +x, so distance in front adds to x,
// up is +y and the camera's right is world -z. The tests change that shared camera through its
// setters and read it back. Vectors are compared by the length of their difference, which must
// stay below a tolerance.
bool Close(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) { return (a - b).Magnitude() < tolerance; }

class CameraMathTest : public ::testing::Test {
protected:
    // At 200 by 100 the aspect is 2; the expected numbers in the tests rely on this and on the
    // pose set here.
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

// A copy sees exactly what the original sees: same matrices, pixels and clearing, on the same layer.
TEST_F(CameraMathTest, CopyFromTakesTheSettingsThePoseAndTheLayer) {
    m_camera->SetFieldOfView(40);
    m_camera->SetNearClipPlane(0.5f);
    m_camera->SetFarClipPlane(50);
    // A quarter in from the left and half the width: on this screen that is the pixel rectangle
    // (50, 0, 100, 100), so the aspect drops from 2 to 1.
    m_camera->SetRect({0.25f, 0, 0.5f, 1});
    m_camera->SetClearFlags(CameraClearFlags::Depth);
    m_camera->SetCullingMask(0x5u);
    m_camera->SetAllowHDR(false);
    m_camera->GetSceneObject()->SetLayer(7);
    SceneObject* other = SceneObject::Create("Copy");
    auto* copy = other->AddComponent<Camera>();
    copy->CopyFrom(*m_camera);
    EXPECT_TRUE(Close(other->GetTransform()->Position(), {1, 2, 3}));
    EXPECT_TRUE(Close(other->GetTransform()->Forward(), m_camera->GetTransform()->Forward()));
    EXPECT_EQ(other->Layer(), 7);
    EXPECT_EQ(copy->PixelRect(), m_camera->PixelRect());
    EXPECT_EQ(copy->ClearFlags(), CameraClearFlags::Depth);
    EXPECT_EQ(copy->CullingMask(), 0x5u);
    EXPECT_FALSE(copy->AllowHDR());
    // This point is 4 in front of the camera, 0.5 up and 0.5 to its left. Being off the axis, it
    // would land on another pixel if the field of view or the aspect were not copied.
    const Vector3 world(5, 2.5f, 3.5f);
    EXPECT_TRUE(Close(copy->WorldToScreenPoint(world), m_camera->WorldToScreenPoint(world)));

    const Matrix4x4 custom = Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 10);
    m_camera->SetProjectionMatrix(custom);
    // The copy already holds settings from the first call; the matrix set by hand has to come
    // across too, or the two screen points would differ.
    copy->CopyFrom(*m_camera);
    EXPECT_TRUE(Close(copy->WorldToScreenPoint(world), m_camera->WorldToScreenPoint(world))) << "a projection set by hand";
}

TEST_F(CameraMathTest, CameraToWorldMapsMinusZToTheForwardDirection) {
    const Matrix4x4 toWorld = m_camera->CameraToWorldMatrix();
    // Camera space looks down its own -z, while the transform's forward is its +z, so the matrix
    // has to carry a flip of z.
    EXPECT_TRUE(Close(toWorld.MultiplyVector({0, 0, -1}), m_camera->GetTransform()->Forward()));
    EXPECT_TRUE(Close(toWorld.MultiplyPoint3x4(Vector3::Zero), {1, 2, 3}));
    EXPECT_TRUE((toWorld * m_camera->WorldToCameraMatrix()).IsIdentity());
}

TEST_F(CameraMathTest, ScreenPointsRoundTripForBothProjections) {
    for (bool orthographic : {false, true}) {
        m_camera->SetOrthographic(orthographic);
        const Vector3 centre = m_camera->WorldToScreenPoint({11, 2, 3}); // 10 units straight ahead
        EXPECT_TRUE(Close(centre, {100, 50, 10})) << centre << " ortho " << orthographic;
        // Two opposite corners of the screen and one point off the centre, at three distances. The
        // tolerance is wider because x and y are in pixels, up to 200, not in world units.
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
    // The ray starts on the near plane, not at the camera's position, so its origin is the near
    // distance further along x than 1.
    const Ray ray = m_camera->ScreenPointToRay({100, 50, 0});
    EXPECT_TRUE(Close(ray.direction, {1, 0, 0}));
    EXPECT_TRUE(Close(ray.origin, {1 + m_camera->NearClipPlane(), 2, 3}));
    const Ray corner = m_camera->ViewportPointToRay({0, 0, 0});
    EXPECT_LT(corner.direction.y, 0.0f);  // bottom
    EXPECT_GT(corner.direction.z, 0.0f);  // left of a camera looking along +x is +z
}

TEST_F(CameraMathTest, PixelRectFollowsTheViewportRectAndTarget) {
    // Half of 200 and a quarter of 100 give the corner (100, 25); half of each side gives 100 by
    // 50, which is again an aspect of 2.
    m_camera->SetRect(Rect(0.5f, 0.25f, 0.5f, 0.5f));
    EXPECT_EQ(m_camera->PixelRect(), Rect(100, 25, 100, 50));
    EXPECT_FLOAT_EQ(m_camera->Aspect(), 2.0f);
    EXPECT_TRUE(Close(m_camera->ViewportToScreenPoint({0, 0, 1}), {100, 25, 1}));
    // The rectangle spans -1 to 2 across and 0.5 to 2.5 up. Cut to 0..1 it leaves the full width
    // and the upper half.
    m_camera->SetRect(Rect(-1, 0.5f, 3, 2)); // clipped to the target
    EXPECT_EQ(m_camera->PixelRect(), Rect(0, 50, 200, 50));
    RenderTexture target(64, 32, 0);
    m_camera->SetTargetTexture(&target);
    // With a target set, pixels are measured against its 64 by 32 and not against the screen: 32
    // by 32 is half the width and the full height.
    m_camera->SetPixelRect(Rect(0, 0, 32, 32));
    EXPECT_EQ(m_camera->ViewportRect(), Rect(0, 0, 0.5f, 1));
}

TEST_F(CameraMathTest, ProjectionOverrideWinsUntilReset) {
    const Matrix4x4 custom = Matrix4x4::Ortho(-1, 1, -1, 1, 0.1f, 10);
    m_camera->SetProjectionMatrix(custom);
    EXPECT_EQ(m_camera->ProjectionMatrix(), custom);
    // The box reaches 1 to each side, so the right edge at distance 2 is x = 1 + 2 and z = 3 - 1,
    // at the camera's own height of 2.
    EXPECT_TRUE(Close(m_camera->ViewportToWorldPoint({1, 0.5f, 2}), {3, 2, 2}));
    m_camera->ResetProjectionMatrix();
    EXPECT_NE(m_camera->ProjectionMatrix(), custom);
}

// The matrices are kept between calls: each change of a setting, of the aspect or of the placement
// (the camera's own or a parent's) must show in the next reading.
TEST_F(CameraMathTest, CachedMatricesFollowEveryChange) {
    SceneObject* rig = SceneObject::Create("Rig");
    m_camera->GetTransform()->SetParent(rig->GetTransform());
    struct Case {
        const char* change;
        std::function<void(Camera&)> apply;
    };
    // The cases run on one camera and build on each other. The order matters for the orthographic
    // size, which enters the projection only once the camera has been made orthographic.
    const Case cases[] = {
        {"field of view", [](Camera& c) { c.SetFieldOfView(35); }},
        {"aspect", [](Camera& c) { c.SetAspect(3); }},
        {"aspect from the screen", [](Camera&) { Screen::SetSize(100, 300); }},
        {"near plane", [](Camera& c) { c.SetNearClipPlane(2); }},
        {"far plane", [](Camera& c) { c.SetFarClipPlane(40); }},
        {"orthographic", [](Camera& c) { c.SetOrthographic(true); }},
        {"orthographic size", [](Camera& c) { c.SetOrthographicSize(2); }},
        {"position", [](Camera& c) { c.GetTransform()->SetPosition({-4, 0, 7}); }},
        {"rotation", [](Camera& c) { c.GetTransform()->SetEulerAngles({20, -30, 5}); }},
        {"parent", [rig](Camera&) { rig->GetTransform()->SetPositionAndRotation({0, 5, 0}, Quaternion::Euler(0, 45, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const Vector3 viewport(0.25f, 0.75f, 6);
        (void)m_camera->ViewportToWorldPoint(viewport); // fills the cache before the change
        c.apply(*m_camera);
        const Transform* t = m_camera->GetTransform();
        // The expected matrices are built afresh from the current settings, so a stale cached one
        // would differ. The scale is fixed at one because the camera's matrices take in position
        // and rotation, not the scale of its object.
        const Matrix4x4 placement = Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One);
        const float aspect = m_camera->Aspect(), size = m_camera->OrthographicSize();
        const Matrix4x4 projection =
            m_camera->Orthographic()
                ? Matrix4x4::Ortho(-size * aspect, size * aspect, -size, size, m_camera->NearClipPlane(),
                                   m_camera->FarClipPlane())
                : Matrix4x4::Perspective(m_camera->FieldOfView(), aspect, m_camera->NearClipPlane(),
                                         m_camera->FarClipPlane());
        EXPECT_EQ(m_camera->ProjectionMatrix(), projection);
        EXPECT_EQ(m_camera->CameraToWorldMatrix(), placement * Matrix4x4::Scale({1, 1, -1}));
        // The inverse of placement times flip is flip times the inverse of placement, since
        // flipping z twice changes nothing.
        EXPECT_EQ(m_camera->WorldToCameraMatrix(), Matrix4x4::Scale({1, 1, -1}) * placement.Inverse());
        EXPECT_TRUE(Close(m_camera->WorldToViewportPoint(m_camera->ViewportToWorldPoint(viewport)), viewport, 1e-3f))
            << "the inverse projection follows too";
    }
}

TEST_F(CameraMathTest, FrustumNearAndFarFaceInwardAlongTheViewDirection) {
    m_camera->SetNearClipPlane(0.5f);
    m_camera->SetFarClipPlane(40);
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        m_camera->SetOrthographic(orthographic);
        FrustumPlanes planes;
        ASSERT_TRUE(CalculateFrustumPlanes(*m_camera, planes));
        // Both normals point into the visible space. From x = 1 the near plane lies at 1.5 and
        // faces +x, the far plane at 41 and faces -x; a point on a plane has distance 0.
        const Plane& nearPlane = planes[GeometryUtility::Near];
        const Plane& farPlane = planes[GeometryUtility::Far];
        EXPECT_TRUE(Close(nearPlane.normal, {1, 0, 0}));
        EXPECT_NEAR(nearPlane.GetDistanceToPoint({1.5f, 2, 3}), 0.0f, 1e-4f);
        EXPECT_TRUE(Close(farPlane.normal, {-1, 0, 0}));
        EXPECT_NEAR(farPlane.GetDistanceToPoint({41, 2, 3}), 0.0f, 1e-3f);
        EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({11, 2, 3}, {1, 1, 1})));
        // This box is centred 10 behind the camera, the mirror image of the visible one 10 in
        // front.
        EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({-9, 2, 3}, {1, 1, 1})));
    }
}

TEST_F(CameraMathTest, OrthographicFrustumSidesLieAtTheSizeAndAspect) {
    m_camera->SetOrthographic(true);
    m_camera->SetOrthographicSize(3); // half height 3, half width 6 at aspect 2
    FrustumPlanes planes;
    ASSERT_TRUE(CalculateFrustumPlanes(*m_camera, planes));
    // The camera looks along +x, so its right is world -z and its left side is at z = 3 + 6.
    EXPECT_TRUE(Close(planes[GeometryUtility::Left].normal, {0, 0, -1}));
    EXPECT_NEAR(planes[GeometryUtility::Left].GetDistanceToPoint({5, 2, 9}), 0.0f, 1e-4f);
    EXPECT_TRUE(Close(planes[GeometryUtility::Right].normal, {0, 0, 1}));
    // The right side is at z = 3 - 6. The x of 5 in these points is arbitrary, because the side
    // planes of an orthographic view run parallel to the view axis.
    EXPECT_NEAR(planes[GeometryUtility::Right].GetDistanceToPoint({5, 2, -3}), 0.0f, 1e-4f);
    EXPECT_TRUE(Close(planes[GeometryUtility::Bottom].normal, {0, 1, 0}));
    // The camera is at height 2, so the bottom lies at 2 - 3 = -1 and the top at 2 + 3 = 5.
    EXPECT_NEAR(planes[GeometryUtility::Bottom].GetDistanceToPoint({5, -1, 3}), 0.0f, 1e-4f);
    EXPECT_TRUE(Close(planes[GeometryUtility::Top].normal, {0, -1, 0}));
    EXPECT_NEAR(planes[GeometryUtility::Top].GetDistanceToPoint({5, 5, 3}), 0.0f, 1e-4f);
}

TEST_F(CameraMathTest, FrustumFollowsAProjectionSetByHandAndRefusesAFlatOne) {
    // The near and far distances of 2 and 4 come from the matrix itself, not from the clip plane
    // settings, and put the planes at x = 3 and x = 5.
    m_camera->SetProjectionMatrix(Matrix4x4::Ortho(-1, 1, -1, 1, 2, 4));
    FrustumPlanes planes;
    ASSERT_TRUE(CalculateFrustumPlanes(*m_camera, planes));
    EXPECT_NEAR(planes[GeometryUtility::Near].GetDistanceToPoint({3, 2, 3}), 0.0f, 1e-4f);
    EXPECT_NEAR(planes[GeometryUtility::Far].GetDistanceToPoint({5, 2, 3}), 0.0f, 1e-4f);

    const FrustumPlanes before = planes;
    // A zero matrix describes no volume. The call has to report failure and leave the caller's
    // planes as they were, which the distance of the first plane shows.
    m_camera->SetProjectionMatrix(Matrix4x4::Zero);
    EXPECT_FALSE(CalculateFrustumPlanes(*m_camera, planes));
    EXPECT_EQ(planes[0].distance, before[0].distance);
}

} // namespace
} // namespace fig::test
