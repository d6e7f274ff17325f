// The graphics API facts that choose drawing paths.
#include <gtest/gtest.h>

#include "platform/render/SystemInfo.h"

namespace fig::test {
namespace {

TEST(SystemInfoTest, GlEs3HasNoGeometryShaders) {
    EXPECT_FALSE(SystemInfo::SupportsGeometryShaders());
}

} // namespace
} // namespace fig::test
