// Destroy / DestroyImmediate: when objects end, what links read afterwards, and what is refused.
#include "platform/core/Destroy.h"

#include "platform/core/Engine.h"
#include "tests/platform/core/Recorder.h"

namespace fig::test {
namespace {

class DestroyTest : public EngineTest {};

class Needy : public Behaviour {
    FIG_OBJECT(Needy, Behaviour)
};
// Adding a Needy also adds a Recorder to the same object, and that Recorder can't be removed while
// the Needy is there.
FIG_DEFINE_TYPE(Needy, builder) { builder.Requires<Recorder>(); }

class Asset : public Object {
    FIG_OBJECT(Asset, Object)
public:
    // The flag belongs to the test and must outlive the asset. With null, the end of the asset
    // goes unreported.
    explicit Asset(bool* destroyed = nullptr) : m_destroyed(destroyed) {}
    ~Asset() override {
        if (m_destroyed) *m_destroyed = true;
    }

private:
    bool* m_destroyed;
};
FIG_DEFINE_TYPE(Asset, builder) {}

TEST_F(DestroyTest, RefsReadNullAtTheEndOfTheFrameAfterDestroy) {
    SceneObject* object = SceneObject::Create("A");
    const Ref<SceneObject> objectRef(object);
    const Ref<Transform> transformRef(object->GetTransform());
    const Ref<Recorder> recorderRef(object->AddComponent<Recorder>());
    Destroy(object);
    Destroy(object); // twice is harmless
    // Destroy() only marks the object, so links to it and to its components stay valid until the
    // frame ends.
    EXPECT_TRUE(bool(objectRef));
    EXPECT_TRUE(bool(recorderRef));
    Engine::RunFrame();
    // One request for the object also ends its Transform and Recorder, and the links to them read
    // null as well.
    EXPECT_TRUE(objectRef.IsNull());
    EXPECT_TRUE(transformRef.IsNull());
    EXPECT_TRUE(recorderRef.IsNull());
    EXPECT_EQ(objectRef, nullptr);
}

TEST_F(DestroyTest, RefsReadNullAtOnceAfterDestroyImmediate) {
    SceneObject* object = SceneObject::Create("A");
    Recorder* recorder = object->AddComponent<Recorder>();
    const Ref<Recorder> recorderRef(recorder);
    const Ref<SceneObject> objectRef(object);
    DestroyImmediate(recorder);
    EXPECT_TRUE(recorderRef.IsNull());
    EXPECT_TRUE(bool(objectRef));
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // The Transform is what remains, as it counts as a component.
    EXPECT_EQ(object->ComponentCount(), 1u);
    DestroyImmediate(object);
    EXPECT_TRUE(objectRef.IsNull());
    // Both calls accept null and do nothing.
    DestroyImmediate(nullptr);
    Destroy(nullptr);
}

TEST_F(DestroyTest, ANewObjectInAFreedSlotDoesNotReviveOldLinks) {
    const Ref<SceneObject> old(SceneObject::Create("Old"));
    DestroyImmediate(old.Get());
    SceneObject* fresh = SceneObject::Create("Fresh");
    EXPECT_TRUE(old.IsNull());
    // The new object may take the slot just freed. A link must therefore tell apart two objects
    // that used the same slot, or the old link would equal the new one.
    EXPECT_NE(Ref<SceneObject>(fresh), old);
}

TEST_F(DestroyTest, ALinkWidenedAfterDeathStillNamesItsObject) {
    const Ref<Recorder> recorder(SceneObject::Create("A")->AddComponent<Recorder>());
    const Ref<Object> before(recorder);
    DestroyImmediate(recorder.Get());
    // Widened from a link whose object is already gone. The conversion has to carry over the
    // link's identity and not go through the object, or the result would be a plain null that no
    // longer equals the link widened earlier.
    const Ref<Object> after(recorder);
    EXPECT_TRUE(after.IsNull());
    EXPECT_EQ(after, before);
    EXPECT_EQ(after, recorder);
}

TEST_F(DestroyTest, TransformAndRequiredComponentsCannotBeDestroyedAlone) {
    SceneObject* object = SceneObject::Create("A");
    Needy* needy = object->AddComponent<Needy>();
    ASSERT_NE(needy, nullptr);
    Recorder* required = object->GetComponent<Recorder>();
    ASSERT_NE(required, nullptr);

    DestroyImmediate(object->GetTransform());
    EXPECT_TRUE(Logged(LogType::Error, "Can't destroy the Transform of 'A'"));
    // The deferred form is refused too. The frame has to run before the log and the component
    // count can show it.
    Destroy(required);
    Engine::RunFrame();
    EXPECT_TRUE(Logged(LogType::Error, "Can't remove Recorder from 'A' because Needy depends on it"));
    // Transform, Recorder and Needy: both refusals left the object whole.
    EXPECT_EQ(object->ComponentCount(), 3u);

    // The dependent goes first. With Needy gone, nothing holds the Recorder any longer and it can
    // be destroyed, leaving the Transform.
    DestroyImmediate(needy);
    DestroyImmediate(required);
    EXPECT_EQ(object->ComponentCount(), 1u);
}

TEST_F(DestroyTest, FreeObjectsEndOnlyWhenHandedToTheEngine) {
    bool keptDestroyed = false, ownedDestroyed = false;
    // NewObject hands the asset to the engine, so Destroy() may end it, though not before the
    // frame does.
    Asset* kept = NewObject<Asset>(&keptDestroyed);
    const Ref<Asset> keptRef(kept);
    Destroy(kept);
    EXPECT_FALSE(keptDestroyed);
    Engine::RunFrame();
    EXPECT_TRUE(keptDestroyed);
    EXPECT_TRUE(keptRef.IsNull());

    {
        // Lives on the stack, so its scope ends it. Both destroy calls must refuse it, since
        // deleting it would free memory that did not come from the heap.
        Asset owned(&ownedDestroyed);
        DestroyImmediate(&owned);
        Destroy(&owned);
        Engine::RunFrame();
        EXPECT_FALSE(ownedDestroyed);
        EXPECT_TRUE(Logged(LogType::Error, "it is owned by the code that created it"));
    }
    EXPECT_TRUE(ownedDestroyed);

    bool leftOver = false;
    NewObject<Asset>(&leftOver);
    // Reset also ends engine-owned objects that nobody asked to destroy.
    Engine::Reset();
    EXPECT_TRUE(leftOver);
}

TEST_F(DestroyTest, DestroyedInOnDestroyOfADeferredDestroyEndsInTheSameFrame) {
    Recorder* first = SceneObject::Create("First")->AddComponent<Recorder>();
    const Ref<SceneObject> second(SceneObject::Create("Second"));
    first->action = [&](const std::string& hook) {
        // Runs while the end-of-frame destruction is under way. The request joins that same pass,
        // so Second is gone after one frame and not two.
        if (hook == "OnDestroy") Destroy(second.Get());
    };
    Destroy(first->GetSceneObject());
    Engine::RunFrame();
    EXPECT_TRUE(second.IsNull());
}

// Clearing walks the roots it found: one destroyed meanwhile by another's OnDestroy is skipped (the
// walk read freed memory here, which ASan reports), and the rest still go in order.
TEST_F(DestroyTest, ClearingSkipsRootsThatAnEarlierRootDestroyed) {
    Recorder* first = SceneObject::Create("First")->AddComponent<Recorder>();
    const Ref<Recorder> second(SceneObject::Create("Second")->AddComponent<Recorder>());
    SceneObject::Create("Third")->AddComponent<Recorder>();
    first->action = [&](const std::string& hook) {
        if (hook == "OnDestroy") DestroyImmediate(second->GetSceneObject());
    };
    (void)Journal::Take();
    Scene::Active().Clear();
    EXPECT_EQ(Scene::Active().ObjectCount(), 0u);
    // Second's lines come once, straight after First's, because First's OnDestroy ended it. The
    // walk then passes over it and goes on to Third.
    EXPECT_EQ(Journal::Take(), (Lines{"OnDisable:First", "OnDestroy:First", "OnDisable:Second", "OnDestroy:Second",
                                      "OnDisable:Third", "OnDestroy:Third"}));
}

// Subtrees are freed last child first and scenes cleared first root first; both orders, and
// destroying a middle child, keep every sibling list whole.
TEST_F(DestroyTest, SiblingListsStayWholeWhateverTheOrderObjectsLeave) {
    SceneObject* parent = SceneObject::Create("Parent");
    std::vector<Ref<SceneObject>> children;
    for (int i = 0; i < 5; ++i) {
        children.emplace_back(SceneObject::Create("C" + std::to_string(i)));
        children.back()->GetTransform()->SetParent(parent->GetTransform(), false);
    }
    SceneObject* later = SceneObject::Create("Later");
    // C0 to C4 without C2 leaves C0, C1, C3, C4, so index 2 now holds C3.
    DestroyImmediate(children[2].Get());
    ASSERT_EQ(parent->GetTransform()->ChildCount(), 4);
    EXPECT_EQ(parent->GetTransform()->GetChild(2)->Name(), "C3");
    // Removing the last child and then the first covers both ends of the sibling list and leaves
    // C1 and C3.
    DestroyImmediate(children[4].Get());
    DestroyImmediate(children[0].Get());
    ASSERT_EQ(parent->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(parent->GetTransform()->GetChild(0)->Name(), "C1");
    EXPECT_EQ(parent->GetTransform()->GetChild(1)->Name(), "C3");
    // Parent is root 0 and Later is root 1. The children left the root list when they were given a
    // parent, so they don't count.
    EXPECT_EQ(later->GetTransform()->GetSiblingIndex(), 1);
    DestroyImmediate(parent);
    EXPECT_EQ(Scene::Active().RootObjects(), std::vector<SceneObject*>{later});
    EXPECT_EQ(Scene::Active().ObjectCount(), 1u);
}

TEST_F(DestroyTest, ResetLeavesNoLiveObjects) {
    // Taken as a baseline because objects may be alive before the test creates its own.
    const size_t before = ObjectTable::LiveCount();
    SceneObject* parent = SceneObject::Create("P");
    SceneObject::Create("C")->GetTransform()->SetParent(parent->GetTransform());
    parent->AddComponent<Recorder>();
    // Two scene objects, their two Transforms and one Recorder make 5.
    EXPECT_EQ(ObjectTable::LiveCount(), before + 5);
    Engine::Reset();
    EXPECT_EQ(ObjectTable::LiveCount(), before);
}

} // namespace
} // namespace fig::test
