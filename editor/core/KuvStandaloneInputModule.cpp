/*
 * Brackets the standard input module with the editor's needs: registration as a fallback service
 * lasts from Awake to OnDestroy, and each processing pass notifies listeners before the base
 * module runs.
 */
#include "editor/core/KuvStandaloneInputModule.h"

#include "editor/core/IOC.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace fig::editor {

FIG_DEFINE_TYPE(KuvStandaloneInputModule, t) {
    t.Priority(-100);
}

namespace {
constexpr const char* kTouchOnlyWarning = "Processing of touch events only. To enable processing of mouse "
                                          "events set KuvStandaloneInputModule.UseMouse = true";
}

void KuvStandaloneInputModule::Awake() {
    StandaloneInputModule::Awake();
    IOC::RegisterFallback<IKuvInputModule>(this);
}

void KuvStandaloneInputModule::OnDestroy() {
    IOC::UnregisterFallback<IKuvInputModule>(this);
    StandaloneInputModule::OnDestroy();
}

void KuvStandaloneInputModule::Process() {
    m_updated();
    StandaloneInputModule::Process();
    // The hint is logged only on the frame the button goes down and with no touch present, so
    // holding the button doesn't repeat it.
    if (Input::TouchCount() == 0 && !UseMouse() && Input::GetMouseButtonDown(0))
        Log::Warning(kTouchOnlyWarning);
}

} // namespace fig::editor
