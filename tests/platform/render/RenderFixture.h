#pragma once
// Fixture for renderer tests: one hidden offscreen window and GL context per test process, a 64x64
// screen, a fresh engine, and the log captured. Helpers build tiny scenes and read pixels back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Color32.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace fig::test {

// The screen target's colour at the start of every test.
constexpr Color32 kUntouched{10, 20, 30, 40};

class RenderTest : public ::testing::Test {
protected:
    static constexpr int Size = 64;

    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A camera at (0, 0, -10) looking along +z, orthographic with half-height 1 unless asked.
    static Camera* MakeCamera(const char* name = "Camera", bool orthographic = true);
    // A unit quad in the XY plane, facing -z (towards the default camera), centred at the origin.
    static std::unique_ptr<Mesh> MakeQuad(float size = 1.0f);
    // A scene object with a MeshFilter and MeshRenderer showing the mesh with the material.
    static SceneObject* MakeRenderer(const char* name, Mesh* mesh, Material* material, const Vector3& position);
    // Skins a mesh (vertices and triangles set, at most four vertices) whole to one bone placed at
    // `position`, and draws it with `material`.
    static SkinnedMeshRenderer* MakeSkinnedQuad(Mesh& mesh, const Vector3& position, Material* material);
    // A material of the "Unlit/Color" shader in a colour, kept by the fixture.
    Material* ColorMaterial(const Color& color);

    // The pixel of the screen target (rendered by RenderAll or by a camera).
    static Color32 ScreenPixel(int x, int y);
    static Color32 TexturePixel(RenderTexture& texture, int x, int y);
    static void RenderFrame();

    bool Logged(LogType type, std::string_view fragment) const;
    size_t LogCountOf(LogType type) const;

    std::vector<std::pair<LogType, std::string>> m_log;
    std::vector<std::unique_ptr<Material>> m_materials;

private:
    EventToken m_logToken;
};

// Colour channels within a tolerance (rasterisation and blending round differently per driver).
::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2);

} // namespace fig::test
