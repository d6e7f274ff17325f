// The editor root's keys: open toggles the editor, play toggles play mode while it is open, and
// nothing is read while an input field is being edited.
#include "editor/core/KuvBaseInput.h"

#include "platform/core/SceneObject.h"
#include "tests/editor/core/input/EditorInputTest.h"

namespace fig::editor::test {
namespace {

class KuvBaseInputTest : public EditorInputTest {
protected:
    void SetUp() override {
        // The base SetUp has to run first, because it clears the container and registers the fake
        // root that the component works on.
        EditorInputTest::SetUp();
        baseInput = SceneObject::Create("Kuv")->AddComponent<KuvBaseInput>();
        Frame();
    }
    // Puts all keys down in one frame and releases them in the next. The release lets a later
    // Press of the same key count as a new press.
    void Press(std::initializer_list<KeyCode> keys) {
        std::vector<InputEvent> events;
        for (KeyCode key : keys)
            events.push_back(Key(InputEventKind::KeyDown, key));
        Frame(events);
        events.clear();
        for (KeyCode key : keys)
            events.push_back(Key(InputEventKind::KeyUp, key));
        Frame(events);
    }

    KuvBaseInput* baseInput = nullptr;
};

TEST_F(KuvBaseInputTest, OpenAndPlayKeysToggleTheEditorsSwitches) {
    struct Case {
        const char* name;
        bool opened;
        bool inputFieldActive;
        std::initializer_list<KeyCode> keys;
        bool openedAfter;
        bool playingAfter;
    };
    // In the third case both keys go down in the same frame. F12 is handled first and closes the
    // editor, the fake root then hands out the disabled input, and F5 reads as not pressed, so
    // playing stays false.
    const Case cases[] = {
        {"open key closes", true, false, {KeyCode::F12}, false, false},
        {"play key plays while open", true, false, {KeyCode::F5}, true, true},
        {"closing first stops the play key", true, false, {KeyCode::F12, KeyCode::F5}, false, false},
        {"closed: keys read through the disabled input",
         false,
         false,
         {KeyCode::F12, KeyCode::F5},
         false,
         false},
        {"input field active", true, true, {KeyCode::F12, KeyCode::F5}, true, false},
        {"other keys", true, false, {KeyCode::F11, KeyCode::LeftControl}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The root is shared by all cases, so each one sets all three switches instead of
        // inheriting what the last case left.
        kuv.SetIsOpened(c.opened);
        kuv.SetIsPlaying(false);
        kuv.inputFieldActive = c.inputFieldActive;
        Press(c.keys);
        EXPECT_EQ(kuv.IsOpened(), c.openedAfter);
        EXPECT_EQ(kuv.IsPlaying(), c.playingAfter);
    }
}

TEST_F(KuvBaseInputTest, PlayKeyTogglesBackAndTheKeysCanBeChanged) {
    Press({KeyCode::F5});
    EXPECT_TRUE(kuv.IsPlaying());
    Press({KeyCode::F5});
    EXPECT_FALSE(kuv.IsPlaying());

    // The key is read at the time of the press, so a change on a live component counts from the
    // next frame and F12 stops working.
    baseInput->OpenEditorKey = KeyCode::F1;
    Press({KeyCode::F12});
    EXPECT_TRUE(kuv.IsOpened());
    Press({KeyCode::F1});
    EXPECT_FALSE(kuv.IsOpened());
}

TEST_F(KuvBaseInputTest, WithoutAnEditorTheKeysDoNothing) {
    // The container is emptied before the orphan is created, so it finds no root at any point of
    // its life. It must stay enabled and log nothing.
    IOC::Clear();
    auto* orphan = SceneObject::Create("Orphan")->AddComponent<KuvBaseInput>();
    Press({KeyCode::F12});
    EXPECT_TRUE(orphan->Enabled());
    // The streamed message is evaluated only when the check fails, and then the log has a first
    // entry to show.
    EXPECT_TRUE(log.empty()) << log.front();
}

} // namespace
} // namespace fig::editor::test
