// Feeds bytes to the scene-file reader. A file that passes is built into the scene, activated,
// written back (which must read again) and cleared. One template can be linked into
// ({"template": "FuzzModel", "ref": id}); a probe whose peer is one of its parts copies that part. The JSON document (simdjson with our checks
// on top) is also held against nlohmann-json: both must agree on what is JSON (apart from the
// document's own extra refusals), and every place it names must lie within the text.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/AssetReader.h"
#include "platform/core/AssetSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Instantiate.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TextAsset.h"
#include "platform/core/Transform.h"
#include "platform/ui/PersistentCall.h"

namespace fig {
namespace {

// One field of every kind the reader knows, so the fuzzer reaches every decoder.
class FuzzProbe : public Behaviour {
    FIG_OBJECT(FuzzProbe, Behaviour)
public:
    bool flag = false;
    int32_t count = 0;
    uint8_t small = 0;
    float speed = 0;
    std::string label;
    Vector2 size;
    Vector3 offset;
    Vector4 plane;
    Quaternion turn;
    Color tint;
    Color32 paint;
    Rect area;
    Bounds box;
    Ref<Transform> target;
    Ref<SceneObject> buddy;
    Ref<FuzzProbe> peer;
    Ref<TextAsset> notes;
    std::vector<Ref<Transform>> path;
    std::vector<float> weights;
    std::vector<std::string> names;
    std::vector<PersistentCall> calls;

    void Poke() {}
    void SetCount(int32_t value) { count = value; }
    void SetSpeed(float value) { speed = value; }
    void SetFlag(bool value) { flag = value; }
    void SetLabel(std::string value) { label = std::move(value); }
    void SetBuddy(Ref<SceneObject> value) { buddy = value; }
};

FIG_DEFINE_TYPE(FuzzProbe, t) {
    t.Field("flag", &FuzzProbe::flag)
        .Field("count", &FuzzProbe::count)
        .Field("small", &FuzzProbe::small)
        .Field("speed", &FuzzProbe::speed)
        .Field("label", &FuzzProbe::label)
        .Field("size", &FuzzProbe::size)
        .Field("offset", &FuzzProbe::offset)
        .Field("plane", &FuzzProbe::plane)
        .Field("turn", &FuzzProbe::turn)
        .Field("tint", &FuzzProbe::tint)
        .Field("paint", &FuzzProbe::paint)
        .Field("area", &FuzzProbe::area)
        .Field("box", &FuzzProbe::box)
        .Field("target", &FuzzProbe::target)
        .Field("buddy", &FuzzProbe::buddy)
        .Field("peer", &FuzzProbe::peer)
        .Field("notes", &FuzzProbe::notes)
        .Field("path", &FuzzProbe::path)
        .Field("weights", &FuzzProbe::weights)
        .Field("names", &FuzzProbe::names)
        .Field("calls", &FuzzProbe::calls)
        .Method("Poke", &FuzzProbe::Poke)
        .Method("SetCount", &FuzzProbe::SetCount)
        .Method("SetSpeed", &FuzzProbe::SetSpeed)
        .Method("SetFlag", &FuzzProbe::SetFlag)
        .Method("SetLabel", &FuzzProbe::SetLabel)
        .Method("SetBuddy", &FuzzProbe::SetBuddy);
}

// The only assets: the template FuzzModel, two objects with a probe each, linking inside it.
class FuzzAssets : public AssetSource {
public:
    static constexpr std::string_view Text = R"({"format": "figurine-scene", "version": 1, "objects": [
        {"id": 1, "name": "Model", "components": [{"id": 2, "type": "Transform"},
            {"id": 3, "type": "FuzzProbe", "fields": {"target": {"ref": 5}, "peer": {"ref": 6}}}]},
        {"id": 4, "name": "Tip", "parent": 1, "components": [{"id": 5, "type": "Transform"},
            {"id": 6, "type": "FuzzProbe", "fields": {"buddy": {"ref": 1}, "path": [{"ref": 2}]}}]}]})";

    FuzzAssets() { m_index.Add("resources/FuzzModel.json", Text.size()); }
    std::string Where() const override { return "the fuzzer's assets"; }
    bool Read(const AssetIndex::Entry&, std::vector<uint8_t>& out, std::string&) override {
        out.assign(Text.begin(), Text.end());
        return true;
    }
};

// Copies, inactive, the template parts that probes of the built roots link to as their peer.
void CopyLinkedParts(const std::vector<SceneObject*>& roots) {
    for (SceneObject* root : roots)
        for (FuzzProbe* probe : root->GetComponentsInChildren<FuzzProbe>(true))
            if (probe->peer && ObjectTemplate::Owning(*probe->peer)) (void)InstantiateInactive(probe->peer.Get());
}

// Whether the "line L, column C" an error starts with, if any, lies within the text.
bool PlaceWithin(const std::string& error, std::string_view text) {
    size_t line = 0, column = 0;
    if (std::sscanf(error.c_str(), "line %zu, column %zu", &line, &column) != 2) return true;
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    return line >= 1 && line <= lines && column >= 1 && column <= text.size() + 1;
}

// Whether both readers agree that the text is JSON. Duplicate keys and deep nesting are refused
// only by ours; numbers beyond a double (valid JSON) only by theirs. Theirs stops at a NUL byte,
// which is never valid JSON.
bool ReadersAgree(std::string_view text) {
    JsonDocument doc;
    std::string error;
    const bool ours = doc.Parse(text, error);
    if (!ours && !PlaceWithin(error, text)) return false;
    if (text.find('\0') != std::string_view::npos) return !ours;
    const bool theirs = nlohmann::json::accept(text);
    if (ours && !theirs) {
        try {
            (void)nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception& e) {
            return std::string_view(e.what()).find("number overflow") != std::string_view::npos;
        }
    }
    if (ours || !theirs) return true;
    return error.find("duplicate key") != std::string::npos || error.find("nested deeper") != std::string::npos;
}

} // namespace
} // namespace fig

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace fig;
    static const bool ready = [] {
        Log::SetEnabled(false);
        SceneFile::DeclareCallList(FuzzProbe::StaticType(), "calls");
        AssetReader::Use(std::make_unique<FuzzAssets>()); // other resource names find nothing
        return true;
    }();
    (void)ready;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!ReadersAgree(text)) std::abort();
    std::string error;
    const auto file = SceneFile::Parse(text, "fuzz.json", error);
    if (!file) {
        if (error.rfind("fuzz.json: ", 0) != 0) std::abort(); // every refusal names the file
        return 0;
    }
    try {
        const std::vector<SceneObject*> roots = file->Build();
        file->Activate(roots);
        CopyLinkedParts(roots);
        const std::string saved = SceneFile::Write(roots);
        if (!SceneFile::Parse(saved, "saved.json", error)) std::abort(); // what is written must read back
    } catch (const std::exception&) {
        // A setter refused a value; Build has removed what it made.
    }
    Scene::Active().Clear();
    return 0;
}
