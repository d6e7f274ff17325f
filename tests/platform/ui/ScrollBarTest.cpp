// Scroll bars: where the handle sits for a value, size and direction, and dragging it.
#include "platform/ui/ScrollBar.h"

#include "platform/core/Destroy.h"
#include "tests/platform/ui/UIInputTest.h"

#include <vector>

namespace fig::test {
namespace {

// Tests a scroll bar on a 200 px wide track, both by setting its properties and by sending touch
// frames through the event system. SetUp builds the track, its handle and the bar, and records
// each value the bar reports in changes, in order. The placement test reads the result from the
// handle's anchors, while the drag tests read the bar's value and, in one case, the first reported
// change. A drag has to begin with a touch on the handle, and the later moves are measured from
// that press.
class ScrollBarTest : public UIInputTest {
protected:
    void SetUp() override {
        UIInputTest::SetUp();
        Image* track = MakeImage("Track", Root(), {100, 100, 200, 20});
        handle = MakeRect("Handle", track->GetTransform());
        // With no size or offset of its own the handle fills exactly the area between its anchors,
        // so the anchors alone tell where it sits.
        handle->SetSizeDelta(Vector2::Zero);
        handle->SetAnchoredPosition(Vector2::Zero);
        handle->GetSceneObject()->AddComponent<Image>();
        bar = track->GetSceneObject()->AddComponent<ScrollBar>();
        bar->SetHandleRect(handle);
        bar->onValueChanged.Add([this](float value) { changes.push_back(value); });
    }

    RectTransform* handle = nullptr;
    ScrollBar* bar = nullptr;
    std::vector<float> changes;
};

TEST_F(ScrollBarTest, PlacesTheHandleByValueSizeAndDirection) {
    using D = ScrollBarDirection;
    struct Case {
        D direction;
        float value, size;
        Vector2 anchorMin, anchorMax;
    };
    // The handle's free range is 1 - size. RightToLeft with value 0.25 and size 0.2 starts at (1 -
    // 0.25) * 0.8 = 0.6 and ends at 0.8. In the last row value and size are both clamped to 1, so
    // the handle fills the track.
    const std::vector<Case> cases = {
        {D::LeftToRight, 0.0f, 0.2f, {0.0f, 0}, {0.2f, 1}},  {D::LeftToRight, 1.0f, 0.2f, {0.8f, 0}, {1.0f, 1}},
        {D::LeftToRight, 0.5f, 0.5f, {0.25f, 0}, {0.75f, 1}}, {D::RightToLeft, 0.25f, 0.2f, {0.6f, 0}, {0.8f, 1}},
        {D::BottomToTop, 0.5f, 0.2f, {0, 0.4f}, {1, 0.6f}},  {D::TopToBottom, 0.0f, 0.1f, {0, 0.9f}, {1, 1.0f}},
        {D::LeftToRight, 3.0f, 2.0f, {0.0f, 0}, {1.0f, 1}},
    };
    for (const Case& c : cases) {
        bar->SetDirection(c.direction);
        bar->SetSize(c.size);
        bar->SetValue(c.value);
        EXPECT_TRUE(NearVector(handle->AnchorMin(), c.anchorMin)) << int(c.direction) << " " << c.value;
        EXPECT_TRUE(NearVector(handle->AnchorMax(), c.anchorMax)) << int(c.direction) << " " << c.value;
    }
}

TEST_F(ScrollBarTest, RaisesValueChangesOnlyWhenTheValueChanges) {
    bar->SetValue(0.3f);
    bar->SetValue(0.3f);
    bar->SetValueWithoutNotify(0.6f);
    bar->SetValue(-1.0f);
    // The second 0.3 changes nothing and 0.6 is set silently. The -1 is clamped to 0, which
    // differs from the current 0.6 and is therefore reported.
    EXPECT_EQ(changes, (std::vector<float>{0.3f, 0.0f}));
}

TEST_F(ScrollBarTest, DraggingTheHandleMovesItWithThePointer) {
    using K = InputEventKind;
    // Size 0.2 of 200 px: the handle spans 100..140 and can travel 160 px.
    Frame({Finger(K::TouchBegin, 0, 110, 110)});
    Frame({Finger(K::TouchMove, 0, 130, 110)});
    Frame({Finger(K::TouchMove, 0, 190, 110)});
    // The pointer is 80 px from where it pressed: 80 / 160 = 0.5.
    EXPECT_NEAR(bar->GetValue(), 0.5f, 1e-4f);
    Frame({Finger(K::TouchMove, 0, 400, 110)});
    // 290 px from the press is beyond the travel, so the value stops at exactly 1.
    EXPECT_EQ(bar->GetValue(), 1.0f);
    Frame({Finger(K::TouchEnd, 0, 400, 110)});
    ASSERT_FALSE(changes.empty());
    // The first report comes from the first move, 20 / 160 = 0.125; the press itself reports
    // nothing.
    EXPECT_NEAR(changes.front(), 0.125f, 1e-4f);
}

// The press remembers the raycaster that found the bar; the drag goes on when that raycaster is
// destroyed meanwhile (an overlay canvas needs no camera to map the pointer).
TEST_F(ScrollBarTest, DragOutlivesTheRaycasterThatFoundThePress) {
    using K = InputEventKind;
    Frame({Finger(K::TouchBegin, 0, 110, 110)});
    Frame({Finger(K::TouchMove, 0, 130, 110)});
    DestroyImmediate(canvas->GetComponent<GraphicRaycaster>());
    Frame({Finger(K::TouchMove, 0, 190, 110)});
    // The same 80 px of movement gives the same value as with the raycaster alive.
    EXPECT_NEAR(bar->GetValue(), 0.5f, 1e-4f);
    Frame({Finger(K::TouchEnd, 0, 190, 110)});
}

} // namespace
} // namespace fig::test
