/*
 * Validates one glTF accessor up front, then decodes its components straight from the model's
 * buffer bytes. The constructor checks the element type, then the component type, and last the
 * byte range, which needs the sizes found in between. After that a read is plain pointer
 * arithmetic plus a conversion chosen by component type. Problems with the accessor end in a
 * ModelError that starts with the caller's description of what was being read.
 */
#include "platform/model/GltfAccessor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tiny_gltf.h>

namespace fig {

namespace {

const char* TypeName(int type) {
    switch (type) {
    case TINYGLTF_TYPE_SCALAR:
        return "SCALAR";
    case TINYGLTF_TYPE_VEC2:
        return "VEC2";
    case TINYGLTF_TYPE_VEC3:
        return "VEC3";
    case TINYGLTF_TYPE_VEC4:
        return "VEC4";
    case TINYGLTF_TYPE_MAT4:
        return "MAT4";
    default:
        return "an unknown type";
    }
}

const char* KindName(GltfAccessor::Kind kind) {
    switch (kind) {
    case GltfAccessor::Kind::Float:
        return "FLOAT or normalised integers";
    case GltfAccessor::Kind::Unsigned:
        return "UNSIGNED_BYTE or UNSIGNED_SHORT";
    case GltfAccessor::Kind::Index:
        return "UNSIGNED_BYTE, UNSIGNED_SHORT or UNSIGNED_INT";
    }
    return "";
}

// UNSIGNED_INT is left out on purpose: Float() has no conversion for it, so a normalised 32-bit
// accessor must be refused under Kind::Float.
bool IsInteger(int componentType) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return true;
    default:
        return false;
    }
}

// Copies the bytes instead of casting the pointer, because p may not be aligned for T and a cast
// would break the aliasing rules. The bytes are taken in the machine's own order.
template <class T> T ReadAs(const unsigned char* p) {
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// The largest byte stride glTF allows.
constexpr size_t kMaxStride = 252;

} // namespace

// ---------------------------------------------------------------------------------------------------
// Checks

GltfAccessor::GltfAccessor(const tinygltf::Model& model, int index, int type, Kind kind, std::string what)
    : m_what(std::move(what)), m_index(index) {
    // The message uses m_what because the parameter `what` has already been moved from.
    if (index < 0 || size_t(index) >= model.accessors.size())
        throw ModelError(m_what + ": accessor " + std::to_string(index) + " does not exist");
    const tinygltf::Accessor& accessor = model.accessors[size_t(index)];
    if (accessor.type != type)
        Fail(std::string("must be ") + TypeName(type) + ", not " + TypeName(accessor.type));
    CheckComponentType(accessor, kind);
    m_components = tinygltf::GetNumComponentsInType(uint32_t(type));
    m_componentType = accessor.componentType;
    m_componentSize = size_t(tinygltf::GetComponentSizeInBytes(uint32_t(accessor.componentType)));
    m_normalized = accessor.normalized;
    // Must come last: the range check multiplies m_componentSize by m_components, and both are
    // still 0 until the lines above have run.
    CheckRange(model, accessor);
}

void GltfAccessor::CheckComponentType(const tinygltf::Accessor& accessor, Kind kind) const {
    const int t = accessor.componentType;
    bool ok = false;
    switch (kind) {
    case Kind::Float:
        // Plain integers are refused here; only the normalised flag gives them a meaning as
        // fractions.
        ok = t == TINYGLTF_COMPONENT_TYPE_FLOAT || (accessor.normalized && IsInteger(t));
        break;
    case Kind::Unsigned:
        ok = t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE || t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
        break;
    case Kind::Index:
        ok = t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE || t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
             t == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        break;
    }
    if (!ok) Fail(std::string("has component type ") + std::to_string(t) + ", expected " + KindName(kind));
}

void GltfAccessor::CheckRange(const tinygltf::Model& model, const tinygltf::Accessor& accessor) {
    if (accessor.sparse.isSparse) Fail("is sparse, which is not supported");
    if (accessor.bufferView < 0 || size_t(accessor.bufferView) >= model.bufferViews.size())
        Fail("names buffer view " + std::to_string(accessor.bufferView) + ", which does not exist");
    const tinygltf::BufferView& view = model.bufferViews[size_t(accessor.bufferView)];
    if (view.buffer < 0 || size_t(view.buffer) >= model.buffers.size())
        Fail("lies in buffer view " + std::to_string(accessor.bufferView) + ", whose buffer " +
             std::to_string(view.buffer) + " does not exist");
    const size_t bufferSize = model.buffers[size_t(view.buffer)].data.size();
    // Subtracting after the offset test keeps the comparison from wrapping, which byteOffset +
    // byteLength could do with huge values from the file.
    if (view.byteOffset > bufferSize || view.byteLength > bufferSize - view.byteOffset)
        Fail("lies in buffer view " + std::to_string(accessor.bufferView) +
             ", which runs past the end of its buffer");
    const size_t elementSize = m_componentSize * size_t(m_components);
    // A stride of 0 means tightly packed, so FLOAT VEC3 elements are then 12 bytes apart. A larger
    // stride leaves room for interleaved data.
    m_stride = view.byteStride == 0 ? elementSize : view.byteStride;
    if (m_stride < elementSize || m_stride > kMaxStride)
        Fail("has a byte stride of " + std::to_string(m_stride) + " for elements of " +
             std::to_string(elementSize) + " bytes");
    m_count = accessor.count;
    // Each element needs at least one byte, which bounds the products below.
    if (m_count == 0 || m_count > view.byteLength || accessor.byteOffset > view.byteLength)
        Fail("has " + std::to_string(m_count) + " elements, which do not fit its buffer view");
    // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
    // stride 16 end at 2 * 16 + 12 = 44, not 48.
    const size_t end = accessor.byteOffset + (m_count - 1) * m_stride + elementSize;
    if (end > view.byteLength)
        Fail("runs past the end of buffer view " + std::to_string(accessor.bufferView));
    // Points into the model's own storage, so the model must outlive this object and its buffer
    // must not be resized meanwhile.
    m_data = model.buffers[size_t(view.buffer)].data.data() + view.byteOffset + accessor.byteOffset;
}

// Completes a sentence that begins with the accessor, so `problem` starts with a verb. It also
// works during construction, since m_what and m_index are set before any check runs.
void GltfAccessor::Fail(const std::string& problem) const {
    throw ModelError(m_what + ": accessor " + std::to_string(m_index) + " " + problem);
}

// ---------------------------------------------------------------------------------------------------
// Reads

float GltfAccessor::Float(size_t i, int c) const {
    // At() does no bounds check: the caller keeps i below Count() and c below Components().
    const unsigned char* p = At(i, c);
    switch (m_componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        const float value = ReadAs<float>(p);
        // Values are tested as they are read, not in the constructor, so a NaN or infinity
        // surfaces only when its element is reached.
        if (!std::isfinite(value))
            Fail("holds a value that is not finite (element " + std::to_string(i) + ")");
        return value;
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return float(ReadAs<uint8_t>(p)) / 255.0f;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return float(ReadAs<uint16_t>(p)) / 65535.0f;
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        // Signed types have one more negative step than positive: -128 / 127 is about -1.008, so
        // the result is clamped to -1.
        return std::max(float(ReadAs<int8_t>(p)) / 127.0f, -1.0f);
    default:
        // SHORT is the only type left here, given what Kind::Float lets through.
        return std::max(float(ReadAs<int16_t>(p)) / 32767.0f, -1.0f);
    }
}

// Meant for accessors made with Kind::Unsigned or Kind::Index; their checks leave UNSIGNED_INT as
// the only type that reaches the default case.
uint32_t GltfAccessor::Unsigned(size_t i, int c) const {
    const unsigned char* p = At(i, c);
    switch (m_componentType) {
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadAs<uint8_t>(p);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadAs<uint16_t>(p);
    default:
        return ReadAs<uint32_t>(p);
    }
}

} // namespace fig
