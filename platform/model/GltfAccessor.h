#pragma once
// GltfAccessor: a checked view of one accessor of a parsed glTF file. Making one checks everything
// a read depends on (the accessor, buffer view and buffer exist, the element type and component
// type are the ones asked for, every element lies inside its buffer view and the view inside its
// buffer), so reads cannot leave the file's bytes. A bad accessor throws ModelError naming the
// accessor and what it was read for ("mesh 2 primitive 0 POSITION").
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tinygltf {
struct Accessor;
class Model;
} // namespace tinygltf

namespace fig {

class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GltfAccessor {
public:
    enum class Kind {
        Float,    // FLOAT, or a normalised integer type
        Unsigned, // UNSIGNED_BYTE or UNSIGNED_SHORT
        Index,    // UNSIGNED_BYTE, UNSIGNED_SHORT or UNSIGNED_INT
    };

    // `type` is a TINYGLTF_TYPE_* value (SCALAR, VEC3, MAT4, ...).
    GltfAccessor(const tinygltf::Model& model, int index, int type, Kind kind, std::string what);

    size_t Count() const { return m_count; }
    int Components() const { return m_components; }
    // Component `c` of element `i` as a float: floats must be finite, normalised integers are
    // scaled into [0, 1] or [-1, 1].
    float Float(size_t i, int c) const;
    // Component `c` of element `i` of an unsigned integer accessor.
    uint32_t Unsigned(size_t i, int c) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    void CheckComponentType(const tinygltf::Accessor& accessor, Kind kind) const;
    void CheckRange(const tinygltf::Model& model, const tinygltf::Accessor& accessor);
    const unsigned char* At(size_t i, int c) const {
        return m_data + i * m_stride + size_t(c) * m_componentSize;
    }

    std::string m_what;
    int m_index = -1;
    const unsigned char* m_data = nullptr;
    size_t m_count = 0;
    size_t m_stride = 0;
    size_t m_componentSize = 0;
    int m_components = 0;
    int m_componentType = 0;
    bool m_normalized = false;
};

} // namespace fig
