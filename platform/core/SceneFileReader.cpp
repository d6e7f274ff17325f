// SceneFileReader: turns the text of a scene or template file into SceneFile records, checking
// every value against the type registry. Links are {"ref": id} into the file, {"resource": name},
// or {"template": name, "ref": id} to a live object of a loaded template (docs/scene-format.md). Refusals name the file, the object, the component and the
// field, and end with the line and column of the value.
//
// [SECTION] Refusals and plain values from JSON
// [SECTION] The reader: header, objects and components, hierarchy, field values, persistent calls
// [SECTION] SceneFile::Parse
#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include "platform/core/Behaviour.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/NumberText.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneFileNames.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

using scenefile::KnownHideFlags;
using scenefile::Quoted;

// ---------------------------------------------------------------------------------------------------
// [SECTION] Refusals and plain values from JSON

namespace {

// The largest value marks a missing place because offset 0 is a real one, the first byte of the
// text.
constexpr uint32_t NoPlace = UINT32_MAX;

// A value that does not fit its field, with the byte offset in the text where it stands when that
// is known; the reader adds which object, component and field it was.
struct BadValue : std::runtime_error {
    explicit BadValue(const std::string& reason, uint32_t place = NoPlace) : std::runtime_error(reason), at(place) {}
    uint32_t at;
};

// An empty value, such as a key that was not found, has no offset. The refusal then leaves without
// a place, and ReadComponent or InObject supplies one further out.
[[noreturn]] void Bad(JsonValue where, const std::string& reason) {
    throw BadValue(reason, where ? where.Offset() : NoPlace);
}

// Callers such as ReadFloat end with this call and return nothing after it, so it has to stay
// noreturn.
[[noreturn]] void Expected(const char* what, JsonValue got) {
    Bad(got, std::string("expected ") + what + ", got " + JsonKindName(got));
}


// The two tests give different messages: 1.5 is not an integer, while 9223372036854775808 is one
// but does not fit in 64 signed bits. Int is called only once both have passed.
int64_t ReadInt(JsonValue j) {
    if (!j.IsInteger()) Expected("an integer", j);
    if (!j.IntFits()) Bad(j, "integer " + std::string(j.Text()) + " is out of range");
    return j.Int();
}

// The float nearest to the number as written, read from its text: rounding the parser's double to
// float lands on a neighbour for a few texts (7.038531e-26). Numbers that round to a float beyond
// the largest are refused; the largest itself, written 3.4028235e+38, is a little above it as a
// double. Numbers too small for a float read as zero.
float ReadFloat(JsonValue j) {
    if (j.IsNumber()) {
        const float value = ParseNumberPrefix<float>(j.Text()).value;
        // JSON numbers cannot spell infinity, so an infinite result means the number was too
        // large, as with 1e39.
        if (std::isinf(value)) Bad(j, "number " + std::string(j.Text()) + " is out of range for a float");
        return value;
    }
    // JSON has no numbers for these three values, so they come as strings with exactly this
    // spelling. Any other string is refused below.
    if (j.IsString()) {
        const std::string_view s = j.String();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    Expected("a number", j);
}

// The size is tested before the loop, which keeps out[i++] within N. A wrong shape is reported
// with `what`, a wrong element by ReadFloat at the element's own place.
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
        // Tested on the 64-bit value before it is narrowed; otherwise 256 would quietly become 0.
        if (v < 0 || v > 255) Bad(item, "colour channel " + std::to_string(v) + " is outside 0..255");
        c[i++] = uint8_t(v);
    }
    return Color32(c[0], c[1], c[2], c[3]);
}

Bounds ReadBounds(JsonValue j) {
    const JsonValue center = j.Find("center"), extents = j.Find("extents");
    // Exactly two entries with both names found leaves no room for another key, so unknown keys
    // need no test of their own.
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
    // The known flags are the six lowest bits: 63 passes, 64 is refused. Refusing unknown bits
    // keeps a flag this program cannot interpret from being set on an object.
    if (flags < 0 || (uint64_t(flags) & ~uint64_t(KnownHideFlags)) != 0)
        Bad(j, "hide flags " + std::to_string(flags) + " hold unknown bits");
    return HideFlags(uint32_t(flags));
}

bool ReadBool(JsonValue j) {
    if (!j.IsBool()) Expected("true or false", j);
    return j.Bool();
}

// Returns a copy, so the record does not depend on the JSON document, which goes away with the
// reader.
std::string ReadString(JsonValue j) {
    if (!j.IsString()) Expected("a string", j);
    return std::string(j.String());
}

// Handles the kinds that need no ids. ReadStored takes Object and List itself before calling this,
// but a method argument of kind List does arrive here and is refused by the default case.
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

} // namespace

// ---------------------------------------------------------------------------------------------------
// [SECTION] The reader: header, objects and components, hierarchy, field values, persistent calls

namespace {

// A complete message naming the file; BadValue reasons are wrapped into one on the way out.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes the contexts given as plain text; string literals convert to std::string here.
std::string ContextText(std::string context) { return context; }
// The constraint matters: without it this template would be the closer match for a string literal
// as well, and would try to call it.
template <std::invocable F> std::string ContextText(F& makeContext) { return makeContext(); }

// Runs `read`, putting the context in front of the reason of any BadValue it throws. The context is
// a text or a function that makes it, so nothing is built unless something is refused.
template <class C, class F> auto Within(C&& context, F&& read) {
    // Nested calls build the message from the inside out. A bad list item first gets "element 2:
    // ", then the field's text goes in front, then the component's. The place stays that of the
    // innermost refusal, and exceptions other than BadValue pass through untouched.
    try {
        return read();
    } catch (const BadValue& e) {
        throw BadValue(ContextText(context) + e.what(), e.at);
    }
}

} // namespace

// Reads one text into one SceneFile, in two passes because a parent or a link may name an id that
// stands later in the text. ReadObject collects the records and all ids; OrderObjects then
// resolves parents and sorts; ReadFields reads the values last. Value errors travel as BadValue,
// gathering context on the way, until InObject turns them into a FileError.
class SceneFileReader {
public:
    explicit SceneFileReader(SceneFile& file) : m_file(file) {}

    void Read(std::string_view text) {
        std::string error;
        if (!m_doc.Parse(text, error)) Fail("not JSON: " + error);
        const JsonValue root = m_doc.Root();
        ReadHeader(root);
        size_t i = 0;
        // ReadObject appends its record before it can refuse anything, so the index given to
        // InObject is valid when a refusal is caught.
        for (JsonValue object : root.Find("objects")) InObject(i++, [&] { ReadObject(object); });
        // Must run before the fields are read: ReadLink copies positions out of m_ids, and they
        // have to be sorted positions by then.
        OrderObjects();
        // Still goes by file index, since m_records, m_pending and m_objectAt stay in file order.
        for (i = 0; i < m_records.size(); ++i) InObject(i, [&] { ReadFields(i); });
        m_file.m_objects.reserve(m_order.size());
        // The records move only now, because TypeOf looks up the types of link targets in
        // m_records while fields are read.
        for (uint32_t fileIndex : m_order) m_file.m_objects.push_back(std::move(m_records[fileIndex]));
    }

private:
    using ObjectRecord = SceneFile::ObjectRecord;
    using ComponentRecord = SceneFile::ComponentRecord;
    using Stored = SceneFile::Stored;

    // JSON values the first pass sets aside, because reading them needs the ids of the whole file.
    struct Pending {
        JsonValue parent;
        std::vector<JsonValue> fields; // per component; false when it has none
    };
    // Objects and components share the one id map, so an id may occur once in a file, whichever of
    // the two it names.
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
        // The outermost catch for refusals within an object. `index` is the file position, and the
        // record at that position must exist.
        try {
            read();
        } catch (const BadValue& e) {
            const ObjectRecord& o = m_records[index];
            // Until the id is read the record just holds 0, so the message gives the position
            // instead: the third object shows as #2.
            const std::string id = m_idKnown[index] ? "id " + std::to_string(o.fileId) : "#" + std::to_string(index);
            Fail("object " + Quoted(o.name) + " (" + id + "), " + e.what(), e.at != NoPlace ? e.at : m_objectAt[index]);
        }
    }

    // A refusal can come before the type or id is known. The position then replaces the type and
    // the id is left out, as in "component #1, ".
    static std::string ComponentContext(const ComponentRecord& c, size_t index, bool idKnown) {
        const std::string type = c.type ? c.type->Name() : std::string("#") + std::to_string(index);
        const std::string id = idKnown ? " (id " + std::to_string(c.fileId) + ")" : "";
        return "component " + type + id + ", ";
    }

    // ---- header
    void ReadHeader(JsonValue root) {
        if (!root.IsObject()) Fail("wrong header: expected an object with \"format\", \"version\" and \"objects\"");
        // Unknown keys are looked for first, so a misspelt "version" is named as such and not
        // reported as missing.
        for (JsonValue item : root)
            if (item.Key() != "format" && item.Key() != "version" && item.Key() != "objects")
                Fail("wrong header: unknown field " + Quoted(item.Key()), item.KeyOffset());
        const JsonValue format = root.Find("format");
        // A missing key gives an empty value, so the error then points at the root.
        if (!format.IsString() || format.String() != SceneFile::FormatName)
            Fail(std::string("wrong header: field \"format\" must be \"") + SceneFile::FormatName + "\"", format ? format : root);
        const JsonValue version = root.Find("version");
        if (!version.IsInteger()) Fail("wrong header: field \"version\" must be an integer", version ? version : root);
        // Older versions are refused as well as newer ones. The message uses the number's text,
        // which also works for one too large for Int.
        if (!version.IntFits() || version.Int() != SceneFile::FormatVersion)
            Fail("wrong header: field \"version\" is " + std::string(version.Text()) + ", this program reads version " +
                 std::to_string(SceneFile::FormatVersion),
             version);
        const JsonValue objects = root.Find("objects");
        if (!objects.IsArray()) Fail("wrong header: field \"objects\" must be an array", objects ? objects : root);
    }

    // ---- objects and components: everything but parents and field values
    void ReadObject(JsonValue j) {
        // All four parallel lists grow before the first check, because InObject reads m_records,
        // m_idKnown and m_objectAt at this index to word a refusal.
        ObjectRecord& o = m_records.emplace_back();
        m_pending.emplace_back();
        m_idKnown.push_back(false);
        m_objectAt.push_back(j.Offset());
        const uint32_t index = uint32_t(m_records.size() - 1);
        if (!j.IsObject()) Expected("an object", j);
        // Taken ahead of the other keys so that even a missing id is reported with the object's
        // name. A name that is not a string is left for ReadObjectKey to refuse.
        if (const JsonValue name = j.Find("name"); name.IsString()) o.name = std::string(name.String());
        o.fileId = ReadId(j);
        // Set before ClaimId, so a duplicate id is shown in the message.
        m_idKnown[index] = true;
        ClaimId(o.fileId, {index, -1}, j);
        for (JsonValue item : j) {
            if (item.Key() == "components") ReadComponents(o, item); // errors there name the component
            else Within([&] { return "field " + Quoted(item.Key()) + ": "; }, [&] { ReadObjectKey(o, item); });
        }
    }

    // Runs for one key at a time; keys that are absent leave the record's defaults in place. A
    // parent is only noted here, as its id may not have been read yet.
    void ReadObjectKey(ObjectRecord& o, JsonValue item) {
        const std::string_view key = item.Key();
        if (key == "id") return;
        // Only the kind is checked, since ReadObject has already stored the name.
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
        // The range is tested before the value is narrowed: 4294967296 would become layer 0 in a
        // 32-bit int.
        if (layer < 0 || layer > 31) Bad(j, "layer " + std::to_string(layer) + " is outside 0..31");
        return int(layer);
    }

    void ReadComponents(ObjectRecord& o, JsonValue list) {
        // ReadObject calls this without a field context, so the refusal adds its own.
        if (!list.IsArray()) Within("field \"components\": ", [&] { Expected("an array", list); });
        for (JsonValue component : list) ReadComponent(o, component);
    }

    // Fills one component record except for its field values, which wait for ReadFields. The keys
    // may come in any order, so checks that depend on the type follow the loop.
    void ReadComponent(ObjectRecord& o, JsonValue j) {
        ComponentRecord& c = o.components.emplace_back();
        const size_t index = o.components.size() - 1;
        bool idKnown = false;
        // Written out instead of using Within because a refusal without a place must also be given
        // the component's own offset.
        try {
            if (!j.IsObject()) Expected("an object", j);
            c.fileId = ReadId(j);
            idKnown = true;
            // The object being read is the last record. Its file position is stored for now and
            // replaced by the sorted one in OrderObjects.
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
            // Handled after the loop because it needs the type, which may stand later in the text
            // than "enabled".
            if (const JsonValue enabled = j.Find("enabled")) {
                if (!c.type->IsA<Behaviour>()) Bad(enabled, "field \"enabled\": only behaviours can be disabled");
                c.enabled = Within("field \"enabled\": ", [&] { return ReadBool(enabled); });
            }
            if (fields && !fields.IsObject()) Within("field \"fields\": ", [&] { Expected("an object", fields); });
            CheckPlacement(o, c, index, j.Find("type"));
            // Pushed even when there are no fields, so this list keeps the same indexes as
            // o.components.
            m_pending.back().fields.push_back(fields);
        } catch (const BadValue& e) {
            throw BadValue(ComponentContext(c, index, idKnown) + e.what(), e.at != NoPlace ? e.at : j.Offset());
        }
    }

    // Any 64-bit integer will do as an id, including zero and negative numbers; ClaimId sees to
    // uniqueness.
    static int64_t ReadId(JsonValue j) {
        const JsonValue id = j.Find("id");
        if (!id) Bad(j, "field \"id\": missing");
        return Within("field \"id\": ", [&] { return ReadInt(id); });
    }

    void ClaimId(int64_t id, IdEntry entry, JsonValue at) {
        // emplace keeps the first owner of an id and reports the clash, so the error points at the
        // later one.
        if (!m_ids.emplace(id, entry).second) Bad(at.Find("id"), "field \"id\": duplicate id " + std::to_string(id));
    }

    // Refuses early what would otherwise surface in Build: unknown names, types that are not
    // components and types that cannot be created.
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
        // Climbs from the component's type to the nearest one that allows a single instance.
        // Earlier components are tested against that type, so two different types derived from it
        // also clash. Looking at earlier ones is enough, because each later component makes the
        // same test.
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
        // Resolved in a pass of its own, while m_ids still holds file positions.
        for (size_t i = 0; i < n; ++i) InObject(i, [&] { parentOf[i] = ResolveParent(i); });
        std::vector<int> depth(n, -1);
        // Has to come before the sort: objects in a cycle are not reachable from any root, so they
        // would be left with a sorted index of -1.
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
            // sortedIndex is the inverse of m_order: it leads from file position to sorted
            // position.
            sortedIndex[i] = int32_t(m_order.size());
            m_order.push_back(i);
            // Children are pushed in reverse so that the first one is popped next. If object 0 has
            // children 1 and 2, and 1 has child 3, m_order becomes 0, 1, 3, 2.
            stack.insert(stack.end(), children[i].rbegin(), children[i].rend());
        }
        for (size_t i = 0; i < n; ++i) m_records[i].parent = parentOf[i] < 0 ? -1 : sortedIndex[size_t(parentOf[i])];
        // From here on the map speaks in sorted positions, which is what a Target stores.
        // ResolveParent would give wrong answers after this.
        for (auto& [id, entry] : m_ids) entry.object = uint32_t(sortedIndex[entry.object]);
        m_file.m_rootCount = roots.size();
    }

    // A missing or null parent makes a root, given as -1. An object naming itself passes here and
    // is caught as a cycle by MeasureDepth.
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
        // The depth list has three states: -1 not visited, -2 on the current walk, and 0 or more
        // once known. Walking with a loop keeps a very long chain from using up the call stack.
        constexpr int OnPath = -2;
        std::vector<size_t> path;
        size_t i = start;
        while (depth[i] == -1) {
            depth[i] = OnPath;
            path.push_back(i);
            // A root ends the walk while still marked as on the path; its depth is set below.
            if (parentOf[i] < 0) break;
            i = size_t(parentOf[i]);
            if (depth[i] == OnPath)
                InObject(i, [&] { Bad(m_pending[i].parent, "field \"parent\": parent cycle"); });
        }
        // Either the walk met an object of known depth and counts on from there, or it ended at a
        // root and starts from -1. For a new chain 5, 3, 0 with 0 the root, the reverse pass gives
        // 0 depth 0, 3 depth 1 and 5 depth 2.
        int d = depth[i] >= 0 ? depth[i] : -1;
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            depth[*it] = ++d;
            // Depth counts from 0, so 999 is the deepest allowed, which makes 1000 levels.
            if (d >= SceneFile::MaxHierarchyDepth)
                InObject(*it, [&] {
                    Bad(m_pending[*it].parent, "field \"parent\": hierarchy deeper than " +
                                                   std::to_string(SceneFile::MaxHierarchyDepth) + " levels");
                });
        }
    }

    // ---- field values
    void ReadFields(size_t fileIndex) {
        // Second pass over an object, once every id is known and the hierarchy is ordered.
        ObjectRecord& o = m_records[fileIndex];
        for (size_t c = 0; c < o.components.size(); ++c) {
            const JsonValue fields = m_pending[fileIndex].fields[c];
            if (!fields) continue;
            ComponentRecord& component = o.components[c];
            // The id is known to be valid here, as the first pass refuses a component without one.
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
        // Call lists branch off first, because their entries have a layout of their own that
        // ReadStored does not know.
        if (SceneFile::IsCallList(*field)) return {field, ReadCalls(item)};
        Stored stored = ReadStored(*field, field->kind, item);
        // A value holding links cannot be checked until Build makes the objects; its setter may
        // still refuse it then.
        if (stored.form == Stored::Form::Plain) Check(field->check, stored.plain, item);
        return {field, std::move(stored)};
    }

    // Values out of the C++ type's range are refused here rather than by the setter at build time
    // or by the method when a call is made.
    static void Check(void (*check)(const Value&), const Value& value, JsonValue at) {
        // No check function means the type sets no limits on the value.
        if (!check) return;
        try {
            check(value);
        } catch (const std::invalid_argument& e) {
            Bad(at, e.what());
        }
    }

    // Setters run in the order the type registered its fields, whatever the order in the file.
    static void SortByRegistration(ComponentRecord& c) {
        // The rank is a field's position in the type's list, found by a linear search. The
        // is_sorted test avoids the sort, and its many searches, for files already in that order.
        const auto& order = c.type->Fields();
        auto rank = [&](const SceneFile::FieldRecord& f) { return std::find(order.begin(), order.end(), f.field) - order.begin(); };
        const auto before = [&](const auto& x, const auto& y) { return rank(x) < rank(y); };
        if (std::is_sorted(c.fields.begin(), c.fields.end(), before)) return; // as written
        std::stable_sort(c.fields.begin(), c.fields.end(), before);
    }

    // `kind` is separate from the field so that list elements can use the same function with the
    // field's elementKind. Nested lists are refused, so it recurses one level at most.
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
        // One link keeps the whole list in stored form. In [null, {"ref": 5}] the first item is
        // plain and the second a link, so Build has to resolve the list.
        if (links) return list;
        // Without links the items collapse into one plain Value, which ReadField can check now and
        // Build can set directly. Empty lists and lists of resources end up here too.
        Value::List plain;
        plain.reserve(list.items.size());
        for (Stored& item : list.items) plain.push_back(std::move(item.plain));
        return {Stored::Form::Plain, Value(std::move(plain)), {}, {}};
    }

    Stored ReadLink(const TypeInfo& wanted, JsonValue j) {
        // Gives a plain None value, so null needs no resolving in Build.
        if (j.IsNull()) return {};
        const JsonValue ref = j.Find("ref"), resource = j.Find("resource"), inTemplate = j.Find("template");
        // With "template" there must be exactly two keys, the other being "ref"; without it
        // exactly one, "ref" or "resource". So {"ref": 5, "resource": "x"} is refused instead of
        // one key being ignored.
        const bool fits = j.IsObject() && (inTemplate ? j.Size() == 2 && ref : j.Size() == 1 && (ref || resource));
        if (!fits) Expected("null, {\"ref\": id}, {\"resource\": name} or {\"template\": name, \"ref\": id}", j);
        if (resource) return ReadResource(resource, wanted);
        if (inTemplate) return ReadTemplateLink(inTemplate, ref, wanted);
        const int64_t id = ReadInt(ref);
        const auto it = m_ids.find(id);
        if (it == m_ids.end()) Bad(ref, "dangling reference to id " + std::to_string(id));
        const SceneFile::Target target{it->second.object, it->second.component};
        const TypeInfo& type = TypeOf(target);
        // Checked against the records, so a link of the wrong type is refused before any object
        // exists.
        if (!type.IsA(wanted))
            Bad(ref, "id " + std::to_string(id) + " is a " + type.Name() + ", the field needs a " + wanted.Name());
        return {Stored::Form::Link, {}, target, {}};
    }

    // A target holds a sorted position while m_records is in file order, so m_order leads back.
    // With the order 0, 1, 3, 2, target object 2 is record 3.
    const TypeInfo& TypeOf(const SceneFile::Target& target) const {
        if (target.component < 0) return SceneObject::StaticType();
        return *m_records[m_order[target.object]].components[size_t(target.component)].type;
    }

    // ---- persistent calls (see SceneFile::DeclareCallList)
    Stored ReadCalls(JsonValue j) {
        if (!j.IsArray()) Expected("an array of calls", j);
        // Stays in list form even when empty, unlike the lists of ReadStored, so Build passes it
        // through Resolve.
        Stored calls{Stored::Form::List, {}, {}, {}};
        calls.items.reserve(j.Size());
        size_t i = 0;
        for (JsonValue call : j) {
            calls.items.push_back(Within([&] { return "call " + std::to_string(i) + ": "; }, [&] { return ReadCall(call); }));
            ++i;
        }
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
        // Null, resources and template links come back from ReadLink as plain values, so this one
        // test limits targets to this file.
        if (target.form != Stored::Form::Link)
            Bad(targetJson, "field \"target\": expected {\"ref\": id} of an object or component in this file");
        const std::string method = Within("field \"method\": ", [&] { return ReadString(methodJson); });
        const TypeInfo& type = TypeOf(target.target);
        // The method is looked up on the target's own type, which is why the target is read first.
        const MethodInfo* info = type.FindMethod(method);
        if (!info) Bad(methodJson, "field \"method\": " + type.Name() + " has no method " + Quoted(method));
        Stored call{Stored::Form::List, {}, {}, {}};
        // Three items in the fixed order target, method name, argument. Resolve later turns them
        // into the list that forms the call's Value.
        call.items = {
            std::move(target), {Stored::Form::Plain, Value(method), {}, {}}, ReadArgument(*info, argument)};
        return call;
    }

    Stored ReadArgument(const MethodInfo& method, JsonValue j) {
        if (!method.hasArgument) {
            if (j) Bad(j, "field \"argument\": method " + Quoted(method.name) + " takes no argument");
            // The None value fills the third slot, so a call has three items whether or not its
            // method takes an argument.
            return {};
        }
        const std::string takes = "method " + Quoted(method.name) + " takes an argument of kind " +
                                  ValueKindName(method.argumentKind);
        // Thrown without a place because there is no value to point at; InObject then uses the
        // start of the object.
        if (!j) throw BadValue("field \"argument\": missing; " + takes);
        return Within("field \"argument\" (" + takes + "): ", [&] {
            if (method.argumentKind != ValueKind::Object) {
                Stored plain{Stored::Form::Plain, ReadPlain(method.argumentKind, j), {}, {}};
                // The same kind of limit a field has, applied now so that a bad argument is
                // refused on reading and not when the call is made.
                Check(method.check, plain.plain, j);
                return plain;
            }
            const TypeInfo* wanted = method.argumentObjectType;
            // ReadLink returns None for null, but in a call None means that the method takes no
            // argument. It is therefore replaced by an empty object reference.
            Stored link = ReadLink(wanted ? *wanted : Object::StaticType(), j);
            if (link.form == Stored::Form::Plain && link.plain.IsNone())
                link.plain = Value(Ref<Object>()); // null
            return link;
        });
    }

    // The resource is loaded while the file is read, so a missing one refuses the file. The result
    // is a live object already and is stored as a plain value.
    static Stored ReadResource(JsonValue name, const TypeInfo& wanted) {
        if (!name.IsString()) Expected("a resource name", name);
        Ref<Object> loaded = Resources::Load(name.String(), wanted);
        if (!loaded) Bad(name, "resource " + Quoted(name.String()) + " of type " + wanted.Name() + " not found");
        return {Stored::Form::Plain, Value(loaded), {}, {}};
    }

    // A link to a live object or component of a template, loaded by name.
    static Stored ReadTemplateLink(JsonValue name, JsonValue ref, const TypeInfo& wanted) {
        if (!name.IsString()) Expected("a template name", name);
        const std::string quoted = Quoted(name.String());
        const Ref<ObjectTemplate> owner = Resources::Load<ObjectTemplate>(name.String());
        if (!owner) Bad(name, "template " + quoted + " could not be loaded");
        const int64_t id = ReadInt(ref);
        const std::string idText = "id " + std::to_string(id);
        // The id is looked up in the template's own ids; it has nothing to do with m_ids, so the
        // same number may also occur in this file.
        Object* target = owner->Find(id);
        if (!target) Bad(ref, "template " + quoted + " has no " + idText);
        if (!target->Type().IsA(wanted))
            Bad(ref, idText + " of template " + quoted + " is a " + target->Type().Name() + ", the field needs a " +
                         wanted.Name());
        // The target is already live, so it is stored plain and Build sets it without resolving.
        return {Stored::Form::Plain, Value(Ref<Object>(target)), {}, {}};
    }

    SceneFile& m_file;
    JsonDocument m_doc;
    std::vector<ObjectRecord> m_records; // file order
    std::vector<uint32_t> m_objectAt;    // file order: where each object starts in the text
    std::vector<Pending> m_pending;      // file order
    std::vector<bool> m_idKnown;         // file order
    // Ids of objects and components alike. Complete once all objects are read, and rewritten to
    // sorted positions by OrderObjects.
    std::unordered_map<int64_t, IdEntry> m_ids;
    std::vector<uint32_t> m_order; // sorted position -> file index
};

// ---------------------------------------------------------------------------------------------------
// [SECTION] SceneFile::Parse

std::unique_ptr<SceneFile> SceneFile::Parse(std::string_view text, std::string_view fileName, std::string& error) {
    (void)Transform::StaticType(); // the types every file names
    auto file = std::make_unique<SceneFile>();
    file->m_fileName = std::string(fileName);
    try {
        // The reader and its JSON document last for this statement only, so nothing stored in the
        // file may refer to them.
        SceneFileReader(*file).Read(text);
    } catch (const FileError& e) {
        // On failure the half-filled SceneFile is dropped and the caller gets null with the
        // message.
        error = e.what();
        return nullptr;
    }
    // Clears a message left over from an earlier call with the same string.
    error.clear();
    return file;
}

} // namespace fig
