/*
 * Exercises a bounded history of shared integers with a cursor between an undo side and a redo
 * side. Pop and Restore move the cursor and keep the entries, while Push drops the redo side and,
 * when the stack is full, the oldest entry. Purge takes a single node out of either side. The
 * tests push small ascending numbers and compare the order in which they come back.
 */
#include "editor/model/UndoStack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace fig::editor {
namespace {

using Item = std::shared_ptr<int>;
using Stack = UndoStack<Item>;

// Each call allocates, so two items with the same number are still different pointers.
Item Make(int value) { return std::make_shared<int>(value); }

std::vector<int> Values(const std::vector<Item>& items) {
    std::vector<int> values;
    for (const Item& item : items) values.push_back(*item);
    return values;
}

// Walks the entries from oldest to newest on both sides without moving the cursor, so it can be
// called between other steps.
std::vector<int> Held(const Stack& stack) {
    std::vector<int> values;
    for (const auto& node : stack) values.push_back(*node.Data);
    return values;
}

// Leaves all entries on the redo side rather than removing them. The purge test relies on this to
// restore the whole stack afterwards.
std::vector<int> PopAll(Stack& stack) {
    std::vector<int> values;
    while (stack.CanPop()) values.push_back(*stack.Pop());
    return values;
}

TEST(UndoStackTest, RefusesBadArguments) {
    EXPECT_THROW(Stack(0), std::out_of_range);
    Stack stack(2);
    EXPECT_THROW(stack.Push(nullptr), std::invalid_argument);
    EXPECT_THROW(stack.Pop(), std::logic_error);
    EXPECT_THROW(stack.Restore(), std::logic_error);
    EXPECT_THROW(stack.Purge(stack.begin().operator->()), std::logic_error); // empty

    Stack other(2);
    other.Push(Make(1));
    stack.Push(Make(1));
    // Both stacks hold a 1, yet the node belongs to the other stack, so an equal value is not
    // enough for Purge to accept it.
    EXPECT_THROW(stack.Purge(other.Find(other.Peek())), std::invalid_argument);
}

TEST(UndoStackTest, PopAndRestoreMoveTheCursorOverHeldEntries) {
    Stack stack(4);
    for (int i = 1; i <= 3; ++i) stack.Push(Make(i));
    EXPECT_EQ(*stack.Pop(), 3);
    EXPECT_EQ(*stack.Pop(), 2);
    // Count covers both sides: one entry left to pop plus two to restore.
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_TRUE(stack.CanPop());
    EXPECT_TRUE(stack.CanRestore());
    EXPECT_EQ(*stack.Peek(), 1);
    EXPECT_EQ(Held(stack), (std::vector<int>{1, 2, 3})); // undo side, then redo side
    EXPECT_EQ(*stack.Restore(), 2);
    EXPECT_EQ(*stack.Restore(), 3);
    EXPECT_FALSE(stack.CanRestore());
}

TEST(UndoStackTest, PushDropsTheRedoSideIntoThePurgeList) {
    Stack stack(4);
    for (int i = 1; i <= 3; ++i) stack.Push(Make(i));
    // The item is kept so that Find can be asked for it after Push has dropped it.
    Item three = stack.Pop();
    stack.Pop();
    std::vector<Item> purged;
    stack.Push(Make(4), &purged);
    EXPECT_EQ(Values(purged), (std::vector<int>{2, 3}));
    EXPECT_EQ(stack.Count(), 2);
    EXPECT_FALSE(stack.CanRestore());
    EXPECT_EQ(stack.Find(three), nullptr); // a dropped entry is no longer found
    EXPECT_EQ(PopAll(stack), (std::vector<int>{4, 1}));
}

TEST(UndoStackTest, FullStackDropsTheOldestEntry) {
    Stack stack(3);
    std::vector<Item> purged;
    for (int i = 1; i <= 5; ++i) stack.Push(Make(i), &purged);
    // With room for three, pushing 4 drops 1 and pushing 5 drops 2. The list gathers entries over
    // several pushes, oldest first.
    EXPECT_EQ(Values(purged), (std::vector<int>{1, 2}));
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(Held(stack), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(PopAll(stack), (std::vector<int>{5, 4, 3}));
}

TEST(UndoStackTest, ClearEmptiesTheStack) {
    Stack stack(2);
    stack.Push(Make(1));
    stack.Push(Make(2));
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_FALSE(stack.CanPop());
    EXPECT_EQ(stack.Peek(), nullptr);
    stack.Push(Make(3));
    EXPECT_EQ(PopAll(stack), (std::vector<int>{3}));
}

// Purging a node anywhere keeps both sides consistent: an undo-side entry shortens the undo side,
// a redo-side entry only the redo side.
TEST(UndoStackTest, PurgeTakesANodeOutOfEitherSide) {
    struct Case {
        const char* name;
        // Serves both as the expected value and, less one, as the index into items.
        int purged;
        std::vector<int> undoSide; // popped order after the purge
        std::vector<int> redoSide; // restored order after popping everything
    };
    // Before each purge the undo side holds 1, 2, 3 and the redo side holds 4. Purging 3, for
    // example, leaves 2, 1 to pop, and restoring from the bottom then gives 1, 2, 4 with the gap
    // closed.
    const Case cases[] = {
        {"oldest undo entry", 1, {3, 2}, {2, 3, 4}},
        {"newest undo entry", 3, {2, 1}, {1, 2, 4}},
        {"redo entry", 4, {3, 2, 1}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stack stack(5);
        std::vector<Item> items;
        for (int i = 1; i <= 4; ++i) {
            items.push_back(Make(i));
            stack.Push(items.back());
        }
        stack.Pop(); // 4 is on the redo side
        Item removed = stack.Purge(stack.Find(items[size_t(c.purged - 1)]));
        ASSERT_NE(removed, nullptr);
        EXPECT_EQ(*removed, c.purged);
        EXPECT_EQ(stack.Count(), 3);
        EXPECT_EQ(PopAll(stack), c.undoSide);
        std::vector<int> restored;
        while (stack.CanRestore()) restored.push_back(*stack.Restore());
        EXPECT_EQ(restored, c.redoSide);
    }
}

TEST(UndoStackTest, PurgeOfAFullStackLeavesRoomForOneMore) {
    Stack stack(3);
    std::vector<Item> items;
    for (int i = 1; i <= 3; ++i) {
        items.push_back(Make(i));
        stack.Push(items.back());
    }
    // Removing 2 from the middle leaves 1 and 3, so 4 fits without a drop. The stack is then full
    // again, and pushing 5 drops 1.
    stack.Purge(stack.Find(items[1]));
    std::vector<Item> purged;
    stack.Push(Make(4), &purged);
    EXPECT_TRUE(purged.empty());
    EXPECT_EQ(Held(stack), (std::vector<int>{1, 3, 4}));
    stack.Push(Make(5), &purged);
    EXPECT_EQ(Values(purged), (std::vector<int>{1}));
    EXPECT_EQ(PopAll(stack), (std::vector<int>{5, 4, 3}));
}

} // namespace
} // namespace fig::editor
