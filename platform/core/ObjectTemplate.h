#pragma once
// ObjectTemplate: an object hierarchy kept as a checked scene file with exactly one root, loaded by
// name from resources/ of the assets (Resources::Load<ObjectTemplate>) and copied into the scene with
// Instantiate (Instantiate.h). It creates no scene objects of its own.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/SceneFile.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

class ObjectTemplate : public Object {
    FIG_OBJECT(ObjectTemplate, Object)
public:
    ObjectTemplate() = default;

    // Null on failure, with `error` naming the file, the object and the field.
    static std::unique_ptr<ObjectTemplate> FromText(std::string_view text, std::string_view fileName, std::string& error);
    // The resource loader: the template in the bytes of `asset`; throws std::runtime_error with the
    // reason.
    static std::unique_ptr<Object> Load(std::span<const uint8_t> bytes, std::string_view asset);

    // Null for a template made with the default constructor.
    const SceneFile* File() const { return m_file.get(); }

private:
    std::unique_ptr<SceneFile> m_file;
};

} // namespace fig
