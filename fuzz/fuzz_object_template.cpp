// Feeds bytes to the object-template reader. A template that passes has one root named as the
// file's first object, and copies of it are built into the scene and cleared again; every refusal
// names the file.
#include "fuzz/FuzzSupport.h"
#include "platform/core/Instantiate.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fig::fuzz::Require;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fig::Log::SetEnabled(false);
    fig::Resources::SetAssetRoot("/nonexistent-figurine-fuzz-assets"); // resource names find nothing
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fig;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::unique_ptr<ObjectTemplate> made = ObjectTemplate::FromText(text, "fuzz.json", error);
    if (!made) {
        Require(error.rfind("fuzz.json: ", 0) == 0);
        return 0;
    }
    Require(made->File() && made->File()->RootCount() == 1);
    try {
        SceneObject* first = Instantiate(made.get());
        SceneObject* second = Instantiate(made.get(), first ? first->GetTransform() : nullptr);
        Require(!first || !second || first != second);
    } catch (const std::exception&) {
        // A setter refused a value; nothing of that copy stays.
    }
    Scene::Active().Clear();
    return 0;
}
