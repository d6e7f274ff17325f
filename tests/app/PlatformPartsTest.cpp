// The parts of the screens that follow the store platform the ad bridge detected: the loading
// image's colour, the OPPO-only objects, and the game-over interstitial.
#include <algorithm>
#include <string>

#include "app/GameOver.h"
#include "app/HideLoadingImage.h"
#include "app/plat.h"
#include "platform/ui/Image.h"
#include "tests/app/ads/AdsFixture.h"

namespace fig::test {
namespace {

using Platform = AdEmpty::platformName;

// What one platform is expected to do to the loading image, to a plat object and to the
// interstitial call.
struct PlatformCase {
    const char* name;
    Platform platform;
    bool imageHidden;   // HideLoadingImage shows its hide colour
    bool platShown;     // a plat object stays on
    const char* gameOverCall;
};

// Each flag is true in exactly one row, so a component that mixes up two platforms fails at least
// one case.
const PlatformCase kCases[] = {
    {"VIVO", Platform::VIVO, false, false, "ADShowChaPing()"},
    {"MI", Platform::MI, true, false, "ADShowChaPing()"},
    {"OPPO", Platform::OPPO, false, true, "ADShowNative()"},
};

class PlatformPartsTest : public AdsTest {};

TEST_F(PlatformPartsTest, EachPlatformGetsItsColourItsPartsAndItsInterstitial) {
    MakeBridge();
    for (const PlatformCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Overrides whatever MakeBridge left there, and comes before the objects are activated so
        // that they start under this case's platform.
        AdEmpty::platform = c.platform;
        TakeLog();

        SceneObject* loading = SceneObject::Create("Loading", false);
        auto* image = loading->AddComponent<Image>();
        auto* hide = loading->AddComponent<HideLoadingImage>();
        // Two distinct colours, so the check can tell which of the two fields was applied.
        hide->hideColor = Color::Red;
        hide->showColor = Color::Green;
        loading->SetActive(true);
        SceneObject* oppoOnly = SceneObject::Create("MoreButton", false);
        oppoOnly->AddComponent<plat>();
        oppoOnly->SetActive(true);
        Frames(1);
        EXPECT_EQ(image->GetColor(), c.imageHidden ? Color::Red : Color::Green);
        EXPECT_EQ(oppoOnly->ActiveSelf(), c.platShown);
        // The message is expected exactly when the object switched itself off.
        EXPECT_EQ(Logged(LogType::Log, "成功设置"), !c.platShown);

        // Cleared so that the first line below can only come from the game-over object.
        TakeLog();
        SceneObject* over = SceneObject::Create("GameOver", false);
        over->AddComponent<GameOver>();
        over->SetActive(true);
        // Taken without running a frame, so the interstitial must be requested during activation
        // itself.
        const Lines log = TakeLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "游戏结束");
        // Searched for anywhere in the log, as only the first line's place is fixed.
        EXPECT_NE(std::find(log.begin(), log.end(), std::string("Host activity: ") + c.gameOverCall), log.end());
    }
}

} // namespace
} // namespace fig::test
