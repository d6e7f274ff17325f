/*
 * Tests a component that announces its scene object through static events, can be marked as
 * destroyed without being deleted, and answers for its exposed relatives, bounds and properties.
 * The fixture subscribes after the engine is set up and writes the events it hears as text into
 * `heard`, so one comparison checks their kind, order and arguments. Building objects raises
 * events too, so tests that look at a later step clear the list first. The handlers are removed
 * before the engine is torn down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/model/ExposeToEditor.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

class ExposeToEditorTest : public ::fig::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // TearDown removes these tokens by index, so the order here must match the order there.
        m_tokens = {ExposeToEditor::_Awaked.Add(
                        [this](ExposeToEditor* e) { heard.push_back("Awaked:" + e->Name()); }),
                    ExposeToEditor::_NameChanged.Add(
                        [this](ExposeToEditor* e) { heard.push_back("NameChanged:" + e->Name()); }),
                    ExposeToEditor::_MarkAsDestroyedChanging.Add(
                        [this](ExposeToEditor* e) { heard.push_back("Changing:" + e->Name()); }),
                    ExposeToEditor::_MarkAsDestroyedChanged.Add(
                        [this](ExposeToEditor* e) { heard.push_back("Changed:" + e->Name()); })};
        m_parentToken = ExposeToEditor::_ParentChanged.Add(
            [this](ExposeToEditor* e, ExposeToEditor* o, ExposeToEditor* n) {
                // The text is name, old parent, new parent, with "-" for no exposed parent:
                // "Parent:C:Q:-" means C left Q for none.
                heard.push_back("Parent:" + e->Name() + ":" + (o ? o->Name() : "-") + ":" +
                                (n ? n->Name() : "-"));
            });
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the handlers capture `this`. One
        // left behind would write into a destroyed fixture during a later test.
        ExposeToEditor::_Awaked.Remove(m_tokens[0]);
        ExposeToEditor::_NameChanged.Remove(m_tokens[1]);
        ExposeToEditor::_MarkAsDestroyedChanging.Remove(m_tokens[2]);
        ExposeToEditor::_MarkAsDestroyedChanged.Remove(m_tokens[3]);
        ExposeToEditor::_ParentChanged.Remove(m_parentToken);
        EngineTest::TearDown();
    }

    // The parent is set before the component is added, so the component finds it on waking and the
    // setup raises no parent change.
    static ExposeToEditor* Exposed(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
        return object->AddComponent<ExposeToEditor>();
    }

    std::vector<std::string> heard;

private:
    std::vector<EventToken> m_tokens;
    EventToken m_parentToken;
};

TEST_F(ExposeToEditorTest, AnnouncedOnlyAtRootUnderExposedParentOrHierarchyRoot) {
    struct Case {
        const char* parentKind;
        bool announced;
    };
    for (const Case& c :
         {Case{"none", true}, Case{"exposed", true}, Case{"hierarchyRoot", true}, Case{"plain", false}}) {
        SCOPED_TRACE(c.parentKind);
        heard.clear();
        m_log.clear();
        SceneObject* parent = nullptr;
        const std::string kind = c.parentKind;
        if (kind == "exposed") parent = Exposed("P")->GetSceneObject();
        if (kind == "hierarchyRoot" || kind == "plain") parent = SceneObject::Create("P");
        // The tag has to be there before the child is made, because the child's parent is judged
        // when the child wakes.
        if (kind == "hierarchyRoot") parent->SetTag(ExposeToEditor::HierarchyRootTag);
        // An exposed P has just announced itself; without this second clear its entry would stand
        // before the child's.
        heard.clear();
        Exposed("Child", parent);
        EXPECT_EQ(heard, c.announced ? std::vector<std::string>{"Awaked:Child"} : std::vector<std::string>{});
        // The warning and the announcement exclude each other: the child under a plain parent is
        // reported in the log instead.
        EXPECT_EQ(Logged(LogType::Warning, "Child parent is not exposed to the editor"), !c.announced);
    }
}

TEST_F(ExposeToEditorTest, HiddenObjectRaisesNothing) {
    SceneObject* object = SceneObject::Create("Hidden");
    // Hidden before the component is added, so even the waking of the component goes unannounced.
    object->SetHideFlags(HideFlags::HideInHierarchy);
    ExposeToEditor* exposed = object->AddComponent<ExposeToEditor>();
    exposed->SetName("Renamed");
    EXPECT_TRUE(heard.empty());
    // The second argument raises the event despite the hidden flag. The first rename is not made
    // up for later: only "Again" is heard.
    exposed->SetName("Again", true);
    EXPECT_EQ(heard, std::vector<std::string>{"NameChanged:Again"});
}

TEST_F(ExposeToEditorTest, MarkingSwitchesOffAndUnsavesSubtreeRestoringReverses) {
    ExposeToEditor* parent = Exposed("P");
    ExposeToEditor* child = Exposed("C", parent->GetSceneObject());
    heard.clear();
    const HideFlags notSaved =
        HideFlags::DontSaveInEditor | HideFlags::DontSaveInBuild | HideFlags::DontUnloadUnusedAsset;

    parent->SetMarkAsDestroyed(true);
    EXPECT_FALSE(parent->ActiveSelf());
    // Marking the parent alone changes four objects: both scene objects and both components carry
    // the flags.
    for (Object* o : std::vector<Object*>{parent->GetSceneObject(), parent, child->GetSceneObject(), child})
        EXPECT_EQ(o->GetHideFlags(), notSaved) << o->Name();
    // Only the object that was marked raises events, Changing before Changed; the child is altered
    // silently.
    EXPECT_EQ(heard, (std::vector<std::string>{"Changing:P", "Changed:P"}));

    // Setting the value it already has raises nothing, so the count stays at 2.
    parent->SetMarkAsDestroyed(true);
    EXPECT_EQ(heard.size(), 2u);

    parent->SetMarkAsDestroyed(false);
    EXPECT_TRUE(parent->ActiveSelf());
    for (Object* o : std::vector<Object*>{parent->GetSceneObject(), parent, child->GetSceneObject(), child})
        EXPECT_EQ(o->GetHideFlags(), HideFlags::None) << o->Name();
}

TEST_F(ExposeToEditorTest, RestoringKeepsFlagsOfToolkitOwnedObject) {
    ExposeToEditor* exposed = Exposed("Gizmo");
    exposed->SetMarkAsDestroyed(true);
    const HideFlags owned = HideFlags::HideAndDontSave | HideFlags::HideInInspector;
    // These flags replace the ones marking had set on the scene object. Restoring then leaves the
    // scene object's flags alone but still clears the component's.
    exposed->GetSceneObject()->SetHideFlags(owned);
    exposed->SetMarkAsDestroyed(false);
    EXPECT_EQ(exposed->GetSceneObject()->GetHideFlags(), owned);
    EXPECT_EQ(exposed->GetHideFlags(), HideFlags::None);
}

TEST_F(ExposeToEditorTest, ParentAndChildrenSkipMarkedUnlessAsked) {
    ExposeToEditor* parent = Exposed("P");
    ExposeToEditor* a = Exposed("A", parent->GetSceneObject());
    // The plain object sits between A and B, so the checks below show that the child list and
    // NextSibling both pass over objects without the component.
    SceneObject::Create("Plain")->GetTransform()->SetParent(parent->GetTransform(), false);
    ExposeToEditor* b = Exposed("B", parent->GetSceneObject());
    EXPECT_EQ(parent->GetChildren(false), (std::vector<ExposeToEditor*>{a, b}));
    EXPECT_EQ(a->NextSibling({}), b);
    b->SetMarkAsDestroyed(true);
    EXPECT_EQ(parent->GetChildren(false), std::vector<ExposeToEditor*>{a});
    // Asking for marked children puts B back in its place in the hierarchy order.
    EXPECT_EQ(parent->GetChildren(true), (std::vector<ExposeToEditor*>{a, b}));
    EXPECT_EQ(a->NextSibling({}), nullptr);
    parent->SetMarkAsDestroyed(true);
    EXPECT_EQ(a->GetParent(false), nullptr);
    EXPECT_EQ(a->GetParent(true), parent);
}

TEST_F(ExposeToEditorTest, ParentChangeRaisedOnlyWhenExposedParentDiffers) {
    ExposeToEditor* p = Exposed("P");
    ExposeToEditor* q = Exposed("Q");
    ExposeToEditor* c = Exposed("C", p->GetSceneObject());
    SceneObject* plain = SceneObject::Create("Plain");
    plain->GetTransform()->SetParent(q->GetTransform(), false);
    heard.clear();
    c->GetTransform()->SetParent(q->GetTransform());
    // The nearest exposed ancestor counts, not the direct parent. Plain lies under Q, so this move
    // leaves the exposed parent at Q and raises nothing: three moves, two events.
    c->GetTransform()->SetParent(plain->GetTransform());
    c->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(heard, (std::vector<std::string>{"Parent:C:P:Q", "Parent:C:Q:-"}));
}

TEST_F(ExposeToEditorTest, BoundsByType) {
    Mesh mesh("M");
    mesh.SetBounds(Bounds({1, 2, 3}, {2, 2, 2}));
    const Bounds custom({0, 1, 0}, {4, 4, 4});
    struct Case {
        BoundsType type;
        bool withMesh;
        Bounds expected;
    };
    // Any prefers the mesh and falls back to the custom bounds when there is none, while Custom
    // ignores a mesh that is present. SkinnedMesh gives empty bounds here because the object has
    // only a MeshFilter.
    const Case cases[] = {
        {BoundsType::Mesh, false, ExposeToEditor::EmptyBounds},
        {BoundsType::Mesh, true, mesh.GetBounds()},
        {BoundsType::Any, true, mesh.GetBounds()},
        {BoundsType::Any, false, custom},
        {BoundsType::Custom, true, custom},
        {BoundsType::None, true, ExposeToEditor::EmptyBounds},
        {BoundsType::SkinnedMesh, true, ExposeToEditor::EmptyBounds},
    };
    for (const Case& c : cases) {
        // The last digit of the trace tells whether the case has a mesh.
        SCOPED_TRACE(int(c.type) * 10 + c.withMesh);
        // Created inactive so that the mesh, the type and the custom bounds are all in place
        // before the object is activated.
        SceneObject* object = SceneObject::Create("O", false);
        if (c.withMesh) object->AddComponent<MeshFilter>()->SetSharedMesh(&mesh);
        auto* exposed = object->AddComponent<ExposeToEditor>();
        exposed->BoundsType = c.type;
        exposed->CustomBounds = custom;
        object->SetActive(true);
        EXPECT_EQ(exposed->Bounds(), c.expected);
    }
}

TEST_F(ExposeToEditorTest, CalculateBoundsWithoutRenderersIsFlatSquareAndKeepsScale) {
    ExposeToEditor* exposed = Exposed("O");
    exposed->GetTransform()->SetPosition({1, 2, 3});
    exposed->SetLocalScale({2, 3, 4});
    // With nothing to measure, the argument is the side of a square around the position, with no
    // depth. The scale of (2, 3, 4) neither stretches it nor is changed by the call.
    const Bounds bounds = exposed->CalculateBounds(0.5f);
    EXPECT_EQ(bounds.center, Vector3(1, 2, 3));
    EXPECT_EQ(bounds.Size(), Vector3(0.5f, 0.5f, 0));
    EXPECT_EQ(exposed->LocalScale(), Vector3(2, 3, 4));
}

TEST_F(ExposeToEditorTest, EulerAnglesSurviveWhileTheyMatchTheRotation) {
    ExposeToEditor* exposed = Exposed("O");
    // 370 degrees is the same rotation as 10, yet the typed value is kept while the rotation
    // agrees with it. Turning the transform directly breaks that agreement, and the angles are
    // then read from the rotation.
    exposed->SetLocalEuler({0, 370, 0});
    EXPECT_EQ(exposed->LocalEuler(), Vector3(0, 370, 0));
    exposed->GetTransform()->SetLocalRotation(Quaternion::Euler({0, 45, 0}));
    EXPECT_NEAR(exposed->LocalEuler().y, 45.0f, 1e-3f);
}

TEST_F(ExposeToEditorTest, ActiveSelfAndNameRaisePropertyChanges) {
    ExposeToEditor* exposed = Exposed("O");
    std::vector<std::string> changes;
    exposed->PropertyChanged.Add([&](const std::string& name) { changes.push_back(name); });
    // The object is already active and already named "O", so neither call is a change.
    exposed->SetActiveSelf(true);
    exposed->SetName("O");
    EXPECT_TRUE(changes.empty());
    exposed->SetActiveSelf(false);
    exposed->SetName("N");
    // Switching off raises two names, the object's own state first and then its state in the
    // hierarchy.
    EXPECT_EQ(changes, (std::vector<std::string>{"ActiveSelf", "ActiveInHierarchy", "Name"}));
    EXPECT_EQ(exposed->GetSceneObject()->Name(), "N");
}

TEST_F(ExposeToEditorTest, TransformChangeRaisedOncePerChangedFrame) {
    ExposeToEditor* exposed = Exposed("O");
    int changes = 0;
    const EventToken token = ExposeToEditor::_TransformChanged.Add([&](ExposeToEditor*) { ++changes; });
    Frames(2);
    // A new object counts as changed in its first frame and is quiet in the second. The move below
    // follows the same pattern, which brings the total to 2.
    EXPECT_EQ(changes, 1);
    exposed->SetLocalPosition({1, 0, 0});
    Frames(2);
    EXPECT_EQ(changes, 2);
    // The handler refers to the local `changes`, so it must be gone from the static event before
    // this test returns.
    ExposeToEditor::_TransformChanged.Remove(token);
}

} // namespace
} // namespace fig::editor
