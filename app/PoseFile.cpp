/*
 * Converts a Pose to JSON text and back, and moves that text to and from disk. Loading passes
 * through Load, Read and Reader::Run, whose static helpers throw BadField on the first value they
 * refuse; Read catches it and builds the message from the field path, the reason and the place.
 * Saving runs Check, then Write into a temporary file, then a rename. Reader and Check apply the
 * same limits on names, counts and rotations, so a rule changed on one side has to change on the
 * other or saved files stop loading.
 */
#include "app/PoseFile.h"

#include <array>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/core/FileRead.h"
#include "platform/core/JsonDocument.h"

namespace fig {

namespace {

using Json = nlohmann::ordered_json;

constexpr float kUnitTolerance = 1e-3f; // |q|² may differ from 1 by this much (float rounding)

// A refusal of one field: where it is in the file (a path such as "targets[2].rotation") and the
// byte offset of the value, which the caller turns into a line and column.
struct BadField : std::runtime_error {
    BadField(std::string field_, const std::string& reason, uint32_t offset_)
        : std::runtime_error(reason), field(std::move(field_)), offset(offset_) {}
    std::string field;
    uint32_t offset;
};

// Indexed("targets", 2) gives "targets[2]", the form used in messages from both the reader and
// Check.
std::string Indexed(const std::string& array, size_t i) { return array + "[" + std::to_string(i) + "]"; }

// Member("targets[2]", "rotation") gives "targets[2].rotation". An empty object path means the top
// level, where the key stands alone without a leading dot.
std::string Member(const std::string& object, std::string_view key) {
    return object.empty() ? std::string(key) : object + "." + std::string(key);
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Compares the squared length, so no root is needed: (0, 0, 0, 1.0004) gives about 1.0008 and
// passes, while (0, 0, 0, 1.001) gives about 1.002 and fails. Squares cannot cancel each other, so
// a NaN or infinite component also makes n non-finite and is refused.
bool Unit(const Quaternion& q) {
    const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    return std::isfinite(n) && std::fabs(n - 1.0f) <= kUnitTolerance;
}

// ---- Checks shared by the writer and the reader (reason, or empty) --------------------------------

std::string CheckName(const std::string& name) { return name.empty() ? "empty name" : std::string(); }

// The member pointer picks the field that must be unique, so one template serves targets by name
// and outfits by part. For the names a, b, a it stops at i = 2, j = 0 and reports entry [2], the
// later of the two.
template <class T> std::string CheckList(const std::vector<T>& list, const char* field, std::string T::*key) {
    // Tested before the pairwise loop, which keeps that loop to at most 256 * 255 / 2 = 32640
    // comparisons.
    if (list.size() > PoseFile::MaxEntries)
        return std::string(field) + ": more than " + std::to_string(PoseFile::MaxEntries) + " entries";
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (list[i].*key == list[j].*key) return Indexed(field, i) + ": \"" + list[i].*key + "\" is listed twice";
    return {};
}

// ---- Reading ------------------------------------------------------------------------------------

class Reader {
public:
    explicit Reader(JsonValue root) : m_root(root) {}

    // Builds a fresh Pose and returns it only when each field has been accepted. A file with
    // several faults reports the first one met in this order: unknown top-level keys, header,
    // targets, model rotation, animator state, IK switch, outfits.
    Pose Run() const {
        Object(m_root, "", {"format", "version", "targets", "modelRotation", "animatorState", "ik", "outfits"});
        ReadHeader();
        Pose pose;
        pose.targets = List<PoseTarget>("targets", &Reader::Target, &PoseTarget::name);
        pose.modelRotation = Rotation(Need(m_root, "", "modelRotation"), "modelRotation");
        // Read with String, not Name, because an empty state is valid here and means the animator
        // had none.
        pose.animatorState = String(Need(m_root, "", "animatorState"), "animatorState");
        pose.ik = Boolean(Need(m_root, "", "ik"), "ik");
        pose.outfits = List<PoseOutfit>("outfits", &Reader::Outfit, &PoseOutfit::part);
        return pose;
    }

private:
    void ReadHeader() const {
        const JsonValue format = Need(m_root, "", "format");
        if (String(format, "format") != PoseFile::Format)
            throw BadField("format", "expected \"" + std::string(PoseFile::Format) + "\"", format.Offset());
        const JsonValue version = Need(m_root, "", "version");
        // The tests run left to right, so Int() is read only once the value is known to be an
        // integer that fits. A version of 1.5, "1" or 0 stops here; a whole number such as 2 goes
        // on to the comparison below and gets the message about support.
        if (!version.IsInteger() || !version.IntFits() || version.Int() < 1)
            throw BadField("version", "expected a whole number from 1", version.Offset());
        if (version.Int() != PoseFile::Version)
            throw BadField("version", "version " + std::string(version.Text()) + " is not supported (this program reads " +
                                          std::to_string(PoseFile::Version) + ")",
                           version.Offset());
    }

    // The entries of an array, each read by `item`; a name (`key`) given twice is refused.
    template <class T> std::vector<T> List(const char* field, T (*item)(JsonValue, const std::string&),
                                           std::string T::*key) const {
        const JsonValue list = Need(m_root, "", field);
        if (!list.IsArray()) throw BadField(field, std::string("expected an array, got ") + JsonKindName(list), list.Offset());
        // Refused before reserve, so the count in the file cannot ask for room beyond MaxEntries
        // entries.
        if (list.Size() > PoseFile::MaxEntries)
            throw BadField(field, "more than " + std::to_string(PoseFile::MaxEntries) + " entries", list.Offset());
        std::vector<T> out;
        out.reserve(list.Size());
        for (JsonValue v : list) {
            // out.size() is the index of the entry being read, since each accepted entry is
            // appended before the next one starts.
            const std::string at = Indexed(field, out.size());
            // The entry is read in full before the search for a repeated name, so a bad field
            // inside a repeated entry is reported ahead of the repetition.
            T entry = item(v, at);
            for (const T& earlier : out)
                if (earlier.*key == entry.*key)
                    throw BadField(at, "\"" + entry.*key + "\" is listed twice", v.Offset());
            out.push_back(std::move(entry));
        }
        return out;
    }

    static PoseTarget Target(JsonValue v, const std::string& at) {
        Object(v, at, {"name", "position", "rotation"});
        // Braced initializers are evaluated left to right, so when several fields are bad the name
        // is reported first, then the position, then the rotation.
        return {Name(Need(v, at, "name"), Member(at, "name")), Position(Need(v, at, "position"), Member(at, "position")),
                Rotation(Need(v, at, "rotation"), Member(at, "rotation"))};
    }

    static PoseOutfit Outfit(JsonValue v, const std::string& at) {
        Object(v, at, {"part", "material"});
        PoseOutfit outfit{Name(Need(v, at, "part"), Member(at, "part")), std::nullopt};
        // The key is required even for a part without a material: null says "none", while a
        // missing key or an empty string is an error.
        const JsonValue material = Need(v, at, "material");
        if (!material.IsNull()) outfit.material = Name(material, Member(at, "material"));
        return outfit;
    }

    // An object with only the given keys.
    static void Object(JsonValue v, const std::string& at, std::initializer_list<std::string_view> keys) {
        // The top level has an empty path, so "the file" stands in as the field name in the
        // message.
        if (!v.IsObject()) throw BadField(at.empty() ? "the file" : at, std::string("expected an object, got ") + JsonKindName(v), v.Offset());
        for (JsonValue member : v) {
            bool known = false;
            for (std::string_view key : keys) known = known || member.Key() == key;
            // Points at the key, not its value, because the key is what the reader does not know.
            if (!known) throw BadField(Member(at, member.Key()), "unknown field", member.KeyOffset());
        }
    }

    // A missing key has no position of its own, so the error carries the offset of the object that
    // should hold it.
    static JsonValue Need(JsonValue object, const std::string& at, std::string_view key) {
        const JsonValue v = object.Find(key);
        if (!v) throw BadField(Member(at, key), "missing", object.Offset());
        return v;
    }

    static std::string String(JsonValue v, const std::string& at) {
        if (!v.IsString()) throw BadField(at, std::string("expected a string, got ") + JsonKindName(v), v.Offset());
        return std::string(v.String());
    }

    static std::string Name(JsonValue v, const std::string& at) {
        std::string name = String(v, at);
        if (name.empty()) throw BadField(at, CheckName(name), v.Offset());
        return name;
    }

    static bool Boolean(JsonValue v, const std::string& at) {
        if (!v.IsBool()) throw BadField(at, std::string("expected true or false, got ") + JsonKindName(v), v.Offset());
        return v.Bool();
    }

    // An array of `n` numbers that are finite as floats.
    template <size_t N> static std::array<float, N> Numbers(JsonValue v, const std::string& at) {
        // The exact length is checked first; the loop below writes out[i++] without a bounds test
        // and relies on it.
        if (!v.IsArray() || v.Size() != N)
            throw BadField(at, "expected an array of " + std::to_string(N) + " numbers", v.Offset());
        std::array<float, N> out{};
        size_t i = 0;
        for (JsonValue n : v) {
            // A value that is not a number becomes NAN, so the one test below refuses it together
            // with numbers too large for a float, such as 1e39. The error names the element, for
            // example "targets[0].position[1]".
            const float f = n.IsNumber() ? static_cast<float>(n.Double()) : NAN;
            if (!std::isfinite(f)) throw BadField(Indexed(at, i), "expected a finite number", n.Offset());
            out[i++] = f;
        }
        return out;
    }

    static Vector3 Position(JsonValue v, const std::string& at) {
        const auto n = Numbers<3>(v, at);
        return {n[0], n[1], n[2]};
    }

    static Quaternion Rotation(JsonValue v, const std::string& at) {
        const auto n = Numbers<4>(v, at);
        const Quaternion q(n[0], n[1], n[2], n[3]);
        // The rotation is refused, not normalized, so an accepted file yields the numbers it
        // contains.
        if (!Unit(q)) throw BadField(at, "not a unit quaternion", v.Offset());
        return q;
    }

    JsonValue m_root;
};

// ---- Writing ------------------------------------------------------------------------------------

Json Array(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
// The order x, y, z, w must match the constructor call in Reader::Rotation; swapping it on one
// side would still pass the unit test and load a different rotation.
Json Array(const Quaternion& q) { return Json::array({q.x, q.y, q.z, q.w}); }

} // namespace

// Tests the fields of each entry first and the list limits and repeated names last. The returned
// text has the field path but no line or column, as there is no file yet.
std::string PoseFile::Check(const Pose& pose) {
    for (size_t i = 0; i < pose.targets.size(); ++i) {
        const PoseTarget& t = pose.targets[i];
        const std::string at = Indexed("targets", i);
        if (t.name.empty()) return at + ".name: " + CheckName(t.name);
        if (!Finite(t.position)) return at + ".position: not finite";
        if (!Unit(t.rotation)) return at + ".rotation: not a unit quaternion";
    }
    if (!Unit(pose.modelRotation)) return "modelRotation: not a unit quaternion";
    for (size_t i = 0; i < pose.outfits.size(); ++i) {
        const PoseOutfit& o = pose.outfits[i];
        if (o.part.empty()) return Indexed("outfits", i) + ".part: " + CheckName(o.part);
        // No material is allowed; a material with an empty name is not, because the reader would
        // refuse it.
        if (o.material && o.material->empty()) return Indexed("outfits", i) + ".material: " + CheckName(*o.material);
    }
    std::string repeated = CheckList(pose.targets, "targets", &PoseTarget::name);
    if (repeated.empty()) repeated = CheckList(pose.outfits, "outfits", &PoseOutfit::part);
    return repeated;
}

std::string PoseFile::Write(const Pose& pose) {
    // Checked again here because Write is public and can be called without Save.
    if (const std::string reason = Check(pose); !reason.empty()) throw std::invalid_argument("pose: " + reason);
    Json targets = Json::array();
    for (const PoseTarget& t : pose.targets)
        targets.push_back({{"name", t.name}, {"position", Array(t.position)}, {"rotation", Array(t.rotation)}});
    Json outfits = Json::array();
    // Json() is null, the value Reader::Outfit turns back into an outfit without a material.
    for (const PoseOutfit& o : pose.outfits)
        outfits.push_back({{"part", o.part}, {"material", o.material ? Json(*o.material) : Json()}});
    // ordered_json keeps the keys in the order given here, so the layout of the file is fixed by
    // this list.
    const Json file{{"format", Format},          {"version", Version},
                    {"targets", std::move(targets)}, {"modelRotation", Array(pose.modelRotation)},
                    {"animatorState", pose.animatorState}, {"ik", pose.ik},
                    {"outfits", std::move(outfits)}};
    return file.dump(2) + "\n";
}

bool PoseFile::Read(std::string_view text, std::string_view fileName, Pose& out, std::string& error) {
    const std::string file(fileName);
    // Tested before parsing; a text of exactly 1 << 20 = 1048576 bytes is still accepted.
    if (text.size() > MaxFileSize) {
        error = file + ": larger than " + std::to_string(MaxFileSize) + " bytes";
        return false;
    }
    JsonDocument doc;
    std::string reason;
    if (!doc.Parse(text, reason)) {
        error = file + ": not JSON: " + reason;
        return false;
    }
    try {
        // The assignment happens after Run has returned, so an exception inside it leaves `out` as
        // it was.
        out = Reader(doc.Root()).Run();
        return true;
    } catch (const BadField& bad) {
        error = file + ": " + bad.field + ": " + bad.what() + " (" + doc.Place(bad.offset) + ")";
        return false;
    }
}

bool PoseFile::Save(const std::filesystem::path& path, const Pose& pose, std::string& error) {
    // Checking before the stream is opened means a refused pose creates no temporary file and
    // Write does not throw for it.
    const std::string reason = Check(pose);
    if (!reason.empty()) {
        error = path.string() + ": " + reason;
        return false;
    }
    std::filesystem::path temporary = path;
    // "a.json" becomes "a.json.tmp" in the same folder, so the rename below stays within one
    // directory.
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << Write(pose);
        // Closed by hand so that an error in the last flush shows in the stream state tested next;
        // a file that could not be opened fails the same test.
        file.close();
        if (!file) {
            error = path.string() + ": the pose cannot be written";
            return false;
        }
    }
    std::error_code failed;
    // The rename puts the finished file in place of an older one, which stays untouched up to this
    // step.
    std::filesystem::rename(temporary, path, failed);
    if (failed) {
        // Reuses `failed` only to keep remove from throwing; the failure being reported is that of
        // the rename.
        std::filesystem::remove(temporary, failed);
        error = path.string() + ": the pose cannot be written";
        return false;
    }
    return true;
}

bool PoseFile::Load(const std::filesystem::path& path, Pose& out, std::string& error) {
    const std::optional<std::string> text = ReadRegularFile(path, MaxFileSize, error);
    // Without a text Read is not called, so `out` is left alone here too.
    return text && Read(*text, path.string(), out, error);
}

} // namespace fig
