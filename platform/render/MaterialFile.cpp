/*
 * Turns the bytes of a JSON material into a Material in two steps. Parse reads the text into a
 * plain MaterialFile, with ReadField checking one top-level field at a time and throwing BadField,
 * which Parse rethrows with the asset's name in front. Load then builds the Material and looks up
 * its shader and textures, so a malformed file fails before any of them is touched.
 */
#include "platform/render/MaterialFile.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace fig {

namespace {

using Json = nlohmann::json;

// A short reason; Parse puts the file and the field in front of it.
struct BadField : std::runtime_error {
    // The field is kept apart from the reason so that Parse can quote it: three numbers for
    // "_Color" end up as field "colors._Color": expected an array of 4 numbers.
    BadField(std::string name, const std::string& reason) : std::runtime_error(reason), field(std::move(name)) {}
    std::string field;
};

// Queues beyond this are not render queues but typing errors.
constexpr int k_MaxRenderQueue = 5000;

float FiniteNumber(const Json& value, const std::string& field) {
    if (!value.is_number()) throw BadField(field, "expected a number");
    const double number = value.get<double>();
    // The bound is checked on the double, before narrowing: 1e39 is finite as a double but beyond
    // the range of a float, whose largest value is about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > 1e30) throw BadField(field, "expected a finite number");
    return float(number);
}

Color ReadColor(const Json& value, const std::string& field) {
    if (!value.is_array() || value.size() != 4) throw BadField(field, "expected an array of 4 numbers");
    return Color(FiniteNumber(value[0], field), FiniteNumber(value[1], field), FiniteNumber(value[2], field),
                 FiniteNumber(value[3], field));
}

// Calls read(name, value, field) for each entry of an object of named values.
template <class Read> void ForEachNamed(const Json& object, const std::string& field, const Read& read) {
    // Checked first because items() would also walk an array, giving its indices as names.
    if (!object.is_object()) throw BadField(field, "expected an object");
    for (const auto& [name, value] : object.items()) {
        if (name.empty()) throw BadField(field, "empty property name");
        // The path passed on, such as "floats._Scale", serves only error messages; the bare name
        // is what gets stored.
        read(name, value, field + "." + name);
    }
}

// Each branch checks the JSON type before converting, so a wrong type is reported as a BadField
// and not as the JSON library's own exception.
void ReadField(MaterialFile& file, const std::string& key, const Json& value) {
    if (key == "shader") {
        if (!value.is_string() || value.get<std::string>().empty()) throw BadField(key, "expected a shader name");
        file.shader = value.get<std::string>();
    } else if (key == "enableInstancing") {
        if (!value.is_boolean()) throw BadField(key, "expected true or false");
        file.enableInstancing = value.get<bool>();
    } else if (key == "renderQueue") {
        // A number written as 4000.0 is refused, since JSON parsing makes it a float. The value -1
        // leaves the queue to the shader, as Material::RenderQueue does for negative queues.
        if (!value.is_number_integer() || value.get<int64_t>() < -1 || value.get<int64_t>() > k_MaxRenderQueue)
            throw BadField(key, "expected an integer from -1 to 5000");
        file.renderQueue = int(value.get<int64_t>());
    } else if (key == "colors") {
        ForEachNamed(value, key, [&](const std::string& name, const Json& v, const std::string& field) {
            file.colors.emplace_back(name, ReadColor(v, field));
        });
    } else if (key == "floats") {
        ForEachNamed(value, key, [&](const std::string& name, const Json& v, const std::string& field) {
            file.floats.emplace_back(name, FiniteNumber(v, field));
        });
    } else if (key == "textures") {
        ForEachNamed(value, key, [&](const std::string& name, const Json& v, const std::string& field) {
            if (!v.is_string() || v.get<std::string>().empty()) throw BadField(field, "expected a texture name");
            file.textures.emplace_back(name, v.get<std::string>());
        });
    } else {
        // Unknown names are errors, so a misspelt optional field is reported instead of being
        // dropped silently.
        throw BadField(key, "unknown field");
    }
}

} // namespace

MaterialFile MaterialFile::Parse(std::span<const uint8_t> bytes, std::string_view asset) {
    const std::string where(asset);
    // The depth limit keeps hostile nesting from exhausting the stack.
    bool tooDeep = false;
    // Returning false makes the parser discard values without raising an error, so the flag has to
    // carry the reason out. A valid material nests only three levels: the object, "colors" and a
    // colour's array.
    const Json::parser_callback_t limit = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > 8) tooDeep = true;
        return !tooDeep;
    };
    Json json;
    try {
        json = Json::parse(bytes.begin(), bytes.end(), limit);
    } catch (const Json::exception& e) {
        throw std::runtime_error(where + ": not a JSON material: " + e.what());
    }
    // Comes before the object test, because discarded values may leave a result that would fail
    // there with a misleading message.
    if (tooDeep) throw std::runtime_error(where + ": nested too deeply");
    if (!json.is_object()) throw std::runtime_error(where + ": expected a JSON object");
    MaterialFile file;
    try {
        for (const auto& [key, value] : json.items()) ReadField(file, key, value);
    } catch (const BadField& e) {
        throw std::runtime_error(where + ": field \"" + e.field + "\": " + e.what());
    }
    // ReadField refuses an empty shader name, so an empty one here means that the field was
    // absent.
    if (file.shader.empty()) throw std::runtime_error(where + ": field \"shader\": missing");
    return file;
}

// Uses the same setters as code does, so names become property ids here and nothing checks that
// the shader declares them.
std::unique_ptr<Material> MaterialFile::Load() const {
    auto material = std::make_unique<Material>(Shader::Find(shader));
    material->SetEnableInstancing(enableInstancing);
    material->SetRenderQueue(renderQueue);
    for (const auto& [name, color] : colors) material->SetColor(name, color);
    for (const auto& [name, value] : floats) material->SetFloat(name, value);
    for (const auto& [name, texture] : textures)
        material->SetTexture(name, Ref<Texture>(Resources::Load<Texture2D>(texture).Get()));
    return material;
}

// Lets Parse's exception pass to the caller, so a bad file yields no material at all.
std::unique_ptr<Object> MaterialFile::LoadResource(std::span<const uint8_t> bytes, std::string_view asset) {
    return Parse(bytes, asset).Load();
}

} // namespace fig
