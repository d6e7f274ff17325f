// The pixel picker on a known scene: which renderers a click or a rectangle finds, that ids of every
// byte survive each id texture format, and that picking leaves the renderers' own look alone.
#include "editor/scene/SelectionPicker.h"

#include "editor/scene/SelectionIdImage.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "tests/editor/scene/PickingFixture.h"

#include <gtest/gtest.h>

namespace fig::editor::test {
namespace {

// The scene puts Front before a larger Back, and a Hidden cube nearer still but with its renderer
// off, so a pick can go wrong by depth or by visibility and each error gives a different name.
class SelectionPickerTest : public PickingTest {
protected:
    void SetUp() override {
        PickingTest::SetUp();
        front = MakeRenderer("Front", cube.get(), Vector3(0, 0, 0));
        MakeRenderer("Back", quad.get(), Vector3(0, 0, 3), Vector3(4, 4, 1));
        hidden = MakeRenderer("Hidden", cube.get(), Vector3(0, 1, -1), Vector3(0.5f, 0.5f, 0.5f));
        // Only the renderer is disabled. The object itself stays active, so leaving out inactive
        // objects would not be enough to pass.
        hidden->GetComponent<MeshRenderer>()->SetEnabled(false);
    }

    SceneObject* front = nullptr;
    SceneObject* hidden = nullptr;
};

TEST_F(SelectionPickerTest, FindsOnlyWhatIsVisibleAndInFront) {
    struct Case {
        const char* name;
        Vector3 at;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"the front object covers the one behind", Vector3(0, 0, -0.5f), {"Front"}},
        {"only the backdrop", Vector3(1.5f, -1.5f, 3), {"Back"}},
        {"a disabled renderer is not picked", Vector3(0, 1, -1), {"Back"}},
        {"empty space", Vector3(3, 3, 0), {}},
    };
    // No filter callback is given. The empty candidate list passed to Pick leaves it to the picker
    // to find the scene's renderers.
    SelectionPicker picker(window, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointAt(c.at);
        EXPECT_EQ(Names(picker.Pick({}, false)), c.expected);
    }
    // This rectangle takes in both visible objects. Hidden must be missing here as well, not just
    // under a single click.
    EXPECT_EQ(Names(picker.Pick({}, ScreenBoundsOf(Vector3(-3, -3, 0), Vector3(3, 3, 0)), false)),
              (std::vector<std::string>{"Back", "Front"}));
}

TEST_F(SelectionPickerTest, OneRenderServesManyReads) {
    SelectionPicker picker(window, nullptr);
    // BeginPick renders the ids once and EndPick only reads the image. The pointer is moved
    // between the reads, so each one must use the pointer's position at the time of its own call.
    const SelectionPicker::IdImage image = picker.BeginPick({});
    ASSERT_EQ(image.width, 540);
    ASSERT_EQ(image.height, 960);
    PointAt(Vector3(0, 0, -0.5f));
    EXPECT_EQ(Names(picker.EndPick(image, {})), std::vector<std::string>{"Front"});
    PointAt(Vector3(1.5f, 1.5f, 3));
    EXPECT_EQ(Names(picker.EndPick(image, {})), std::vector<std::string>{"Back"});
}

// An index with all three colour bytes in use, read back from each texture format the device offers.
TEST_F(SelectionPickerTest, IdsOfEveryByteSurviveEachTextureFormat) {
    constexpr uint32_t kIndex = 0x0102FE;
    // Only the last slot holds a renderer and the others are null, which Render has to accept. The
    // id drawn is the index plus one, 0x0102FF, whose three bytes all differ, so a lost or swapped
    // channel changes the result.
    std::vector<Ref<Renderer>> candidates(kIndex + 1);
    candidates[kIndex] = front->GetComponent<MeshRenderer>();
    const Vector3 screen = camera->WorldToScreenPoint(Vector3(0, 0, -0.5f));
    for (RenderTextureFormat format : {RenderTextureFormat::ARGB32, RenderTextureFormat::ARGBFloat}) {
        // A format the device lacks is skipped and does not fail the test.
        if (!RenderTexture::SupportsFormat(format)) continue;
        SCOPED_TRACE(int(format));
        const SelectionPicker::IdImage image = SelectionPicker::Render(camera, candidates, -1, -1, format);
        // This must hold before the lookup below, which indexes rows of 540 pixels without a
        // bounds check.
        ASSERT_EQ(image.pixels.size(), size_t(540 * 960));
        const auto pixel = [&](int x, int y) { return image.pixels[size_t(y) * 540 + size_t(x)]; };
        EXPECT_EQ(DecodeSelectionId(pixel(int(screen.x), int(screen.y))), kIndex + 1);
        // Pixel (2, 2) lies by the corner of the image, away from the objects.
        EXPECT_EQ(DecodeSelectionId(pixel(2, 2)), 0xFFFFFFu) << "white background";
    }
}

TEST_F(SelectionPickerTest, PickingKeepsTheRenderersOwnValues) {
    auto* renderer = front->GetComponent<MeshRenderer>();
    MaterialPropertyBlock tint;
    tint.SetColor("_Color", Color::Red);
    renderer->SetPropertyBlock(tint);
    SelectionPicker picker(window, nullptr);
    PointAt(Vector3(0, 0, -0.5f));
    // Asserted because an unchanged colour would prove nothing if the pick had not drawn Front.
    ASSERT_EQ(Names(picker.Pick({}, false)), std::vector<std::string>{"Front"});
    MaterialPropertyBlock slot;
    renderer->GetPropertyBlock(slot, 0);
    // Any value the pick left under "_Color" would replace the red set before it.
    EXPECT_EQ(slot.GetColor("_Color"), Color::Red);
}

TEST_F(SelectionPickerTest, TheFilterCallbackVetoesObjects) {
    SelectionPicker picker(window, [](FilteringArgs& args) {
        if (args.Object()->Name() == "Front") args.SetCancel(true);
    });
    const Bounds all = ScreenBoundsOf(Vector3(-3, -3, 0), Vector3(3, 3, 0));
    // The last argument decides whether the callback is asked. The same picker and rectangle lose
    // Front with true and return both objects with false, so a veto does not carry over to later
    // picks.
    EXPECT_EQ(Names(picker.Pick({}, all, true)), std::vector<std::string>{"Back"});
    EXPECT_EQ(Names(picker.Pick({}, all, false)), (std::vector<std::string>{"Back", "Front"}));
}

} // namespace
} // namespace fig::editor::test
