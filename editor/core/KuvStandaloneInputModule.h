#pragma once
// KuvStandaloneInputModule: the editor's UI input module. It is the standalone module (navigation
// events to the selected object first, then touches, then the mouse) that can be told to ignore the
// mouse (touches only; a left click then logs a warning), raises Updated every UI input update, and
// is the fallback IKuvInputModule of the default service container while it exists.
#include "editor/core/IKuvInputModule.h"
#include "platform/ui/StandaloneInputModule.h"

namespace fig::editor {

class KuvStandaloneInputModule : public StandaloneInputModule, public IKuvInputModule {
    FIG_OBJECT(KuvStandaloneInputModule, StandaloneInputModule)
public:
    KuvStandaloneInputModule() = default;

    KuvEvent<>& Updated() override { return m_updated; }

    void Awake() override;
    void OnDestroy() override;
    void Process() override;

private:
    KuvEvent<> m_updated;
};

} // namespace fig::editor
