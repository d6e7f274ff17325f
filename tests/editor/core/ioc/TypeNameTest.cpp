/*
 * Checks that TypeName gives a type's bare name, without namespaces or enclosing classes, also
 * inside template arguments.
 */
#include "editor/core/TypeName.h"

#include <gtest/gtest.h>
#include <string>

namespace outer::inner {
struct IKuv {};
template <class A, class B> struct Pair {};
struct Holder {
    struct Nested {};
};
} // namespace outer::inner

namespace {
struct Local {};
} // namespace

namespace fig::editor {
namespace {

TEST(TypeNameTest, KeepsOnlyUnqualifiedNames) {
    EXPECT_EQ(TypeName<outer::inner::IKuv>(), "IKuv");
    EXPECT_EQ(TypeName<outer::inner::Holder::Nested>(), "Nested");
    EXPECT_EQ(TypeName<Local>(), "Local");
    EXPECT_EQ(TypeName<int>(), "int");
    // The extra parentheses keep the macro from splitting its arguments at the template's comma.
    EXPECT_EQ((TypeName<outer::inner::Pair<outer::inner::IKuv, Local>>()), "Pair<IKuv, Local>");
}

} // namespace
} // namespace fig::editor
