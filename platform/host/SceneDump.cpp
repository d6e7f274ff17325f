#include "platform/host/SceneDump.h"

#include "platform/core/NumberText.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

namespace fig {

namespace {

using Json = nlohmann::ordered_json;

// The float as a JSON number: the double nearest to its shortest text, so the dump reads "0.1"
// rather than "0.10000000149011612" and still reads back to the same float. JSON has no NaN or
// infinities, so those are the strings "NaN", "Infinity" and "-Infinity".
Json Number(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return 0.0; // no "-0.0"
    return FloatAsDouble(value);
}

Json Array(const Vector3& v) {
    return Json::array({Number(v.x), Number(v.y), Number(v.z)});
}
// As the transform holds it, unit or not.
Json Array(const Quaternion& q) {
    return Json::array({Number(q.x), Number(q.y), Number(q.z), Number(q.w)});
}

// A name as one step of a path: '%' and '/' are written "%25" and "%2F", so that a path splits at
// '/' into the names it was made of.
std::string PathStep(const std::string& name) {
    std::string step;
    step.reserve(name.size());
    for (const char c : name) {
        if (c == '%') step += "%25";
        else if (c == '/') step += "%2F";
        else step += c;
    }
    return step;
}

std::vector<std::pair<const TypeInfo*, SceneDump::Detail>>& Details() {
    static std::vector<std::pair<const TypeInfo*, SceneDump::Detail>> details;
    return details;
}

// The details of the object's components, or null when none has one.
Json ComponentDetails(const SceneObject& object) {
    Json out;
    for (const Component* c : object.Components())
        for (const auto& [type, detail] : Details())
            if (c->Type().IsA(*type)) out[c->Type().Name()] = detail(*c);
    return out;
}

Json ObjectEntry(const SceneObject& object, const std::string& path) {
    const Transform& t = *object.GetTransform();
    Json components = Json::array();
    for (const Component* c : object.Components())
        components.push_back(c->Type().Name());
    Json entry{{"path", path},
                {"activeSelf", object.ActiveSelf()},
                {"activeInHierarchy", object.ActiveInHierarchy()},
                {"position", Array(t.Position())},
                {"rotation", Array(t.Rotation())},
                {"eulerAngles", Array(t.EulerAngles())},
                {"scale", Array(t.LossyScale())},
                {"components", std::move(components)}};
    if (Json details = ComponentDetails(object); !details.is_null()) entry["details"] = std::move(details);
    return entry;
}

void AddSubtree(const SceneObject& object, const std::string& parentPath, Json& objects) {
    const std::string path = parentPath + "/" + PathStep(object.Name());
    objects.push_back(ObjectEntry(object, path));
    for (const Transform* child : object.GetTransform()->Children())
        AddSubtree(*child->GetSceneObject(), path, objects);
}

std::string Compact(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

void SceneDump::AddDetail(const TypeInfo& type, Detail detail) {
    for (auto& [known, existing] : Details())
        if (known == &type) {
            existing = std::move(detail);
            return;
        }
    Details().emplace_back(&type, std::move(detail));
}

// One object per line, so that two dumps compare line by line.
std::string SceneDump::Text() {
    Json objects = Json::array();
    for (const SceneObject* root : Scene::Active().RootObjects())
        AddSubtree(*root, "", objects);
    std::string text = "{\n  \"scene\": " + Compact(Scene::Active().Name()) +
                       ",\n  \"frame\": " + std::to_string(Time::FrameCount()) + ",\n  \"screen\": " +
                       Compact(Json{{"width", Screen::Width()}, {"height", Screen::Height()}}) +
                       ",\n  \"objects\": [";
    for (size_t i = 0; i < objects.size(); ++i)
        text += (i ? ",\n    " : "\n    ") + Compact(objects[i]);
    return text + (objects.empty() ? "]\n}\n" : "\n  ]\n}\n");
}

bool SceneDump::Save(const std::filesystem::path& path, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << Text();
    out.close();
    if (!out) {
        error = path.string() + ": the scene dump cannot be written";
        return false;
    }
    return true;
}

} // namespace fig
