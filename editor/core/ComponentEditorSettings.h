#pragma once
// ComponentEditorSettings: which buttons a component editor shows. The editor root only hands it out.
namespace fig::editor {

struct ComponentEditorSettings {
    bool ShowResetButton = false;
    bool ShowExpander = false;
    bool ShowEnableButton = false;
    bool ShowRemoveButton = false;

    ComponentEditorSettings() = default;
    ComponentEditorSettings(bool showExpander, bool showResetButton, bool showEnableButton, bool showRemoveButton)
        : ShowResetButton(showResetButton), ShowExpander(showExpander), ShowEnableButton(showEnableButton),
          ShowRemoveButton(showRemoveButton) {}
};

} // namespace fig::editor
