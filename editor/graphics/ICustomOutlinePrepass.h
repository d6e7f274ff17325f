#pragma once
// ICustomOutlinePrepass: lets an object draw its own shape into the outline's first pass, with a
// material of its own, instead of the outline material's passes 1 and 0. The material reads the
// global "_ObjectId" like those passes do.
namespace fig {
class Material;
class Renderer;
} // namespace fig

namespace fig::editor {

class ICustomOutlinePrepass {
public:
    virtual ~ICustomOutlinePrepass() = default;

    virtual Renderer* GetRenderer() const = 0;
    virtual Material* GetOutlinePrepassMaterial() const = 0;
};

} // namespace fig::editor
