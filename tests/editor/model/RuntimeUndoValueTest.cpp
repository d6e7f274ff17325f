/*
 * Records field values of a small test component in a RuntimeUndo and checks what Undo and Redo
 * write back. A capture is a pair of calls around a direct field write: BeginRecordValue, the
 * assignment, then EndRecordValue with the same target and member. The other cases cover a target
 * destroyed after recording, captures left open, members that are null or foreign, and Erase,
 * which swaps one object for another inside existing records.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "editor/model/ExposeToEditor.h"
#include "editor/model/RuntimeUndo.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Destroy.h"
#include "platform/core/SceneObject.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

class Tunable : public Behaviour {
    FIG_OBJECT(Tunable, Behaviour)
public:
    float Speed = 1;
    Vector3 Offset;
    std::vector<Ref<Object>> Links;
};
// These strings are the keys that Member looks up, so a field renamed here must be renamed in the
// tests' Member calls too.
FIG_DEFINE_TYPE(Tunable, t) {
    t.Field("Speed", &Tunable::Speed).Field("Offset", &Tunable::Offset).Field("Links", &Tunable::Links);
}

class RuntimeUndoValueTest : public ::fig::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        tunable = SceneObject::Create("Tuned")->AddComponent<Tunable>();
    }
    static const FieldInfo* Member(const char* name) { return Tunable::StaticType().FindField(name); }

    RuntimeUndo undo{nullptr};
    Tunable* tunable = nullptr;
};

TEST_F(RuntimeUndoValueTest, CapturedValueIsUndoneAndRedone) {
    int undone = 0;
    // The capture must come before the assignment, which goes straight to the field: afterwards
    // the old value 1 could no longer be read.
    undo.BeginRecordValue(tunable, Member("Speed"));
    tunable->Speed = 4;
    undo.EndRecordValue(tunable, Member("Speed"), {}, [&] { ++undone; });

    undo.Undo();
    EXPECT_EQ(tunable->Speed, 1);
    EXPECT_EQ(undone, 1);
    undo.Redo();
    EXPECT_EQ(tunable->Speed, 4);
}

TEST_F(RuntimeUndoValueTest, UnchangedValueIsPassedOver) {
    undo.BeginRecordValue(tunable, Member("Offset"));
    tunable->Offset = Vector3(1, 0, 0);
    undo.EndRecordValue(tunable, Member("Offset"));
    undo.BeginRecordValue(tunable, Member("Offset"));
    tunable->Offset = Vector3(1, 0, 1e-7f); // approximately the same vector
    // Had this nearly equal write counted as a step, one Undo would stop at (1, 0, 0). Reaching
    // (0, 0, 0) with nothing left to undo shows that only the first write counts.
    undo.EndRecordValue(tunable, Member("Offset"));

    undo.Undo();
    EXPECT_TRUE(tunable->Offset == Vector3(0, 0, 0));
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(RuntimeUndoValueTest, RecordOfADestroyedAccessorDoesNothing) {
    undo.BeginRecordValue(tunable, Member("Speed"));
    tunable->Speed = 3;
    undo.EndRecordValue(tunable, Member("Speed"));
    DestroyImmediate(tunable);
    undo.Undo(); // passes over without touching freed memory
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(RuntimeUndoValueTest, UnfinishedCapturesAreReported) {
    undo.BeginRecordValue(tunable, Member("Speed"));
    // Opening the same target and member again while the first capture is still pending is what
    // triggers the warning.
    undo.BeginRecordValue(tunable, Member("Speed"));
    EXPECT_TRUE(Logged(LogType::Warning, "Unfinished record value operation for Speed exist"));
    undo.Purge();
    EXPECT_TRUE(Logged(LogType::Warning, "Unifished RecordValue operations exists."));
    undo.EndRecordValue(tunable, Member("Speed")); // the capture was dropped: nothing to record
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(RuntimeUndoValueTest, MemberMustBeGivenAndBelongToTheAccessor) {
    EXPECT_THROW(undo.RecordValue(tunable, nullptr), std::invalid_argument);
    EXPECT_THROW(undo.RecordValue(tunable, ExposeToEditor::StaticType().FindField("CanDelete")), std::invalid_argument);
    EXPECT_FALSE(undo.CanUndo());
}

TEST_F(RuntimeUndoValueTest, EraseFollowsAReplacedLinkAndTarget) {
    SceneObject* before = SceneObject::Create("Before");
    SceneObject* after = SceneObject::Create("After");
    tunable->Links = {before};
    std::vector<std::pair<Ref<Object>, Ref<Object>>> erased;
    undo.BeginRecordValue(tunable, Member("Links"));
    tunable->Links = {};
    undo.EndRecordValue(tunable, tunable, Member("Links"), [&](Ref<Object> o, Ref<Object> n) { erased.push_back({o, n}); });

    // Erase reaches into the stored old value: the recorded list {before} becomes {after}, and
    // that is what Undo then restores.
    undo.Erase(before, after);
    undo.Undo();
    EXPECT_EQ(tunable->Links, std::vector<Ref<Object>>{after});
    EXPECT_TRUE(erased.empty()); // the target itself was not replaced

    Tunable* replacement = SceneObject::Create("Replacement")->AddComponent<Tunable>();
    // The list is filled on purpose. A new Tunable starts with empty Links, so without this the
    // final check would pass even if Redo never reached the replacement.
    replacement->Links = {before};
    undo.Erase(tunable, replacement);
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0].second, Ref<Object>(replacement));
    undo.Redo();
    EXPECT_TRUE(replacement->Links.empty());
}

} // namespace
} // namespace fig::editor
