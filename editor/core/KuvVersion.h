#pragma once
// KuvVersion: the version of the editing toolkit, written as "major.minor.build".
#include <iosfwd>
#include <string>

namespace fig::editor {

class KuvVersion {
public:
    struct Number {
        int Major = 0;
        int Minor = 0;
        int Build = 0;

        std::string ToString() const;
        friend std::ostream& operator<<(std::ostream& out, const Number& number);
    };

    static constexpr Number Version{3, 5, 5};
};

} // namespace fig::editor
