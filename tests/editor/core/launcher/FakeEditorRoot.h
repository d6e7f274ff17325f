#pragma once
// An editor root for the launcher tests: the scene-model fake IKuv as a component. Like the real
// one it starts opened unless "m_isOpened" is false, switches its object with the opened state,
// raises IsOpenedChanged only on a change, and Close() ends its object.
#include "platform/core/Behaviour.h"
#include "tests/editor/model/FakeKuv.h"

namespace fig::editor::test {

class FakeEditorRoot : public Behaviour, public FakeKuv {
    FIG_OBJECT(FakeEditorRoot, Behaviour)
public:
    void Awake() override;
    void SetIsOpened(bool value) override;
    void Close() override;

private:
    bool m_isOpened = true;
};

} // namespace fig::editor::test
