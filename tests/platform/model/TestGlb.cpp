/*
 * Builds a tiny skinned, animated glTF model in memory and serialises it as a binary .glb. Valid
 * fills bin through AddAccessor, which appends raw data and records a buffer view and an accessor
 * for it, then adds the nodes, mesh, material, skin and animation that refer to those accessors by
 * index. Tests can then edit json directly, or the binary through Data, before Bytes assembles the
 * container. The "buffers" entry is written at that last step, so its length follows whatever bin
 * holds by then.
 */
#include "tests/platform/model/TestGlb.h"

#include <cstring>

namespace fig::test {

namespace {

constexpr int kFloat = 5126, kUnsignedByte = 5121, kUnsignedShort = 5123;

// Writes the least significant byte first whatever the host's byte order, as GLB requires:
// 0x46546C67 goes out as 67 6C 54 46, the letters "glTF".
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(value >> (8 * i)));
}

} // namespace

int TestGlb::AddAccessor(const void* data, size_t bytes, int componentType, const char* type, size_t count) {
    const size_t offset = bin.size();
    bin.resize(offset + bytes);
    std::memcpy(bin.data() + offset, data, bytes);
    // Padding keeps the next accessor aligned to four bytes, and also leaves bin a valid chunk
    // length, since Bytes does not pad it again. The three 16-bit indices take 6 bytes and gain 2;
    // byteLength still says 6.
    while (bin.size() % 4)
        bin.push_back(0);
    json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
    // One view is pushed per accessor, so the two arrays grow in step and this index serves for
    // both.
    const int index = int(json["accessors"].size());
    json["accessors"].push_back(
        {{"bufferView", index}, {"componentType", componentType}, {"count", count}, {"type", type}});
    return index;
}

TestGlb TestGlb::Valid() {
    TestGlb glb;
    glb.json = {{"asset", {{"version", "2.0"}}},
                {"accessors", nlohmann::json::array()},
                {"bufferViews", nlohmann::json::array()}};
    const float positions[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const float normals[] = {0, 0, 1, 0, 0, 1, 0, 0, 1};
    const uint8_t joints[] = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const float weights[] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    const uint16_t indices[] = {0, 1, 2};
    // Column-major translations to the inverse of each joint's rest position: (0.5, 0, 0), (0.5, 1, 0).
    const float inverseBinds[] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5f, 0,  0, 1,
                                  1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -0.5f, -1, 0, 1};
    const float times[] = {0, 1};
    // Quaternions in x, y, z, w order: identity, then 90 degrees about y, as 0.7071 is both the
    // sine and cosine of 45 degrees.
    const float rotations[] = {0, 0, 0, 1, 0, 0.70710678f, 0, 0.70710678f};
    // The calls must keep the order of the Accessor enum, because the JSON below uses its values
    // as the indices AddAccessor hands out.
    glb.AddAccessor(positions, sizeof positions, kFloat, "VEC3", 3);
    glb.json["accessors"][Positions]["min"] = {0, 0, 0};
    glb.json["accessors"][Positions]["max"] = {1, 1, 0};
    glb.AddAccessor(normals, sizeof normals, kFloat, "VEC3", 3);
    glb.AddAccessor(joints, sizeof joints, kUnsignedByte, "VEC4", 3);
    glb.AddAccessor(weights, sizeof weights, kFloat, "VEC4", 3);
    glb.AddAccessor(indices, sizeof indices, kUnsignedShort, "SCALAR", 3);
    glb.AddAccessor(inverseBinds, sizeof inverseBinds, kFloat, "MAT4", 2);
    glb.AddAccessor(times, sizeof times, kFloat, "SCALAR", 2);
    glb.AddAccessor(rotations, sizeof rotations, kFloat, "VEC4", 2);

    const float half = 0.70710678f;
    glb.json["nodes"] = {
        {{"name", "Root"}, {"translation", {0.5, 0, 0}}, {"children", {1}}},
        {{"name", "Tip"}, {"translation", {0, 1, 0}}, {"rotation", {0, 0, half, half}}},
        {{"name", "Part"}, {"mesh", 0}, {"skin", 0}},
    };
    // Node 1 is not listed as a root because it is reached as a child of node 0.
    glb.json["scenes"] = {{{"nodes", {0, 2}}}};
    glb.json["scene"] = 0;
    glb.json["meshes"] = {
        {{"name", "PartMesh"},
         {"primitives",
          {{{"attributes",
             {{"POSITION", Positions}, {"NORMAL", Normals}, {"JOINTS_0", Joints}, {"WEIGHTS_0", Weights}}},
            {"indices", Indices},
            {"material", 0}}}}}};
    glb.json["materials"] = {
        {{"name", "Paint"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0.2, 0.4, 0.6, 1.0}}}}}};
    glb.json["skins"] = {
        {{"name", "Rig"}, {"joints", {0, 1}}, {"skeleton", 0}, {"inverseBindMatrices", InverseBinds}}};
    nlohmann::json sampler = {{"input", Times}, {"output", Rotations}, {"interpolation", "LINEAR"}};
    nlohmann::json channel = {{"sampler", 0}, {"target", {{"node", 1}, {"path", "rotation"}}}};
    nlohmann::json animation = {{"name", "Turn"}};
    animation["samplers"].push_back(sampler);
    animation["channels"].push_back(channel);
    glb.json["animations"].push_back(animation);
    return glb;
}

// The pointer leads into bin, so a later AddAccessor can invalidate it by making the vector grow.
uint8_t* TestGlb::Data(int accessor) {
    const size_t view = json["accessors"][size_t(accessor)]["bufferView"];
    const size_t offset = json["bufferViews"][view]["byteOffset"];
    return bin.data() + offset;
}

std::vector<uint8_t> TestGlb::Bytes() const {
    // Works on a copy, so "buffers" does not end up in the model and Bytes can be called again
    // after further edits.
    nlohmann::json document = json;
    document["buffers"] = {{{"byteLength", bin.size()}}};
    std::string text = document.dump();
    // JSON is padded with spaces, which a parser skips, to bring the chunk to a multiple of four.
    while (text.size() % 4)
        text.push_back(' ');
    std::vector<uint8_t> out;
    out.reserve(28 + text.size() + bin.size());
    PutU32(out, 0x46546C67); // "glTF"
    PutU32(out, 2);
    // The total counts the 12-byte file header and both 8-byte chunk headers, while the chunk
    // lengths below count their payload alone.
    PutU32(out, uint32_t(12 + 8 + text.size() + 8 + bin.size()));
    PutU32(out, uint32_t(text.size()));
    PutU32(out, 0x4E4F534A); // JSON
    for (char c : text)
        out.push_back(uint8_t(c));
    PutU32(out, uint32_t(bin.size()));
    PutU32(out, 0x004E4942); // BIN
    for (uint8_t b : bin)
        out.push_back(b);
    return out;
}

} // namespace fig::test
