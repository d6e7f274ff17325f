// SceneFileWriter: the text of a SceneFile, written with nlohmann-json in a stable key order.
// Floats are written as the shortest decimal that reads back the same.
#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

using OJson = nlohmann::ordered_json; // keeps keys in writing order

namespace {


// The shortest decimal that reads back as the same float, so files stay readable ("0.1").
OJson WriteFloat(float f) {
    // JSON has no literal for NaN or the infinities, and nlohmann-json would dump them as null, so
    // they become strings.
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // A direct cast would print the float 0.1 as 0.10000000149011612, because the double keeps the
    // float's rounding error.
    return FloatAsDouble(f);
}

// Takes floats, not doubles, so each component of a vector, colour or rectangle passes through
// WriteFloat and gets the same short form and the same NaN handling.
OJson WriteFloats(std::initializer_list<float> values) {
    OJson out = OJson::array();
    for (float f : values) out.push_back(WriteFloat(f));
    return out;
}

OJson WritePlain(const Value& v) {
    return std::visit(
        [](const auto& x) -> OJson {
            using T = std::decay_t<decltype(x)>;
            // The tests compare exact types, so a bool stays true or false and an int64_t stays a
            // whole number without a fraction.
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int64_t> || std::is_same_v<T, std::string>) return x;
            else if constexpr (std::is_same_v<T, float>) return WriteFloat(x);
            else if constexpr (std::is_same_v<T, Vector2>) return WriteFloats({x.x, x.y});
            else if constexpr (std::is_same_v<T, Vector3>) return WriteFloats({x.x, x.y, x.z});
            else if constexpr (std::is_same_v<T, Vector4> || std::is_same_v<T, Quaternion>) return WriteFloats({x.x, x.y, x.z, x.w});
            else if constexpr (std::is_same_v<T, Color>) return WriteFloats({x.r, x.g, x.b, x.a});
            else if constexpr (std::is_same_v<T, Color32>) return OJson::array({x.r, x.g, x.b, x.a});
            else if constexpr (std::is_same_v<T, Rect>) return WriteFloats({x.x, x.y, x.width, x.height});
            else if constexpr (std::is_same_v<T, Bounds>)
                return OJson{{"center", WriteFloats({x.center.x, x.center.y, x.center.z})},
                            {"extents", WriteFloats({x.extents.x, x.extents.y, x.extents.z})}};
            else return nullptr; // None; links and lists are written by the caller
        },
        v.GetStorage());
}

} // namespace


// Walks the records of one SceneFile and builds an ordered JSON tree: Text goes through the
// objects, WriteObject through their components, WriteComponent through the fields. Field values
// go to WriteStored, which handles links inside the file and hands the rest to WriteValue; call
// lists take their own path through WriteCalls. Place travels down with each value so that a
// warning deep in a list can still name its field.
class SceneFileWriter {
public:
    explicit SceneFileWriter(const SceneFile& file) : m_file(file) {}

    // Keys appear in the order they are assigned here. With error_handler_t::replace, a name or
    // string holding invalid UTF-8 gets replacement characters, where the default handler would
    // throw and lose the whole file.
    std::string Text() const {
        OJson objects = OJson::array();
        for (size_t i = 0; i < m_file.m_objects.size(); ++i) objects.push_back(WriteObject(i));
        OJson file;
        file["format"] = SceneFile::FormatName;
        file["version"] = SceneFile::FormatVersion;
        file["objects"] = std::move(objects);
        return file.dump(2, ' ', false, OJson::error_handler_t::replace) + "\n";
    }

private:
    using ObjectRecord = SceneFile::ObjectRecord;
    using ComponentRecord = SceneFile::ComponentRecord;
    using FieldRecord = SceneFile::FieldRecord;
    using Stored = SceneFile::Stored;

    // The field being written, for warnings.
    struct Place {
        // Indices into m_objects and into that object's components; both must be valid when a
        // Place is made, since Where looks them up.
        size_t object, component;
        const FieldInfo* field;
    };

    OJson WriteObject(size_t index) const {
        const ObjectRecord& o = m_file.m_objects[index];
        OJson out;
        out["id"] = o.fileId;
        out["name"] = o.name;
        // The record holds the parent as an index, negative for a root. The file gets the parent's
        // file id, and a root has no "parent" key at all.
        if (o.parent >= 0) out["parent"] = m_file.m_objects[size_t(o.parent)].fileId;
        out["active"] = o.active;
        out["tag"] = o.tag;
        out["layer"] = o.layer;
        out["static"] = o.isStatic;
        out["hideFlags"] = uint32_t(o.hideFlags);
        OJson components = OJson::array();
        for (size_t c = 0; c < o.components.size(); ++c) components.push_back(WriteComponent(index, c));
        out["components"] = std::move(components);
        return out;
    }

    OJson WriteComponent(size_t object, size_t component) const {
        const ComponentRecord& c = m_file.m_objects[object].components[component];
        OJson out;
        out["id"] = c.fileId;
        out["type"] = c.type->Name();
        // Only a Behaviour has an enabled state to write; for other components the key is left
        // out. Hide flags are likewise written only when some are set, unlike those of objects,
        // which are always present.
        if (c.type->IsA<Behaviour>()) out["enabled"] = c.enabled;
        if (c.hideFlags != HideFlags::None) out["hideFlags"] = uint32_t(c.hideFlags);
        // Starts as an empty object so that a component without fields is written as {} and not as
        // null.
        OJson fields = OJson::object();
        for (const FieldRecord& f : c.fields) {
            const Place place{object, component, f.field};
            // Must come before the test for nested lists: each call is itself a list of three
            // parts, and call lists have their own written form.
            if (SceneFile::IsCallList(*f.field)) {
                fields[f.field->name] = WriteCalls(f.value, place);
                continue;
            }
            // The whole field is left out, key included, and the remaining fields are still
            // written.
            if (f.field->kind == ValueKind::List && f.field->elementKind == ValueKind::List) {
                Log::Warning("{0}: lists of lists are not written to scene files", Where(place));
                continue;
            }
            fields[f.field->name] = WriteStored(f.value, place);
        }
        out["fields"] = std::move(fields);
        return out;
    }

    // A link becomes {"ref": id} with the file id of an object or component in this same file.
    // Lists recurse, so links and plain values can stand side by side in one list.
    OJson WriteStored(const Stored& stored, const Place& place) const {
        switch (stored.form) {
        case Stored::Form::Plain: return WriteValue(stored.plain, place);
        case Stored::Form::Link: return OJson{{"ref", FileIdOf(stored.target)}};
        case Stored::Form::List: {
            OJson list = OJson::array();
            for (const Stored& item : stored.items) list.push_back(WriteStored(item, place));
            return list;
        }
        }
        return nullptr;
    }

    OJson WriteValue(const Value& v, const Place& place) const {
        // Targets inside the file are kept as Form::Link, so an object reference found in a plain
        // value is treated as pointing outside it. Objects and lists have to be caught here, as
        // WritePlain would turn both into null.
        if (v.Kind() == ValueKind::Object) return WriteOutsideLink(v.As<Ref<Object>>().Get(), place);
        if (v.Kind() != ValueKind::List) return WritePlain(v);
        OJson list = OJson::array();
        for (const Value& item : std::get<Value::List>(v.GetStorage())) list.push_back(WriteValue(item, place));
        return list;
    }

    // The elements of a list, whether it was kept as links or as a plain value.
    static std::vector<Stored> Items(const Stored& list) {
        // Both forms come out as a vector of Stored, so WriteCalls can unpack the outer list and
        // each call with the same code. A value that is not a list gives no items.
        if (list.form == Stored::Form::List) return list.items;
        std::vector<Stored> items;
        if (list.plain.Kind() != ValueKind::List) return items;
        for (const Value& v : std::get<Value::List>(list.plain.GetStorage()))
            items.push_back({Stored::Form::Plain, v, {}, {}});
        return items;
    }

    // Why a call could not be read back (empty when it can): what the reader checks.
    std::string CallProblem(const Stored& target, const std::string& method, const Stored& argument) const {
        // Covers a null target as well as one outside the file: neither is a link to a written
        // record. The checks run from target to method to argument, as each needs the result of
        // the one before.
        if (target.form != Stored::Form::Link) return "its target is not written";
        const TypeInfo& type = TypeOf(target.target);
        const MethodInfo* info = type.FindMethod(method);
        if (!info) return type.Name() + " has no such method";
        // An argument that is not plain counts as an object reference. A missing argument has kind
        // None, which is the only kind accepted by a method without a parameter.
        const ValueKind kind =
            argument.form == Stored::Form::Plain ? argument.plain.Kind() : ValueKind::Object;
        if (!info->hasArgument) return kind == ValueKind::None ? "" : "the method takes no argument";
        // An Int is accepted for a Float parameter, so 3 fits where 3.5 is expected; a Float for
        // an Int parameter is refused.
        const bool fits =
            info->argumentKind == kind || (info->argumentKind == ValueKind::Float && kind == ValueKind::Int);
        if (!fits) return std::string("its argument is not of kind ") + ValueKindName(info->argumentKind);
        return ArgumentProblem(*info, argument);
    }

    // Why an argument of the right kind would still be refused: a linked object of another type, or
    // a value out of the parameter's range.
    std::string ArgumentProblem(const MethodInfo& info, const Stored& argument) const {
        if (argument.form == Stored::Form::Link) {
            const TypeInfo& linked = TypeOf(argument.target);
            const TypeInfo* wanted = info.argumentObjectType;
            // A derived type passes, since IsA is asked of the linked object's type. Without a
            // wanted type any linked object fits.
            if (!wanted || linked.IsA(*wanted)) return {};
            return "its argument is a " + linked.Name() + ", the method takes a " + wanted->Name();
        }
        try {
            // The check reports a refusal by throwing std::invalid_argument, whose text becomes
            // part of the warning. Other exceptions pass through and end the writing.
            info.check(argument.plain);
        } catch (const std::invalid_argument& e) {
            return std::string("its argument does not fit: ") + e.what();
        }
        return {};
    }

    const TypeInfo& TypeOf(const SceneFile::Target& target) const {
        // A negative component index means the target is the scene object itself; FileIdOf reads
        // the index the same way.
        if (target.component < 0) return SceneObject::StaticType();
        return *m_file.m_objects[target.object].components[size_t(target.component)].type;
    }

    OJson WriteCalls(const Stored& calls, const Place& place) const {
        OJson out = OJson::array();
        for (const Stored& call : Items(calls)) {
            const std::vector<Stored> parts = Items(call); // target, method, argument
            // Entries without exactly three parts, or whose method is not a string, are skipped
            // without a warning. The test also makes the std::get below valid.
            if (parts.size() != 3 || parts[1].plain.Kind() != ValueKind::String) continue;
            const std::string& method = std::get<std::string>(parts[1].plain.GetStorage());
            const std::string problem = CallProblem(parts[0], method, parts[2]);
            if (!problem.empty()) {
                // Only this call is dropped; the loop goes on with the others in their order.
                Log::Warning("{0}: the call of \"{1}\" is left out: {2}", Where(place), method, problem);
                continue;
            }
            OJson written;
            written["target"] = WriteStored(parts[0], place);
            written["method"] = method;
            // The "argument" key is left out when there is none, so a call without one has just
            // "target" and "method".
            if (parts[2].form != Stored::Form::Plain || !parts[2].plain.IsNone())
                written["argument"] = WriteStored(parts[2], place);
            out.push_back(std::move(written));
        }
        return out;
    }

    // A link to something not written: by name when it is a loaded resource or an object of a
    // loaded template, else lost.
    OJson WriteOutsideLink(const Object* target, const Place& place) const {
        // A null reference is an ordinary value and gives null without a warning; only a target
        // that cannot be named is reported as lost.
        if (!target) return nullptr;
        if (std::string name = Resources::NameOf(*target); !name.empty()) return OJson{{"resource", name}};
        if (OJson link = TemplateLink(*target); !link.is_null()) return link;
        Log::Warning("{0} links to \"{1}\", which is not written; it is saved as null", Where(place), target->Name());
        return nullptr;
    }

    // The link needs both the template's resource name and the object's id within it, and is null
    // if either is missing. The "template" key tells it apart from a plain {"ref": id}, which
    // points into this file.
    static OJson TemplateLink(const Object& target) {
        const ObjectTemplate* owner = ObjectTemplate::Owning(target);
        if (!owner) return nullptr;
        const std::string name = Resources::NameOf(*owner);
        const std::optional<int64_t> id = owner->FileIdOf(target);
        if (name.empty() || !id) return nullptr;
        return OJson{{"template", name}, {"ref", *id}};
    }

    int64_t FileIdOf(const SceneFile::Target& target) const {
        const ObjectRecord& o = m_file.m_objects[target.object];
        return target.component < 0 ? o.fileId : o.components[size_t(target.component)].fileId;
    }

    std::string Where(const Place& p) const { return m_file.Where(p.object, p.component, p.field); }

    // Held by reference, so the SceneFile must outlive the writer; ToText uses a temporary writer
    // for one call.
    const SceneFile& m_file;
};

std::string SceneFile::ToText() const { return SceneFileWriter(*this).Text(); }

// Works in two steps: FromObjects records the objects, then ToText writes that record.
std::string SceneFile::Write(const std::vector<SceneObject*>& roots, std::string label) {
    return FromObjects({roots.begin(), roots.end()}, true, std::move(label))->ToText();
}

} // namespace fig
