#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/sdk/UrlOpener.hpp"
#include "game/menus/ANAMENU.hpp"
#include "game/menus/MarketAc.hpp"
#include "game/menus/MusicACIKMI.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo::testing {

// The real main menu "ANAMENU" on the headless platform, beside the other scenes, with the
// application just started (MarketAc::x 0) and every web address recorded instead of opened.
class MenuSceneFixture : public RunSceneFixture {
public:
    std::vector<std::string> opened;

    explicit MenuSceneFixture(const SettingsStore::OpenOptions& storeOptions = {})
        : RunSceneFixture(1, storeOptions) {
        game::MarketAc::x = 0;
        engine.sdk().web().SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~MenuSceneFixture() { game::MarketAc::x = 0; }

    // Loads "ANAMENU" and runs its first frame: the first-start check has run.
    void LoadMenu() {
        ASSERT_TRUE(engine.scenes().LoadNow(game::kMenuScene));
        Step();
    }
    // Runs frames until the scene named is the active one, at most `seconds` of them.
    bool RunUntilScene(const char* name, double seconds = 3.0) {
        return RunUntil([&] { return engine.scenes().activeSceneName() == name; }, seconds);
    }
    // Frames until the advertising network has answered what it was asked (the banner is up).
    void SettleAdverts() {
        Step();
        for (int frame = 0; frame < 120 && engine.sdk().simulatedAds()->pendingLoads() > 0; ++frame) Step();
        Step();
    }
    // Clicks the named button as a tap would; a failed expectation when there is none.
    void Tap(const char* name) { EXPECT_TRUE(engine.ui().ClickByName(name)) << name; }

    game::ANAMENU& menu() { return Get<game::ANAMENU>(game::menunames::kAnamenu); }
    game::MarketAc& market() { return Get<game::MarketAc>(game::menunames::kMarket); }
    game::MusicACIKMI& toggle() { return Get<game::MusicACIKMI>(game::menunames::kButon); }
    // Every object named "SoundRoot", shown or hidden.
    std::vector<GameObject*> soundRoots() {
        std::vector<GameObject*> found;
        for (GameObject* object : engine.scene().objects()) {
            if (object->name() == game::MarketAc::kSoundRootName && !object->destroyed())
                found.push_back(object);
        }
        return found;
    }
    AudioSource& music() {
        auto roots = soundRoots();
        if (roots.empty() || roots.front()->GetComponent<AudioSource>() == nullptr) {
            ADD_FAILURE() << "no menu music object with a sound";
            throw std::runtime_error("missing music");
        }
        return *roots.front()->GetComponent<AudioSource>();
    }
    AudioSource& click() { return Get<AudioSource>(game::menunames::kTiklamasfx); }
    bool Shown(const char* name) { return Object(name).activeInHierarchy(); }
};

}  // namespace glumo::testing
