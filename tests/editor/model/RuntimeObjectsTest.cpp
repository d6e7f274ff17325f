/*
 * Exercises the RuntimeObjects registry: which objects it holds, which colliders it adds, which
 * messages it sends, and how play mode swaps the edited objects for copies. A fake IKuv,
 * registered in IOC before the registry starts, lets tests switch the opened and playing states,
 * the active window, the selection and the undo history. Objects made by Exposed carry a probe
 * that writes what it hears to the shared Journal, and tests take the journal between steps to tie
 * messages to the step that caused them. Whether objects are created before or after StartRegistry
 * matters: the first are collected at start-up, the second are registered as they awake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/core/IOC.h"
#include "editor/core/RuntimeWindow.h"
#include "editor/model/ExposeToEditor.h"
#include "editor/model/RuntimeObjects.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "tests/editor/model/FakeKuv.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

using ::fig::test::Journal;
using Lines = std::vector<std::string>;

// Writes "<message>:<object>" for every registry message it hears.
class MessageProbe : public Behaviour {
    FIG_OBJECT(MessageProbe, Behaviour)
public:
    // The name is read when the message arrives, so an object renamed earlier is journalled under
    // its new name.
    void Hear(const char* message) { Journal::Add(std::string(message) + ":" + Name()); }
    void EditorAwake() { Hear("EditorAwake"); }
    void RuntimeAwake() { Hear("RuntimeAwake"); }
    void EditorStart() { Hear("EditorStart"); }
    void RuntimeStart() { Hear("RuntimeStart"); }
    void OnEditorDestroy() { Hear("OnEditorDestroy"); }
    void OnRuntimeDestroy() { Hear("OnRuntimeDestroy"); }
    void OnVelmoraOpened() { Hear("OnVelmoraOpened"); }
    void OnVelmoraClosed() { Hear("OnVelmoraClosed"); }
    void OnRuntimeActivate() { Hear("OnRuntimeActivate"); }
    void OnRuntimeDeactivate() { Hear("OnRuntimeDeactivate"); }
    void OnMarkAsDestroyed() { Hear("OnMarkAsDestroyed"); }
    void OnMarkAsRestored() { Hear("OnMarkAsRestored"); }
};
// Makes each handler available under its string name. A new message needs both a handler in the
// class and an entry here for the probe to journal it.
FIG_DEFINE_TYPE(MessageProbe, t) {
    t.Method("EditorAwake", &MessageProbe::EditorAwake)
        .Method("RuntimeAwake", &MessageProbe::RuntimeAwake)
        .Method("EditorStart", &MessageProbe::EditorStart)
        .Method("RuntimeStart", &MessageProbe::RuntimeStart)
        .Method("OnEditorDestroy", &MessageProbe::OnEditorDestroy)
        .Method("OnRuntimeDestroy", &MessageProbe::OnRuntimeDestroy)
        .Method("OnVelmoraOpened", &MessageProbe::OnVelmoraOpened)
        .Method("OnVelmoraClosed", &MessageProbe::OnVelmoraClosed)
        .Method("OnRuntimeActivate", &MessageProbe::OnRuntimeActivate)
        .Method("OnRuntimeDeactivate", &MessageProbe::OnRuntimeDeactivate)
        .Method("OnMarkAsDestroyed", &MessageProbe::OnMarkAsDestroyed)
        .Method("OnMarkAsRestored", &MessageProbe::OnMarkAsRestored);
}

class RuntimeObjectsTest : public ::fig::test::EngineTest {
protected:
    // The fake has to be registered before a test calls StartRegistry, because the registry reacts
    // to its state from the moment it is added.
    void SetUp() override {
        EngineTest::SetUp();
        IOC::Register<IKuv>(&kuv);
    }
    void TearDown() override {
        // The registry goes first, while the fake is still registered. In the test that destroys
        // the registry itself, the Ref has turned false and this step is skipped.
        if (registry) DestroyImmediate(registry->GetSceneObject());
        IOC::Unregister<IKuv>(&kuv);
        EngineTest::TearDown();
    }

    // Left to each test instead of SetUp, so that objects can exist, or play mode be on, before
    // the registry starts. The component is active at once: tests read its set right after this
    // call without running a frame.
    void StartRegistry() { registry = SceneObject::Create("Editor")->AddComponent<RuntimeObjects>(); }

    // Built inactive and activated last, so the probe is already there to hear the awake message
    // and the bounds are set before the registry looks at them. The custom unit box gives the
    // registry something to build a collider from, as these objects have no render mesh.
    static ExposeToEditor* Exposed(const std::string& name, SceneObject* parent = nullptr,
                                   bool custom = true) {
        SceneObject* object = SceneObject::Create(name, false);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform(), false);
        object->AddComponent<MessageProbe>();
        auto* exposed = object->AddComponent<ExposeToEditor>();
        if (custom) {
            exposed->BoundsType = BoundsType::Custom;
            exposed->CustomBounds = Bounds({}, {1, 1, 1});
        }
        object->SetActive(true);
        return exposed;
    }

    // Sorted, so comparisons state which objects are in the set and not in what order.
    static Lines Names(std::vector<ExposeToEditor*> objects) {
        Lines names;
        for (ExposeToEditor* o : objects)
            names.push_back(o->Name());
        std::sort(names.begin(), names.end());
        return names;
    }

    // A window of the type that the editor does not run (its object stays inactive).
    static RuntimeWindow* Window(RuntimeWindowType type) {
        auto* window = SceneObject::Create("Window", false)->AddComponent<RuntimeWindow>();
        window->SetWindowType(type);
        return window;
    }

    // The journal since the last take, sorted: the order among the objects of one set is not defined.
    static Lines TakeSorted() {
        Lines lines = Journal::Take();
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    test::FakeKuv kuv;
    // A Ref, not a raw pointer, so TearDown can tell whether a test has already destroyed the
    // registry.
    Ref<RuntimeObjects> registry;
};

TEST_F(RuntimeObjectsTest, StartUpCollectsAndOpensClosingRemovesOnlyItsColliders) {
    ExposeToEditor* a = Exposed("A");
    // A collider that the registry did not add; it has to survive the clean-up below.
    a->GetSceneObject()->AddComponent<BoxCollider>();
    Exposed("B", a->GetSceneObject());
    StartRegistry();
    // With false the registry returns the whole set, with true just the roots, so the child B is
    // missing from the second list.
    EXPECT_EQ(Names(registry->Get(false)), (Lines{"A", "B"}));
    EXPECT_EQ(Names(registry->Get(true)), Lines{"A"});
    ASSERT_EQ(a->Colliders.size(), 1u);
    Frames(1); // Started replaces the colliders
    ASSERT_EQ(a->Colliders.size(), 1u);
    // The replacement must not pile up: one collider is listed before the frame and one after it,
    // and the object carries a single MeshCollider.
    EXPECT_EQ(a->GetSceneObject()->GetComponents<MeshCollider>().size(), 1u);

    kuv.SetIsOpened(false);
    EXPECT_TRUE(a->Colliders.empty());
    EXPECT_EQ(a->GetSceneObject()->GetComponent<MeshCollider>(), nullptr);
    EXPECT_NE(a->GetSceneObject()->GetComponent<BoxCollider>(), nullptr);
}

TEST_F(RuntimeObjectsTest, RegistryDestroyedWhileOpenTakesItsCollidersWithIt) {
    ExposeToEditor* a = Exposed("A");
    a->GetSceneObject()->AddComponent<BoxCollider>();
    StartRegistry();
    ASSERT_EQ(a->Colliders.size(), 1u);

    // Destroys just the component, without the closing step of the test above. The registry has to
    // take its colliders away on its own destruction too, and again leave the BoxCollider alone.
    DestroyImmediate(registry.Get());
    EXPECT_TRUE(a->Colliders.empty());
    EXPECT_EQ(a->GetSceneObject()->GetComponent<MeshCollider>(), nullptr);
    EXPECT_NE(a->GetSceneObject()->GetComponent<BoxCollider>(), nullptr);
}

TEST_F(RuntimeObjectsTest, StartUpMessagesEveryObject) {
    Exposed("A");
    // Drops whatever A journalled before the registry existed, so the next take holds start-up
    // messages alone.
    Journal::Clear();
    StartRegistry();
    // Objects found at start-up hear that the editor opened, but get no EditorAwake, which goes to
    // objects that awake later.
    EXPECT_EQ(Journal::Take(), Lines{"OnVelmoraOpened:A"});
    kuv.SetIsOpened(false);
    EXPECT_EQ(Journal::Take(), Lines{"OnVelmoraClosed:A"});
}

TEST_F(RuntimeObjectsTest, RefusesToStartWhilePlaying) {
    // Play mode has to be on before the registry starts; it then logs an error and collects
    // nothing.
    kuv.SetIsPlaying(true);
    StartRegistry();
    EXPECT_TRUE(Logged(LogType::Error, "Editor should be switched to edit mode"));
    EXPECT_TRUE(registry->Get(false).empty());
}

TEST_F(RuntimeObjectsTest, RegistersAwakedObjectsAndForwardsEvents) {
    StartRegistry();
    std::vector<std::string> heard;
    registry->Awaked().Add([&](ExposeToEditor* o) { heard.push_back("Awaked:" + o->Name()); });
    registry->NameChanged().Add([&](ExposeToEditor* o) { heard.push_back("NameChanged:" + o->Name()); });
    Journal::Clear();
    ExposeToEditor* a = Exposed("A");
    // Plain has no ExposeToEditor, and an exposed object below such a parent is left out: Stray
    // raises no Awaked event, hears no message and is not in the set.
    Exposed("Stray", SceneObject::Create("Plain"));
    // NameChanged is raised after the new name is stored, so the handler reads A2.
    a->SetName("A2");
    EXPECT_EQ(Journal::Take(), Lines{"EditorAwake:A"});
    EXPECT_EQ(heard, (Lines{"Awaked:A", "NameChanged:A2"}));
    EXPECT_EQ(Names(registry->Get(false)), Lines{"A2"});
}

TEST_F(RuntimeObjectsTest, MarkingRemovesSubtreeAndMessagesEachScriptOnce) {
    ExposeToEditor* a = Exposed("A");
    Exposed("B", a->GetSceneObject());
    Exposed("C");
    StartRegistry();
    Journal::Clear();
    // Marking A takes its child B out of the set as well, and each of them is told once, the
    // parent first. Clearing the mark brings both back in the same order.
    a->SetMarkAsDestroyed(true);
    EXPECT_EQ(Names(registry->Get(false)), Lines{"C"});
    EXPECT_EQ(Journal::Take(), (Lines{"OnMarkAsDestroyed:A", "OnMarkAsDestroyed:B"}));
    a->SetMarkAsDestroyed(false);
    EXPECT_EQ(Names(registry->Get(false)), (Lines{"A", "B", "C"}));
    EXPECT_EQ(Journal::Take(), (Lines{"OnMarkAsRestored:A", "OnMarkAsRestored:B"}));
}

TEST_F(RuntimeObjectsTest, DestroyedObjectLeavesSetAndSelection) {
    ExposeToEditor* a = Exposed("A");
    ExposeToEditor* b = Exposed("B");
    StartRegistry();
    kuv.TheSelection().SetObjects(std::vector<Ref<Object>>{a->GetSceneObject(), b->GetSceneObject()});
    // The selection held both objects; destroying one must drop just that entry and keep the other
    // selected.
    DestroyImmediate(a->GetSceneObject());
    EXPECT_EQ(Names(registry->Get(false)), Lines{"B"});
    EXPECT_EQ(kuv.TheSelection().objects(), ObjectArray(std::vector<Ref<Object>>{b->GetSceneObject()}));
}

// The deletion of a parent leaves a full history: its purge destroys the parent and with it the
// selected child, whose deselection the registry records while the purge is still running.
TEST_F(RuntimeObjectsTest, DeletionLeavingAFullHistoryDeselectsTheDestroyedChild) {
    ExposeToEditor* parent = Exposed("Parent");
    ExposeToEditor* child = Exposed("Child", parent->GetSceneObject());
    ExposeToEditor* other = Exposed("Other");
    StartRegistry();
    // These Refs turn false once their objects are destroyed, which the raw pointers could not
    // show.
    const Ref<ExposeToEditor> parentRef(parent), childRef(child);
    // The child is the active object and Other is selected with it, so the test can tell removing
    // one entry from clearing the selection.
    kuv.TheSelection().Select(child->GetSceneObject(),
                              std::vector<Ref<Object>>{child->GetSceneObject(), other->GetSceneObject()});
    IRuntimeUndo& undo = kuv.TheUndo();
    undo.DestroyObjects({parentRef});
    // Adding Limit further records pushes the older entries out of the history, the deletion among
    // them, and that is what runs its purge. The callbacks do nothing because just the number of
    // records counts.
    for (int i = 0; i < RuntimeUndo::Limit; ++i) undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; });

    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // The child was never passed to DestroyObjects. It dies with its parent and still has to leave
    // both the selection and the registry.
    EXPECT_EQ(kuv.TheSelection().objects(), ObjectArray(std::vector<Ref<Object>>{other->GetSceneObject()}));
    EXPECT_EQ(Names(registry->Get(false)), Lines{"Other"});
}

TEST_F(RuntimeObjectsTest, PlayModeRecordsInAHistoryOfItsOwnAndGivesTheEditHistoryBack) {
    ExposeToEditor* a = Exposed("A");
    StartRegistry();
    IRuntimeUndo& undo = kuv.TheUndo();
    kuv.TheSelection().SetObjects(std::vector<Ref<Object>>{a->GetSceneObject()}); // an edit-mode entry
    ASSERT_TRUE(undo.CanUndo());

    kuv.SetIsPlaying(true);
    EXPECT_FALSE(undo.CanUndo()) << "the edit history is aside and selecting the copy is not recorded";
    int playPurges = 0;
    // The third callback counts purges. It shows below that the play-mode entry is dropped once
    // when play mode ends, instead of being carried over into the edit history.
    undo.CreateRecord([](Record&) { return true; }, [](Record&) { return true; }, [&](Record&) { ++playPurges; });
    EXPECT_TRUE(undo.CanUndo());

    kuv.SetIsPlaying(false);
    EXPECT_EQ(playPurges, 1);
    // The selection is back on the original A, not on its play-mode copy, and the entry made
    // before play mode can be undone again with nothing to redo.
    EXPECT_EQ(kuv.TheSelection().sceneObjects(), std::vector<SceneObject*>{a->GetSceneObject()});
    ASSERT_TRUE(undo.CanUndo());
    EXPECT_FALSE(undo.CanRedo());
    undo.Undo();
    EXPECT_EQ(kuv.TheSelection().Length(), 0) << "the edit-mode selection is undone";
}

TEST_F(RuntimeObjectsTest, RootsWithoutCacheAreRefusedWhilePlaying) {
    StartRegistry();
    kuv.SetIsPlaying(true);
    // Asking for roots with false as second argument is a logic error during play mode; the same
    // call with true has to work.
    EXPECT_THROW(registry->Get(true, false), std::logic_error);
    EXPECT_NO_THROW(registry->Get(true, true));
}

TEST_F(RuntimeObjectsTest, PlayModeWorksOnCopiesAndLeavingRestoresTheOriginals) {
    ExposeToEditor* a = Exposed("A");
    ExposeToEditor* b = Exposed("B", a->GetSceneObject());
    ExposeToEditor* off = Exposed("Off");
    // An object that is inactive before play mode, used below to check that leaving play mode
    // restores the earlier state and does not simply activate everything.
    off->SetActiveSelf(false);
    StartRegistry();
    kuv.TheSelection().SetObjects(std::vector<Ref<Object>>{b->GetSceneObject()});
    Journal::Clear();

    kuv.SetIsPlaying(true);
    // The originals are switched off and stay in the scene, while the registry now holds copies
    // with the same names. The tests therefore compare pointers to tell the two apart.
    EXPECT_FALSE(a->ActiveSelf());
    const std::vector<ExposeToEditor*> copies = registry->Get(false);
    EXPECT_EQ(Names(copies), (Lines{"A", "B", "Off"}));
    for (ExposeToEditor* copy : copies) {
        EXPECT_NE(copy, a);
        EXPECT_EQ(copy->BoundsType, BoundsType::Custom);
        // BoundsObject has to point at the copy's own scene object; a plainly copied reference
        // would still lead to the original.
        EXPECT_EQ(copy->BoundsObject.Get(), copy->GetSceneObject());
    }
    ASSERT_EQ(kuv.TheSelection().sceneObjects().size(), 1u);
    // The selected original B is replaced by its copy: same name, different object.
    SceneObject* selectedCopy = kuv.TheSelection().sceneObjects()[0];
    EXPECT_EQ(selectedCopy->Name(), "B");
    EXPECT_NE(selectedCopy, b->GetSceneObject());
    EXPECT_EQ(Names(registry->Get(true)), (Lines{"A", "Off"}));
    Journal::Clear();

    kuv.SetIsPlaying(false);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    EXPECT_EQ(Names(registry->Get(false)), (Lines{"A", "B", "Off"}));
    EXPECT_EQ(kuv.TheSelection().sceneObjects(), std::vector<SceneObject*>{b->GetSceneObject()});
    // Counts inactive objects too, so three means the copies are gone and the originals alone
    // remain.
    EXPECT_EQ(Scene::Active().FindObjectsOfType<ExposeToEditor>(true).size(), 3u);
}

TEST_F(RuntimeObjectsTest, PlayModeMessagesReachTheCopiesInLifecycleOrder) {
    ExposeToEditor* a = Exposed("A");
    Exposed("B", a->GetSceneObject());
    StartRegistry();
    // Lets the edit-mode start messages arrive now, so the clearing of the journal below removes
    // them and they cannot turn up among the play-mode messages.
    Frames(1);
    RuntimeWindow* game = Window(RuntimeWindowType::Game);
    RuntimeWindow* scene = Window(RuntimeWindowType::Scene);
    Journal::Clear();

    kuv.SetIsPlaying(true);
    // The awake messages are there as soon as play mode is set, while the start messages need a
    // frame.
    EXPECT_EQ(Journal::Take(), (Lines{"RuntimeAwake:A", "RuntimeAwake:B"})); // parents first
    Frames(1);
    EXPECT_EQ(Journal::Take(), (Lines{"RuntimeStart:A", "RuntimeStart:B"}));
    kuv.SetActiveWindow(game);
    EXPECT_EQ(TakeSorted(), (Lines{"OnRuntimeActivate:A", "OnRuntimeActivate:B"}));
    // Leaving the game window deactivates the copies. Moving on from the scene window to none
    // sends the message again, so a script can hear several deactivations in a row.
    kuv.SetActiveWindow(scene);
    EXPECT_EQ(TakeSorted(), (Lines{"OnRuntimeDeactivate:A", "OnRuntimeDeactivate:B"}));
    kuv.SetActiveWindow(nullptr);
    EXPECT_EQ(TakeSorted(), (Lines{"OnRuntimeDeactivate:A", "OnRuntimeDeactivate:B"}));

    kuv.SetIsPlaying(false); // the copies are told once, as run-time objects
    EXPECT_EQ(TakeSorted(), (Lines{"OnRuntimeDestroy:A", "OnRuntimeDestroy:B"}));
    kuv.SetActiveWindow(game); // edit mode: no activation messages
    // A frame is run so that a message delivered late would still show up in the journal.
    Frames(1);
    EXPECT_EQ(Journal::Take(), Lines{});
}

TEST_F(RuntimeObjectsTest, EditModeObjectsHearEditorLifecycleMessages) {
    StartRegistry();
    ExposeToEditor* a = Exposed("A");
    Frames(1);
    // Activating a game window in edit mode must send nothing; the exact list below would show a
    // stray activation message.
    kuv.SetActiveWindow(Window(RuntimeWindowType::Game));
    DestroyImmediate(a->GetSceneObject());
    EXPECT_EQ(Journal::Take(), (Lines{"EditorAwake:A", "EditorStart:A", "OnEditorDestroy:A"}));
}

} // namespace
} // namespace fig::editor
