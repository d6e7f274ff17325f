#include "platform/core/SceneFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Behaviour.h"
#include "platform/core/Destroy.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

using OJson = nlohmann::ordered_json; // keeps keys in writing order

namespace {

constexpr uint32_t NoPlace = UINT32_MAX;

// A value that does not fit its field, with the byte offset in the text where it stands when that
// is known; the reader adds which object, component and field it was.
struct BadValue : std::runtime_error {
    explicit BadValue(const std::string& reason, uint32_t place = NoPlace) : std::runtime_error(reason), at(place) {}
    uint32_t at;
};

[[noreturn]] void Bad(JsonValue where, const std::string& reason) {
    throw BadValue(reason, where ? where.Offset() : NoPlace);
}

constexpr uint32_t KnownHideFlags = 63;

// Names and keys longer than this are cut in messages, which then give their length.
constexpr size_t MaxQuoted = 64;

std::string Quoted(std::string_view text) {
    if (text.size() <= MaxQuoted) return "\"" + std::string(text) + "\"";
    size_t cut = MaxQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // not inside a UTF-8 sequence
    return "\"" + std::string(text.substr(0, cut)) + "\u2026\" (" + std::to_string(text.size()) + " bytes)";
}

const char* JsonKindName(JsonValue j) {
    switch (j.Type()) {
    case JsonType::Null: return "null";
    case JsonType::Bool: return "a boolean";
    case JsonType::Number: return "a number";
    case JsonType::String: return "a string";
    case JsonType::Array: return "an array";
    case JsonType::Object: return "an object";
    }
    return "something else";
}

[[noreturn]] void Expected(const char* what, JsonValue got) {
    Bad(got, std::string("expected ") + what + ", got " + JsonKindName(got));
}

// ---------------------------------------------------------------------------------------------------
// Plain values from JSON

int64_t ReadInt(JsonValue j) {
    if (!j.IsInteger()) Expected("an integer", j);
    if (!j.IntFits()) Bad(j, "integer " + std::string(j.Text()) + " is out of range");
    return j.Int();
}

float ReadFloat(JsonValue j) {
    if (j.IsNumber()) {
        const double d = j.Double();
        if (std::fabs(d) > double(std::numeric_limits<float>::max()))
            Bad(j, "number " + std::string(j.Text()) + " is out of range for a float");
        return float(d);
    }
    if (j.IsString()) {
        const std::string_view s = j.String();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    Expected("a number", j);
}

template <size_t N> std::array<float, N> ReadFloats(JsonValue j, const char* what) {
    if (!j.IsArray() || j.Size() != N) Expected(what, j);
    std::array<float, N> out{};
    size_t i = 0;
    for (JsonValue item : j) out[i++] = ReadFloat(item);
    return out;
}

Color32 ReadColor32(JsonValue j) {
    if (!j.IsArray() || j.Size() != 4) Expected("an array of 4 integers 0..255", j);
    uint8_t c[4];
    size_t i = 0;
    for (JsonValue item : j) {
        const int64_t v = ReadInt(item);
        if (v < 0 || v > 255) Bad(item, "colour channel " + std::to_string(v) + " is outside 0..255");
        c[i++] = uint8_t(v);
    }
    return Color32(c[0], c[1], c[2], c[3]);
}

Bounds ReadBounds(JsonValue j) {
    const JsonValue center = j.Find("center"), extents = j.Find("extents");
    if (!j.IsObject() || j.Size() != 2 || !center || !extents)
        Expected("an object {\"center\": [x, y, z], \"extents\": [x, y, z]}", j);
    const auto c = ReadFloats<3>(center, "an array of 3 numbers");
    const auto e = ReadFloats<3>(extents, "an array of 3 numbers");
    Bounds b;
    b.center = Vector3(c[0], c[1], c[2]);
    b.extents = Vector3(e[0], e[1], e[2]);
    return b;
}

HideFlags ReadHideFlags(JsonValue j) {
    const int64_t flags = ReadInt(j);
    if (flags < 0 || (uint64_t(flags) & ~uint64_t(KnownHideFlags)) != 0)
        Bad(j, "hide flags " + std::to_string(flags) + " hold unknown bits");
    return HideFlags(uint32_t(flags));
}

bool ReadBool(JsonValue j) {
    if (!j.IsBool()) Expected("true or false", j);
    return j.Bool();
}

std::string ReadString(JsonValue j) {
    if (!j.IsString()) Expected("a string", j);
    return std::string(j.String());
}

Value ReadPlain(ValueKind kind, JsonValue j) {
    switch (kind) {
    case ValueKind::Bool: return Value(ReadBool(j));
    case ValueKind::Int: return Value(ReadInt(j));
    case ValueKind::Float: return Value(ReadFloat(j));
    case ValueKind::String: return Value(ReadString(j));
    case ValueKind::Vector2: {
        const auto v = ReadFloats<2>(j, "an array of 2 numbers");
        return Value(Vector2(v[0], v[1]));
    }
    case ValueKind::Vector3: {
        const auto v = ReadFloats<3>(j, "an array of 3 numbers");
        return Value(Vector3(v[0], v[1], v[2]));
    }
    case ValueKind::Vector4: {
        const auto v = ReadFloats<4>(j, "an array of 4 numbers");
        return Value(Vector4(v[0], v[1], v[2], v[3]));
    }
    case ValueKind::Quaternion: {
        const auto v = ReadFloats<4>(j, "an array of 4 numbers (x, y, z, w)");
        return Value(Quaternion(v[0], v[1], v[2], v[3]));
    }
    case ValueKind::Color: {
        const auto v = ReadFloats<4>(j, "an array of 4 numbers (r, g, b, a)");
        return Value(Color(v[0], v[1], v[2], v[3]));
    }
    case ValueKind::Color32: return Value(ReadColor32(j));
    case ValueKind::Rect: {
        const auto v = ReadFloats<4>(j, "an array of 4 numbers (x, y, width, height)");
        return Value(Rect(v[0], v[1], v[2], v[3]));
    }
    case ValueKind::Bounds: return Value(ReadBounds(j));
    default: Bad(j, std::string("fields of kind ") + ValueKindName(kind) + " cannot be read from a file");
    }
}

// ---------------------------------------------------------------------------------------------------
// Plain values to JSON

// The shortest decimal that reads back as the same float, so files stay readable ("0.1").
OJson WriteFloat(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, f).ptr;
    double d = 0;
    std::from_chars(text, end, d);
    return d;
}

OJson WriteFloats(std::initializer_list<float> values) {
    OJson out = OJson::array();
    for (float f : values) out.push_back(WriteFloat(f));
    return out;
}

OJson WritePlain(const Value& v) {
    return std::visit(
        [](const auto& x) -> OJson {
            using T = std::decay_t<decltype(x)>;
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

// ---------------------------------------------------------------------------------------------------
// Persistent calls

namespace {

std::unordered_set<const FieldInfo*>& CallLists() {
    static std::unordered_set<const FieldInfo*> fields;
    return fields;
}

} // namespace

void SceneFile::DeclareCallList(const TypeInfo& type, std::string_view field) {
    const FieldInfo* info = type.FindField(field);
    if (!info || info->kind != ValueKind::List)
        throw std::logic_error(type.Name() + " has no list field \"" + std::string(field) +
                               "\" to hold calls");
    CallLists().insert(info);
}

bool SceneFile::IsCallList(const FieldInfo& field) {
    return CallLists().count(&field) != 0;
}

// ---------------------------------------------------------------------------------------------------
// Reading

namespace {

// A complete message naming the file; BadValue reasons are wrapped into one on the way out.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ContextText(std::string context) { return context; }
template <std::invocable F> std::string ContextText(F& makeContext) { return makeContext(); }

// Runs `read`, putting the context in front of the reason of any BadValue it throws. The context is
// a text or a function that makes it, so nothing is built unless something is refused.
template <class C, class F> auto Within(C&& context, F&& read) {
    try {
        return read();
    } catch (const BadValue& e) {
        throw BadValue(ContextText(context) + e.what(), e.at);
    }
}

} // namespace

class SceneFileReader {
public:
    explicit SceneFileReader(SceneFile& file) : m_file(file) {}

    void Read(std::string_view text) {
        std::string error;
        if (!m_doc.Parse(text, error)) Fail("not JSON: " + error);
        const JsonValue root = m_doc.Root();
        ReadHeader(root);
        size_t i = 0;
        for (JsonValue object : root.Find("objects")) InObject(i++, [&] { ReadObject(object); });
        OrderObjects();
        for (i = 0; i < m_records.size(); ++i) InObject(i, [&] { ReadFields(i); });
        m_file.m_objects.reserve(m_order.size());
        for (uint32_t fileIndex : m_order) m_file.m_objects.push_back(std::move(m_records[fileIndex]));
    }

private:
    using ObjectRecord = SceneFile::ObjectRecord;
    using ComponentRecord = SceneFile::ComponentRecord;
    using Stored = SceneFile::Stored;

    struct Pending {
        JsonValue parent;
        std::vector<JsonValue> fields; // per component; false when it has none
    };
    struct IdEntry {
        uint32_t object;        // file order until OrderObjects, then sorted order
        int32_t component = -1; // -1: the object itself
    };

    // ---- errors
    [[noreturn]] void Fail(const std::string& reason) const { throw FileError(m_file.m_fileName + ": " + reason); }
    // The same, ending with the line and column of a place in the text.
    [[noreturn]] void Fail(const std::string& reason, uint32_t at) const {
        Fail(reason + " (" + m_doc.Place(at) + ")");
    }
    [[noreturn]] void Fail(const std::string& reason, JsonValue at) const { Fail(reason, at.Offset()); }

    // Refusals without a place of their own point at the object.
    template <class F> void InObject(size_t index, F&& read) {
        try {
            read();
        } catch (const BadValue& e) {
            const ObjectRecord& o = m_records[index];
            const std::string id = m_idKnown[index] ? "id " + std::to_string(o.fileId) : "#" + std::to_string(index);
            Fail("object " + Quoted(o.name) + " (" + id + "), " + e.what(), e.at != NoPlace ? e.at : m_objectAt[index]);
        }
    }

    static std::string ComponentContext(const ComponentRecord& c, size_t index, bool idKnown) {
        const std::string type = c.type ? c.type->Name() : std::string("#") + std::to_string(index);
        const std::string id = idKnown ? " (id " + std::to_string(c.fileId) + ")" : "";
        return "component " + type + id + ", ";
    }

    // ---- header
    void ReadHeader(JsonValue root) {
        if (!root.IsObject()) Fail("wrong header: expected an object with \"format\", \"version\" and \"objects\"");
        for (JsonValue item : root)
            if (item.Key() != "format" && item.Key() != "version" && item.Key() != "objects")
                Fail("wrong header: unknown field " + Quoted(item.Key()), item.KeyOffset());
        const JsonValue format = root.Find("format");
        if (!format.IsString() || format.String() != SceneFile::FormatName)
            Fail(std::string("wrong header: field \"format\" must be \"") + SceneFile::FormatName + "\"", format ? format : root);
        const JsonValue version = root.Find("version");
        if (!version.IsInteger()) Fail("wrong header: field \"version\" must be an integer", version ? version : root);
        if (!version.IntFits() || version.Int() != SceneFile::FormatVersion)
            Fail("wrong header: field \"version\" is " + std::string(version.Text()) + ", this program reads version " +
                 std::to_string(SceneFile::FormatVersion),
             version);
        const JsonValue objects = root.Find("objects");
        if (!objects.IsArray()) Fail("wrong header: field \"objects\" must be an array", objects ? objects : root);
    }

    // ---- objects and components: everything but parents and field values
    void ReadObject(JsonValue j) {
        ObjectRecord& o = m_records.emplace_back();
        m_pending.emplace_back();
        m_idKnown.push_back(false);
        m_objectAt.push_back(j.Offset());
        const uint32_t index = uint32_t(m_records.size() - 1);
        if (!j.IsObject()) Expected("an object", j);
        if (const JsonValue name = j.Find("name"); name.IsString()) o.name = std::string(name.String());
        o.fileId = ReadId(j);
        m_idKnown[index] = true;
        ClaimId(o.fileId, {index, -1}, j);
        for (JsonValue item : j) {
            if (item.Key() == "components") ReadComponents(o, item); // errors there name the component
            else Within([&] { return "field " + Quoted(item.Key()) + ": "; }, [&] { ReadObjectKey(o, item); });
        }
    }

    void ReadObjectKey(ObjectRecord& o, JsonValue item) {
        const std::string_view key = item.Key();
        if (key == "id") return;
        if (key == "name") (void)ReadString(item);
        else if (key == "parent") m_pending.back().parent = item;
        else if (key == "active") o.active = ReadBool(item);
        else if (key == "tag") o.tag = ReadString(item);
        else if (key == "layer") o.layer = ReadLayer(item);
        else if (key == "static") o.isStatic = ReadBool(item);
        else if (key == "hideFlags") o.hideFlags = ReadHideFlags(item);
        else throw BadValue("unknown field", item.KeyOffset());
    }

    static int ReadLayer(JsonValue j) {
        const int64_t layer = ReadInt(j);
        if (layer < 0 || layer > 31) Bad(j, "layer " + std::to_string(layer) + " is outside 0..31");
        return int(layer);
    }

    void ReadComponents(ObjectRecord& o, JsonValue list) {
        if (!list.IsArray()) Within("field \"components\": ", [&] { Expected("an array", list); });
        for (JsonValue component : list) ReadComponent(o, component);
    }

    void ReadComponent(ObjectRecord& o, JsonValue j) {
        ComponentRecord& c = o.components.emplace_back();
        const size_t index = o.components.size() - 1;
        bool idKnown = false;
        try {
            if (!j.IsObject()) Expected("an object", j);
            c.fileId = ReadId(j);
            idKnown = true;
            ClaimId(c.fileId, {uint32_t(m_records.size() - 1), int32_t(index)}, j);
            JsonValue fields;
            for (JsonValue item : j) {
                const std::string_view key = item.Key();
                if (key == "id") continue;
                if (key == "type") c.type = Within("field \"type\": ", [&] { return ReadType(item); });
                else if (key == "fields") fields = item;
                else if (key == "hideFlags") c.hideFlags = Within("field \"hideFlags\": ", [&] { return ReadHideFlags(item); });
                else if (key != "enabled") throw BadValue("field " + Quoted(key) + ": unknown field", item.KeyOffset());
            }
            if (!c.type) throw BadValue("field \"type\": missing");
            if (const JsonValue enabled = j.Find("enabled")) {
                if (!c.type->IsA<Behaviour>()) Bad(enabled, "field \"enabled\": only behaviours can be disabled");
                c.enabled = Within("field \"enabled\": ", [&] { return ReadBool(enabled); });
            }
            if (fields && !fields.IsObject()) Within("field \"fields\": ", [&] { Expected("an object", fields); });
            CheckPlacement(o, c, index, j.Find("type"));
            m_pending.back().fields.push_back(fields);
        } catch (const BadValue& e) {
            throw BadValue(ComponentContext(c, index, idKnown) + e.what(), e.at != NoPlace ? e.at : j.Offset());
        }
    }

    static int64_t ReadId(JsonValue j) {
        const JsonValue id = j.Find("id");
        if (!id) Bad(j, "field \"id\": missing");
        return Within("field \"id\": ", [&] { return ReadInt(id); });
    }

    void ClaimId(int64_t id, IdEntry entry, JsonValue at) {
        if (!m_ids.emplace(id, entry).second) Bad(at.Find("id"), "field \"id\": duplicate id " + std::to_string(id));
    }

    static const TypeInfo* ReadType(JsonValue value) {
        if (!value.IsString()) Expected("a type name", value);
        const std::string_view name = value.String();
        const TypeInfo* type = TypeRegistry::Find(name);
        if (!type) Bad(value, "unknown type " + Quoted(name));
        if (!type->IsA<Component>()) Bad(value, "type " + Quoted(name) + " is not a component");
        if (!type->CanCreate()) Bad(value, "type " + Quoted(name) + " cannot be created");
        return type;
    }

    // The transform comes first and only once; a type that allows one per object appears once.
    static void CheckPlacement(const ObjectRecord& o, const ComponentRecord& c, size_t index, JsonValue type) {
        const bool isTransform = c.type->IsA<Transform>();
        if (index == 0 && !isTransform) Bad(type, "field \"type\": the first component must be a Transform");
        if (index > 0 && isTransform) Bad(type, "field \"type\": a second Transform");
        const TypeInfo* single = c.type;
        while (single && !single->DisallowMultiple()) single = single->Base();
        if (!single) return;
        for (size_t k = 0; k < index; ++k)
            if (o.components[k].type->IsA(*single))
                Bad(type, "field \"type\": a second " + single->Name() + " on one object");
    }

    // ---- hierarchy: parents resolved, cycles refused, parents ordered before children
    void OrderObjects() {
        const size_t n = m_records.size();
        std::vector<int32_t> parentOf(n, -1);
        for (size_t i = 0; i < n; ++i) InObject(i, [&] { parentOf[i] = ResolveParent(i); });
        std::vector<int> depth(n, -1);
        for (size_t i = 0; i < n; ++i) MeasureDepth(i, parentOf, depth);

        std::vector<std::vector<uint32_t>> children(n);
        std::vector<uint32_t> roots;
        for (size_t i = 0; i < n; ++i) (parentOf[i] < 0 ? roots : children[size_t(parentOf[i])]).push_back(uint32_t(i));

        // Depth first, parents before children, siblings in file order: each subtree is one range.
        std::vector<uint32_t> stack(roots.rbegin(), roots.rend());
        std::vector<int32_t> sortedIndex(n, -1);
        while (!stack.empty()) {
            const uint32_t i = stack.back();
            stack.pop_back();
            sortedIndex[i] = int32_t(m_order.size());
            m_order.push_back(i);
            stack.insert(stack.end(), children[i].rbegin(), children[i].rend());
        }
        for (size_t i = 0; i < n; ++i) m_records[i].parent = parentOf[i] < 0 ? -1 : sortedIndex[size_t(parentOf[i])];
        for (auto& [id, entry] : m_ids) entry.object = uint32_t(sortedIndex[entry.object]);
        m_file.m_rootCount = roots.size();
    }

    int32_t ResolveParent(size_t i) {
        const JsonValue parent = m_pending[i].parent;
        if (!parent || parent.IsNull()) return -1;
        return Within("field \"parent\": ", [&] {
            const int64_t id = ReadInt(parent);
            const auto it = m_ids.find(id);
            if (it == m_ids.end()) Bad(parent, "dangling reference to id " + std::to_string(id));
            if (it->second.component >= 0) Bad(parent, "id " + std::to_string(id) + " is a component, not an object");
            return int32_t(it->second.object);
        });
    }

    // Walks up from `start` until an object of known depth or a root; meeting the walk's own path
    // again is a cycle.
    void MeasureDepth(size_t start, const std::vector<int32_t>& parentOf, std::vector<int>& depth) {
        constexpr int OnPath = -2;
        std::vector<size_t> path;
        size_t i = start;
        while (depth[i] == -1) {
            depth[i] = OnPath;
            path.push_back(i);
            if (parentOf[i] < 0) break;
            i = size_t(parentOf[i]);
            if (depth[i] == OnPath)
                InObject(i, [&] { Bad(m_pending[i].parent, "field \"parent\": parent cycle"); });
        }
        int d = depth[i] >= 0 ? depth[i] : -1;
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            depth[*it] = ++d;
            if (d >= SceneFile::MaxHierarchyDepth)
                InObject(*it, [&] {
                    Bad(m_pending[*it].parent, "field \"parent\": hierarchy deeper than " +
                                                   std::to_string(SceneFile::MaxHierarchyDepth) + " levels");
                });
        }
    }

    // ---- field values
    void ReadFields(size_t fileIndex) {
        ObjectRecord& o = m_records[fileIndex];
        for (size_t c = 0; c < o.components.size(); ++c) {
            const JsonValue fields = m_pending[fileIndex].fields[c];
            if (!fields) continue;
            ComponentRecord& component = o.components[c];
            Within([&] { return ComponentContext(component, c, true); }, [&] {
                component.fields.reserve(fields.Size());
                for (JsonValue item : fields)
                    Within([&] { return "field " + Quoted(item.Key()) + ": "; },
                           [&] { component.fields.push_back(ReadField(component, item)); });
            });
            SortByRegistration(component);
        }
    }

    SceneFile::FieldRecord ReadField(const ComponentRecord& component, JsonValue item) {
        const FieldInfo* field = component.type->FindField(item.Key());
        if (!field) throw BadValue("unknown field", item.KeyOffset());
        if (SceneFile::IsCallList(*field)) return {field, ReadCalls(item)};
        Stored stored = ReadStored(*field, field->kind, item);
        if (stored.form == Stored::Form::Plain) Check(field->check, stored.plain, item);
        return {field, std::move(stored)};
    }

    // Values out of the C++ type's range are refused here rather than by the setter at build time
    // or by the method when a call is made.
    static void Check(void (*check)(const Value&), const Value& value, JsonValue at) {
        if (!check) return;
        try {
            check(value);
        } catch (const std::invalid_argument& e) {
            Bad(at, e.what());
        }
    }

    // Setters run in the order the type registered its fields, whatever the order in the file.
    static void SortByRegistration(ComponentRecord& c) {
        const auto& order = c.type->Fields();
        auto rank = [&](const SceneFile::FieldRecord& f) { return std::find(order.begin(), order.end(), f.field) - order.begin(); };
        const auto before = [&](const auto& x, const auto& y) { return rank(x) < rank(y); };
        if (std::is_sorted(c.fields.begin(), c.fields.end(), before)) return; // as written
        std::stable_sort(c.fields.begin(), c.fields.end(), before);
    }

    Stored ReadStored(const FieldInfo& field, ValueKind kind, JsonValue j) {
        if (kind == ValueKind::Object)
            return ReadLink(field.objectType ? *field.objectType : Object::StaticType(), j);
        if (kind != ValueKind::List) return {Stored::Form::Plain, ReadPlain(kind, j), {}, {}};
        if (!j.IsArray()) Expected("an array", j);
        if (field.elementKind == ValueKind::List) Bad(j, "lists of lists cannot be read from a file");
        Stored list{Stored::Form::List, {}, {}, {}};
        list.items.reserve(j.Size());
        bool links = false;
        size_t i = 0;
        for (JsonValue item : j) {
            list.items.push_back(Within([&] { return "element " + std::to_string(i) + ": "; },
                                        [&] { return ReadStored(field, field.elementKind, item); }));
            ++i;
            links |= list.items.back().form != Stored::Form::Plain;
        }
        if (links) return list;
        Value::List plain;
        plain.reserve(list.items.size());
        for (Stored& item : list.items) plain.push_back(std::move(item.plain));
        return {Stored::Form::Plain, Value(std::move(plain)), {}, {}};
    }

    Stored ReadLink(const TypeInfo& wanted, JsonValue j) {
        if (j.IsNull()) return {};
        const JsonValue ref = j.Find("ref"), resource = j.Find("resource");
        if (!j.IsObject() || j.Size() != 1 || !(ref || resource)) Expected("null, {\"ref\": id} or {\"resource\": name}", j);
        if (resource) return ReadResource(resource, wanted);
        const int64_t id = ReadInt(ref);
        const auto it = m_ids.find(id);
        if (it == m_ids.end()) Bad(ref, "dangling reference to id " + std::to_string(id));
        const SceneFile::Target target{it->second.object, it->second.component};
        const TypeInfo& type = TypeOf(target);
        if (!type.IsA(wanted))
            Bad(ref, "id " + std::to_string(id) + " is a " + type.Name() + ", the field needs a " + wanted.Name());
        return {Stored::Form::Link, {}, target, {}};
    }

    const TypeInfo& TypeOf(const SceneFile::Target& target) const {
        if (target.component < 0) return SceneObject::StaticType();
        return *m_records[m_order[target.object]].components[size_t(target.component)].type;
    }

    // ---- persistent calls (see SceneFile::DeclareCallList)
    Stored ReadCalls(JsonValue j) {
        if (!j.IsArray()) Expected("an array of calls", j);
        Stored calls{Stored::Form::List, {}, {}, {}};
        calls.items.reserve(j.Size());
        size_t i = 0;
        for (JsonValue call : j)
            calls.items.push_back(Within([&] { return "call " + std::to_string(i++) + ": "; }, [&] { return ReadCall(call); }));
        return calls;
    }

    Stored ReadCall(JsonValue j) {
        if (!j.IsObject())
            Expected("an object {\"target\": {\"ref\": id}, \"method\": name, \"argument\": value}", j);
        for (JsonValue item : j)
            if (item.Key() != "target" && item.Key() != "method" && item.Key() != "argument")
                throw BadValue("unknown field " + Quoted(item.Key()), item.KeyOffset());
        const JsonValue targetJson = j.Find("target"), methodJson = j.Find("method"),
                        argument = j.Find("argument");
        if (!targetJson) Bad(j, "field \"target\": missing");
        if (!methodJson) Bad(j, "field \"method\": missing");
        Stored target =
            Within("field \"target\": ", [&] { return ReadLink(Object::StaticType(), targetJson); });
        if (target.form != Stored::Form::Link)
            Bad(targetJson, "field \"target\": expected {\"ref\": id} of an object or component in this file");
        const std::string method = Within("field \"method\": ", [&] { return ReadString(methodJson); });
        const TypeInfo& type = TypeOf(target.target);
        const MethodInfo* info = type.FindMethod(method);
        if (!info) Bad(methodJson, "field \"method\": " + type.Name() + " has no method " + Quoted(method));
        Stored call{Stored::Form::List, {}, {}, {}};
        call.items = {
            std::move(target), {Stored::Form::Plain, Value(method), {}, {}}, ReadArgument(*info, argument)};
        return call;
    }

    Stored ReadArgument(const MethodInfo& method, JsonValue j) {
        if (!method.hasArgument) {
            if (j) Bad(j, "field \"argument\": method " + Quoted(method.name) + " takes no argument");
            return {};
        }
        const std::string takes = "method " + Quoted(method.name) + " takes an argument of kind " +
                                  ValueKindName(method.argumentKind);
        if (!j) throw BadValue("field \"argument\": missing; " + takes);
        return Within("field \"argument\" (" + takes + "): ", [&] {
            if (method.argumentKind != ValueKind::Object) {
                Stored plain{Stored::Form::Plain, ReadPlain(method.argumentKind, j), {}, {}};
                Check(method.check, plain.plain, j);
                return plain;
            }
            const TypeInfo* wanted = method.argumentObjectType;
            Stored link = ReadLink(wanted ? *wanted : Object::StaticType(), j);
            if (link.form == Stored::Form::Plain && link.plain.IsNone())
                link.plain = Value(Ref<Object>()); // null
            return link;
        });
    }

    static Stored ReadResource(JsonValue name, const TypeInfo& wanted) {
        if (!name.IsString()) Expected("a resource name", name);
        Ref<Object> loaded = Resources::Load(name.String(), wanted);
        if (!loaded) Bad(name, "resource " + Quoted(name.String()) + " of type " + wanted.Name() + " not found");
        return {Stored::Form::Plain, Value(loaded), {}, {}};
    }

    SceneFile& m_file;
    JsonDocument m_doc;
    std::vector<ObjectRecord> m_records; // file order
    std::vector<uint32_t> m_objectAt;    // file order: where each object starts in the text
    std::vector<Pending> m_pending;      // file order
    std::vector<bool> m_idKnown;         // file order
    std::unordered_map<int64_t, IdEntry> m_ids;
    std::vector<uint32_t> m_order; // sorted position -> file index
};

std::unique_ptr<SceneFile> SceneFile::Parse(std::string_view text, std::string_view fileName, std::string& error) {
    (void)Transform::StaticType(); // the types every file names
    auto file = std::make_unique<SceneFile>();
    file->m_fileName = std::string(fileName);
    try {
        SceneFileReader(*file).Read(text);
    } catch (const FileError& e) {
        error = e.what();
        return nullptr;
    }
    error.clear();
    return file;
}

std::string SceneFile::ReadFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) throw std::runtime_error("cannot open " + path.string());
    if (fs::is_directory(status)) throw std::runtime_error(path.string() + " is a folder");
    if (!fs::is_regular_file(status)) throw std::runtime_error(path.string() + " is not a regular file");
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) throw std::runtime_error("cannot read " + path.string() + ": " + ec.message());
    if (size > MaxFileSize)
        throw std::runtime_error(path.string() + " is " + std::to_string(size) + " bytes, larger than the " +
                                 std::to_string(MaxFileSize) + " a scene file may have");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::string text(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    if (in.gcount() != std::streamsize(size)) throw std::runtime_error("cannot read " + path.string());
    return text;
}

const std::string& SceneFile::FirstRootName() const {
    static const std::string none;
    return m_objects.empty() ? none : m_objects.front().name;
}

// ---------------------------------------------------------------------------------------------------
// Building

namespace {

Value Resolve(const SceneFile::Stored& stored, const std::vector<SceneObject*>& made,
              const std::vector<std::vector<Object*>>& components) {
    switch (stored.form) {
    case SceneFile::Stored::Form::Plain: return stored.plain;
    case SceneFile::Stored::Form::Link: {
        const SceneFile::Target& t = stored.target;
        Object* target = t.component < 0 ? static_cast<Object*>(made[t.object]) : components[t.object][size_t(t.component)];
        return Value(Ref<Object>(target));
    }
    case SceneFile::Stored::Form::List: {
        Value::List list;
        list.reserve(stored.items.size());
        for (const SceneFile::Stored& item : stored.items) list.push_back(Resolve(item, made, components));
        return Value(std::move(list));
    }
    }
    return {};
}

// A component the object already has (added as a requirement of an earlier one) that no record has
// claimed yet, so requirements listed in the file are not added twice.
Component* Unclaimed(const SceneObject& object, const TypeInfo& type, const std::vector<Object*>& claimed) {
    for (size_t i = 0, n = object.ComponentCount(); i < n; ++i) {
        Component* c = object.ComponentAt(i);
        if (&c->Type() == &type && std::find(claimed.begin(), claimed.end(), c) == claimed.end()) return c;
    }
    return nullptr;
}

} // namespace

std::string SceneFile::Where(size_t object, size_t component, const FieldInfo* field) const {
    const ObjectRecord& o = m_objects[object];
    std::string where = m_fileName + ": object " + Quoted(o.name) + " (id " + std::to_string(o.fileId) + ")";
    if (component < o.components.size()) {
        const ComponentRecord& c = o.components[component];
        where += ", component " + c.type->Name() + " (id " + std::to_string(c.fileId) + ")";
    }
    if (field) where += ", field " + Quoted(field->name);
    return where;
}

void SceneFile::BuildObjects(Transform* parent, Scene& scene, std::vector<SceneObject*>& made,
                             std::vector<std::vector<Object*>>& components) const {
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const ObjectRecord& record = m_objects[i];
        SceneObject* object = SceneObject::Create(scene, record.name, false);
        made.push_back(object);
        object->SetTag(record.tag);
        object->SetLayer(record.layer);
        object->SetStatic(record.isStatic);
        object->SetHideFlags(record.hideFlags);
        Transform* under = record.parent >= 0 ? made[size_t(record.parent)]->GetTransform() : parent;
        if (under) object->GetTransform()->SetParent(under, false);

        std::vector<Object*>& list = components.emplace_back();
        list.reserve(record.components.size());
        for (size_t c = 0; c < record.components.size(); ++c) {
            const TypeInfo& type = *record.components[c].type;
            Component* component = nullptr;
            if (c == 0) {
                if (&type != &object->GetTransform()->Type()) object->AddComponent(type);
                component = object->GetTransform();
            } else {
                component = Unclaimed(*object, type, list);
                if (!component) component = object->AddComponent(type);
            }
            if (!component) throw std::runtime_error(Where(i, c, nullptr) + ": the component could not be added");
            component->SetHideFlags(record.components[c].hideFlags);
            if (!record.components[c].enabled) static_cast<Behaviour*>(component)->SetEnabled(false);
            list.push_back(component);
        }
    }
}

void SceneFile::SetFields(const std::vector<SceneObject*>& made, const std::vector<std::vector<Object*>>& components) const {
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const ObjectRecord& record = m_objects[i];
        for (size_t c = 0; c < record.components.size(); ++c) {
            Object& component = *components[i][c];
            for (const FieldRecord& f : record.components[c].fields) {
                try {
                    if (f.value.form == Stored::Form::Plain) f.field->set(component, f.value.plain);
                    else f.field->set(component, Resolve(f.value, made, components));
                } catch (const std::exception& e) {
                    throw std::runtime_error(Where(i, c, f.field) + ": " + e.what());
                }
            }
        }
    }
}

std::vector<SceneObject*> SceneFile::Build(Transform* parent, Scene* scene) const {
    if (!scene) scene = parent ? parent->GetSceneObject()->GetScene() : &Scene::Active();
    std::vector<SceneObject*> made;
    std::vector<std::vector<Object*>> components;
    made.reserve(m_objects.size());
    components.reserve(m_objects.size());
    try {
        BuildObjects(parent, *scene, made, components);
        SetFields(made, components);
    } catch (...) {
        for (size_t i = 0; i < made.size(); ++i)
            if (m_objects[i].parent < 0) DestroyImmediate(made[i]);
        throw;
    }
    std::vector<SceneObject*> roots;
    roots.reserve(m_rootCount);
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i].parent < 0) roots.push_back(made[i]);
    // Children take their own flags now; under inactive roots that wakes nothing.
    for (size_t i = 0; i < m_objects.size(); ++i)
        if (m_objects[i].parent >= 0 && m_objects[i].active) made[i]->SetActive(true);
    return roots;
}

void SceneFile::Activate(const std::vector<SceneObject*>& roots) const {
    size_t r = 0;
    for (size_t i = 0; i < m_objects.size() && r < roots.size(); ++i) {
        if (m_objects[i].parent >= 0) continue;
        if (roots[r] && m_objects[i].active) roots[r]->SetActive(true);
        ++r;
    }
}

// ---------------------------------------------------------------------------------------------------
// Capturing live objects

namespace {

class ObjectCapture {
public:
    ObjectCapture(std::vector<SceneFile::ObjectRecord>& records, bool skipUnsaved)
        : m_records(records), m_skipUnsaved(skipUnsaved) {}

    size_t Capture(const std::vector<const SceneObject*>& roots) {
        size_t rootCount = 0;
        for (const SceneObject* root : roots)
            if (root && !Skipped(*root) && !m_targets.count(root)) {
                Number(*root);
                ++rootCount;
            }
        for (size_t i = 0; i < m_records.size(); ++i) CaptureFields(i);
        return rootCount;
    }

private:
    using Stored = SceneFile::Stored;

    bool Skipped(const Object& o) const { return m_skipUnsaved && HasFlag(o.GetHideFlags(), HideFlags::DontSaveInEditor); }

    // Records in file order: each object (parents before children, subtrees contiguous), its
    // components after it in the id sequence.
    void Number(const SceneObject& root) {
        std::vector<std::pair<const SceneObject*, int32_t>> stack{{&root, -1}};
        while (!stack.empty()) {
            const auto [object, parent] = stack.back();
            stack.pop_back();
            if (m_targets.count(object)) continue; // also listed as a root
            const uint32_t index = uint32_t(m_records.size());
            SceneFile::ObjectRecord& record = m_records.emplace_back();
            m_sources.push_back(object);
            m_targets.emplace(object, SceneFile::Target{index, -1});
            record.fileId = ++m_nextId;
            record.name = object->Name();
            record.parent = parent;
            record.active = object->ActiveSelf();
            record.tag = object->Tag();
            record.layer = object->Layer();
            record.isStatic = object->IsStatic();
            record.hideFlags = object->GetHideFlags() & HideFlags(KnownHideFlags);
            for (size_t c = 0, n = object->ComponentCount(); c < n; ++c) {
                const Component& component = *object->ComponentAt(c);
                if (c > 0 && Skipped(component)) continue;
                SceneFile::ComponentRecord& cr = record.components.emplace_back();
                cr.fileId = ++m_nextId;
                cr.type = &component.Type();
                cr.hideFlags = component.GetHideFlags() & HideFlags(KnownHideFlags);
                if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) cr.enabled = behaviour->Enabled();
                m_targets.emplace(&component, SceneFile::Target{index, int32_t(record.components.size() - 1)});
            }
            const auto& children = object->GetTransform()->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                if (!Skipped(*(*it)->GetSceneObject())) stack.push_back({(*it)->GetSceneObject(), int32_t(index)});
        }
    }

    void CaptureFields(size_t index) {
        SceneFile::ObjectRecord& record = m_records[index];
        const SceneObject& object = *m_sources[index];
        size_t c = 0;
        for (size_t k = 0, n = object.ComponentCount(); k < n; ++k) {
            const Component& component = *object.ComponentAt(k);
            if (k > 0 && Skipped(component)) continue;
            SceneFile::ComponentRecord& cr = record.components[c++];
            const auto& fields = component.Type().Fields();
            cr.fields.reserve(fields.size());
            for (const FieldInfo* field : fields) cr.fields.push_back({field, Capture(field->get(component))});
        }
    }

    // Links into the captured objects become file links; everything else is kept as it is.
    Stored Capture(Value v) const {
        if (v.Kind() == ValueKind::Object) {
            const auto it = m_targets.find(v.As<Ref<Object>>().Get());
            if (it != m_targets.end()) return {Stored::Form::Link, {}, it->second, {}};
        } else if (v.Kind() == ValueKind::List) {
            const Value::List& list = std::get<Value::List>(v.GetStorage());
            Stored out{Stored::Form::List, {}, {}, {}};
            out.items.reserve(list.size());
            bool links = false;
            for (const Value& item : list) {
                out.items.push_back(Capture(item));
                links |= out.items.back().form != Stored::Form::Plain;
            }
            if (links) return out;
        }
        return {Stored::Form::Plain, std::move(v), {}, {}};
    }

    std::vector<SceneFile::ObjectRecord>& m_records;
    std::vector<const SceneObject*> m_sources;
    std::unordered_map<const Object*, SceneFile::Target> m_targets;
    bool m_skipUnsaved;
    int64_t m_nextId = 0;
};

} // namespace

std::unique_ptr<SceneFile> SceneFile::FromObjects(const std::vector<const SceneObject*>& roots, bool skipUnsaved,
                                                  std::string label) {
    auto file = std::make_unique<SceneFile>();
    file->m_fileName = std::move(label);
    file->m_rootCount = ObjectCapture(file->m_objects, skipUnsaved).Capture(roots);
    return file;
}

// ---------------------------------------------------------------------------------------------------
// Writing

class SceneFileWriter {
public:
    explicit SceneFileWriter(const SceneFile& file) : m_file(file) {}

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
        size_t object, component;
        const FieldInfo* field;
    };

    OJson WriteObject(size_t index) const {
        const ObjectRecord& o = m_file.m_objects[index];
        OJson out;
        out["id"] = o.fileId;
        out["name"] = o.name;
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
        if (c.type->IsA<Behaviour>()) out["enabled"] = c.enabled;
        if (c.hideFlags != HideFlags::None) out["hideFlags"] = uint32_t(c.hideFlags);
        OJson fields = OJson::object();
        for (const FieldRecord& f : c.fields) {
            const Place place{object, component, f.field};
            if (SceneFile::IsCallList(*f.field)) {
                fields[f.field->name] = WriteCalls(f.value, place);
                continue;
            }
            if (f.field->kind == ValueKind::List && f.field->elementKind == ValueKind::List) {
                Log::Warning("{0}: lists of lists are not written to scene files", Where(place));
                continue;
            }
            fields[f.field->name] = WriteStored(f.value, place);
        }
        out["fields"] = std::move(fields);
        return out;
    }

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
        if (v.Kind() == ValueKind::Object) return WriteOutsideLink(v.As<Ref<Object>>().Get(), place);
        if (v.Kind() != ValueKind::List) return WritePlain(v);
        OJson list = OJson::array();
        for (const Value& item : std::get<Value::List>(v.GetStorage())) list.push_back(WriteValue(item, place));
        return list;
    }

    // The elements of a list, whether it was kept as links or as a plain value.
    static std::vector<Stored> Items(const Stored& list) {
        if (list.form == Stored::Form::List) return list.items;
        std::vector<Stored> items;
        if (list.plain.Kind() != ValueKind::List) return items;
        for (const Value& v : std::get<Value::List>(list.plain.GetStorage()))
            items.push_back({Stored::Form::Plain, v, {}, {}});
        return items;
    }

    // Why a call could not be read back (empty when it can): what the reader checks.
    std::string CallProblem(const Stored& target, const std::string& method, const Stored& argument) const {
        if (target.form != Stored::Form::Link) return "its target is not written";
        const TypeInfo& type = TypeOf(target.target);
        const MethodInfo* info = type.FindMethod(method);
        if (!info) return type.Name() + " has no such method";
        const ValueKind kind =
            argument.form == Stored::Form::Plain ? argument.plain.Kind() : ValueKind::Object;
        if (!info->hasArgument) return kind == ValueKind::None ? "" : "the method takes no argument";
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
            if (!wanted || linked.IsA(*wanted)) return {};
            return "its argument is a " + linked.Name() + ", the method takes a " + wanted->Name();
        }
        try {
            info.check(argument.plain);
        } catch (const std::invalid_argument& e) {
            return std::string("its argument does not fit: ") + e.what();
        }
        return {};
    }

    const TypeInfo& TypeOf(const SceneFile::Target& target) const {
        if (target.component < 0) return SceneObject::StaticType();
        return *m_file.m_objects[target.object].components[size_t(target.component)].type;
    }

    OJson WriteCalls(const Stored& calls, const Place& place) const {
        OJson out = OJson::array();
        for (const Stored& call : Items(calls)) {
            const std::vector<Stored> parts = Items(call); // target, method, argument
            if (parts.size() != 3 || parts[1].plain.Kind() != ValueKind::String) continue;
            const std::string& method = std::get<std::string>(parts[1].plain.GetStorage());
            const std::string problem = CallProblem(parts[0], method, parts[2]);
            if (!problem.empty()) {
                Log::Warning("{0}: the call of \"{1}\" is left out: {2}", Where(place), method, problem);
                continue;
            }
            OJson written;
            written["target"] = WriteStored(parts[0], place);
            written["method"] = method;
            if (parts[2].form != Stored::Form::Plain || !parts[2].plain.IsNone())
                written["argument"] = WriteStored(parts[2], place);
            out.push_back(std::move(written));
        }
        return out;
    }

    // A link to something not written: by name when it is a loaded resource, else lost.
    OJson WriteOutsideLink(const Object* target, const Place& place) const {
        if (!target) return nullptr;
        if (std::string name = Resources::NameOf(*target); !name.empty()) return OJson{{"resource", name}};
        Log::Warning("{0} links to \"{1}\", which is not written; it is saved as null", Where(place), target->Name());
        return nullptr;
    }

    int64_t FileIdOf(const SceneFile::Target& target) const {
        const ObjectRecord& o = m_file.m_objects[target.object];
        return target.component < 0 ? o.fileId : o.components[size_t(target.component)].fileId;
    }

    std::string Where(const Place& p) const { return m_file.Where(p.object, p.component, p.field); }

    const SceneFile& m_file;
};

std::string SceneFile::ToText() const { return SceneFileWriter(*this).Text(); }

std::string SceneFile::Write(const std::vector<SceneObject*>& roots, std::string label) {
    return FromObjects({roots.begin(), roots.end()}, true, std::move(label))->ToText();
}

} // namespace fig
