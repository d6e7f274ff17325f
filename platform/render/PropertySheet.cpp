/*
 * Keeps shader values in a flat vector that is searched from the front by id. The setters and
 * Merge write through Slot, which finds or adds the entry and gives the sheet a new version.
 * Remove changes the version only when it erased something, Clear even on an empty sheet.
 */
#include "platform/render/PropertySheet.h"

#include <algorithm>

namespace fig {

namespace {
// One counter for all sheets, so a sheet that is replaced by another never repeats a version.
uint64_t NextVersion() {
    static uint64_t counter = 0;
    return ++counter;
}
} // namespace

// Only the type is changed on an existing entry, so fields written under an earlier type stay and
// readers must go by type. The reference lasts until the vector next grows or shrinks.
ShaderValue& PropertySheet::Slot(int id, ShaderValueType type) {
    m_version = NextVersion();
    for (ShaderValue& v : m_values)
        if (v.id == id) {
            v.type = type;
            return v;
        }
    ShaderValue& added = m_values.emplace_back();
    added.id = id;
    added.type = type;
    return added;
}

void PropertySheet::SetFloat(int id, float value) { Slot(id, ShaderValueType::Float).vector = {value, 0, 0, 0}; }
void PropertySheet::SetVector(int id, const Vector4& value) { Slot(id, ShaderValueType::Vector).vector = value; }
void PropertySheet::SetMatrix(int id, const Matrix4x4& value) { Slot(id, ShaderValueType::Matrix).matrix = value; }
void PropertySheet::SetTexture(int id, Ref<Texture> texture) { Slot(id, ShaderValueType::Texture).texture = texture; }

const ShaderValue* PropertySheet::Find(int id) const {
    for (const ShaderValue& v : m_values)
        if (v.id == id) return &v;
    return nullptr;
}

void PropertySheet::Remove(int id) {
    const auto it = std::remove_if(m_values.begin(), m_values.end(), [id](const ShaderValue& v) { return v.id == id; });
    if (it == m_values.end()) return;
    m_values.erase(it, m_values.end());
    m_version = NextVersion();
}

void PropertySheet::Clear() {
    m_values.clear();
    m_version = NextVersion();
}

void PropertySheet::Merge(const PropertySheet& other) {
    for (const ShaderValue& v : other.m_values) Slot(v.id, v.type) = v;
}

} // namespace fig
