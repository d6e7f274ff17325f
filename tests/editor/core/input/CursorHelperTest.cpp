// The cursor lock: who may change the cursor, which image and hotspot reach the platform cursor,
// and when the platform cursor is left alone.
#include "editor/core/CursorHelper.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace fig::editor::test {
namespace {

// Records what would reach the platform cursor.
class RecordingCursorHelper : public CursorHelper {
public:
    // The image is kept as a bare pointer and compared by address, so a recorded entry must not be
    // dereferenced after its texture is gone.
    struct Shown {
        const Texture2D* image;
        Vector2 hotspot;
        CursorMode mode;
    };
    std::vector<Shown> shown;
    // One successful SetCursor leaves this at 1, and a refused one does not raise it.
    int resets = 0;

protected:
    void ResetPlatformCursor() override { ++resets; }
    void SetPlatformCursor(const Texture2D* image, Vector2 pixelHotspot, CursorMode mode) override {
        shown.push_back({image, pixelHotspot, mode});
    }
};

class CursorHelperTest : public ::testing::Test {
protected:
    // Whether the last platform cursor is `image` with the pixel hotspot.
    ::testing::AssertionResult Shows(const Texture2D* image, Vector2 hotspot,
                                     CursorMode mode = CursorMode::Auto) const {
        // This check has to come first, because back() on an empty vector is undefined.
        if (helper.shown.empty()) return ::testing::AssertionFailure() << "no cursor was set";
        const RecordingCursorHelper::Shown& last = helper.shown.back();
        if (last.image != image) return ::testing::AssertionFailure() << "another image is shown";
        if (last.hotspot != hotspot)
            return ::testing::AssertionFailure()
                   << "hotspot (" << last.hotspot.x << ", " << last.hotspot.y << ")";
        if (last.mode != mode) return ::testing::AssertionFailure() << "another mode";
        return ::testing::AssertionSuccess();
    }

    RecordingCursorHelper helper;
    // The three sizes differ so that a pixel hotspot also tells which image it was scaled by: the
    // centres are (16, 8), (4, 4) and (5, 10).
    Texture2D wide{32, 16};
    Texture2D square{8, 8};
    Texture2D fallback{10, 20};
    // Only the addresses of these two serve as lock owners. Their equal values show that owners
    // are told apart by identity.
    const int holder = 0;
    const int other = 0;
};

TEST_F(CursorHelperTest, OnlyTheHolderChangesOrReleasesTheCursor) {
    EXPECT_TRUE(helper.SetCursor(&holder, &wide));
    EXPECT_FALSE(helper.SetCursor(&other, &square));
    // Neither a stranger nor null releases the lock, so the count of shown cursors stays at 1.
    helper.ResetCursor(&other);
    helper.ResetCursor(nullptr);
    EXPECT_EQ(helper.shown.size(), 1u);
    EXPECT_TRUE(Shows(&wide, {16, 8}));

    EXPECT_TRUE(helper.SetCursor(&holder, &square));
    helper.ResetCursor(&holder);
    EXPECT_TRUE(Shows(nullptr, {0, 0})) << "released to the default, which is none";
    EXPECT_TRUE(helper.SetCursor(&other, &square)) << "the cursor is free again";
}

TEST_F(CursorHelperTest, TheImageInForceIsNotSetAgain) {
    ASSERT_TRUE(helper.SetCursor(&holder, &wide));
    // The hotspot and mode differ here, yet the call is still refused: the image alone decides
    // whether anything changes.
    EXPECT_FALSE(helper.SetCursor(&holder, &wide, {0, 0}, CursorMode::ForceSoftware));
    EXPECT_EQ(helper.shown.size(), 1u);
    EXPECT_EQ(helper.resets, 1);
}

TEST_F(CursorHelperTest, HotspotsAreRelativeToTheImageSize) {
    struct Case {
        Vector2 hotspot;
        CursorMode mode;
        Vector2 pixels;
    };
    // Fractions are multiplied by the 32×16 size of the wide image: 0.25 * 32 = 8 and 0.5 * 16 =
    // 8.
    const Case cases[] = {{{0.25f, 0.5f}, CursorMode::Auto, {8, 8}},
                          {{1, 0}, CursorMode::ForceSoftware, {32, 0}},
                          {{0, 0}, CursorMode::Auto, {0, 0}}};
    for (const Case& c : cases) {
        // Switching to the square image between cases is needed, since setting the wide one twice
        // running would be refused as already in force.
        helper.SetCursor(&holder, &square);
        EXPECT_TRUE(helper.SetCursor(&holder, &wide, c.hotspot, c.mode));
        EXPECT_TRUE(Shows(&wide, c.pixels, c.mode));
    }
    EXPECT_TRUE(helper.SetCursor(&holder, &square));
    EXPECT_TRUE(Shows(&square, {4, 4})) << "the short forms use the centre";
}

TEST_F(CursorHelperTest, KnownCursorsAreLookedUpAndFallBackToTheDefault) {
    helper.Map(KnownCursor::VResize, &wide);
    // On the 10×20 fallback the hotspot (0, 1) becomes pixel (0, 20).
    helper.SetDefaultCursor(&fallback, {0, 1});
    EXPECT_TRUE(Shows(&fallback, {0, 20})) << "an unheld cursor shows the new default at once";

    EXPECT_TRUE(helper.SetCursor(&holder, KnownCursor::VResize));
    EXPECT_TRUE(Shows(&wide, {16, 8}));
    // The hotspot passed here would give (5, 10) on the fallback. The expected (0, 20) shows that
    // the default's own hotspot wins when the lookup fails.
    EXPECT_TRUE(helper.SetCursor(&holder, KnownCursor::HResize, {0.5f, 0.5f}, CursorMode::Auto));
    EXPECT_TRUE(Shows(&fallback, {0, 20})) << "unmapped: the default image and hotspot";

    // Reset drops the VResize mapping, so the lookup ends at the default shown by the previous
    // step and there is nothing to change.
    helper.Reset();
    EXPECT_FALSE(helper.SetCursor(&holder, KnownCursor::VResize)) << "the default is already in force";
}

TEST_F(CursorHelperTest, NullImageTakesTheLockEvenWhenNothingChanges) {
    // The result tells whether the shown cursor changed, not whether the lock was taken: this
    // returns false, yet the next owner is turned away.
    EXPECT_FALSE(helper.SetCursor(&holder, nullptr));
    EXPECT_TRUE(helper.shown.empty());
    EXPECT_FALSE(helper.SetCursor(&other, &wide));
    EXPECT_TRUE(helper.shown.empty());
}

TEST_F(CursorHelperTest, NewDefaultWaitsWhileTheCursorIsHeld) {
    ASSERT_TRUE(helper.SetCursor(&holder, &wide));
    // The default is stored at once but reaches the platform only on release, scaled to (0.5 * 10,
    // 0.5 * 20) = (5, 10).
    helper.SetDefaultCursor(&fallback, {0.5f, 0.5f});
    EXPECT_TRUE(Shows(&wide, {16, 8}));
    EXPECT_EQ(helper.DefaultCursorTexture(), &fallback);
    helper.ResetCursor(&holder);
    EXPECT_TRUE(Shows(&fallback, {5, 10}));
}

TEST_F(CursorHelperTest, DestroyedImageInForceIsReplaced) {
    auto doomed = std::make_unique<Texture2D>(4, 4);
    ASSERT_TRUE(helper.SetCursor(&holder, doomed.get()));
    helper.Map(KnownCursor::DropAllowed, doomed.get());
    // The texture dies while it is both the image in force and a mapped cursor. The next lookup
    // must not hand out the dead pointer, and it counts as a change because the default, no image,
    // replaces it.
    doomed.reset();
    EXPECT_TRUE(helper.SetCursor(&holder, KnownCursor::DropAllowed));
    EXPECT_TRUE(Shows(nullptr, {0, 0}));
}

} // namespace
} // namespace fig::editor::test
