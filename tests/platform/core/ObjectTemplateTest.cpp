// Object templates: their live objects outside every scene, scene links into them, copies of what
// such a link names, saving the links and freeing the template.
#include "platform/core/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "platform/core/Instantiate.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Transform.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig {
namespace {

// A part of a model template: it links inside the template and reports every step it runs.
class ModelPart : public Behaviour {
    FIG_OBJECT(ModelPart, Behaviour)
public:
    float size = 0;
    Ref<Transform> tip;
    Ref<ModelPart> partner;

    // Each step writes its name and the object's name to the shared journal, so a test can check
    // both that a step ran and in which order.
    void Awake() override { test::Journal::Add("Awake:" + Name()); }
    void OnEnable() override { test::Journal::Add("OnEnable:" + Name()); }
    void Start() override { test::Journal::Add("Start:" + Name()); }
    void Update() override { test::Journal::Add("Update:" + Name()); }
};
FIG_DEFINE_TYPE(ModelPart, t) {
    t.Field("size", &ModelPart::size).Field("tip", &ModelPart::tip).Field("partner", &ModelPart::partner);
}

// What a scene sets up to name parts of a template, as a handle names its model.
class ModelUser : public Component {
    FIG_OBJECT(ModelUser, Component)
public:
    // Three shapes of link are covered: to a component, to an object, and a list whose elements
    // are links of their own.
    Ref<ModelPart> model;
    Ref<SceneObject> rig;
    std::vector<Ref<Transform>> bones;
};
// The strings are the keys under "fields" in the scene text, so renaming one means changing the
// JSON in this file and the assets too.
FIG_DEFINE_TYPE(ModelUser, t) {
    t.Field("model", &ModelUser::model).Field("rig", &ModelUser::rig).Field("bones", &ModelUser::bones);
}

// A scene of one object "User" (id 1) whose ModelUser (id 3) has these fields.
std::string UserScene(const std::string& fields) {
    return R"({"format": "figurine-scene", "version": 1, "objects": [{"id": 1, "name": "User", "components": [
        {"id": 2, "type": "Transform"}, {"id": 3, "type": "ModelUser", "fields": {)" + fields + "}}]}]}";
}

// In LinkedModel, ids 1 to 3 are the root object, its Transform and its ModelPart; 4 to 6 are the
// same for its child Tip. The last bone has no template name, so its 2 is the Transform in the
// user's own scene.
const std::string LinkingFields = R"("model": {"template": "LinkedModel", "ref": 3},
    "rig": {"template": "LinkedModel", "ref": 4}, "bones": [{"template": "LinkedModel", "ref": 5}, {"ref": 2}])";

class ObjectTemplateTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        (void)ModelPart::StaticType();
        (void)ModelUser::StaticType();
        // Loaded templates are cached and shared, so a value set on one by an earlier test would
        // otherwise still be there.
        Resources::UnloadAll();
        Resources::SetAssetRoot(std::filesystem::path(__FILE__).parent_path() / "../../data/assets");
    }
    void TearDown() override {
        EngineTest::TearDown();
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
    }

    // The user of a scene built from `text` and activated; null (with a failure) when it is refused.
    ModelUser* LoadUser(const std::string& text) {
        std::string error;
        // Parse returns null and fills error when the text is refused. Links into templates are
        // already checked here, before Build makes any object.
        m_file = SceneFile::Parse(text, "user.json", error);
        EXPECT_TRUE(m_file) << error;
        if (!m_file) return nullptr;
        // Build makes the objects and Activate then switches them on, so links are in place before
        // any of them wakes. Replacing m_file in a second call leaves the objects of the first in
        // use.
        const std::vector<SceneObject*> roots = m_file->Build();
        m_file->Activate(roots);
        return roots.front()->GetComponent<ModelUser>();
    }

    static ModelPart* PartOf(const SceneObject* object) { return object->GetComponent<ModelPart>(); }
    // Expects at least one child; in the model and its copies the first child of the root is Tip.
    static SceneObject* TipOf(const SceneObject* object) {
        return object->GetTransform()->GetChild(0)->GetSceneObject();
    }

    std::unique_ptr<SceneFile> m_file;
};

TEST_F(ObjectTemplateTest, TemplateObjectsAreBuiltOnceAndStayOutOfEveryScene) {
    Ref<ObjectTemplate> model = Resources::Load<ObjectTemplate>("LinkedModel");
    ASSERT_TRUE(model && model->Root());
    // A second load returns the same template, not a new build of it.
    EXPECT_EQ(Resources::Load<ObjectTemplate>("LinkedModel"), model);
    SceneObject* root = model->Root();
    EXPECT_EQ(root->Name(), "Model");
    EXPECT_EQ(PartOf(root)->size, 4);
    EXPECT_EQ(PartOf(root)->tip.Get(), TipOf(root)->GetTransform());
    EXPECT_EQ(PartOf(TipOf(root))->partner.Get(), PartOf(root));
    EXPECT_TRUE(root->ActiveSelf());
    // Active by itself but not in the hierarchy: this is the state that keeps the template's parts
    // from waking, whatever its own switch says.
    EXPECT_FALSE(root->ActiveInHierarchy());
    // Owning leads from an object or a component back to its template, and is null for a copy.
    EXPECT_EQ(ObjectTemplate::Owning(*root), model.Get());
    EXPECT_EQ(ObjectTemplate::Owning(*PartOf(TipOf(root))), model.Get());
    // FileIdOf is the reverse of Find: it gives the id an object has in the template's file, which
    // saving a link needs.
    EXPECT_EQ(model->FileIdOf(*PartOf(TipOf(root))), 6);

    // Switching the template's objects off and on, as a handle does around copying its model,
    // and running frames wake nothing of them.
    root->SetActive(false);
    root->SetActive(true);
    Frames(3);
    // No Awake, OnEnable, Start or Update was recorded, neither by the switching nor by the three
    // frames.
    EXPECT_TRUE(test::Journal::Take().empty());
    const Scene& scene = Scene::Active();
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(scene.FindObjectsOfType<ModelPart>(true).empty());
    EXPECT_EQ(scene.Find("Model"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Finish"), nullptr);
}

TEST_F(ObjectTemplateTest, ALinkIntoATemplateNamesItsLiveComponentAndCopiesOfItAreRemapped) {
    ModelUser* user = LoadUser(UserScene(LinkingFields));
    ASSERT_NE(user, nullptr);
    Ref<ObjectTemplate> model = Resources::Load<ObjectTemplate>("LinkedModel");
    SceneObject* root = model->Root();
    // The link resolves to the template's live component itself; nothing is copied when the scene
    // loads.
    EXPECT_EQ(user->model.Get(), model->Find(3));
    EXPECT_EQ(user->model.Get(), PartOf(root));
    EXPECT_EQ(user->rig.Get(), TipOf(root));
    ASSERT_EQ(user->bones.size(), 2u);
    EXPECT_EQ(user->bones[0].Get(), TipOf(root)->GetTransform());
    EXPECT_EQ(user->bones[1].Get(), user->GetTransform());
    EXPECT_FALSE(user->model->GetSceneObject()->ActiveInHierarchy());
    // Empties the journal, so that the check after copying sees what the copying itself causes.
    test::Journal::Take();

    SceneObject* holder = SceneObject::Create("Holder");
    // Given a component, this copies its whole object with the children and returns the matching
    // component of the copy.
    ModelPart* copy = InstantiateInactive(user->model.Get(), holder->GetTransform());
    ASSERT_NE(copy, nullptr);
    SceneObject* copied = copy->GetSceneObject();
    EXPECT_EQ(copied->Name(), "Model(Clone)");
    EXPECT_EQ(copied->GetScene(), &Scene::Active());
    EXPECT_EQ(copied->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(ObjectTemplate::Owning(*copy), nullptr);
    EXPECT_FALSE(copied->ActiveSelf());
    // Links that stay inside the copied objects are turned to the copies: tip names the new Tip,
    // and the new Tip's partner names the new root part. Left alone, they would move the
    // template's objects.
    EXPECT_EQ(copy->tip.Get(), TipOf(copied)->GetTransform());
    EXPECT_EQ(PartOf(TipOf(copied))->partner.Get(), copy);
    EXPECT_EQ(PartOf(root)->tip.Get(), TipOf(root)->GetTransform()); // the template keeps its own links
    EXPECT_TRUE(test::Journal::Take().empty());
    copied->SetActive(true);
    // The parent goes first, and each object runs Awake and OnEnable before the next one starts.
    // There is no Start, since no frame has run.
    EXPECT_EQ(test::Journal::Take(), (test::Lines{"Awake:Model(Clone)", "OnEnable:Model(Clone)", "Awake:Tip", "OnEnable:Tip"}));

    // A copy of the template is a copy of its live objects, with what was set on them since loading.
    PartOf(root)->size = 9;
    SceneObject* fromTemplate = Instantiate(model.Get());
    EXPECT_TRUE(fromTemplate->ActiveInHierarchy());
    // 9 and not the 4 from the file: the source is the live objects, so changing a template
    // changes every copy made after it.
    EXPECT_EQ(PartOf(fromTemplate)->size, 9);
    EXPECT_EQ(PartOf(fromTemplate)->tip.Get(), TipOf(fromTemplate)->GetTransform());
    // Two copies with two parts each, root and Tip, make 4; the template's own two are not
    // counted.
    EXPECT_EQ(Scene::Active().FindObjectsOfType<ModelPart>().size(), 4u);
}

TEST_F(ObjectTemplateTest, BadTemplateLinksAreRefusedNamingFieldTemplateAndId) {
    struct Case {
        const char* fields;
        const char* reason;
    };
    // The cases go from the outside in: a template that does not load, an id it lacks, an id of
    // the wrong kind, and then JSON of the wrong shape. A list link also reports its element,
    // counted from 0.
    const Case cases[] = {
        {R"("model": {"template": "NoSuchModel", "ref": 3})", R"(template "NoSuchModel" could not be loaded)"},
        {R"("model": {"template": "../scenes/Small", "ref": 3})", R"(template "../scenes/Small" could not be loaded)"},
        {R"("model": {"template": "LinkedModel", "ref": 99})", R"(template "LinkedModel" has no id 99)"},
        {R"("model": {"template": "LinkedModel", "ref": 2})",
         R"(id 2 of template "LinkedModel" is a Transform, the field needs a ModelPart)"},
        {R"("rig": {"template": "LinkedModel", "ref": 3})",
         R"(id 3 of template "LinkedModel" is a ModelPart, the field needs a SceneObject)"},
        {R"("bones": [{"template": "LinkedModel", "ref": 1}])",
         R"(element 0: id 1 of template "LinkedModel" is a SceneObject, the field needs a Transform)"},
        {R"("model": {"template": 5, "ref": 3})", "expected a template name, got a number"},
        {R"("model": {"template": "LinkedModel", "ref": "3"})", "expected an integer, got a string"},
        {R"("model": {"template": "LinkedModel"})",
         R"(expected null, {"ref": id}, {"resource": name} or {"template": name, "ref": id}, got an object)"},
        {R"("model": {"template": "LinkedModel", "resource": "LinkedModel"})",
         R"(expected null, {"ref": id}, {"resource": name} or {"template": name, "ref": id}, got an object)"},
        {R"("model": {"template": "LinkedModel", "ref": 3, "extra": 1})",
         R"(expected null, {"ref": id}, {"resource": name} or {"template": name, "ref": id}, got an object)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string error;
        EXPECT_FALSE(SceneFile::Parse(UserScene(c.fields), "bad.json", error));
        // Takes the text before the first colon with its quotes, such as "model", which is how the
        // message writes the field.
        const std::string field = std::string(c.fields).substr(0, std::string(c.fields).find(':'));
        const std::string expected =
            "bad.json: object \"User\" (id 1), component ModelUser (id 3), field " + field + ": " + c.reason + " (line ";
        // Compares just the start of the message, up to "(line ", so the line number after it is
        // not fixed by this test.
        EXPECT_EQ(error.substr(0, expected.size()), expected);
    }
    // A refused scene leaves nothing behind, not even the user object whose other parts were
    // valid.
    EXPECT_EQ(Scene::Active().ObjectCount(), 0u);
}

TEST_F(ObjectTemplateTest, SavingKeepsTemplateLinksInTheirFormAndTheyReadBack) {
    ModelUser* user = LoadUser(UserScene(LinkingFields));
    ASSERT_NE(user, nullptr);
    const std::string saved = SceneFile::Write({user->GetSceneObject()});
    // Component 0 is the Transform and component 1 the ModelUser, in the order they were given.
    const nlohmann::json fields = nlohmann::json::parse(saved)["objects"][0]["components"][1]["fields"];
    EXPECT_EQ(fields["model"], nlohmann::json::parse(R"({"template": "LinkedModel", "ref": 3})"));
    EXPECT_EQ(fields["rig"], nlohmann::json::parse(R"({"template": "LinkedModel", "ref": 4})"));
    // The second bone is a link within the scene; it is checked below by reading it back, not by
    // its saved id.
    EXPECT_EQ(fields["bones"][0], nlohmann::json::parse(R"({"template": "LinkedModel", "ref": 5})"));

    ModelUser* again = LoadUser(saved);
    ASSERT_NE(again, nullptr);
    // Both users name the very same live objects, because the second load finds the template
    // already cached.
    EXPECT_EQ(again->model, user->model);
    EXPECT_EQ(again->rig, user->rig);
    EXPECT_EQ(again->bones[0], user->bones[0]);
    // The scene link follows the new user and does not point back at the first one's Transform.
    EXPECT_EQ(again->bones[1].Get(), again->GetTransform());
    // Writing what was read gives the same text, so repeated saving does not change a scene.
    EXPECT_EQ(SceneFile::Write({again->GetSceneObject()}), saved);
}

TEST_F(ObjectTemplateTest, ATemplateMayLinkIntoAnotherAndItsCopiesKeepThatLink) {
    // Loaded before LinkedModel is asked for, so the holder's link has to bring in the other
    // template by itself.
    Ref<ObjectTemplate> holder = Resources::Load<ObjectTemplate>("ModelHolder");
    ASSERT_TRUE(holder);
    Ref<ObjectTemplate> model = Resources::Load<ObjectTemplate>("LinkedModel");
    const auto* user = holder->Root()->GetComponent<ModelUser>();
    EXPECT_EQ(user->model.Get(), model->Find(3));

    const auto* copy = Instantiate(holder.Get())->GetComponent<ModelUser>();
    EXPECT_EQ(copy->model.Get(), model->Find(3)); // outside the copy: kept
    // This link stays within the holder, so it is remapped, unlike the model link above.
    EXPECT_EQ(copy->bones[0].Get(), copy->GetTransform());
    // The root of a template can be written like a scene object, and a link into another template
    // keeps the template form.
    const nlohmann::json fields =
        nlohmann::json::parse(SceneFile::Write({holder->Root()}))["objects"][0]["components"][1]["fields"];
    EXPECT_EQ(fields["model"], nlohmann::json::parse(R"({"template": "LinkedModel", "ref": 3})"));
}

TEST_F(ObjectTemplateTest, FreeingTheTemplateLeavesLinksReadingNullAndCopiesWhole) {
    ModelUser* user = LoadUser(UserScene(LinkingFields));
    ASSERT_NE(user, nullptr);
    // The copy is made before the template is freed, and must not depend on it afterwards.
    ModelPart* copy = Instantiate(user->model.Get());
    Ref<ObjectTemplate> model = Resources::Load<ObjectTemplate>("LinkedModel");
    const Ref<SceneObject> root = model->Root();

    // Frees the template together with its live objects. A Ref does not keep its target alive: it
    // reads null afterwards, so code holding one has to test it before use.
    Resources::UnloadAll();
    EXPECT_FALSE(model);
    EXPECT_FALSE(root);
    EXPECT_FALSE(user->model);
    EXPECT_FALSE(user->rig);
    // The list keeps its length and only this element reads null; the link to the user's own
    // Transform stays good.
    EXPECT_FALSE(user->bones[0]);
    EXPECT_EQ(user->bones[1].Get(), user->GetTransform());
    // The copy owns its Tip and its values, so neither the link nor the size of 4 is lost with the
    // template.
    EXPECT_EQ(copy->tip.Get(), TipOf(copy->GetSceneObject())->GetTransform());
    EXPECT_EQ(copy->size, 4);

    const nlohmann::json fields =
        nlohmann::json::parse(SceneFile::Write({user->GetSceneObject()}))["objects"][0]["components"][1]["fields"];
    // A link whose target is gone is saved as null, one of the forms a link field accepts, so no
    // dead id is written.
    EXPECT_TRUE(fields["model"].is_null());
}

} // namespace
} // namespace fig
