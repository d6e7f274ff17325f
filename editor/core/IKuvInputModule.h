#pragma once
// IKuvInputModule: the editor's UI input module as the toolkit sees it.
#include "editor/core/IKuv.h"

namespace fig::editor {

class IKuvInputModule {
public:
    virtual ~IKuvInputModule() = default;

    // Raised once per UI input update, before the frame's pointer events are sent. (Named Updated
    // because a behaviour's Update is already the per-frame hook.)
    virtual KuvEvent<>& Updated() = 0;
};

} // namespace fig::editor
