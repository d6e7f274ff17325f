// CreateEditor: creating the editor from its template on a click (at once or after the splash),
// taking over an editor already in the scene, and coming back when the editor closes.
#include "editor/core/CreateEditor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "editor/core/Splash.h"
#include "platform/core/Destroy.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "tests/editor/core/launcher/FakeEditorRoot.h"
#include "tests/editor/core/launcher/LauncherFixture.h"

namespace fig::editor::test {
namespace {

class CreateEditorTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        // The flag decides whether the created editor starts open; one test below builds its own
        // template with false.
        m_editorTemplate = Template(EditorTemplateText(true), "Editor.json");
        m_splashTemplate = Template(SplashTemplateText(true), "Splash.json");
        // The button sits on an object of its own, so it can still be pressed while the launcher's
        // object is inactive.
        m_button = SceneObject::Create("Open Button")->AddComponent<Button>();
    }

    // A launcher set up the way the scene sets it: fields first, then activated.
    CreateEditor* MakeLauncher(ObjectTemplate* editorTemplate, ObjectTemplate* splashTemplate = nullptr) {
        // Starting inactive keeps the component from waking before its button and templates are
        // set. The listeners are attached before activation as well, because the launcher may
        // already take over an existing editor at that point.
        SceneObject* object = SceneObject::Create("Launcher", false);
        auto* launcher = object->AddComponent<CreateEditor>();
        Set(*launcher, "m_createEditorButton", m_button);
        Set(*launcher, "m_editorTemplate", editorTemplate);
        Set(*launcher, "m_splashTemplate", splashTemplate);
        launcher->Created().Add([this](fig::Object* editor) { m_created.emplace_back(editor); });
        launcher->Destroyed().Add([this](fig::Object* editor) { m_destroyed.emplace_back(editor); });
        object->SetActive(true);
        m_launcher = launcher;
        return launcher;
    }
    // Writes a field through reflection, as a reference wrapped in a Value. The name must be that
    // of a declared field, since the lookup result is used directly.
    static void Set(fig::Object& target, const char* field, fig::Object* value) {
        target.Type().FindField(field)->set(target, Value(Ref<fig::Object>(value)));
    }

    bool LauncherActive() const { return m_launcher->GetSceneObject()->ActiveSelf(); }
    // Looks at root objects only and goes by the launcher's editor name, so an editor placed in
    // the scene under another name is not counted.
    static std::vector<SceneObject*> EditorCopies() {
        std::vector<SceneObject*> copies;
        for (SceneObject* root : Scene::Active().RootObjects())
            if (root->Name() == CreateEditor::EditorName) copies.push_back(root);
        return copies;
    }
    // Gives null when nothing was created at that index, when the object has since been destroyed,
    // or when it is not a FakeEditorRoot. Tests therefore check the result before using it.
    FakeEditorRoot* CreatedEditor(size_t index = 0) const {
        return index < m_created.size() ? dynamic_cast<FakeEditorRoot*>(m_created[index].Get()) : nullptr;
    }

    // The fixture owns the templates and launchers receive plain pointers to them, so they must
    // stay alive as long as a launcher may create from them.
    std::unique_ptr<ObjectTemplate> m_editorTemplate;
    std::unique_ptr<ObjectTemplate> m_splashTemplate;
    Button* m_button = nullptr;
    CreateEditor* m_launcher = nullptr;
    std::vector<Ref<fig::Object>> m_created;
    std::vector<Ref<fig::Object>> m_destroyed;
};

TEST_F(CreateEditorTest, ClickWithoutSplashCreatesTheEditorAsFirstRootAndHidesTheLauncher) {
    // With another root already in the scene, being first means that the editor was put in front
    // and not just created.
    SceneObject::Create("Camera");
    CreateEditor* launcher = MakeLauncher(m_editorTemplate.get());
    // Activation alone makes the launcher available as the state service, before any click.
    EXPECT_EQ(IOC::Resolve<IKuvState>(), launcher);
    EXPECT_FALSE(launcher->IsCreated());

    m_button->Press();
    EXPECT_TRUE(Logged(LogType::Log, "OnOpen"));
    ASSERT_EQ(m_created.size(), 1u);
    FakeEditorRoot* editor = CreatedEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetSceneObject()->Name(), "Velmora");
    EXPECT_EQ(Scene::Active().RootObjects().front(), editor->GetSceneObject());
    EXPECT_TRUE(launcher->IsCreated());
    EXPECT_FALSE(LauncherActive());
    EXPECT_TRUE(m_destroyed.empty());
}

TEST_F(CreateEditorTest, ClosingTheEditorEndsItsRootAndBringsTheLauncherBack) {
    struct Case {
        const char* name;
        void (*close)(FakeEditorRoot&);
    };
    const Case cases[] = {
        {"IsOpened = false", [](FakeEditorRoot& e) { e.SetIsOpened(false); }},
        {"Close", [](FakeEditorRoot& e) { e.Close(); }},
    };
    CreateEditor* launcher = MakeLauncher(m_editorTemplate.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are emptied for each round, so the sizes of 1 below count only this round's
        // events.
        m_created.clear();
        m_destroyed.clear();
        m_button->Press();
        ASSERT_NE(CreatedEditor(), nullptr);
        // Kept as a reference that turns null on destruction, which is how the test notices later
        // that the editor is gone.
        const Ref<FakeEditorRoot> editor = CreatedEditor();

        c.close(*editor);
        // The launcher is back and the event has been raised as soon as the close call returns.
        // The editor itself is only required to be gone after the next frame.
        EXPECT_TRUE(LauncherActive());
        EXPECT_FALSE(launcher->IsCreated());
        ASSERT_EQ(m_destroyed.size(), 1u);
        EXPECT_EQ(m_destroyed[0], editor);
        Frames(1);
        EXPECT_FALSE(editor);
        const std::vector<SceneObject*> roots = Scene::Active().RootObjects();
        EXPECT_TRUE(std::none_of(roots.begin(), roots.end(), [](const SceneObject* root) {
            return root->Name() == CreateEditor::EditorName;
        })) << "its copy goes too, inactive as it is";
        EXPECT_EQ(m_created.size(), 1u);
    }
    m_button->Press(); // and it can open again
    // The list was not cleared after the last round, so its one editor plus the new one makes 2.
    EXPECT_EQ(m_created.size(), 2u);
    EXPECT_FALSE(LauncherActive());
}

TEST_F(CreateEditorTest, TakesOverAnOpenEditorAlreadyInTheScene) {
    // The name differs on purpose from the one given to created editors, so finding this editor
    // cannot depend on the name.
    SceneObject* existing = SceneObject::Create("Kuv");
    auto* editor = existing->AddComponent<FakeEditorRoot>();
    CreateEditor* launcher = MakeLauncher(m_editorTemplate.get());
    EXPECT_TRUE(launcher->IsCreated());
    EXPECT_FALSE(LauncherActive());

    editor->SetIsOpened(false);
    EXPECT_TRUE(LauncherActive());
    EXPECT_FALSE(launcher->IsCreated());
    ASSERT_EQ(m_destroyed.size(), 1u);
    EXPECT_EQ(m_destroyed[0], Ref<FakeEditorRoot>(editor));
    Frames(1);
    // Only the editor component is removed here and its scene object stays, unlike a copy made by
    // the launcher, whose whole object goes.
    EXPECT_EQ(existing->GetComponent<FakeEditorRoot>(), nullptr);
    EXPECT_TRUE(m_created.empty());
}

TEST_F(CreateEditorTest, WithSplashTheEditorComesWhenTheSplashHasFadedIn) {
    CreateEditor* launcher = MakeLauncher(m_editorTemplate.get(), m_splashTemplate.get());
    m_button->Press();
    Ref<SceneObject> splash = Scene::Active().Find("Splash(Clone)");
    ASSERT_TRUE(splash);
    // A frame lasts 1/32 s here. These 8 frames and the 7 below make 15, or 0.46875 s, which is
    // just short of the 0.5 s fade-in, so no editor may exist yet.
    Frames(8);
    m_button->Press(); // a second click while the splash runs changes nothing
    Frames(7);
    EXPECT_TRUE(m_created.empty());
    EXPECT_TRUE(LauncherActive());

    Frames(1); // 0.5 s: the fade-in has ended
    ASSERT_EQ(m_created.size(), 1u);
    EXPECT_EQ(EditorCopies().size(), 1u);
    EXPECT_EQ(Scene::Active().RootObjects().front()->Name(), "Velmora");
    EXPECT_TRUE(launcher->IsCreated());
    EXPECT_FALSE(LauncherActive());
    // The splash is still there after the editor has opened, because it has its fading out left to
    // do.
    EXPECT_EQ(Scene::Active().FindObjectsOfType<Splash>().size(), 1u);

    // 16 + 39 = 55 frames, and 55/32 s is 1.71875 s.
    Frames(39); // 1.71875 s: the splash has faded out and gone
    EXPECT_FALSE(splash);
}

TEST_F(CreateEditorTest, ClickWhileTheEditorIsOpenCreatesNoSecondOne) {
    MakeLauncher(m_editorTemplate.get());
    m_button->Press();
    m_button->Press();
    // The launcher still hears its button while hidden, so it is its own check for an open editor
    // that prevents a second copy.
    EXPECT_EQ(LogCount(LogType::Log), 2u); // both clicks heard
    EXPECT_EQ(m_created.size(), 1u);
    EXPECT_EQ(EditorCopies().size(), 1u);
}

TEST_F(CreateEditorTest, EditorThatStartsClosedLeavesTheLauncherShown) {
    auto closedTemplate = Template(EditorTemplateText(false), "ClosedEditor.json");
    CreateEditor* launcher = MakeLauncher(closedTemplate.get());
    m_button->Press();
    ASSERT_EQ(m_created.size(), 1u);
    // No frame has passed since the click, so the same editor was reported as created and as
    // destroyed within that one press.
    EXPECT_EQ(m_destroyed, m_created);
    EXPECT_TRUE(LauncherActive());
    EXPECT_FALSE(launcher->IsCreated());
}

TEST_F(CreateEditorTest, TemplatesThatCannotMakeAnEditorAreReported) {
    // A valid template with nothing but a transform. It has neither an editor root nor a Splash,
    // so it can serve as the faulty template in either role.
    auto noEditor = Template(R"({"format": "figurine-scene", "version": 1,
        "objects": [{"id": 1, "name": "Empty", "components": [{"id": 2, "type": "Transform"}]}]})",
                             "Empty.json");
    struct Case {
        const char* name;
        ObjectTemplate* editorTemplate;
        ObjectTemplate* splashTemplate;
        LogType type;
        const char* message;
        size_t created;
    };
    // Without a usable editor template the click ends in an error and creates nothing. A faulty
    // splash only gives a warning, and the editor is then created at once, without waiting for a
    // fade-in.
    const Case cases[] = {
        {"no editor template", nullptr, m_splashTemplate.get(), LogType::Error, "no editor template is set", 0},
        {"no editor root", noEditor.get(), nullptr, LogType::Error, "\"Empty\" carries no editor root", 0},
        {"no splash", m_editorTemplate.get(), noEditor.get(), LogType::Warning, "\"Empty\" carries no Splash", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_created.clear();
        m_log.clear();
        MakeLauncher(c.editorTemplate, c.splashTemplate);
        m_button->Press();
        EXPECT_TRUE(Logged(c.type, c.message));
        EXPECT_EQ(m_created.size(), c.created);
        // The launcher stays visible exactly when no editor was created, so the user can try
        // again.
        EXPECT_EQ(LauncherActive(), c.created == 0);
        // Gives the removal of useless copies a frame to complete before the scene is searched for
        // them.
        Frames(1);
        EXPECT_EQ(Scene::Active().Find("Empty(Clone)"), nullptr); // a copy that is of no use is removed
        EXPECT_EQ(Scene::Active().Find("Splash(Clone)"), nullptr);
        // Editor copies go first and then the launcher. A copy left over would be taken over by
        // the next case's launcher, and an old launcher would answer the shared button as well.
        for (SceneObject* copy : EditorCopies()) DestroyImmediate(copy);
        DestroyImmediate(m_launcher->GetSceneObject());
    }
}

} // namespace
} // namespace fig::editor::test
