#pragma once
// TextAsset: a text resource loaded by name (.txt and .json files under assets/resources/).
#include <filesystem>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

class TextAsset : public Object {
    FIG_OBJECT(TextAsset, Object)
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }

    // The whole file as bytes; throws std::runtime_error naming the file when it cannot be read.
    static std::string ReadFile(const std::filesystem::path& path);

private:
    std::string m_text;
};

} // namespace fig
