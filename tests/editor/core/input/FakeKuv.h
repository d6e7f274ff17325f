#pragma once
// A minimal editor root for the input tests: it hands out the low-level or the disabled input (by
// its opened switch, as the real root does) and keeps the opened, playing and input-field switches;
// everything else is inert.
#include "editor/core/DisabledInput.h"
#include "editor/core/InputLow.h"
#include "tests/support/editor/InertKuv.h"

namespace fig::editor::test {

class FakeKuv : public InertKuv {
public:
    bool inputFieldActive = false;

    IInput* Input() const override { return m_opened ? static_cast<IInput*>(&m_low) : &m_disabled; }
    ITouchInput* TouchInput() const override {
        return m_opened ? static_cast<ITouchInput*>(&m_low) : &m_disabled;
    }

    bool IsOpened() const override { return m_opened; }
    void SetIsOpened(bool value) override { m_opened = value; }
    bool IsPlaying() const override { return m_playing; }
    void SetIsPlaying(bool value) override { m_playing = value; }
    bool IsInputFieldActive() const override { return inputFieldActive; }
    bool IsInputFieldFocused() const override { return inputFieldActive; }

private:
    mutable InputLow m_low;
    mutable DisabledInput m_disabled;
    bool m_opened = true;
    bool m_playing = false;
};

} // namespace fig::editor::test
