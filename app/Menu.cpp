/*
 * Gives both scene buttons one shared path, which calls for the scene load first and looks up the
 * ad bridge only after that call.
 */
#include "app/Menu.h"

#include "app/ads/AdEmpty.h"
#include "platform/core/SceneManager.h"

namespace fig {

FIG_DEFINE_TYPE(Menu, t) { t.Method("StartGame", &Menu::StartGame).Method("BackToMenu", &Menu::BackToMenu); }

namespace {

void LoadWithNativeAd(const char* scene) {
    SceneManager::LoadScene(scene);
    if (AdEmpty* ads = AdEmpty::Instance()) ads->ADShowNative(true);
}

} // namespace

void Menu::StartGame() { LoadWithNativeAd(kGameScene); }

void Menu::BackToMenu() { LoadWithNativeAd(kMenuScene); }

} // namespace fig
