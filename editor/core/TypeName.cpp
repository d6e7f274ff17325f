/*
 * Turns a type_info into a short name in three steps: demangle, erase anonymous namespaces, strip
 * qualifiers. A name that can't be demangled goes through the same steps in its mangled form.
 */
#include "editor/core/TypeName.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace fig::editor {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so it must be released with std::free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

bool IsIdentifierChar(char c) {
    // The cast is needed because isalnum is undefined for negative char values.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

void EraseAll(std::string& text, std::string_view piece) {
    // The search resumes at the same index because the erase moved the following text there;
    // `piece` must not be empty.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
        text.erase(at, piece.size());
}

// Drops each "identifier::" so that only the last component of every qualified name stays.
std::string StripQualifiers(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            // For "fig::Ref<fig::Object>" the second "::" pops back only to '<', leaving "Ref<".
            while (!out.empty() && IsIdentifierChar(out.back()))
                out.pop_back();
            ++i;
            continue;
        }
        out += name[i];
    }
    return out;
}

} // namespace

std::string TypeName(const std::type_info& type) {
    std::string name = Demangle(type.name());
    // This must come first: StripQualifiers stops at ')' and would leave "(anonymous namespace)"
    // in the name.
    EraseAll(name, "(anonymous namespace)::");
    return StripQualifiers(name);
}

} // namespace fig::editor
