// Lifecycle ordering, checked with recorder behaviours that journal (hook, object).
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Destroy.h"
#include "platform/core/Lifecycle.h"
#include "tests/platform/core/Recorder.h"

namespace fig::test {
namespace {

class LifecycleTest : public EngineTest {};

// Adding to an active object wakes the behaviour inside this call, so its Awake and OnEnable lines
// are already in the journal on return. Tests that care only about later hooks empty it with
// Journal::Take first.
template <class T = Recorder> T* AddTo(const char* name, bool active = true) {
    return SceneObject::Create(name, active)->AddComponent<T>();
}

// Fails in three hooks, twice with a standard exception that carries a message and once with a
// plain int.
class Thrower : public Behaviour {
    FIG_OBJECT(Thrower, Behaviour)
public:
    void Awake() override { throw std::runtime_error("awake failed"); }
    void Update() override { throw std::runtime_error("boom"); }
    // An int has no what() to read, so this takes the path that logs "unknown exception".
    void LateUpdate() override { throw 42; }
};
FIG_DEFINE_TYPE(Thrower, builder) {}

// ---------------------------------------------------------------------------------------------------
// Waking up and per-frame order

TEST_F(LifecycleTest, AddedToActiveObjectWakesAtOnceAndStartsOnTheNextFrame) {
    AddTo("A");
    EXPECT_EQ(Journal::Take(), (Lines{"Awake:A", "OnEnable:A"}));
    Engine::RunFrame();
    EXPECT_EQ(Journal::Take(), (Lines{"Start:A", "Update:A", "LateUpdate:A"}));
    Engine::RunFrame();
    // Start is missing from the second frame, as it runs once.
    EXPECT_EQ(Journal::Take(), (Lines{"Update:A", "LateUpdate:A"}));
}

TEST_F(LifecycleTest, EveryPhaseRunsInPriorityOrderThenInAddOrder) {
    AddTo<LateRecorder>("Late");
    AddTo<Recorder>("First");
    AddTo<EarlyRecorder>("Early");
    AddTo<Recorder>("Second");
    Journal::Take();
    Engine::RunFrame();
    // Each phase passes over all behaviours before the next phase begins. Within a phase priority
    // decides, although Late was added first; First and Second have equal priority and keep the
    // order in which they were added.
    EXPECT_EQ(Journal::Take(), (Lines{"Start:Early", "Start:First", "Start:Second", "Start:Late",  //
                                      "Update:Early", "Update:First", "Update:Second", "Update:Late", //
                                      "LateUpdate:Early", "LateUpdate:First", "LateUpdate:Second",
                                      "LateUpdate:Late"}));
}

TEST_F(LifecycleTest, ReEnabledBehaviourKeepsItsPlaceInTheOrder) {
    Recorder* first = AddTo("First");
    AddTo("Second");
    Engine::RunFrame();
    first->SetEnabled(false);
    first->SetEnabled(true);
    Journal::Take();
    Engine::RunFrame();
    // Were a re-enabled behaviour put at the end of the list, Second would run before First here.
    // There is also no second Start.
    EXPECT_EQ(Journal::Take(), (Lines{"Update:First", "Update:Second", "LateUpdate:First", "LateUpdate:Second"}));
}

TEST_F(LifecycleTest, NothingWakesBeforeActivation) {
    SceneObject* parent = SceneObject::Create("P", false);
    // The child is active in itself; only its parent's state keeps it asleep, which is why
    // ActiveInHierarchy is false.
    SceneObject* child = SceneObject::Create("C");
    child->GetTransform()->SetParent(parent->GetTransform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(Journal::Take().empty());
    EXPECT_FALSE(child->ActiveInHierarchy());

    parent->SetActive(true);
    // Each object gets Awake and OnEnable together before the next one wakes, parent first. It is
    // not a round of all Awakes followed by a round of all OnEnables.
    EXPECT_EQ(Journal::Take(), (Lines{"Awake:P", "OnEnable:P", "Awake:C", "OnEnable:C"}));
    Engine::RunFrame();
    EXPECT_EQ(Journal::Take(),
              (Lines{"Start:P", "Start:C", "Update:P", "Update:C", "LateUpdate:P", "LateUpdate:C"}));
}

TEST_F(LifecycleTest, ConfiguredFieldsAreSeenByAwake) {
    SceneObject* object = SceneObject::Create("A", false);
    Recorder* r = object->AddComponent<Recorder>();
    bool sawSetting = false;
    // The recorder calls action with the name of the hook being run. The lambda refers to locals
    // by reference, so it must not be called after the test's scope ends.
    r->action = [&](const std::string& hook) {
        if (hook == "Awake") sawSetting = r->GetTransform()->LocalPosition() == Vector3(1, 2, 3);
    };
    object->GetTransform()->SetLocalPosition({1, 2, 3});
    // The first moment at which Awake can run, since the object was created inactive and has been
    // configured by now.
    object->SetActive(true);
    EXPECT_TRUE(sawSetting);
}

TEST_F(LifecycleTest, DisabledBehaviourIsAwokenButNotEnabledOrStarted) {
    SceneObject* object = SceneObject::Create("A", false);
    object->AddComponent<Recorder>()->SetEnabled(false);
    object->SetActive(true);
    Engine::RunFrame();
    // Awake depends on the object being active, OnEnable and Start on the behaviour being enabled
    // too.
    EXPECT_EQ(Journal::Take(), (Lines{"Awake:A"}));

    object->GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Journal::Take(), (Lines{"OnEnable:A"}));
    // Start was held back, not lost: it comes in the first frame after the behaviour is enabled.
    Engine::RunFrame();
    EXPECT_EQ(Journal::Take(), (Lines{"Start:A", "Update:A", "LateUpdate:A"}));
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutAwakeOrStart) {
    Recorder* r = AddTo("A");
    Engine::RunFrame();
    Journal::Take();
    r->GetSceneObject()->SetActive(false);
    EXPECT_EQ(Journal::Take(), (Lines{"OnDisable:A"}));
    Engine::RunFrame();
    EXPECT_TRUE(Journal::Take().empty());
    r->GetSceneObject()->SetActive(true);
    Engine::RunFrame();
    // OnEnable comes again with each activation, but Awake and Start belong to the behaviour's
    // first time.
    EXPECT_EQ(Journal::Take(), (Lines{"OnEnable:A", "Update:A", "LateUpdate:A"}));
}

TEST_F(LifecycleTest, DisablingAnInactiveObjectsBehaviourCallsNothing) {
    Recorder* r = AddTo("A");
    r->GetSceneObject()->SetActive(false);
    Journal::Take();
    // OnDisable already went out when the object was deactivated, so switching the behaviour off
    // now must not send it again. Reactivation then finds it disabled and sends no OnEnable
    // either.
    r->SetEnabled(false);
    r->GetSceneObject()->SetActive(true);
    EXPECT_TRUE(Journal::Take().empty());
    EXPECT_FALSE(r->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsOnTheNextFrame) {
    Recorder* host = AddTo("Host");
    host->action = [&](const std::string& hook) {
        // The frame check limits this to one addition; without it every Update would add another
        // behaviour.
        if (hook == "Update" && Time::FrameCount() == 1) host->GetSceneObject()->AddComponent<EarlyRecorder>();
    };
    Journal::Take();
    Engine::RunFrame();
    // The new one is woken at once but has no LateUpdate in the frame it was added.
    EXPECT_EQ(Journal::Take(), (Lines{"Start:Host", "Update:Host", "Awake:Host", "OnEnable:Host", "LateUpdate:Host"}));
    Engine::RunFrame();
    // Both behaviours sit on one object, so their lines read alike. The single Start is the new
    // one's, and each pair of Update and LateUpdate lines has one from each of them.
    EXPECT_EQ(Journal::Take(), (Lines{"Start:Host", "Update:Host", "Update:Host", "LateUpdate:Host", "LateUpdate:Host"}));
    auto* added = host->GetComponent<EarlyRecorder>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->IsStarted());
}

TEST_F(LifecycleTest, BehaviourEnabledInsideStartOfAnotherJoinsNextFrame) {
    Recorder* second = AddTo("Second");
    second->SetEnabled(false);
    Recorder* first = AddTo<EarlyRecorder>("First");
    first->action = [&](const std::string& hook) {
        if (hook == "Start") second->SetEnabled(true);
    };
    Journal::Take();
    Engine::RunFrame();
    // Second gets OnEnable at once, in the middle of the start phase, yet no Start, Update or
    // LateUpdate in this frame. Those enabled during the phase wait for the next one.
    EXPECT_EQ(Journal::Take(), (Lines{"Start:First", "OnEnable:Second", "Update:First", "LateUpdate:First"}));
    Engine::RunFrame();
    EXPECT_EQ(Journal::Take(), (Lines{"Start:Second", "Update:First", "Update:Second", "LateUpdate:First",
                                      "LateUpdate:Second"}));
}

// ---------------------------------------------------------------------------------------------------
// Destroying while the engine iterates

struct DestroyCase {
    const char* name;
    // What "A" does in its first Update; B and C are later in the update order.
    std::function<void(Recorder& a, Recorder& b)> act;
    // The full journal of the frame in which act runs, from A's Update to the end-of-frame
    // destruction.
    Lines frame;
};

TEST_F(LifecycleTest, DestroyDuringUpdateIsSafeAndTakesEffectWhenDocumented) {
    // With Destroy the victim still gets its Update and LateUpdate, and OnDisable and OnDestroy
    // close the frame. With DestroyImmediate those two come inside A's Update and the victim has
    // no further lines. A later behaviour that is destroyed immediately or disabled loses the
    // Update it had not yet reached, while C must still be visited exactly once in each phase.
    const DestroyCase cases[] = {
        {"Destroy self waits for the end of the frame", [](Recorder& a, Recorder&) { Destroy(&a); },
         {"Update:A", "Update:B", "Update:C", "LateUpdate:A", "LateUpdate:B", "LateUpdate:C", "OnDisable:A",
          "OnDestroy:A"}},
        {"DestroyImmediate self", [](Recorder& a, Recorder&) { DestroyImmediate(&a); },
         {"Update:A", "OnDisable:A", "OnDestroy:A", "Update:B", "Update:C", "LateUpdate:B", "LateUpdate:C"}},
        {"DestroyImmediate own object", [](Recorder& a, Recorder&) { DestroyImmediate(a.GetSceneObject()); },
         {"Update:A", "OnDisable:A", "OnDestroy:A", "Update:B", "Update:C", "LateUpdate:B", "LateUpdate:C"}},
        {"DestroyImmediate a later one", [](Recorder&, Recorder& b) { DestroyImmediate(&b); },
         {"Update:A", "OnDisable:B", "OnDestroy:B", "Update:C", "LateUpdate:A", "LateUpdate:C"}},
        {"Destroy a later object", [](Recorder&, Recorder& b) { Destroy(b.GetSceneObject()); },
         {"Update:A", "Update:B", "Update:C", "LateUpdate:A", "LateUpdate:B", "LateUpdate:C", "OnDisable:B",
          "OnDestroy:B"}},
        {"Disable a later one", [](Recorder&, Recorder& b) { b.SetEnabled(false); },
         {"Update:A", "OnDisable:B", "Update:C", "LateUpdate:A", "LateUpdate:C"}},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Objects that survived the previous case would add their own lines to this one.
        Engine::Reset();
        Time::SetFixedStep(Step);
        Recorder* a = AddTo("A");
        Recorder* b = AddTo("B");
        AddTo("C");
        // Uses up the Start calls, so the measured frame begins with Update:A.
        Engine::RunFrame();
        a->action = [&, act = c.act](const std::string& hook) {
            if (hook == "Update") {
                a->action = nullptr;
                act(*a, *b);
            }
        };
        Journal::Take();
        Engine::RunFrame();
        EXPECT_EQ(Journal::Take(), c.frame);
        Engine::RunFrame(); // and the frame after runs on without the destroyed ones
        Journal::Take();
    }
}

TEST_F(LifecycleTest, DestroyingASubtreeDisablesAllThenDestroysAllParentsFirst) {
    Recorder* parent = AddTo("P");
    Recorder* child = AddTo("C");
    Recorder* grandchild = AddTo("G");
    child->GetTransform()->SetParent(parent->GetTransform());
    grandchild->GetTransform()->SetParent(child->GetTransform());
    Engine::RunFrame();
    Journal::Take();
    // A Ref can be asked whether its object is gone, which the raw pointer cannot tell once the
    // subtree is destroyed.
    const Ref<SceneObject> g(grandchild->GetSceneObject());
    DestroyImmediate(parent->GetSceneObject());
    // The whole subtree is disabled before the first OnDestroy, so no behaviour in it is still
    // enabled while another is being destroyed. Both rounds go from parent to child.
    EXPECT_EQ(Journal::Take(),
              (Lines{"OnDisable:P", "OnDisable:C", "OnDisable:G", "OnDestroy:P", "OnDestroy:C", "OnDestroy:G"}));
    EXPECT_TRUE(g.IsNull());
    EXPECT_EQ(Scene::Active().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, OnDestroyOnlyForBehavioursThatWereAwoken) {
    SceneObject* sleeping = SceneObject::Create("S", false);
    sleeping->AddComponent<Recorder>();
    // Never activated, so Awake did not run and there is nothing for OnDestroy to undo.
    DestroyImmediate(sleeping);
    EXPECT_TRUE(Journal::Take().empty());

    Recorder* r = AddTo("A");
    r->GetSceneObject()->SetActive(false);
    Journal::Take();
    DestroyImmediate(r->GetSceneObject());
    // OnDisable is absent because deactivation already sent it, and that line was taken above.
    EXPECT_EQ(Journal::Take(), (Lines{"OnDestroy:A"}));
}

TEST_F(LifecycleTest, DestroyingAnObjectFromItsChildsOnDisableFinishesBoth) {
    Recorder* parent = AddTo("P");
    Recorder* child = AddTo("C");
    child->GetTransform()->SetParent(parent->GetTransform());
    // The objects are read from the components now, because the components will be gone when the
    // references are checked.
    SceneObject* childObject = child->GetSceneObject();
    SceneObject* parentObject = parent->GetSceneObject();
    child->action = [&](const std::string& hook) {
        // Runs while the child is already being destroyed. Destroying the parent takes in its
        // whole subtree, so the engine meets the same child a second time, inside the first call.
        if (hook == "OnDisable") DestroyImmediate(parentObject);
    };
    Journal::Take();
    const Ref<SceneObject> p(parentObject), c(childObject);
    DestroyImmediate(childObject);
    EXPECT_TRUE(p.IsNull());
    EXPECT_TRUE(c.IsNull());
    EXPECT_EQ(Scene::Active().ObjectCount(), 0u);
    // The inner call finishes P completely before the outer one goes on to OnDestroy:C. C gets
    // each hook once, although two calls cover it.
    EXPECT_EQ(Journal::Take(), (Lines{"OnDisable:C", "OnDisable:P", "OnDestroy:P", "OnDestroy:C"}));
}

TEST_F(LifecycleTest, DyingObjectRefusesNewComponentsAndChildren) {
    Recorder* r = AddTo("A");
    SceneObject* other = SceneObject::Create("B");
    bool componentRefused = false, parentingRefused = false;
    // The two refusals differ: AddComponent returns null, while SetParent throws std::logic_error.
    // The exception is caught inside the hook so the test can record it; otherwise it would leave
    // the callback.
    r->action = [&](const std::string& hook) {
        if (hook != "OnDestroy") return;
        componentRefused = r->GetSceneObject()->AddComponent<Recorder>() == nullptr;
        try {
            other->GetTransform()->SetParent(r->GetTransform());
        } catch (const std::logic_error&) {
            parentingRefused = true;
        }
    };
    DestroyImmediate(r->GetSceneObject());
    EXPECT_TRUE(componentRefused);
    EXPECT_TRUE(parentingRefused);
    // Only B is left, and it is still a root: the refused SetParent did not move it.
    EXPECT_EQ(Scene::Active().RootCount(), 1u);
}

// ---------------------------------------------------------------------------------------------------
// Failures inside callbacks

TEST_F(LifecycleTest, AnExceptionInOneCallbackDoesNotStopTheOthers) {
    AddTo("Before");
    SceneObject* thrower = SceneObject::Create("T");
    thrower->AddComponent<Thrower>();
    // Shares the object with the Thrower and is added after it, to show that a failure spares
    // neighbours on the same object as well as other objects.
    thrower->AddComponent<Recorder>();
    AddTo("After");
    EXPECT_TRUE(Logged(LogType::Exception, "Thrower.Awake: awake failed"));
    // The exception in Awake did not come out of AddComponent, nor did it remove the component.
    EXPECT_NE(thrower->GetComponent<Thrower>(), nullptr);
    Journal::Take();
    Engine::RunFrame();
    // The T lines are from the Recorder on that object; the Thrower writes nothing to the journal.
    EXPECT_EQ(Journal::Take(), (Lines{"Start:Before", "Start:T", "Start:After", "Update:Before", "Update:T",
                                      "Update:After", "LateUpdate:Before", "LateUpdate:T", "LateUpdate:After"}));
    EXPECT_TRUE(Logged(LogType::Exception, "Thrower.Update: boom"));
    EXPECT_TRUE(Logged(LogType::Exception, "Thrower.LateUpdate: unknown exception"));
}

TEST_F(LifecycleTest, AnExceptionThatDestroysItsThrowerIsStillLoggedWithItsType) {
    Recorder* r = AddTo("A");
    AddTo("B");
    Engine::RunFrame();
    r->action = [&](const std::string& hook) {
        if (hook != "Update") return;
        // The component is destroyed before the exception leaves its Update, yet the log entry
        // must still name its type, and B must still get its turn.
        DestroyImmediate(r->GetSceneObject());
        throw std::logic_error("gone");
    };
    Journal::Take();
    Engine::RunFrame();
    EXPECT_TRUE(Logged(LogType::Exception, "Recorder.Update: gone"));
    EXPECT_EQ(Journal::Take(), (Lines{"Update:A", "OnDisable:A", "OnDestroy:A", "Update:B", "LateUpdate:B"}));
}

// ---------------------------------------------------------------------------------------------------
// Other notifications

TEST_F(LifecycleTest, ApplicationNotificationsReachActiveAndEnabledBehaviours) {
    AddTo("On");
    AddTo("Disabled")->SetEnabled(false);
    AddTo("Inactive")->GetSceneObject()->SetActive(false);
    Engine::RunFrame();
    // Added after the frame, so it is enabled and has no Start behind it. Notifications depend on
    // being active and enabled, not on having started.
    AddTo("New"); // enabled but not started yet
    Journal::Take();
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
    Application::NotifyQuit();
    // Disabled and Inactive are passed over. Each notification reaches all its receivers before
    // the next is sent.
    EXPECT_EQ(Journal::Take(), (Lines{"Focus(false):On", "Focus(false):New", "Pause(true):On", "Pause(true):New",
                                      "Quit:On", "Quit:New"}));
    // The calls also change the application's state, which can be queried without handling a
    // notification.
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(LifecycleTest, ReparentingNotifiesTheSubtreeAndBothParents) {
    Recorder* oldParent = AddTo("Old");
    Recorder* newParent = AddTo("New");
    Recorder* moved = AddTo("M");
    Recorder* child = AddTo("C");
    moved->GetTransform()->SetParent(oldParent->GetTransform());
    child->GetTransform()->SetParent(moved->GetTransform());
    Journal::Take();
    moved->GetTransform()->SetParent(newParent->GetTransform());
    // The moved subtree hears first, parent before child, once before and once after the change.
    // Then the parents are told, the one that lost the child before the one that gained it.
    EXPECT_EQ(Journal::Take(), (Lines{"BeforeParentChanged:M", "BeforeParentChanged:C", "ParentChanged:M",
                                      "ParentChanged:C", "ChildrenChanged:Old", "ChildrenChanged:New"}));
    DestroyImmediate(moved->GetSceneObject());
    // Destruction counts as a change of children for the surviving parent, which is told after the
    // subtree's OnDestroy calls.
    EXPECT_EQ(Journal::Take(),
              (Lines{"OnDisable:M", "OnDisable:C", "OnDestroy:M", "OnDestroy:C", "ChildrenChanged:New"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentSleepsTheSubtree) {
    SceneObject* inactive = SceneObject::Create("I", false);
    Recorder* r = AddTo("A");
    Journal::Take();
    r->GetTransform()->SetParent(inactive->GetTransform());
    // There is no ParentChanged line: by the time the move is done the behaviour is disabled and
    // no longer gets the hook.
    EXPECT_EQ(Journal::Take(), (Lines{"BeforeParentChanged:A", "OnDisable:A"}));
    r->GetTransform()->SetParent(nullptr);
    // The mirror case: the behaviour is still asleep when the before hook goes out and misses it,
    // then is enabled in time for ParentChanged.
    EXPECT_EQ(Journal::Take(), (Lines{"OnEnable:A", "ParentChanged:A"}));
}

TEST_F(LifecycleTest, RenderAndRectHooksReachTheObjectsEnabledBehaviours) {
    SceneObject* camera = SceneObject::Create("Cam");
    camera->AddComponent<Recorder>();
    camera->AddComponent<Recorder>()->SetEnabled(false);
    Journal::Take();
    camera->NotifyPreRender();
    camera->NotifyRectTransformDimensionsChange();
    // Two recorders share the object, so a second line for either hook would mean that the
    // disabled one had been called.
    EXPECT_EQ(Journal::Take(), (Lines{"PreRender:Cam", "RectChanged:Cam"}));
}

TEST_F(LifecycleTest, ClearingTheSceneDestroysEverythingButPersistentObjects) {
    AddTo("Gone");
    Recorder* kept = AddTo("Kept");
    // Passing the component protects the object that holds it, with its behaviours: Kept gets
    // neither OnDisable nor OnDestroy from the clear.
    DontDestroyOnLoad(kept);
    Journal::Take();
    Scene::Active().Clear();
    EXPECT_EQ(Journal::Take(), (Lines{"OnDisable:Gone", "OnDestroy:Gone"}));
    ASSERT_EQ(Scene::Active().RootCount(), 1u);
    EXPECT_EQ(Scene::Active().RootObjects()[0]->Name(), "Kept");
}

TEST_F(LifecycleTest, UpdateListShrinksWhenBehavioursLeave) {
    Recorder* a = AddTo("A");
    AddTo("B");
    Engine::RunFrame();
    EXPECT_EQ(Lifecycle::RunningCount(), 2u);
    a->SetEnabled(false);
    // The count drops as soon as the behaviour is disabled, without waiting for another frame.
    EXPECT_EQ(Lifecycle::RunningCount(), 1u);
    DestroyImmediate(a->GetSceneObject());
    Engine::RunFrame();
    // A left the list when it was disabled, so destroying it must not lower the count again; B
    // alone remains.
    EXPECT_EQ(Lifecycle::RunningCount(), 1u);
}

} // namespace
} // namespace fig::test
