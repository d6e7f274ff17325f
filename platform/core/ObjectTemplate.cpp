#include "platform/core/ObjectTemplate.h"

#include <stdexcept>

namespace fig {

FIG_DEFINE_TYPE(ObjectTemplate, t) {}

std::unique_ptr<ObjectTemplate> ObjectTemplate::FromText(std::string_view text, std::string_view fileName,
                                                         std::string& error) {
    std::unique_ptr<SceneFile> file = SceneFile::Parse(text, fileName, error);
    if (!file) return nullptr;
    if (file->RootCount() != 1) {
        error = std::string(fileName) + ": a template needs exactly one root object, this file has " +
                std::to_string(file->RootCount());
        return nullptr;
    }
    auto made = std::make_unique<ObjectTemplate>();
    made->SetName(file->FirstRootName());
    made->m_file = std::move(file);
    return made;
}

std::unique_ptr<Object> ObjectTemplate::Load(std::span<const uint8_t> bytes, std::string_view asset) {
    std::string error;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::unique_ptr<ObjectTemplate> made = FromText(text, asset, error);
    if (!made) throw std::runtime_error(error);
    return made;
}

} // namespace fig
