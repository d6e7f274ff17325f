#pragma once
// Menu: switches between the scenes "Menu" and "Game" from buttons, each time asking the live ad
// bridge for a native ad (nothing is asked without a bridge).
#include "platform/core/Behaviour.h"

namespace fig {

class Menu final : public Behaviour {
    FIG_OBJECT(Menu, Behaviour)
public:
    static constexpr const char* kGameScene = "Game";
    static constexpr const char* kMenuScene = "Menu";

    // ---- button bindings
    void StartGame();
    void BackToMenu();
};

} // namespace fig
