/*
 * Loads glTF models, text or binary, from a file, an asset or plain bytes and turns them into a
 * ModelAsset. Every entry point ends in Parse, which checks size and JSON nesting, lets tinygltf
 * parse with file callbacks that suit the source, and hands the result to a Converter. The
 * Converter's steps run in a fixed order, because later ones use indices, bind poses and names
 * that earlier ones checked or made. Conversion problems travel as exceptions up to Convert, which
 * turns them into an error text and a null result; the resource loader turns that back into an
 * exception.
 */
#include "platform/model/ModelImporter.h"

#include "platform/core/AssetReader.h"
#include "platform/core/Resources.h"
#include "platform/model/GltfAccessor.h"
#include "platform/model/GltfClipReader.h"
#include "platform/model/GltfMeshReader.h"
#include "platform/model/ModelAxes.h"
#include "platform/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string_view>
#include <tiny_gltf.h>
#include <utility>

namespace fig {

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------------------------------
// Parsing

// Images are not used: keep their bytes undecoded.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
               void*) {
    // True reports success; false would make tinygltf fail the whole model over an image nobody
    // uses.
    return true;
}

// This callback and the next three serve models that must be complete in their own bytes: no file
// exists, and every read or write fails.
bool NoFileExists(const std::string&, void*) {
    return false;
}
std::string KeepPath(const std::string& path, void*) {
    return path;
}
bool NoFileRead(std::vector<unsigned char>*, std::string* error, const std::string& path, void*) {
    if (error) *error += "external file '" + path + "' is not read from memory\n";
    return false;
}
bool NoFileWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

// External files of a model read as an asset: the name the model gives, joined to the model's asset
// folder, is resolved to an asset name; one that climbs out of the assets becomes empty, which no
// asset has.
std::string AssetName(const std::string& joined, void*) {
    // Normalising works on the text alone, without touching a disk: "models/a/../b.bin" becomes
    // "models/b.bin", while "models/../../b.bin" keeps a leading ".." and is refused.
    const std::string name = fs::path(joined).lexically_normal().generic_string();
    return Resources::IsValidName(name) ? name : std::string();
}
bool AssetExists(const std::string& name, void*) {
    return AssetReader::Exists(name);
}
// On failure the reason is appended to the error text rather than replacing it, since tinygltf may
// already have written there.
bool AssetRead(std::vector<unsigned char>* out, std::string* error, const std::string& name, void*) {
    std::string why;
    std::optional<std::vector<uint8_t>> bytes = AssetReader::Read(name, why);
    if (!bytes) {
        if (error) *error += why + "\n";
        return false;
    }
    *out = std::move(*bytes);
    return true;
}

// Strips the trailing line breaks that parser messages and the callbacks above leave; breaks
// between several messages stay.
std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// ---------------------------------------------------------------------------------------------------
// Conversion

constexpr int kMaxDepth = 256;

// Gives for example "node 3", used both as the label in error messages and as the name of an
// unnamed item.
std::string Item(const char* kind, size_t index) {
    return std::string(kind) + " " + std::to_string(index);
}

// The values are narrowed to float later, so being a finite double is not enough: 1e39 is one but
// exceeds float's range of about 3.4e38. The limit of 1e30 stays well below that. An empty list
// passes.
bool Finite(const std::vector<double>& values) {
    for (double v : values)
        if (!std::isfinite(v) || std::abs(v) > 1e30) return false;
    return true;
}

// Serves for one conversion only, since Run moves the asset out. The model is held by reference
// and must outlive the converter.
class Converter {
public:
    Converter(const tinygltf::Model& model, std::unique_ptr<ModelAsset> asset)
        : m_model(model), m_asset(std::move(asset)) {}

    std::unique_ptr<ModelAsset> Run() {
        // Nodes come first because they validate the mesh and skin indices that ReadParts uses
        // unchecked. Materials and skins must precede the parts, which look them up by file index.
        std::vector<ModelNode> nodes = ReadNodes();
        std::vector<int> roots = ReadRoots(nodes);
        ReadMaterials();
        ReadSkins();
        ReadParts(nodes);
        // Entry i is node i's name, including the fallback for unnamed nodes, so clip tracks bind
        // to the names the objects will get.
        std::vector<std::string> names;
        for (const ModelNode& node : nodes)
            names.push_back(node.name);
        for (size_t a = 0; a < m_model.animations.size(); ++a)
            m_asset->AddClip(GltfClipReader::Read(m_model, int(a), names));
        // Comes last, because it moves away the nodes that ReadParts fills in and the names are
        // copied from.
        m_asset->SetNodes(std::move(nodes), std::move(roots));
        return std::move(m_asset);
    }

private:
    // Negative indices are refused too, so for an optional reference, where -1 means none, callers
    // test the sign first.
    void CheckIndex(int index, size_t size, const std::string& owner, const char* kind) const {
        if (index < 0 || size_t(index) >= size)
            throw ModelError(owner + " names " + kind + " " + std::to_string(index) +
                             ", which does not exist");
    }

    std::vector<ModelNode> ReadNodes() const;
    void ReadPlacement(const tinygltf::Node& source, const std::string& what, ModelNode& node) const;
    std::vector<int> ReadRoots(const std::vector<ModelNode>& nodes) const;
    void ReadMaterials();
    Material* DefaultMaterial();
    void ReadSkins();
    void ReadParts(std::vector<ModelNode>& nodes);

    const tinygltf::Model& m_model;
    std::unique_ptr<ModelAsset> m_asset;
    // The asset owns the materials. The default material is left out, so that positions here
    // remain file indices.
    std::vector<Material*> m_materials; // by file index
    Material* m_defaultMaterial = nullptr;
    // Filled by ReadSkins; ReadParts passes views of the entries to the mesh reader.
    std::vector<std::vector<Matrix4x4>> m_bindPoses; // by skin
};

// All nodes exist before the loop starts, because a child may stand later in the file than its
// parent and its parent field is written while the parent is being read.
std::vector<ModelNode> Converter::ReadNodes() const {
    const size_t count = m_model.nodes.size();
    std::vector<ModelNode> nodes(count);
    for (size_t i = 0; i < count; ++i) {
        const tinygltf::Node& source = m_model.nodes[i];
        const std::string what = Item("node", i);
        ModelNode& node = nodes[i];
        node.name = source.name.empty() ? what : source.name;
        if (source.mesh >= 0) CheckIndex(source.mesh, m_model.meshes.size(), what, "mesh");
        if (source.skin >= 0) CheckIndex(source.skin, m_model.skins.size(), what, "skin");
        if (source.skin >= 0 && source.mesh < 0) throw ModelError(what + " has a skin but no mesh");
        ReadPlacement(source, what, node);
        for (int child : source.children) {
            CheckIndex(child, count, what, "child node");
            // Catches a node claimed by two parents and also one listed twice by the same parent,
            // since the first mention has already set its parent.
            if (size_t(child) == i || nodes[size_t(child)].parent >= 0)
                throw ModelError(what + " names node " + std::to_string(child) +
                                 " as a child, which already has a parent");
            nodes[size_t(child)].parent = int(i);
            node.children.push_back(child);
        }
    }
    // With one parent each, a node that no parentless node reaches lies on a cycle. Depth is bounded
    // since instances are made recursively.
    std::vector<bool> reached(count, false);
    // An explicit stack instead of recursion, so even an overlong chain can be measured without
    // exhausting the call stack.
    std::vector<std::pair<int, int>> open; // (node, depth)
    for (size_t i = 0; i < count; ++i)
        if (nodes[i].parent < 0) open.emplace_back(int(i), 0);
    while (!open.empty()) {
        const auto [n, depth] = open.back();
        open.pop_back();
        // Roots have depth 0, so a node 256 levels below its root is accepted and one at 257 is
        // refused.
        if (depth > kMaxDepth)
            throw ModelError(Item("node", size_t(n)) + " lies deeper than " + std::to_string(kMaxDepth) +
                             " levels");
        reached[size_t(n)] = true;
        for (int child : nodes[size_t(n)].children)
            open.emplace_back(child, depth + 1);
    }
    // If nodes 0 and 1 name each other as children, both have a parent, neither starts the walk,
    // and node 0 is reported.
    for (size_t i = 0; i < count; ++i)
        if (!reached[i]) throw ModelError(Item("node", i) + " is its own ancestor");
    return nodes;
}

// A matrix takes precedence over separate translation, rotation and scale. tinygltf leaves absent
// properties as empty vectors; for those the node keeps its initial values. Sizes are checked up
// front, so the fixed subscripts below stay in range.
void Converter::ReadPlacement(const tinygltf::Node& source, const std::string& what, ModelNode& node) const {
    const auto& t = source.translation;
    const auto& r = source.rotation;
    const auto& s = source.scale;
    const auto& m = source.matrix;
    if ((!t.empty() && t.size() != 3) || (!r.empty() && r.size() != 4) || (!s.empty() && s.size() != 3) ||
        (!m.empty() && m.size() != 16) || !Finite(t) || !Finite(r) || !Finite(s) || !Finite(m))
        throw ModelError(what + " has a malformed translation, rotation, scale or matrix");
    if (!m.empty()) {
        Matrix4x4 matrix;
        // Element e goes to element e, which relies on Matrix4x4's flat order matching glTF's
        // column-major one.
        for (int e = 0; e < 16; ++e)
            matrix[e] = float(m[size_t(e)]);
        // Mirrored before it is taken apart, so position, rotation and scale come out in engine
        // axes and need no further change.
        matrix = ModelAxes::Mirror(matrix);
        if (!matrix.ValidTRS())
            throw ModelError(what + " has a matrix that is not a translation, rotation and scale");
        node.position = matrix.GetPosition();
        node.rotation = matrix.Rotation();
        node.scale = matrix.LossyScale();
        return;
    }
    if (!t.empty()) node.position = ModelAxes::Mirror(Vector3(float(t[0]), float(t[1]), float(t[2])));
    if (!r.empty()) {
        // Normalised in double before narrowing: (0, 0, 0, 2) becomes (0, 0, 0, 1). A length near
        // zero gives no direction to normalise and is refused.
        const double length = std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3]);
        if (length < 1e-6) throw ModelError(what + " has a zero rotation");
        const Quaternion q{float(r[0] / length), float(r[1] / length), float(r[2] / length),
                           float(r[3] / length)};
        node.rotation = ModelAxes::Mirror(q);
    }
    // Scale needs no mirroring: the two sign changes cancel on the diagonal of a matrix.
    if (!s.empty()) node.scale = Vector3(float(s[0]), float(s[1]), float(s[2]));
}

// A file without scenes gets every parentless node as a root. Otherwise the roots are those listed
// by one scene, and the order of the list is kept.
std::vector<int> Converter::ReadRoots(const std::vector<ModelNode>& nodes) const {
    std::vector<int> roots;
    if (m_model.scenes.empty()) {
        for (size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].parent < 0) roots.push_back(int(i));
        return roots;
    }
    // Without a default scene the first one is used. Nodes belonging only to other scenes stay in
    // the asset's node list but are not instantiated.
    const size_t sceneIndex = m_model.defaultScene >= 0 ? size_t(m_model.defaultScene) : 0;
    if (sceneIndex >= m_model.scenes.size())
        throw ModelError("the default scene " + std::to_string(sceneIndex) + " does not exist");
    const std::string what = Item("scene", sceneIndex);
    for (int node : m_model.scenes[sceneIndex].nodes) {
        CheckIndex(node, nodes.size(), what, "node");
        if (nodes[size_t(node)].parent >= 0)
            throw ModelError(what + " lists node " + std::to_string(node) +
                             " as a root, but it has a parent");
        // A node listed twice would be instantiated twice, and the second copy would replace the
        // first in the table that bones are looked up in.
        for (int seen : roots)
            if (seen == node) throw ModelError(what + " lists node " + std::to_string(node) + " twice");
        roots.push_back(node);
    }
    return roots;
}

// Takes over name and base colour factor, and adds one material per file material in order, so
// that m_materials[i] is the file's material i.
void Converter::ReadMaterials() {
    const Ref<Shader> shader = Shader::Find("Standard");
    for (size_t i = 0; i < m_model.materials.size(); ++i) {
        const tinygltf::Material& source = m_model.materials[i];
        const std::vector<double>& factor = source.pbrMetallicRoughness.baseColorFactor;
        // tinygltf supplies four ones when the file gives no factor, so any other size is
        // malformed.
        if (factor.size() != 4 || !Finite(factor))
            throw ModelError(Item("material", i) + " has a malformed base colour");
        auto material = std::make_unique<Material>(shader);
        material->SetName(source.name.empty() ? Item("material", i) : source.name);
        // The file's colours are linear; the renderer takes sRGB colours.
        const Color linear{float(factor[0]), float(factor[1]), float(factor[2]), float(factor[3])};
        // For example, a linear 0.5 is about 0.735 in sRGB.
        material->SetColor(linear.Gamma());
        m_materials.push_back(m_asset->AddMaterial(std::move(material)));
    }
}

// Made on first use and then shared by all primitives that name no material, so a model that
// doesn't need it doesn't list it.
Material* Converter::DefaultMaterial() {
    if (!m_defaultMaterial) {
        auto material = std::make_unique<Material>(Shader::Find("Standard"));
        material->SetName("Default");
        m_defaultMaterial = m_asset->AddMaterial(std::move(material));
    }
    return m_defaultMaterial;
}

// Adds one skin and one set of bind poses per file skin, in order, so the file's skin index is
// valid for both the asset's skins and m_bindPoses.
void Converter::ReadSkins() {
    for (size_t s = 0; s < m_model.skins.size(); ++s) {
        const tinygltf::Skin& source = m_model.skins[s];
        const std::string what = Item("skin", s);
        if (source.joints.empty()) throw ModelError(what + " has no joints");
        ModelSkin skin;
        skin.name = source.name.empty() ? what : source.name;
        for (int joint : source.joints)
            CheckIndex(joint, m_model.nodes.size(), what, "joint node");
        skin.joints = source.joints;
        if (source.skeleton >= 0) CheckIndex(source.skeleton, m_model.nodes.size(), what, "skeleton node");
        // Without a skeleton node the first joint becomes the root bone. A skeleton node that is
        // given need not be one of the joints.
        skin.rootBone = source.skeleton >= 0 ? source.skeleton : source.joints.front();
        // Identity is also what glTF prescribes when a skin has no inverse bind matrices.
        std::vector<Matrix4x4> bindPoses(source.joints.size(), Matrix4x4::Identity);
        if (source.inverseBindMatrices >= 0) {
            const GltfAccessor matrices(m_model, source.inverseBindMatrices, TINYGLTF_TYPE_MAT4,
                                        GltfAccessor::Kind::Float, what + " inverse bind matrices");
            if (matrices.Count() != source.joints.size())
                matrices.Fail("has " + std::to_string(matrices.Count()) + " matrices for " +
                              std::to_string(source.joints.size()) + " joints");
            for (size_t j = 0; j < bindPoses.size(); ++j) {
                for (int e = 0; e < 16; ++e)
                    bindPoses[j][e] = matrices.Float(j, e);
                // Mirrored like the vertex positions and node placements; otherwise skinning would
                // mix the two sets of axes.
                bindPoses[j] = ModelAxes::Mirror(bindPoses[j]);
            }
        }
        m_bindPoses.push_back(std::move(bindPoses));
        m_asset->AddSkin(std::move(skin));
    }
}

// Bind poses and weights are stored in the Mesh, so a part is shared only when mesh and skin both
// match. Two nodes drawing mesh 1 without a skin share the key (1, -1) and one part; the same mesh
// under a skin is read again as a second Mesh.
void Converter::ReadParts(std::vector<ModelNode>& nodes) {
    std::map<std::pair<int, int>, int> made; // (mesh, skin) -> part
    for (size_t i = 0; i < nodes.size(); ++i) {
        const tinygltf::Node& source = m_model.nodes[i];
        if (source.mesh < 0) continue;
        const auto key = std::make_pair(source.mesh, source.skin);
        if (auto it = made.find(key); it != made.end()) {
            nodes[i].part = it->second;
            continue;
        }
        // ReadNodes has checked the skin index. The span points into m_bindPoses, which no longer
        // changes once ReadSkins is done.
        const std::span<const Matrix4x4> bindPoses =
            source.skin >= 0 ? std::span<const Matrix4x4>(m_bindPoses[size_t(source.skin)])
                             : std::span<const Matrix4x4>();
        ModelPart part;
        part.skin = source.skin;
        part.mesh = m_asset->AddMesh(GltfMeshReader::Read(m_model, source.mesh, bindPoses));
        const tinygltf::Mesh& mesh = m_model.meshes[size_t(source.mesh)];
        // One material per primitive, in primitive order, which is also the order of the
        // sub-meshes the mesh reader makes.
        for (size_t p = 0; p < mesh.primitives.size(); ++p) {
            const int material = mesh.primitives[p].material;
            if (material >= 0)
                CheckIndex(material, m_materials.size(),
                           Item("mesh", size_t(source.mesh)) + " primitive " + std::to_string(p), "material");
            part.materials.emplace_back(material >= 0 ? m_materials[size_t(material)] : DefaultMaterial());
        }
        nodes[i].part = m_asset->AddPart(std::move(part));
        made.emplace(key, nodes[i].part);
    }
}

// ---------------------------------------------------------------------------------------------------
// Loading

std::unique_ptr<ModelAsset> Convert(const tinygltf::Model& model, const std::string& fileName,
                                    std::string& error) {
    // Catches std::exception, so library errors such as a failed allocation are reported the same
    // way as a ModelError. The half-filled asset is destroyed as the exception leaves the
    // Converter.
    try {
        // The asset is named after the file without folder and extension: "models/mannequin.glb"
        // gives "mannequin".
        return Converter(model, std::make_unique<ModelAsset>(fs::path(fileName).stem().string())).Run();
    } catch (const std::exception& e) {
        error = fileName + ": " + e.what();
        return nullptr;
    }
}

// tinygltf reads JSON recursively, so deep nesting would overflow the stack: refuse it first.
constexpr int kMaxJsonDepth = 64;

// Counts open brackets outside strings and stops at the first one past the limit: {"a":[[1]]}
// reaches depth 3. It does not match bracket kinds or validate the JSON; that is left to the
// parser.
bool NestingWithin(std::string_view json, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : json) {
        if (inString) {
            // The character after a backslash cannot end the string. Without this, the quote in
            // "a\"[" would close it early and the bracket would be counted.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The JSON text: a .glb's first chunk (as far as the bytes go), or all of a text file.
std::string_view JsonText(std::span<const uint8_t> bytes, bool binary) {
    const char* text = reinterpret_cast<const char*>(bytes.data());
    if (!binary) return {text, bytes.size()};
    // A .glb starts with a 12-byte file header and an 8-byte chunk header, so the JSON begins at
    // byte 20. Shorter input yields empty text, which passes the nesting check and is left for
    // tinygltf to refuse.
    if (bytes.size() < 20) return {};
    uint32_t length = 0;
    // Copied rather than read through a cast pointer, since the bytes need not be aligned for a
    // uint32_t. The file's little-endian length is taken in the host's byte order.
    std::memcpy(&length, bytes.data() + 12, sizeof length);
    // The stated length is not relied on: a chunk claiming 1000 bytes in a 120-byte file gives the
    // 100 bytes that are there.
    return {text + 20, std::min<size_t>(length, bytes.size() - 20)};
}

// Where a model's external buffers and images come from.
enum class ExternalFiles {
    None,   // nothing outside the bytes is read
    Folder, // files beside the model's file
    Assets, // assets beside the model's asset, through AssetReader
};

// Parses and converts; `base` is the folder external files are named relative to.
std::unique_ptr<ModelAsset> Parse(std::span<const uint8_t> bytes, bool binary, const std::string& fileName,
                                  ExternalFiles external, const std::string& base, std::string& error) {
    // tinygltf takes the size as an unsigned int, so a larger one would be cut down silently by
    // the conversion below.
    if (bytes.size() > UINT32_MAX) {
        error = fileName + ": too large";
        return nullptr;
    }
    if (!NestingWithin(JsonText(bytes, binary), kMaxJsonDepth)) {
        error = fileName + ": JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return nullptr;
    }
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&SkipImage, nullptr);
    // For Folder no callbacks are set, so tinygltf's own file functions read from the folder given
    // as `base`.
    if (external == ExternalFiles::None)
        loader.SetFsCallbacks({&NoFileExists, &KeepPath, &NoFileRead, &NoFileWrite, nullptr});
    else if (external == ExternalFiles::Assets)
        loader.SetFsCallbacks({&AssetExists, &AssetName, &AssetRead, &NoFileWrite, nullptr});
    tinygltf::Model model;
    std::string parseError, warning;
    const unsigned size = unsigned(bytes.size());
    const bool ok = binary
                        ? loader.LoadBinaryFromMemory(&model, &parseError, &warning, bytes.data(), size, base)
                        : loader.LoadASCIIFromString(&model, &parseError, &warning,
                                                     reinterpret_cast<const char*>(bytes.data()), size, base);
    // The parser may fail without leaving a message, hence the fallback text.
    if (!ok) {
        error = fileName + ": " + (parseError.empty() ? "not a glTF file" : Trimmed(parseError));
        return nullptr;
    }
    return Convert(model, fileName, error);
}

// Binary or text by content, whatever the extension says.
bool IsBinary(std::span<const uint8_t> bytes) {
    // The size test must come first, as memcmp would otherwise read past the end of shorter input.
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
}

} // namespace

// Reads the whole file into memory and then goes the same way as the other entry points. Messages
// name the file without its folder.
std::unique_ptr<ModelAsset> ModelImporter::Load(const fs::path& path, std::string& error) {
    const std::string fileName = path.filename().string();
    std::error_code ec;
    // The overload taking an error code does not throw, so an inaccessible path is reported like a
    // missing one.
    if (!fs::is_regular_file(path, ec)) {
        error = fileName + ": no such file";
        return nullptr;
    }
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A stream that failed to open simply yields no bytes above, so this has to be told apart from
    // an empty file here.
    if (file.bad() || !file.is_open()) {
        error = fileName + ": cannot be read";
        return nullptr;
    }
    return Parse(bytes, IsBinary(bytes), fileName, ExternalFiles::Folder, path.parent_path().string(), error);
}

// The asset name labels errors, gives the model its name and supplies the folder for external
// files: for "models/mannequin.glb" these are looked up under "models".
std::unique_ptr<ModelAsset> ModelImporter::LoadAsset(std::span<const uint8_t> bytes, std::string_view asset,
                                                     std::string& error) {
    return Parse(bytes, IsBinary(bytes), std::string(asset), ExternalFiles::Assets,
                 fs::path(asset).parent_path().generic_string(), error);
}

// Always parsed as binary, so text glTF is an error here. With no external files available, the
// buffers must be inside the bytes.
std::unique_ptr<ModelAsset> ModelImporter::LoadBinary(std::span<const uint8_t> bytes,
                                                      const std::string& fileName, std::string& error) {
    return Parse(bytes, true, fileName, ExternalFiles::None, {}, error);
}

// Can be called repeatedly: the static is initialised once, even with several threads, so the
// loader and the part lookup are registered a single time.
void ModelImporter::RegisterResourceLoader() {
    static const bool registered = [] {
        Resources::RegisterLoader(ModelAsset::StaticType(), {".glb", ".gltf"},
                                  [](std::span<const uint8_t> bytes, std::string_view asset) {
            std::string error;
            std::unique_ptr<ModelAsset> model = LoadAsset(bytes, asset, error);
            // This callback has no error parameter, so a failed load leaves it as an exception
            // carrying the text.
            if (!model) throw std::runtime_error(error);
            return std::unique_ptr<Object>(std::move(model));
        });
        Resources::RegisterParts(ModelAsset::StaticType(),
                                 [](const Object& model, std::string_view part, const TypeInfo& type) {
            // The cast relies on the lookup being registered for ModelAsset's type, so that it is
            // handed objects of that type.
            return static_cast<const ModelAsset&>(model).FindPart(part, type);
        });
        return true;
    }();
    (void)registered;
}

} // namespace fig
