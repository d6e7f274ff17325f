// DragDrop: the dragged objects through begin, drop, cancel and clear, and the cursor lock it holds.
#include "editor/core/DragDrop.h"

#include <gtest/gtest.h>

#include "editor/core/CursorHelper.h"
#include "platform/core/Destroy.h"
#include "platform/render/Texture2D.h"
#include "tests/editor/model/FakeKuv.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

// The fake editor root plus a real cursor helper, so the tests can watch who holds the cursor.
class CursorKuv : public test::FakeKuv {
public:
    // The getter is const but hands out a mutable helper; the cast is valid because the fixture's
    // CursorKuv is itself not const.
    CursorHelper* GetCursorHelper() const override { return const_cast<CursorHelper*>(&m_cursorHelper); }

private:
    CursorHelper m_cursorHelper;
};

class DragDropTest : public fig::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_kuv.GetCursorHelper()->Map(KnownCursor::DropAllowed, &m_dropImage);
    }

    // Whether someone other than the drag state can take the cursor now.
    bool CursorIsFree() { return m_kuv.GetCursorHelper()->SetCursor(&m_otherLocker, &m_otherImage); }

    // Declared before m_dragDrop, which keeps its address: members are destroyed in reverse order,
    // so the drag state goes first.
    CursorKuv m_kuv;
    DragDrop m_dragDrop{&m_kuv};
    Texture2D m_dropImage{2, 2};
    Texture2D m_otherImage{2, 2};
    // Only its address matters, as the identity of a second locker; the value is never read.
    int m_otherLocker = 0;
};

TEST_F(DragDropTest, DropHandsOutTheDraggedObjectsStillAlive) {
    SceneObject* kept = SceneObject::Create("Kept");
    SceneObject* lost = SceneObject::Create("Lost");
    // The null entry is skipped: three entries go in, and the two live ones come out in their
    // order.
    m_dragDrop.BeginDrag({kept, nullptr, lost});
    EXPECT_TRUE(m_dragDrop.InProgress());
    EXPECT_EQ(m_dragDrop.DragObjects(), (std::vector<fig::Object*>{kept, lost}));

    // An object destroyed in mid-drag must not come back from Drop(), so only "Kept" is left.
    DestroyImmediate(lost);
    EXPECT_EQ(m_dragDrop.Drop(), (std::vector<fig::Object*>{kept}));
    EXPECT_FALSE(m_dragDrop.InProgress());
    EXPECT_TRUE(m_dragDrop.DragObjects().empty());
    EXPECT_TRUE(m_dragDrop.Drop().empty()); // no drag runs any more
}

TEST_F(DragDropTest, NothingAliveToDragStartsNoDrag) {
    m_dragDrop.BeginDrag({nullptr});
    EXPECT_FALSE(m_dragDrop.InProgress());
    m_dragDrop.BeginDrag({});
    EXPECT_FALSE(m_dragDrop.InProgress());
}

TEST_F(DragDropTest, EndingTheDragGivesTheCursorBackButClearingTheObjectsDoesNot) {
    struct Case {
        const char* name;
        void (*end)(DragDrop&);
        bool cursorFree;
        bool objectsKept;
    };
    const Case cases[] = {
        {"Drop", [](DragDrop& d) { (void)d.Drop(); }, true, false},
        {"Cancel", [](DragDrop& d) { d.Cancel(); }, true, false},
        {"ResetCursor", [](DragDrop& d) { d.ResetCursor(); }, true, true},
        {"ClearDragObjects", [](DragDrop& d) { d.ClearDragObjects(); }, false, false},
    };
    SceneObject* dragged = SceneObject::Create("Dragged");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dragDrop.BeginDrag({dragged});
        ASSERT_TRUE(m_dragDrop.SetCursor(KnownCursor::DropAllowed));
        // This probe is not a pure query: when it succeeds, m_otherLocker takes the cursor. Here
        // it has to fail, which leaves the drag's lock in place.
        ASSERT_FALSE(CursorIsFree());

        c.end(m_dragDrop);
        EXPECT_EQ(CursorIsFree(), c.cursorFree);
        EXPECT_EQ(!m_dragDrop.DragObjects().empty(), c.objectsKept);
        EXPECT_EQ(m_dragDrop.InProgress(), c.objectsKept);

        // Releases the lock a successful probe took; otherwise SetCursor in the next case would be
        // refused. Cancel() then ends the drag that ResetCursor leaves running and frees the
        // cursor that ClearDragObjects leaves locked.
        m_kuv.GetCursorHelper()->ResetCursor(&m_otherLocker);
        m_dragDrop.Cancel();
    }
}

TEST_F(DragDropTest, CursorRequestsOfAnotherLockerAreLeftAlone) {
    ASSERT_TRUE(CursorIsFree()); // the other locker holds the cursor now
    EXPECT_FALSE(m_dragDrop.SetCursor(KnownCursor::DropAllowed));
    // Cancelling must not release a lock the drag doesn't own, so the second request is refused
    // just like the first.
    m_dragDrop.Cancel();
    EXPECT_FALSE(m_dragDrop.SetCursor(KnownCursor::DropAllowed));
}

TEST_F(DragDropTest, WithoutACursorHelperTheCursorCallsDoNothing) {
    test::FakeKuv noCursor;
    DragDrop dragDrop(&noCursor);
    EXPECT_FALSE(dragDrop.SetCursor(KnownCursor::DropAllowed));
    dragDrop.ResetCursor();
    DragDrop detached(nullptr);
    EXPECT_FALSE(detached.SetCursor(KnownCursor::DropAllowed));
    detached.Cancel();
}

} // namespace
} // namespace fig::editor
