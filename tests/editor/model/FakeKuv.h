#pragma once
// A minimal editor root for the scene-model tests: it owns a selection, a tool state and an undo
// service (recording or disabled) and a key input and hands them out, and keeps the opened, playing
// and paused switches and the active window with their events; everything else is inert.
#include <memory>

#include "editor/model/DisabledUndo.h"
#include "editor/model/RuntimeSelection.h"
#include "editor/model/RuntimeTools.h"
#include "editor/model/RuntimeUndo.h"
#include "tests/support/editor/FakeInput.h"
#include "tests/support/editor/InertKuv.h"

namespace fig::editor::test {

class FakeKuv : public InertKuv {
public:
    explicit FakeKuv(bool useBuiltinUndo = true)
        : m_undo(useBuiltinUndo ? std::unique_ptr<IRuntimeUndo>(std::make_unique<RuntimeUndo>(this))
                                : std::unique_ptr<IRuntimeUndo>(std::make_unique<DisabledUndo>())),
          m_selection(this) {}

    RuntimeSelection& TheSelection() { return m_selection; }
    IRuntimeUndo& TheUndo() { return *m_undo; }
    FakeInput& TheInput() { return m_input; }

    IInput* Input() const override { return const_cast<FakeInput*>(&m_input); }
    IRuntimeSelection* Selection() const override { return const_cast<RuntimeSelection*>(&m_selection); }
    IRuntimeUndo* Undo() const override { return m_undo.get(); }
    RuntimeTools* Tools() const override { return const_cast<RuntimeTools*>(&m_tools); }

    bool IsOpened() const override { return m_opened; }
    void SetIsOpened(bool value) override {
        m_opened = value;
        IsOpenedChanged()();
    }
    bool IsPlaying() const override { return m_playing; }
    void SetIsPlaying(bool value) override {
        m_playing = value;
        PlaymodeStateChanging()();
    }
    bool IsApplicationPaused() const override { return m_paused; }
    void SetIsApplicationPaused(bool value) { m_paused = value; }
    RuntimeWindow* ActiveWindow() const override { return m_activeWindow; }
    // Raises ActiveWindowChanged with the window that was active before.
    void SetActiveWindow(RuntimeWindow* window) {
        RuntimeWindow* previous = m_activeWindow;
        m_activeWindow = window;
        ActiveWindowChanged()(previous);
    }

private:
    bool m_opened = true;
    bool m_playing = false;
    bool m_paused = false;
    RuntimeWindow* m_activeWindow = nullptr;
    FakeInput m_input;
    std::unique_ptr<IRuntimeUndo> m_undo;
    RuntimeSelection m_selection;
    RuntimeTools m_tools;
};

} // namespace fig::editor::test
