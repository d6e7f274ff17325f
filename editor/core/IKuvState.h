#pragma once
// IKuvState: whether an editor root has been created on request, with events for its creation and
// its end. The argument of both events is the editor root, valid for the call.
#include "editor/core/IKuv.h"

namespace fig {
class Object;
}

namespace fig::editor {

class IKuvState {
public:
    virtual ~IKuvState() = default;

    virtual bool IsCreated() const = 0;
    virtual KuvEvent<Object*>& Created() = 0;
    virtual KuvEvent<Object*>& Destroyed() = 0;
};

} // namespace fig::editor
