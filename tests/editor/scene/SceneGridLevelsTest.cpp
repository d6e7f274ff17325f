// SceneGridLevels: the cross-fade of the two grids by camera height and their whole-step positions.
#include "editor/scene/SceneGridLevels.h"

#include <gtest/gtest.h>

#include <limits>

namespace fig::editor {
namespace {

// Checks the calculation that places and fades the two grid levels, with no scene or renderer
// involved. Each test sets the input fields of a fresh SceneGridLevels, calls Run with a Result
// and compares what it wrote. The first two tests expect Run to succeed; the last spoils a working
// setup in several ways and expects both Validate and Run to refuse it.
TEST(SceneGridLevelsTest, HeightsGiveLevelsAlphasAndScales) {
    struct Case {
        const char* name;
        bool orthographic;
        float size;
        float y;
        // Digits before the decimal point of the height used: 1 for 5, 2 for 50. In these rows the
        // fine scale is 10 to the power digits - 1, and the coarse scale is ten times that.
        int digits;
        float fine, coarse, fineScale, coarseScale, fade;
    };
    // The fade runs over one decade: at height 5 it is (5 - 1) / (10 - 1) = 4/9, so fine drops to
    // 5/9 while coarse rises to 4/9. Height 50 gives the same share, (50 - 10) / (100 - 10). The
    // fade distance is ten times the height used.
    const Case cases[] = {
        {"at 1 only the fine grid", false, 0, 1, 1, 1, 0, 1, 10, 10},
        {"at 5", false, 0, 5, 1, 1 - 4.0f / 9, 40.0f / 90, 1, 10, 50},
        {"below the grid counts as above", false, 0, -5, 1, 1 - 4.0f / 9, 40.0f / 90, 1, 10, 50},
        {"under 1 counts as 1", false, 0, 0.2f, 1, 1, 0, 1, 10, 10},
        {"at 50 one decade up", false, 0, 50, 2, 1 - 40.0f / 90, 400.0f / 900, 10, 100, 500},
        {"orthographic uses the size", true, 5, 300, 1, 1 - 4.0f / 9, 40.0f / 90, 1, 10, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneGridLevels levels;
        levels.orthographic = c.orthographic;
        levels.orthographicSize = c.size;
        levels.cameraLocal = Vector3(0, c.y, 0);
        SceneGridLevels::Result r;
        ASSERT_TRUE(levels.Run(r));
        EXPECT_EQ(r.digits, c.digits);
        EXPECT_FLOAT_EQ(r.fine.alpha, c.fine);
        EXPECT_FLOAT_EQ(r.coarse.alpha, c.coarse);
        EXPECT_FLOAT_EQ(r.fine.scale, c.fineScale);
        EXPECT_FLOAT_EQ(r.coarse.scale, c.coarseScale);
        EXPECT_FLOAT_EQ(r.fadeDistance, c.fade);
    }
}

TEST(SceneGridLevelsTest, GridsFollowTheCameraInWholeSteps) {
    struct Case {
        const char* name;
        float x, z;
        Vector3 fine, coarse; // steps 0.5 and 5 at a height of 5, lifted by the offset
    };
    // Rounding goes towards minus infinity, not towards zero: -0.1 / 0.5 = -0.2 becomes -1 step,
    // so -0.5, and -5.1 / 5 = -1.02 becomes -2 steps, so -10. Truncation would give 0 and -5.
    const Case cases[] = {
        {"at the origin", 0, 0, {0, 0.01f, 0}, {0, 0.01f, 0}},
        {"less than a step", 0.3f, 0.49f, {0, 0.01f, 0}, {0, 0.01f, 0}},
        {"past a fine step", 0.6f, 1.2f, {0.5f, 0.01f, 1.0f}, {0, 0.01f, 0}},
        {"negative side rounds down", -0.1f, -5.1f, {-0.5f, 0.01f, -5.5f}, {-5, 0.01f, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneGridLevels levels;
        levels.cameraLocal = Vector3(c.x, 5, c.z);
        levels.offset = Vector3(0, 0.01f, 0);
        SceneGridLevels::Result r;
        ASSERT_TRUE(levels.Run(r));
        EXPECT_TRUE(r.fine.position == c.fine) << r.fine.position.x << ", " << r.fine.position.z;
        EXPECT_TRUE(r.coarse.position == c.coarse) << r.coarse.position.x << ", " << r.coarse.position.z;
    }
}

TEST(SceneGridLevelsTest, BadInputLeavesTheResultUntouched) {
    struct Case {
        const char* name;
        void (*spoil)(SceneGridLevels&);
    };
    const Case cases[] = {
        {"NaN camera", [](SceneGridLevels& l) { l.cameraLocal.x = std::numeric_limits<float>::quiet_NaN(); }},
        {"infinite height", [](SceneGridLevels& l) { l.cameraLocal.y = std::numeric_limits<float>::infinity(); }},
        {"huge height", [](SceneGridLevels& l) { l.cameraLocal.y = 1e35f; }},
        {"zero grid size", [](SceneGridLevels& l) { l.gridSize = 0; }},
        {"negative grid size", [](SceneGridLevels& l) { l.gridSize = -1; }},
        {"NaN orthographic size", [](SceneGridLevels& l) { l.orthographic = true, l.orthographicSize = std::numeric_limits<float>::quiet_NaN(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneGridLevels levels;
        levels.cameraLocal = Vector3(0, 5, 0);
        SceneGridLevels::Result sentinel;
        // Has to succeed before the spoiling, so that a later refusal comes from the spoiled input
        // and sentinel holds real values to compare with.
        ASSERT_TRUE(levels.Run(sentinel));
        c.spoil(levels);
        SceneGridLevels::Result out = sentinel;
        EXPECT_FALSE(levels.Validate());
        EXPECT_FALSE(levels.Run(out));
        EXPECT_EQ(out.digits, sentinel.digits);
        EXPECT_EQ(out.fine.alpha, sentinel.fine.alpha);
        EXPECT_TRUE(out.coarse.position == sentinel.coarse.position);
    }
}

} // namespace
} // namespace fig::editor
