// Handles whose scene field "Model" links a model inside an object template: each handle draws with
// a live copy of its own, the template stays as it was loaded, destroying a handle destroys only its
// copy, saving keeps the link to the template, and a bad link is refused naming the field.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "editor/graphics/PositionHandleModel.h"
#include "editor/graphics/RotationHandleModel.h"
#include "editor/graphics/ScaleHandleModel.h"
#include "editor/handles/PositionHandle.h"
#include "editor/handles/RotationHandle.h"
#include "editor/handles/ScaleHandle.h"
#include "platform/core/Destroy.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneObject.h"
#include "tests/editor/handles/CameraHandleFixture.h"

namespace fig::editor::test {
namespace {

// A scene with a "Handles" root (id 1) holding one handle object per entry, each a handle of that
// type whose "Model" field is the given link, and an inactive "SceneModel" object (id 5) below it
// with a PositionHandleModel (id 7).
struct HandleEntry {
    const char* type;
    std::string model;
};

std::string HandlesScene(const std::vector<HandleEntry>& handles) {
    std::string objects = R"({"id": 1, "name": "Handles", "components": [{"id": 2, "type": "Transform"}]},
        {"id": 5, "name": "SceneModel", "parent": 1, "active": false, "components": [{"id": 6, "type": "Transform"},
                                                                    {"id": 7, "type": "PositionHandleModel"}]})";
    int id = 10;
    for (const HandleEntry& h : handles) {
        objects += ", {\"id\": " + std::to_string(id) + ", \"name\": \"" + h.type + "\", \"parent\": 1, \"components\": [" +
                   "{\"id\": " + std::to_string(id + 1) + ", \"type\": \"Transform\"}, {\"id\": " +
                   std::to_string(id + 2) + ", \"type\": \"" + h.type + "\", \"fields\": {\"Model\": " + h.model + "}}]}";
        id += 10;
    }
    return R"({"format": "figurine-scene", "version": 1, "objects": [)" + objects + "]}";
}

std::string TemplateLink(const std::string& name) {
    return R"({"template": ")" + name + R"(", "ref": 3})";
}

class HandleModelTemplateTest : public CameraHandleTest {
protected:
    void SetUp() override {
        CameraHandleTest::SetUp();
        Resources::UnloadAll();
    }
    void TearDown() override {
        CameraHandleTest::TearDown();
        Resources::UnloadAll();
    }

    // The handles of the scene, built, given the test's window and activated, as a scene load does
    // with the window linked in the file.
    std::vector<BaseHandle*> LoadHandles(const std::vector<HandleEntry>& entries) {
        std::string error;
        m_file = SceneFile::Parse(HandlesScene(entries), "handles.json", error);
        EXPECT_TRUE(m_file) << error;
        if (!m_file) return {};
        const std::vector<SceneObject*> roots = m_file->Build();
        std::vector<BaseHandle*> handles = roots.front()->GetComponentsInChildren<BaseHandle>(true);
        for (BaseHandle* handle : handles) handle->SetWindow(window);
        m_file->Activate(roots);
        return handles;
    }

    // The model component of the template, as loaded.
    static BaseHandleModel* TemplateModel(const char* name) {
        const Ref<ObjectTemplate> made = Resources::Load<ObjectTemplate>(name);
        return made ? made->Root()->GetComponent<BaseHandleModel>() : nullptr;
    }

    // What the handles must never change in a template model: it stays inactive in the hierarchy,
    // unconfigured and without the parts a live model builds.
    static void ExpectUntouched(const BaseHandleModel& model) {
        EXPECT_TRUE(model.GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(model.GetSceneObject()->ActiveInHierarchy());
        EXPECT_EQ(model.GetTransform()->ChildCount(), 0);
        EXPECT_EQ(model.Appearance(), nullptr);
        EXPECT_EQ(model.Window(), nullptr);
        EXPECT_EQ(model.GetTransform()->LocalScale(), Vector3::One);
    }

    std::unique_ptr<SceneFile> m_file;
};

TEST_F(HandleModelTemplateTest, EachHandleGetsALiveCopyOfItsTemplateModel) {
    const std::vector<BaseHandle*> handles = LoadHandles({{"PositionHandle", TemplateLink("PositionHandleModel")},
                                                          {"PositionHandle", TemplateLink("PositionHandleModel")},
                                                          {"RotationHandle", TemplateLink("RotationHandleModel")},
                                                          {"ScaleHandle", TemplateLink("ScaleHandleModel")}});
    ASSERT_EQ(handles.size(), 4u);
    const TypeInfo* types[] = {&PositionHandleModel::StaticType(), &PositionHandleModel::StaticType(),
                               &RotationHandleModel::StaticType(), &ScaleHandleModel::StaticType()};
    const char* names[] = {"PositionHandleModel", "PositionHandleModel", "RotationHandleModel", "ScaleHandleModel"};
    Frame();
    for (size_t i = 0; i < handles.size(); ++i) {
        SCOPED_TRACE(names[i]);
        BaseHandle* handle = handles[i];
        BaseHandleModel* source = TemplateModel(names[i]);
        ASSERT_NE(source, nullptr);
        BaseHandleModel* model = handle->Model.Get();
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model, source);
        EXPECT_EQ(&model->Type(), types[i]);
        EXPECT_EQ(ObjectTemplate::Owning(*model), nullptr);
        EXPECT_EQ(model->GetSceneObject()->Name(), names[i]);
        EXPECT_EQ(model->GetTransform()->Parent(), handle->GetTransform()->Parent());
        EXPECT_TRUE(model->GetSceneObject()->ActiveInHierarchy());
        EXPECT_GT(model->GetTransform()->ChildCount(), 0); // the live copy built its parts
        EXPECT_EQ(model->Appearance(), handle->Appearance.Get());
        EXPECT_EQ(model->Window(), window);
        EXPECT_EQ(model->ModelScale(), handle->Appearance->HandleScale());
        ExpectUntouched(*source);
    }
    EXPECT_NE(handles[0]->Model.Get(), handles[1]->Model.Get());

    // Hover, locks and vertex snapping reach the copy only.
    auto* position = dynamic_cast<PositionHandle*>(handles[0]);
    position->SetSelectedAxis(RuntimeHandleAxis::Y);
    position->SetIsInVertexSnappingMode(true);
    auto* copy = dynamic_cast<PositionHandleModel*>(position->Model.Get());
    auto* source = dynamic_cast<PositionHandleModel*>(TemplateModel("PositionHandleModel"));
    EXPECT_EQ(copy->SelectedAxis(), RuntimeHandleAxis::Y);
    EXPECT_TRUE(copy->IsVertexSnapping());
    EXPECT_FALSE(source->IsVertexSnapping());
    EXPECT_EQ(source->SelectedAxis(), RuntimeHandleAxis::None);
}

TEST_F(HandleModelTemplateTest, DestroyingAHandleDestroysItsCopyOnly) {
    const std::vector<BaseHandle*> handles = LoadHandles(
        {{"PositionHandle", TemplateLink("PositionHandleModel")}, {"PositionHandle", TemplateLink("PositionHandleModel")}});
    ASSERT_EQ(handles.size(), 2u);
    Frame();
    const Ref<BaseHandleModel> first(handles[0]->Model.Get()), second(handles[1]->Model.Get());
    const Ref<BaseHandleModel> source(TemplateModel("PositionHandleModel"));
    ASSERT_TRUE(first && second && source);
    Destroy(handles[0]->GetSceneObject());
    Frame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    ASSERT_TRUE(source);
    ExpectUntouched(*source);
    // The template still serves a handle made after that.
    const std::vector<BaseHandle*> later = LoadHandles({{"PositionHandle", TemplateLink("PositionHandleModel")}});
    ASSERT_EQ(later.size(), 1u);
    EXPECT_TRUE(later[0]->Model && later[0]->Model.Get() != source.Get());
}

TEST_F(HandleModelTemplateTest, AModelOfTheSceneItselfIsAttachedWithoutACopy) {
    const std::vector<BaseHandle*> handles = LoadHandles({{"PositionHandle", R"({"ref": 7})"}});
    ASSERT_EQ(handles.size(), 1u);
    const Ref<BaseHandleModel> model(handles[0]->Model.Get());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetSceneObject()->Name(), "SceneModel");
    EXPECT_TRUE(model->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(model->Window(), window);
    EXPECT_EQ(model->Appearance(), handles[0]->Appearance.Get());
    EXPECT_EQ(Scene::Active().FindObjectsOfType<BaseHandleModel>().size(), 1u);
    Destroy(handles[0]->GetSceneObject());
    Frame();
    EXPECT_FALSE(model);
}

TEST_F(HandleModelTemplateTest, SavingWritesTheTemplateLinkAndLeavesTheCopyOut) {
    const std::vector<BaseHandle*> handles = LoadHandles({{"PositionHandle", TemplateLink("PositionHandleModel")}});
    ASSERT_EQ(handles.size(), 1u);
    Frame();
    SceneObject* root = handles[0]->GetTransform()->Parent()->GetSceneObject();
    const nlohmann::json saved = nlohmann::json::parse(SceneFile::Write({root}));
    ASSERT_EQ(saved["objects"].size(), 3u); // "Handles", "SceneModel" and the handle, not the model's copy
    const nlohmann::json& handle = saved["objects"][2];
    ASSERT_EQ(handle["name"], "PositionHandle");
    EXPECT_EQ(handle["components"][1]["fields"]["Model"], nlohmann::json::parse(TemplateLink("PositionHandleModel")));
}

TEST_F(HandleModelTemplateTest, ABadModelLinkIsRefusedNamingTheField) {
    struct Case {
        std::string link;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"template": "PositionHandleModel", "ref": 2})",
         R"(id 2 of template "PositionHandleModel" is a Transform, the field needs a BaseHandleModel)"},
        {R"({"template": "PositionHandleModel", "ref": 9})", R"(template "PositionHandleModel" has no id 9)"},
        {R"({"template": "NoSuchHandleModel", "ref": 3})", R"(template "NoSuchHandleModel" could not be loaded)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        std::string error;
        EXPECT_FALSE(SceneFile::Parse(HandlesScene({{"PositionHandle", c.link}}), "bad.json", error));
        const std::string expected = "bad.json: object \"PositionHandle\" (id 10), component PositionHandle (id 12), "
                                     "field \"Model\": " +
                                     std::string(c.reason) + " (line ";
        EXPECT_EQ(error.substr(0, expected.size()), expected);
    }
    EXPECT_TRUE(Scene::Active().FindObjectsOfType<BaseHandle>(true).empty());
}

} // namespace
} // namespace fig::editor::test
