// Scene files: round trip, refusal of bad files, loading by name, and the order in which loaded
// objects wake.
#include "platform/core/SceneFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "platform/core/Destroy.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TextAsset.h"
#include "platform/core/Transform.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig {
namespace {

namespace fs = std::filesystem;

// Exercises scene files from both ends: scenes built in code are written to text and read back,
// and hand-written JSON is loaded to see what is accepted, what is refused and in which order
// objects wake. A probe component with many kinds of field carries the values and links, and notes
// in the Journal when it wakes. Loading replaces the active scene, so tests look objects up again
// afterwards instead of using pointers from before. A refused load must leave the running scene
// untouched, which several tests check with an object created beforehand.
const fs::path TestAssets = fs::path(__FILE__).parent_path() / "../../data/assets";

// Holds plain values, engine math types, links to objects, components and resources, and lists, so
// that one component covers the value forms a file can contain. The JSON in the tests names its
// fields as text.
class FileProbe : public Behaviour {
    FIG_OBJECT(FileProbe, Behaviour)
public:
    bool flag = false;
    int count = 0;
    float speed = 1;
    std::string label;
    Vector2 size;
    Vector3 offset;
    Quaternion turn;
    Color tint;
    Color32 paint;
    Rect area;
    Bounds box;
    // A link is checked against the type of its field: `target` accepts the id of a Transform and
    // refuses that of a SceneObject, while `buddy` takes the SceneObject itself.
    Ref<Transform> target;
    Ref<SceneObject> buddy;
    Ref<FileProbe> peer;
    Ref<TextAsset> notes;
    std::vector<Ref<Transform>> path;
    std::vector<float> weights;

    int Limit() const { return m_limit; }
    // Throws on a negative limit, before storing anything. Loading reaches this through the
    // "limit" property, which makes it the way for tests to fail a load whose JSON is well formed
    // and of the right type.
    void SetLimit(int limit) {
        if (limit < 0) throw std::invalid_argument("a limit cannot be negative");
        m_limit = limit;
    }

    // What Awake saw: the fields and the peer's fields are set before anything wakes.
    void Awake() override {
        // Copies are taken because the fields could be read at any later time; only a copy made
        // here proves what was already set at the moment of waking.
        awakeSpeed = speed;
        awakePeerLabel = peer ? peer->label : "<none>";
        test::Journal::Add("Awake:" + Name());
    }
    // Starts at -1, a speed no test assigns, so a probe that never woke can be told from one that
    // did. Neither this nor the label below is registered as a field, so they are not part of a
    // file.
    float awakeSpeed = -1;
    std::string awakePeerLabel;

private:
    int m_limit = 0;
};
// The names given here are the keys in the JSON, so renaming one breaks the texts and the expected
// errors below. "limit" is a property rather than a field: reading and writing go through Limit
// and SetLimit, so the setter's check applies to loaded values too.
FIG_DEFINE_TYPE(FileProbe, t) {
    t.Field("flag", &FileProbe::flag).Field("count", &FileProbe::count).Field("speed", &FileProbe::speed)
        .Field("label", &FileProbe::label).Field("size", &FileProbe::size).Field("offset", &FileProbe::offset)
        .Field("turn", &FileProbe::turn).Field("tint", &FileProbe::tint).Field("paint", &FileProbe::paint)
        .Field("area", &FileProbe::area).Field("box", &FileProbe::box).Field("target", &FileProbe::target)
        .Field("buddy", &FileProbe::buddy).Field("peer", &FileProbe::peer).Field("notes", &FileProbe::notes)
        .Field("path", &FileProbe::path).Field("weights", &FileProbe::weights)
        .Property("limit", &FileProbe::Limit, &FileProbe::SetLimit);
}

// The component FileNeedy requires. It is not a Behaviour, so the refusal test also uses it to
// show that a plain component has no "enabled" key.
class FileNeed : public Component {
    FIG_OBJECT(FileNeed, Component)
public:
    int value = 0;
};
FIG_DEFINE_TYPE(FileNeed, t) { t.Field("value", &FileNeed::value); }

class FileNeedy : public Component {
    FIG_OBJECT(FileNeedy, Component)
};
// Adding a FileNeedy brings a FileNeed with it, which could clash with a FileNeed listed in the
// same file.
FIG_DEFINE_TYPE(FileNeedy, t) { t.Requires<FileNeed>(); }

class FileSingle : public Component {
    FIG_OBJECT(FileSingle, Component)
};
FIG_DEFINE_TYPE(FileSingle, t) { t.DisallowMultiple(); }

// Asks for a scene from its Update, as a menu button does.
class SceneSwitcher : public Behaviour {
    FIG_OBJECT(SceneSwitcher, Behaviour)
public:
    // Throws when something is wrong instead of using test macros; the test then only has to check
    // that no exception was logged.
    void Update() override {
        // The result must already be good here, although the scene is not replaced until the frame
        // is over.
        if (!SceneManager::LoadScene("Small")) throw std::runtime_error("refused");
        // Reads its own object after the call: freed memory (caught under ASan) were the load immediate.
        if (GetSceneObject()->Name() != "Menu Button") throw std::runtime_error("renamed");
    }
};
FIG_DEFINE_TYPE(SceneSwitcher, t) {}

class SceneFileTest : public test::EngineTest {
protected:
    void SetUp() override {
        // Files name component types as text, so the probe types are touched through StaticType
        // before any test loads a file.
        EngineTest::SetUp();
        (void)FileProbe::StaticType();
        (void)FileNeedy::StaticType();
        (void)FileSingle::StaticType();
        Resources::SetAssetRoot(TestAssets);
    }
    void TearDown() override {
        // The base teardown comes before the unloading, the reverse of the order in ResourcesTest,
        // as probes in a scene may link to a loaded TextAsset.
        EngineTest::TearDown();
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
    }

    // Inside the fixture and its tests this name hides the class fig::Object, so Object("Arm",
    // parent) is a call to this helper. Without a parent the object stays a root of the active
    // scene.
    static SceneObject* Object(std::string name, Transform* parent = nullptr) {
        SceneObject* o = SceneObject::Create(std::move(name));
        if (parent) o->GetTransform()->SetParent(parent, false);
        return o;
    }
    // Asks for the active scene on each call, so it works across a load. Inactive objects are not
    // found; tests reach those through their parent.
    static SceneObject* Find(std::string_view name) { return Scene::Active().Find(name); }
};

// A minimal valid file with one object "A" (id 1) whose component list is `components`.
std::string OneObject(const std::string& components, const std::string& extra = "") {
    // Both arguments are pasted in as they are, so each must begin with a comma. With `extra` as
    // `, "layer": 32` the object reads `"name": "A", "layer": 32, "components": [...]`. Ids 1 and
    // 2 are taken and the Transform is component #0, so the first added component is #1 and
    // usually gets id 3.
    return R"({"format": "figurine-scene", "version": 1, "objects": [{"id": 1, "name": "A")" + extra +
           R"(, "components": [{"id": 2, "type": "Transform"})" + components + "]}]}";
}

// ---------------------------------------------------------------------------------------------------
// Round trip

TEST_F(SceneFileTest, SaveThenLoadGivesTheSameScene) {
    // The tree is Root with children Arm and Leg, and Hand below Arm. The order of creation
    // matters: Arm must come back as child 0 and Leg as child 1.
    SceneObject* root = Object("Root");
    SceneObject* arm = Object("Arm", root->GetTransform());
    SceneObject* hand = Object("Hand", arm->GetTransform());
    SceneObject* leg = Object("Leg", root->GetTransform());
    root->SetTag("Player");
    root->SetLayer(5);
    root->SetStatic(true);
    root->SetHideFlags(HideFlags::NotEditable);
    // An inactive object must be saved too. Find would skip it, so after the load it is reached as
    // a child of Root.
    leg->SetActive(false);
    root->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
    hand->GetTransform()->SetLocalRotation(Quaternion::Euler(10, 20, 30));
    arm->GetTransform()->SetLocalScale(Vector3(0.1f, 2, 3));

    auto* probe = arm->AddComponent<FileProbe>();
    probe->flag = true;
    probe->count = -7;
    probe->speed = 0.1f;
    // Quotes need escaping in JSON, and the last three bytes are a single UTF-8 character, so both
    // must survive the trip.
    probe->label = "hand \"left\" \xE5\xB7\xA6";
    probe->size = Vector2(1, 2);
    probe->offset = Vector3(0.5f, -0.25f, 1e-7f);
    probe->turn = Quaternion(0, 0.7071068f, 0, 0.7071068f);
    probe->tint = Color(0.2f, 0.4f, 0.6f, 0.8f);
    probe->paint = Color32(1, 2, 250, 255);
    probe->area = Rect(1, 2, 3, 4);
    probe->box = Bounds(Vector3(1, 1, 1), Vector3(2, 2, 2));
    probe->target = hand->GetTransform();
    probe->buddy = leg;
    probe->notes = Resources::Load<TextAsset>("Greeting");
    // The null at the end must come back as a null element; dropping it would shorten the list to
    // two.
    probe->path = {hand->GetTransform(), root->GetTransform(), nullptr};
    // JSON has no number for infinity, so this value checks that the writer and the reader agree
    // on a form for it.
    probe->weights = {0.25f, std::numeric_limits<float>::infinity()};
    probe->SetLimit(3);
    auto* other = leg->AddComponent<FileProbe>();
    // The probe on Arm links to Leg and this one links back. Whichever is written first, one of
    // the two links points forward in the file, so links cannot be resolved in a single pass over
    // the objects.
    other->peer = probe;
    other->SetEnabled(false);

    // Kept as a number because the load destroys Root, and the pointer cannot be used after it.
    const int32_t rootId = root->InstanceId();
    const std::string saved = SceneFile::Write(Scene::Active().RootObjects());
    ASSERT_TRUE(SceneManager::LoadSceneFromText(saved, "saved.json")) << saved;
    EXPECT_EQ(Scene::Active().ObjectCount(), 4u);
    // Writing the loaded scene gives the same text although Root has a new instance id, so the ids
    // in a file do not depend on instance ids.
    EXPECT_EQ(SceneFile::Write(Scene::Active().RootObjects()), saved);

    SceneObject* root2 = Find("Root");
    ASSERT_NE(root2, nullptr);
    EXPECT_NE(root2->InstanceId(), rootId);
    EXPECT_EQ(root2->Tag(), "Player");
    EXPECT_EQ(root2->Layer(), 5);
    EXPECT_TRUE(root2->IsStatic());
    EXPECT_EQ(root2->GetHideFlags(), HideFlags::NotEditable);
    EXPECT_EQ(root2->GetTransform()->LocalPosition(), Vector3(1, 2, 3));
    // An ASSERT, since the children are fetched by index right after it.
    ASSERT_EQ(root2->GetTransform()->ChildCount(), 2);
    EXPECT_EQ(root2->GetTransform()->GetChild(0)->Name(), "Arm");
    EXPECT_EQ(root2->GetTransform()->GetChild(1)->Name(), "Leg");
    SceneObject* arm2 = root2->GetTransform()->GetChild(0)->GetSceneObject();
    SceneObject* leg2 = root2->GetTransform()->GetChild(1)->GetSceneObject();
    SceneObject* hand2 = arm2->GetTransform()->GetChild(0)->GetSceneObject();
    EXPECT_EQ(hand2->GetTransform()->LocalRotation(), Quaternion::Euler(10, 20, 30));
    EXPECT_EQ(arm2->GetTransform()->LocalScale(), Vector3(0.1f, 2, 3));
    EXPECT_FALSE(leg2->ActiveSelf());

    auto* probe2 = arm2->GetComponent<FileProbe>();
    ASSERT_NE(probe2, nullptr);
    EXPECT_EQ(probe2->speed, 0.1f); // exactly: floats are written so that they read back the same
    EXPECT_EQ(probe2->offset.z, 1e-7f);
    EXPECT_EQ(probe2->label, "hand \"left\" \xE5\xB7\xA6");
    EXPECT_EQ(probe2->paint, Color32(1, 2, 250, 255));
    EXPECT_EQ(probe2->box, Bounds(Vector3(1, 1, 1), Vector3(2, 2, 2)));
    EXPECT_EQ(probe2->target.Get(), hand2->GetTransform());
    EXPECT_EQ(probe2->buddy.Get(), leg2);
    // The file stores the resource by name, so the link leads to the same cached asset a direct
    // load returns, not to a copy.
    EXPECT_EQ(probe2->notes.Get(), Resources::Load<TextAsset>("Greeting").Get());
    ASSERT_EQ(probe2->path.size(), 3u);
    EXPECT_EQ(probe2->path[1].Get(), root2->GetTransform());
    EXPECT_TRUE(probe2->path[2].IsNull());
    EXPECT_EQ(probe2->weights[1], std::numeric_limits<float>::infinity());
    EXPECT_EQ(probe2->Limit(), 3);
    auto* other2 = leg2->GetComponent<FileProbe>();
    EXPECT_EQ(other2->peer.Get(), probe2);
    EXPECT_FALSE(other2->Enabled());
}

TEST_F(SceneFileTest, SavingLeavesOutUnsavedObjectsAndNullsLinksToThem) {
    SceneObject* root = Object("Root");
    SceneObject* helper = Object("Helper", root->GetTransform());
    // Carries no flag of its own. It is left out because its parent is, which the count of one
    // object after loading confirms.
    Object("HelperChild", helper->GetTransform());
    SceneObject* hidden = Object("Hidden");
    helper->SetHideFlags(HideFlags::DontSave);
    // Combines a saving flag with an unrelated one, so the writer has to test for the bit and not
    // compare the whole value.
    hidden->SetHideFlags(HideFlags::DontSaveInEditor | HideFlags::HideInHierarchy);
    auto* probe = root->AddComponent<FileProbe>();
    // Links a saved object to an unsaved one. The writer cannot give an id for it, so it warns and
    // writes null; otherwise the file would hold a dangling reference and be refused on loading.
    probe->buddy = helper;

    const std::string saved = SceneFile::Write(Scene::Active().RootObjects());
    EXPECT_TRUE(Logged(LogType::Warning, "links to \"Helper\", which is not written"));
    ASSERT_TRUE(SceneManager::LoadSceneFromText(saved, "saved.json"));
    EXPECT_EQ(Scene::Active().ObjectCount(), 1u);
    EXPECT_TRUE(Find("Root")->GetComponent<FileProbe>()->buddy.IsNull());
}

TEST_F(SceneFileTest, RequiredComponentsListedInTheFileAreNotAddedTwice) {
    // FileNeedy is listed before the FileNeed it requires, the harder order: creating it first
    // must not add a FileNeed beside the listed one. The value 9 shows that the surviving
    // component is the one that received the file's fields.
    const std::string text = OneObject(R"(, {"id": 3, "type": "FileNeedy"}, {"id": 4, "type": "FileNeed", "fields": {"value": 9}})");
    ASSERT_TRUE(SceneManager::LoadSceneFromText(text, "needs.json"));
    SceneObject* a = Find("A");
    EXPECT_EQ(a->GetComponents<FileNeed>().size(), 1u);
    EXPECT_EQ(a->GetComponent<FileNeed>()->value, 9);
}

// ---------------------------------------------------------------------------------------------------
// Refusals

TEST_F(SceneFileTest, BadFilesAreRefusedWholeNamingFileObjectAndField) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    // Leaves the array of objects open, so each case supplies it in full and then closes the outer
    // object with a brace.
    const std::string header = R"({"format": "figurine-scene", "version": 1, "objects": )";
    // Opens a FileProbe with id 3 and stops at its fields. A case adds the fields object and one
    // more brace to close the component, as in `{"speed": "fast"}}`.
    const std::string probe = R"(, {"id": 3, "type": "FileProbe", "fields": )";
    // Each text is meant to fail for one reason, and `error` is a part of the message, not all of
    // it. Until its type is known, a component is named by its index, so an unknown type is
    // reported for "component #1 (id 3)" and a bad field for "component FileProbe (id 3)". In the
    // deep case 128 brackets are accepted and the next one is refused, hence column 129 out of
    // 200.
    const Case cases[] = {
        {"not JSON", "{\"format\": ", "bad.json: not JSON: "},
        {"not JSON, deep", std::string(200, '['), "bad.json: not JSON: line 1, column 129: nested deeper than 128 levels"},
        {"wrong format", R"({"format": "other", "version": 1, "objects": []})",
         "bad.json: wrong header: field \"format\" must be \"figurine-scene\""},
        {"newer version", R"({"format": "figurine-scene", "version": 2, "objects": []})",
         "bad.json: wrong header: field \"version\" is 2, this program reads version 1"},
        {"no objects", R"({"format": "figurine-scene", "version": 1})", "bad.json: wrong header: field \"objects\" must be an array"},
        {"unknown type", OneObject(R"(, {"id": 3, "type": "Nope"})"),
         "bad.json: object \"A\" (id 1), component #1 (id 3), field \"type\": unknown type \"Nope\""},
        {"not a component", OneObject(R"(, {"id": 3, "type": "TextAsset"})"),
         "bad.json: object \"A\" (id 1), component #1 (id 3), field \"type\": type \"TextAsset\" is not a component"},
        {"abstract type", OneObject(R"(, {"id": 3, "type": "Behaviour"})"),
         "field \"type\": type \"Behaviour\" cannot be created"},
        {"transform not first", header + R"([{"id": 1, "name": "A", "components": [{"id": 2, "type": "FileProbe"}]}]})",
         "bad.json: object \"A\" (id 1), component FileProbe (id 2), field \"type\": the first component must be a Transform"},
        {"two transforms", OneObject(R"(, {"id": 3, "type": "Transform"})"),
         "component Transform (id 3), field \"type\": a second Transform"},
        {"unknown field", OneObject(probe + R"({"speeed": 1}})"),
         "bad.json: object \"A\" (id 1), component FileProbe (id 3), field \"speeed\": unknown field"},
        {"unknown object key", OneObject("", R"(, "colour": 1)"), "bad.json: object \"A\" (id 1), field \"colour\": unknown field"},
        {"wrong value type", OneObject(probe + R"({"speed": "fast"}})"),
         "bad.json: object \"A\" (id 1), component FileProbe (id 3), field \"speed\": expected a number, got a string"},
        {"wrong vector size", OneObject(probe + R"({"offset": [1, 2]}})"), "field \"offset\": expected an array of 3 numbers"},
        {"float in int", OneObject(probe + R"({"count": 1.5}})"), "field \"count\": expected an integer, got a number"},
        {"int out of range", OneObject(probe + R"({"count": 99999999999}})"),
         "field \"count\": integer 99999999999 is out of range"},
        {"float out of range", OneObject(probe + R"({"speed": 1e300}})"), "field \"speed\": number 1e300 is out of range for a float"},
        {"channel out of range", OneObject(probe + R"({"paint": [0, 0, 256, 0]}})"),
         "field \"paint\": colour channel 256 is outside 0..255"},
        {"list element", OneObject(probe + R"({"weights": [1, "x"]}})"),
         "field \"weights\": element 1: expected a number, got a string"},
        {"dangling reference", OneObject(probe + R"({"target": {"ref": 99}}})"),
         "bad.json: object \"A\" (id 1), component FileProbe (id 3), field \"target\": dangling reference to id 99"},
        {"link of the wrong type", OneObject(probe + R"({"target": {"ref": 3}}})"),
         "field \"target\": id 3 is a FileProbe, the field needs a Transform"},
        {"object for a component link", OneObject(probe + R"({"target": {"ref": 1}}})"),
         "field \"target\": id 1 is a SceneObject, the field needs a Transform"},
        {"missing resource", OneObject(probe + R"({"notes": {"resource": "NoSuchText"}}})"),
         "field \"notes\": resource \"NoSuchText\" of type TextAsset not found"},
        {"resource outside the folder", OneObject(probe + R"({"notes": {"resource": "../scenes/Small"}}})"),
         "field \"notes\": resource \"../scenes/Small\" of type TextAsset not found"},
        {"bad link form", OneObject(probe + R"({"target": 2}})"), "field \"target\": expected null, {\"ref\": id}, {\"resource\": name} or {\"template\": name, \"ref\": id}, got a number"},
        {"dangling parent", header + R"([{"id": 1, "name": "A", "parent": 7}]})",
         "bad.json: object \"A\" (id 1), field \"parent\": dangling reference to id 7"},
        {"parent is a component", header + R"([{"id": 1, "name": "A", "components": [{"id": 2, "type": "Transform"}]},
                                                {"id": 5, "name": "B", "parent": 2}]})",
         "bad.json: object \"B\" (id 5), field \"parent\": id 2 is a component, not an object"},
        {"parent cycle", header + R"([{"id": 1, "name": "Top"}, {"id": 2, "name": "A", "parent": 3}, {"id": 3, "name": "B", "parent": 2}]})",
         "field \"parent\": parent cycle"},
        {"own parent", header + R"([{"id": 4, "name": "Self", "parent": 4}]})",
         "bad.json: object \"Self\" (id 4), field \"parent\": parent cycle"},
        {"duplicate id", header + R"([{"id": 1, "name": "A"}, {"id": 1, "name": "B"}]})",
         "bad.json: object \"B\" (id 1), field \"id\": duplicate id 1"},
        {"duplicate component id", OneObject(R"(, {"id": 1, "type": "FileProbe"})"),
         "bad.json: object \"A\" (id 1), component #1 (id 1), field \"id\": duplicate id 1"},
        {"missing id", header + R"([{"name": "A"}]})", "bad.json: object \"A\" (#0), field \"id\": missing"},
        {"layer out of range", OneObject("", R"(, "layer": 32)"), "object \"A\" (id 1), field \"layer\": layer 32 is outside 0..31"},
        {"unknown hide flags", OneObject("", R"(, "hideFlags": 64)"), "field \"hideFlags\": hide flags 64 hold unknown bits"},
        {"enabled on a transform", OneObject(R"(, {"id": 3, "type": "FileNeed", "enabled": false})"),
         "component FileNeed (id 3), field \"enabled\": only behaviours can be disabled"},
        {"two of a single type", OneObject(R"(, {"id": 3, "type": "FileSingle"}, {"id": 4, "type": "FileSingle"})"),
         "component FileSingle (id 4), field \"type\": a second FileSingle on one object"},
    };

    // Stands for the running scene: after each refusal it must still be there, and alone.
    SceneObject* survivor = SceneObject::Create("Survivor");
    for (const Case& c : cases) {
        // Without this, an error logged for an earlier case could satisfy the check for this one.
        m_log.clear();
        const SceneResult result = SceneManager::LoadSceneFromText(c.text, "bad.json");
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << "\n  got: " << result.error;
        EXPECT_TRUE(Logged(LogType::Error, result.error)) << c.what;
        // Stops the test here, because the next line calls front(), which is undefined on an empty
        // list.
        ASSERT_EQ(Scene::Active().ObjectCount(), 1u) << c.what;
        EXPECT_EQ(Scene::Active().RootObjects().front(), survivor) << c.what;
    }
}

TEST_F(SceneFileTest, RefusalsEndWithTheLineAndColumnOfTheValue) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    const std::string header = "{\"format\": \"figurine-scene\", \"version\": 1, \"objects\": [\n";
    // A refused value is reported at the value and an unknown key at the key. In `  {"id": 1,
    // "name": "A", "layer": 40}` the key starts at column 26 and the 40 at column 35, and these
    // are the columns expected for "colour" and for the layer. Line and column count from 1.
    const Case cases[] = {
        {"the refused value", header + R"(  {"id": 1, "name": "A", "layer": 40}]})", "layer 40 is outside 0..31 (line 2, column 35)"},
        {"an unknown key", header + R"(  {"id": 1, "name": "A", "colour": 1}]})", "field \"colour\": unknown field (line 2, column 26)"},
        {"a duplicate key, not its object",
         header + R"(  {"id": 1,)" + "\n" + R"(   "name": "A", "name": "B"}]})", "not JSON: line 3, column 17: duplicate key \"name\""},
        {"the repeated id", header + R"(  {"id": 1}, {"id": 1}]})", "duplicate id 1 (line 2, column 21)"},
        {"the header's version", R"({"format": "figurine-scene", "version": 7, "objects": []})",
         "this program reads version 1 (line 1, column 41)"},
    };
    for (const Case& c : cases) {
        const SceneResult result = SceneManager::LoadSceneFromText(c.text, "bad.json");
        EXPECT_NE(result.error.find(c.error), std::string::npos) << c.what << "\n  got: " << result.error;
    }
}

TEST_F(SceneFileTest, LongNamesAreShortenedInMessages) {
    // Both the object name and the type name are too long. Each is cut to its first 64 characters
    // with an ellipsis, followed by the full length in bytes, 300 and 200.
    const std::string name(300, 'n');
    const SceneResult result = SceneManager::LoadSceneFromText(
        R"({"format": "figurine-scene", "version": 1, "objects": [{"id": 1, "name": ")" + name +
            R"(", "components": [{"id": 2, "type": "Transform"}, {"id": 3, "type": ")" + std::string(200, 'T') + "\"}]}]}",
        "long.json");
    EXPECT_NE(result.error.find("object \"" + std::string(64, 'n') + "\u2026\" (300 bytes)"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("unknown type \"" + std::string(64, 'T') + "\u2026\" (200 bytes)"), std::string::npos)
        << result.error;
    // The two names alone would take 500 characters if written out, so this bound holds only when
    // both are cut.
    EXPECT_LT(result.error.size(), 400u);
}

TEST_F(SceneFileTest, ASetterRefusingAValueLeavesNothingOfTheFile) {
    // The number is valid for an int field, so the refusal comes from SetLimit while the object is
    // being built, later than the checks on the text itself.
    const std::string text = OneObject(R"(, {"id": 3, "type": "FileProbe", "fields": {"limit": -1}})");
    const SceneResult result = SceneManager::LoadSceneFromText(text, "limit.json");
    EXPECT_FALSE(result.ok);
    // Compared as a whole: the text of the setter's exception closes the message, and no line and
    // column follow, unlike the refusals tested above.
    EXPECT_EQ(result.error,
              "limit.json: object \"A\" (id 1), component FileProbe (id 3), field \"limit\": a limit cannot be negative");
    EXPECT_EQ(Scene::Active().ObjectCount(), 0u);
    EXPECT_TRUE(test::Journal::Take().empty()); // nothing woke
}

TEST_F(SceneFileTest, AFileThatCannotBeBuiltLeavesTheRunningSceneAsItWas) {
    SceneObject* running = Object("Running");
    // A Ref turns null when its object is destroyed, so it can be asked after the load whether the
    // component survived.
    const Ref<FileProbe> probe(running->AddComponent<FileProbe>());
    Scene::Active().SetName("Before");
    (void)test::Journal::Take();
    const std::string text = OneObject(R"(, {"id": 3, "type": "FileProbe", "fields": {"limit": -1}})");
    // The file fails only while its objects are being built, so a scene cleared before that point
    // would already be lost.
    EXPECT_FALSE(SceneManager::LoadSceneFromText(text, "limit.json"));
    EXPECT_TRUE(bool(probe));
    EXPECT_TRUE(probe->IsActiveAndEnabled());
    // Also shows that the half-built object "A" did not stay behind as a root.
    EXPECT_EQ(Scene::Active().RootObjects(), std::vector<SceneObject*>{running});
    EXPECT_EQ(Scene::Active().Name(), "Before");
    EXPECT_TRUE(test::Journal::Take().empty()); // nothing of the file woke, nothing running slept
}

TEST_F(SceneFileTest, ParentsMayFollowTheirChildrenInTheFile) {
    const std::string text = R"({"format": "figurine-scene", "version": 1, "objects": [
        {"id": 10, "name": "Second", "parent": 30},
        {"id": 20, "name": "First", "parent": 30},
        {"id": 30, "name": "Top"}]})";
    // Both children name id 30 before it appears, so parents can only be connected once the whole
    // list has been read.
    ASSERT_TRUE(SceneManager::LoadSceneFromText(text, "order.json"));
    Transform* top = Find("Top")->GetTransform();
    ASSERT_EQ(top->ChildCount(), 2);
    EXPECT_EQ(top->GetChild(0)->Name(), "Second"); // siblings keep file order
    EXPECT_EQ(top->GetChild(1)->Name(), "First");
}

// ---------------------------------------------------------------------------------------------------
// Loading

TEST_F(SceneFileTest, FieldsAndLinksAreSetBeforeAnythingWakes) {
    // The two probes link to each other, and A's link points forward to id 6. Were objects woken
    // one by one as they are read, A would find no peer or one with an empty label.
    const std::string text = R"({"format": "figurine-scene", "version": 1, "objects": [
        {"id": 1, "name": "A", "components": [{"id": 2, "type": "Transform"},
            {"id": 3, "type": "FileProbe", "fields": {"speed": 4, "peer": {"ref": 6}}}]},
        {"id": 4, "name": "B", "components": [{"id": 5, "type": "Transform"},
            {"id": 6, "type": "FileProbe", "fields": {"label": "from B", "peer": {"ref": 3}}}]},
        {"id": 7, "name": "Sleeper", "active": false, "components": [{"id": 8, "type": "Transform"},
            {"id": 9, "type": "FileProbe"}]}]})";
    ASSERT_TRUE(SceneManager::LoadSceneFromText(text, "wake.json"));
    // Objects wake in file order. Sleeper is inactive, so its Awake does not run and leaves no
    // line.
    EXPECT_EQ(test::Journal::Take(), (test::Lines{"Awake:A", "Awake:B"}));
    auto* a = Find("A")->GetComponent<FileProbe>();
    EXPECT_EQ(a->awakeSpeed, 4);
    EXPECT_EQ(a->awakePeerLabel, "from B"); // B's fields were set before A woke
    EXPECT_FALSE(Find("Sleeper")); // Find skips inactive objects
}

TEST_F(SceneFileTest, ALoadedSceneReplacesTheActiveOne) {
    SceneObject::Create("Old");
    SceneObject* kept = SceneObject::Create("Kept");
    // Marks the object to outlive the change of scene, so a load removes "Old" but not this one.
    DontDestroyOnLoad(kept);
    ASSERT_TRUE(SceneManager::LoadScene("Small"));
    EXPECT_EQ(Scene::Active().Name(), "Small");
    EXPECT_EQ(Find("Old"), nullptr);
    // Compares pointers: the object itself moved on, and was not replaced by a copy of the same
    // name.
    EXPECT_EQ(Find("Kept"), kept);
    ASSERT_NE(Find("Small Root"), nullptr);
    EXPECT_EQ(Find("Small Root")->GetTransform()->LocalPosition(), Vector3(0, 1, 0));
}

TEST_F(SceneFileTest, ALoadAskedForDuringAFrameReplacesTheSceneAfterIt) {
    auto* switcher = SceneObject::Create("Menu Button")->AddComponent<SceneSwitcher>();
    // The load destroys the component, after which the raw pointer is of no use; the Ref can still
    // be checked for null.
    Ref<SceneSwitcher> alive = switcher;
    // One frame is enough: Update asks for the scene during it, and the swap follows before Frames
    // returns.
    Frames(1);
    // Both failures in SceneSwitcher's Update are thrown, so a count of zero means that the load
    // was accepted and its own object was still intact after the call.
    EXPECT_EQ(LogCount(LogType::Exception), 0u);
    EXPECT_TRUE(alive.IsNull());
    EXPECT_NE(Find("Small Root"), nullptr);
    EXPECT_EQ(Scene::Active().Name(), "Small");
}

TEST_F(SceneFileTest, OnlyAScenesAssetLoadedByNameHasABuildIndex) {
    // Read once for the last case, which loads the same scene as text under a name that looks like
    // an asset path.
    const std::string text = SceneFile::ReadFile(TestAssets / "scenes" / "Small.json");
    struct Case {
        const char* name;
        std::vector<std::string> buildScenes;
        std::function<SceneResult()> load;
        int expected;
    };
    // The index is the zero-based place in the list, so "Small" in {"Menu", "Small"} gives 1. The
    // path and text cases list "Small" as well and still expect -1, which shows that the way of
    // loading decides and not the scene's name.
    const Case cases[] = {
        {"by name, its place in the list", {"Menu", "Small"}, [] { return SceneManager::LoadScene("Small"); }, 1},
        {"by name, not in the list", {"Menu"}, [] { return SceneManager::LoadScene("Small"); }, -1},
        {"by path", {"Small"},
         [] { return SceneManager::LoadScene((TestAssets / "scenes" / "Small.json").string()); }, -1},
        {"from text", {"Small"}, [&text] { return SceneManager::LoadSceneFromText(text, "scenes/Small.json"); }, -1},
    };
    for (const Case& c : cases) {
        SceneManager::SetBuildScenes(c.buildScenes);
        // A leftover value that no case expects, so a load that forgets to set the index is
        // noticed, even where -1 is the right answer.
        Scene::Active().SetBuildIndex(7);
        ASSERT_TRUE(c.load()) << c.name;
        EXPECT_EQ(Scene::Active().BuildIndex(), c.expected) << c.name;
    }
    // The list is static and would otherwise carry over into later tests.
    SceneManager::SetBuildScenes({});
    EXPECT_EQ(Scene("Made in code").BuildIndex(), -1);
    EXPECT_EQ(Scene("Template store", false).BuildIndex(), -1);
}

TEST_F(SceneFileTest, LoadsByPathAndReportsAMissingFile) {
    const fs::path path = TestAssets / "scenes" / "Small.json";
    ASSERT_TRUE(SceneManager::LoadScene(path.string()));
    // A scene loaded by path remembers the path exactly as it was given.
    EXPECT_EQ(Scene::Active().Path(), path.string());

    SceneObject::Create("Stays");
    const SceneResult missing = SceneManager::LoadScene("NoSuchScene");
    EXPECT_FALSE(missing.ok);
    // A bare name is looked up as an asset below "scenes" with ".json" added, and the message
    // shows the name that was searched for.
    EXPECT_NE(missing.error.find("Scene NoSuchScene could not be loaded: asset 'scenes/NoSuchScene.json' is not in "
                                 "the index of the asset folders "),
              std::string::npos)
        << missing.error;
    EXPECT_NE(Find("Stays"), nullptr);
}

TEST_F(SceneFileTest, FilesThatAreNotSceneTextAreRefusedUnreadNamingThem) {
    // A folder whose name ends in ".json", so the extension alone cannot get it accepted.
    const fs::path folder = fs::temp_directory_path() / "figurine-scene-file-folder.json";
    const fs::path huge = fs::temp_directory_path() / "figurine-scene-file-huge.json";
    fs::create_directories(folder);
    // Begins like JSON, so only its size can be the reason for the refusal.
    std::ofstream(huge, std::ios::binary).put('{');
    fs::resize_file(huge, SceneFile::MaxFileSize + 1); // sparse: no disk space used
    // Reading /dev/zero would never reach an end, so the kind of file has to be checked before its
    // content. The huge file is one byte over the limit of 67108864, which is 64 * 1024 * 1024.
    // The last path lies in a folder that exists, so only the file itself is absent.
    const struct {
        fs::path path;
        std::string error;
    } cases[] = {
        {folder, folder.string() + " is a folder"},
        {"/dev/zero", "/dev/zero is not a regular file"},
        {huge, huge.string() + " is 67108865 bytes, larger than the 67108864 a scene file may have"},
        {folder / "missing.json", "cannot open " + (folder / "missing.json").string()},
    };
    SceneObject::Create("Stays");
    for (const auto& c : cases) {
        const SceneResult result = SceneManager::LoadScene(c.path.string());
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
    EXPECT_NE(Find("Stays"), nullptr);
    // The folder can be removed this way because nothing was created in it; fs::remove fails on a
    // folder that still has content.
    fs::remove(huge);
    fs::remove(folder);
}

TEST_F(SceneFileTest, TheShippedSampleSceneLoads) {
    // Leads to the program's own assets and not to the test data, starting from the place of this
    // source file, so the source tree must be present when the test runs.
    const fs::path sample = fs::path(__FILE__).parent_path() / "../../../assets/scenes/Sample.json";
    ASSERT_TRUE(SceneManager::LoadScene(sample.string()));
    // Has to be changed together with the sample whenever objects are added to it or removed.
    EXPECT_EQ(Scene::Active().ObjectCount(), 4u);
}

TEST_F(SceneFileTest, SaveSceneWritesAFileThatLoadsBack) {
    const fs::path path = fs::temp_directory_path() / "figurine-scene-file-test.json";
    SceneObject* root = Object("Saved Root");
    root->AddComponent<FileProbe>()->label = "kept";
    ASSERT_TRUE(SceneManager::SaveScene(path));
    ASSERT_TRUE(SceneManager::LoadScene(path.string()));
    // Looked up by name because loading replaced the scene, and `root` points to an object that is
    // gone.
    EXPECT_EQ(Find("Saved Root")->GetComponent<FileProbe>()->label, "kept");
    fs::remove(path);

    // The folder does not exist, so the file cannot be created. The failure comes back as a result
    // that names the path, not as an exception.
    const SceneResult unwritable = SceneManager::SaveScene("/nonexistent-folder/x.json");
    EXPECT_FALSE(unwritable.ok);
    EXPECT_NE(unwritable.error.find("/nonexistent-folder/x.json"), std::string::npos) << unwritable.error;
}

} // namespace
} // namespace fig
