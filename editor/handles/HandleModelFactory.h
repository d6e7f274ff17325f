#pragma once
// HandleModelFactory: builds the mesh model of a position, rotation or scale handle by code and
// attaches it to the handle (BaseHandle::SetModel). The model's object is made inactive under the
// handle's parent, configured with the handle's window and appearance, and activated with the handle.
namespace fig::editor {

class BaseHandle;
class BaseHandleModel;

namespace HandleModelFactory {

// The model matching the handle's tool, attached; null for a handle of another tool.
BaseHandleModel* Create(BaseHandle& handle);

} // namespace HandleModelFactory
} // namespace fig::editor
