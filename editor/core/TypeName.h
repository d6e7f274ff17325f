#pragma once
// Readable type names for log lines: the demangled name with every namespace and enclosing-class
// qualifier removed, so fig::editor::IKuv reads "IKuv" and fig::Ref<fig::Object> reads "Ref<Object>".
#include <string>
#include <typeinfo>

namespace fig::editor {

std::string TypeName(const std::type_info& type);

template <class T> std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace fig::editor
