// The outline manager: which renderers of a selection it outlines, how it follows the editor's
// selection, a window's own selection and exposed objects switched off and on again.
#include <gtest/gtest.h>

#include "editor/core/IOC.h"
#include "editor/graphics/OutlineManager.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/RuntimeSelection.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "tests/editor/graphics/GraphicsFixture.h"

namespace fig::editor::test {
namespace {

class OutlineManagerTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        camera = MakeMainCamera("Main Camera");
        kuv = MakeEditor();
        manager = SceneObject::Create("Outline")->AddComponent<OutlineManager>();
        Frames(1);
    }

    // A quad object, exposed to the editor unless asked otherwise, under a parent if one is given.
    SceneObject* Quad(const char* name, SceneObject* parent = nullptr, bool exposed = true) {
        SceneObject* object = MakeRenderer(name, GraphicsTest::Quad(0.2f), ColorMaterial(Color::Blue), {0, 0, 0});
        if (parent) object->GetTransform()->SetParent(parent->GetTransform());
        if (exposed) object->AddComponent<ExposeToEditor>();
        return object;
    }

    bool Outlined(const SceneObject* object) const {
        return manager->ContainsRenderer(object->GetComponent<MeshRenderer>());
    }

    static void Select(IRuntimeSelection& selection, std::initializer_list<SceneObject*> objects) {
        std::vector<Ref<Object>> selected;
        for (SceneObject* object : objects) selected.emplace_back(object);
        selection.Select(selected.empty() ? Ref<Object>() : selected.front(), ObjectArray(selected));
    }

    Camera* camera = nullptr;
    KuvBase* kuv = nullptr;
    OutlineManager* manager = nullptr;
};

TEST_F(OutlineManagerTest, OutlinesTheShownRenderersOfTheSelectedObjects) {
    ASSERT_NE(manager->Effect(), nullptr);
    EXPECT_EQ(manager->Effect()->GetSceneObject(), camera->GetSceneObject()) << "the main camera";
    SceneObject* a = Quad("A");
    SceneObject* child = Quad("A/Child", a, false);
    SceneObject* hidden = Quad("A/Hidden", a, false);
    hidden->SetHideFlags(HideFlags::HideInHierarchy);
    SceneObject* inactive = Quad("A/Inactive", a, false);
    inactive->SetActive(false);
    SceneObject* noGizmo = Quad("NoGizmo");
    noGizmo->GetComponent<ExposeToEditor>()->ShowSelectionGizmo = false;
    SceneObject* plain = Quad("Plain", nullptr, false);

    Select(*kuv->Selection(), {a, noGizmo, plain});
    const struct { SceneObject* object; bool outlined; } cases[] = {
        {a, true}, {child, true}, {hidden, false}, {inactive, false}, {noGizmo, false}, {plain, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Outlined(c.object), c.outlined) << c.object->Name();

    Select(*kuv->Selection(), {plain});
    EXPECT_FALSE(Outlined(a));
    EXPECT_FALSE(Outlined(child));
    EXPECT_TRUE(Outlined(plain));
    Select(*kuv->Selection(), {});
    EXPECT_TRUE(manager->Effect()->ObjectRenderers().empty());
}

TEST_F(OutlineManagerTest, ASelectedObjectSwitchedOffAndOnLosesAndRegainsItsOutlineAFrameLater) {
    SceneObject* a = Quad("A");
    Select(*kuv->Selection(), {a});
    ASSERT_TRUE(Outlined(a));

    a->SetActive(false);
    Frames(1);
    EXPECT_FALSE(Outlined(a));

    a->SetActive(true);
    EXPECT_FALSE(Outlined(a)) << "not before the next frame";
    Frames(1);
    EXPECT_TRUE(Outlined(a));
}

TEST_F(OutlineManagerTest, AWindowsOwnSelectionIsOutlinedFromItsNextChange) {
    SceneObject* a = Quad("A");
    SceneObject* b = Quad("B");
    Select(*kuv->Selection(), {a});
    RuntimeSelection own(kuv);

    manager->SetSelection(&own);
    EXPECT_EQ(manager->Selection(), &own);
    EXPECT_TRUE(Outlined(a)) << "setting the selection changes nothing by itself";
    Select(own, {b});
    EXPECT_TRUE(Outlined(b));
    Select(own, {});
    EXPECT_FALSE(Outlined(b));

    manager->SetSelection(kuv->Selection());
    EXPECT_EQ(manager->Selection(), kuv->Selection());
    Select(own, {b});
    EXPECT_FALSE(Outlined(b)) << "no longer heard";
}

} // namespace
} // namespace fig::editor::test
