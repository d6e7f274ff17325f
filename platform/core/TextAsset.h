#pragma once
// TextAsset: a text resource loaded by name (.txt and .json assets under resources/).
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

private:
    std::string m_text;
};

} // namespace fig
