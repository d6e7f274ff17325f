#pragma once
// TestGlb: a small skinned model built in code as glTF JSON plus a binary chunk, so tests can break
// one thing at a time and write it out as .glb bytes.
//
// The model: node 0 "Root" at (0.5, 0, 0) with child node 1 "Tip" at (0, 1, 0), turned 90 degrees
// about z; node 2 "Part" draws mesh 0 (one triangle (0,0,0), (1,0,0), (0,1,0) facing +z, vertex 0 on
// joint 0, vertices 1 and 2 on joint 1) with skin 0 (joints 0 and 1) and material 0 (linear base
// colour (0.2, 0.4, 0.6)). Animation 0 "Turn" keys the rotation of "Tip" at time 0 and 1.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace fig::test {

struct TestGlb {
    // Accessor indices of the valid model.
    enum Accessor { Positions, Normals, Joints, Weights, Indices, InverseBinds, Times, Rotations };

    nlohmann::json json;
    std::vector<uint8_t> bin;

    static TestGlb Valid();
    std::vector<uint8_t> Bytes() const;

    // The bytes of an accessor's first element (for breaking data in place).
    uint8_t* Data(int accessor);
    // Appends the data with a buffer view and an accessor of it; the accessor's index.
    int AddAccessor(const void* data, size_t bytes, int componentType, const char* type, size_t count);
};

} // namespace fig::test
