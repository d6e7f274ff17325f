// Resources: loading by name and type, the cache, missing and broken resources, the asset root.
#include "platform/core/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/core/ObjectTemplate.h"
#include "platform/core/TextAsset.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig {
namespace {

namespace fs = std::filesystem;

// Checks how resources are found by name and type, cached, refused and dropped, using small files
// in a test data folder. The fixture empties the shared cache and points the asset root at that
// folder before each test, so counts start from zero, and resets both afterwards. Two small types
// help: one gets its own loader, the other holds a link through which a template file can refer to
// itself. The last test takes the root away to see what replaces it.
const fs::path TestAssets = fs::path(__FILE__).parent_path() / "../../data/assets";

// A resource type whose loader the test registers, as the render module does for textures.
class FakeTexture : public Object {
    FIG_OBJECT(FakeTexture, Object)
public:
    // Set by the registered loader to the length of the file, which shows that the file's content
    // reached it.
    size_t bytes = 0;
};
FIG_DEFINE_TYPE(FakeTexture, t) {}

// Links to a template, as a handle names its model.
class TemplateHolder : public Component {
    FIG_OBJECT(TemplateHolder, Component)
public:
    Ref<ObjectTemplate> inner;
};
FIG_DEFINE_TYPE(TemplateHolder, t) { t.Field("inner", &TemplateHolder::inner); }

class ResourcesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The cache is static, so whatever an earlier test loaded would otherwise be counted by
        // LoadedCount here.
        Resources::UnloadAll();
        Resources::SetAssetRoot(TestAssets);
    }
    void TearDown() override {
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
        EngineTest::TearDown();
    }
};

TEST_F(ResourcesTest, LoadsTextByNameOnceAndKeepsIt) {
    Ref<TextAsset> greeting = Resources::Load<TextAsset>("Greeting");
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->Text(), "Hello from a text resource.\n");
    EXPECT_EQ(greeting->Name(), "Greeting");
    EXPECT_EQ(Resources::Load<TextAsset>("Greeting"), greeting);
    EXPECT_EQ(Resources::Load("Greeting", Object::StaticType()), greeting); // a base type finds it too
    EXPECT_EQ(Resources::NameOf(*greeting), "Greeting");
    // Three loads of the text, one of them through the base type, leave a single cached object.
    EXPECT_EQ(Resources::LoadedCount(), 1u);
}

TEST_F(ResourcesTest, OneFileServesEachTypeSeparately) {
    Ref<TextAsset> text = Resources::Load<TextAsset>("CopyTemplate");
    Ref<ObjectTemplate> made = Resources::Load<ObjectTemplate>("CopyTemplate");
    ASSERT_TRUE(text && made);
    // The two pointer types differ, so they are compared as Object pointers.
    EXPECT_NE(text.Get(), static_cast<Object*>(made.Get()));
    EXPECT_NE(text->Text().find("figurine-scene"), std::string::npos);
    EXPECT_EQ(Resources::LoadedCount(), 2u);
}

TEST_F(ResourcesTest, MissingAndUnsafeNamesGiveNullWithAWarning) {
    struct Case {
        const char* name;
        const char* warning;
    };
    // "Greeting.txt" is an acceptable name that matches nothing, because names leave out the
    // extension. The parent path, the absolute path and the empty name are refused as names, with
    // another warning.
    const Case cases[] = {
        {"Ulm_Nothing", "Resource 'Ulm_Nothing' of type TextAsset not found"},
        {"Greeting.txt", "Resource 'Greeting.txt' of type TextAsset not found"},
        {"../scenes/Small", "Resource name '../scenes/Small' is not a valid name"},
        {"/etc/hostname", "Resource name '/etc/hostname' is not a valid name"},
        {"", "Resource name '' is not a valid name"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(Resources::Load<TextAsset>(c.name)) << c.name;
        EXPECT_TRUE(Logged(LogType::Warning, c.warning)) << c.name;
    }
    EXPECT_EQ(Resources::LoadedCount(), 0u);
}

TEST_F(ResourcesTest, RegisteredLoadersServeTheirTypeAndBrokenFilesLogAnError) {
    // A registered loader outlasts the test, so the static flag keeps a repeated run in the same
    // process from registering it twice.
    static bool registered = false;
    if (!registered) {
        Resources::RegisterLoader(FakeTexture::StaticType(), {".png", ".txt"},
                                  [](std::span<const uint8_t> bytes, std::string_view) {
            if (bytes.empty()) throw std::runtime_error("empty picture");
            auto texture = std::make_unique<FakeTexture>();
            texture->bytes = bytes.size();
            return std::unique_ptr<Object>(std::move(texture));
        });
        registered = true;
    }
    Ref<FakeTexture> picture = Resources::Load<FakeTexture>("Greeting");
    ASSERT_TRUE(picture);
    // The greeting is 27 characters and a newline, so 28 bytes.
    EXPECT_EQ(picture->bytes, 28u);
    EXPECT_NE(static_cast<Object*>(picture.Get()), Resources::Load<TextAsset>("Greeting").Get());

    EXPECT_FALSE(Resources::Load<ObjectTemplate>("Notes"));
    EXPECT_TRUE(Logged(LogType::Error, "Resource 'Notes' of type ObjectTemplate could not be loaded: "));
    EXPECT_TRUE(Logged(LogType::Error, "Notes.json: wrong header"));
}

TEST_F(ResourcesTest, AFileLinkingToItselfIsRefusedInsteadOfLoadingForever) {
    (void)TemplateHolder::StaticType();
    // Building the template asks for the same template again. That inner request fails, which
    // fails the field and then the whole load, so two errors are logged and nothing stays cached.
    EXPECT_FALSE(Resources::Load<ObjectTemplate>("SelfLink"));
    EXPECT_TRUE(Logged(LogType::Error, "Resource 'SelfLink' of type ObjectTemplate links to itself"));
    EXPECT_TRUE(Logged(LogType::Error, "field \"inner\": resource \"SelfLink\" of type ObjectTemplate not found"));
    EXPECT_EQ(Resources::LoadedCount(), 0u);
}

TEST_F(ResourcesTest, UnloadAllDestroysWhatWasLoaded) {
    Ref<TextAsset> greeting = Resources::Load<TextAsset>("Greeting");
    ASSERT_TRUE(greeting);
    Resources::UnloadAll();
    // The local Ref does not keep the asset alive: it turns null when the cache lets go.
    EXPECT_FALSE(greeting);
    EXPECT_EQ(Resources::LoadedCount(), 0u);
    Ref<TextAsset> again = Resources::Load<TextAsset>("Greeting");
    EXPECT_TRUE(again);
}

TEST_F(ResourcesTest, TheAssetRootFollowsTheEnvironmentUnlessSet) {
    const char* previous = std::getenv("FIGURINE_ASSETS");
    // Copied because setenv may invalidate the text getenv returned; afterwards `previous` only
    // tells whether the variable was set.
    const std::string saved = previous ? previous : "";
    setenv("FIGURINE_ASSETS", "/tmp/figurine-assets-elsewhere", 1);
    Resources::SetAssetRoot({});
    EXPECT_EQ(Resources::AssetRoot(), fs::path("/tmp/figurine-assets-elsewhere"));
    // The variable is still set here, so this shows that an explicit root wins over it.
    Resources::SetAssetRoot("/tmp/chosen");
    EXPECT_EQ(Resources::AssetRoot(), fs::path("/tmp/chosen"));

    unsetenv("FIGURINE_ASSETS");
    Resources::SetAssetRoot({});
    EXPECT_EQ(Resources::AssetRoot().filename(), "assets"); // found from the working directory
    EXPECT_TRUE(fs::is_directory(Resources::AssetRoot()));
    // The checks above are all EXPECTs, so a failed one still reaches this restore.
    if (previous) setenv("FIGURINE_ASSETS", saved.c_str(), 1);
}

} // namespace
} // namespace fig
