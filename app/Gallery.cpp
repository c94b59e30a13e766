#include "app/Gallery.hpp"

#include <SDL.h>

#include <cmath>
#include <tuple>

#include "app/Autoplay.hpp"
#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SceneNames.hpp"
#include "game/common/Tags.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/scenes/kit/SettingsScreen.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "platform/gles/GlRenderer.hpp"
#include "platform/sdl/FrameDescription.hpp"
#include "platform/sdl/SdlWindow.hpp"

namespace glumo::app {

namespace {

constexpr double kFrame = 1.0 / 60.0;
// After a theme's marker the sky takes a second to fade; the far road then shows the theme too.
constexpr double kThemeSettleSeconds = 2.5;
constexpr double kThemeTimeoutSeconds = 40.0;

namespace names = game::names;

}  // namespace

Gallery::Gallery(Options options, Log& log) : options_(std::move(options)), log_(log) {}

Gallery::~Gallery() {
    // The scene's GL-backed renderers go before the renderer, and that before the window's context.
    bot_.reset();
    if (engine_) engine_->Shutdown();
    engine_.reset();
    renderer_.reset();
    window_.reset();
}

int Gallery::Take() {
    window_ = std::make_unique<SdlWindow>(log_);
    if (!window_->Open(options_.window.x, options_.window.y)) return -1;
    renderer_ = std::make_unique<GlRenderer>(log_);
    std::filesystem::create_directories(options_.folder);
    store_ = SettingsStore::InMemory(log_);
    engine_ = std::make_unique<Engine>(clock_, log_, *store_, options_.seed);
    engine_->application().showFrameRate = options_.showFrameRate;
    game::RegisterScenes(engine_->scenes());

    ShootScene(game::kMenuScene, "menu");
    // The menu's question on the way out, put away again.
    engine_->ui().ClickByName(game::menunames::kQuitButton);
    Play(0.5);
    Shoot("quit");
    engine_->ui().ClickByName(game::menunames::kQuitNo);
    engine_->ui().ClickByName(game::menunames::kSettingsButton);
    Play(0.5);
    Shoot("settings");
    engine_->ui().ClickByName(game::settingsnames::kSettingsClose);
    ShootScene(game::kShopScene, "shop");
    // The three item panels, each closed again.
    for (const auto& [open, close, name] :
         {std::tuple{game::shopnames::kColorbtn, game::shopnames::kColormenukapa, "shop-colours"},
          std::tuple{game::shopnames::kHatbtn, game::shopnames::kHatmenukapa, "shop-hats"},
          std::tuple{game::shopnames::kSkinsbtn, game::shopnames::kSkinsmenuKAPAMA, "shop-skins"}}) {
        engine_->ui().ClickByName(open);
        Play(1.0);
        Shoot(name);
        engine_->ui().ClickByName(close);
        Play(1.0);
    }
    ShootRun();
    return failures_;
}

void Gallery::Play(double seconds, const std::function<void()>& eachFrame) {
    const int frames = static_cast<int>(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) {
        // The window is never read, but a window that is not pumped looks hung to the desktop.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        engine_->ui().SetScreenSize(glm::vec2(window_->drawableSize()));
        if (bot_) bot_->BeforeFrame();
        if (eachFrame) eachFrame();
        clock_.Advance(kFrame);
        engine_->Frame();
    }
}

bool Gallery::Shoot(const std::string& name) {
    const glm::ivec2 size = window_->drawableSize();
    engine_->SetRenderer([this, size] {
        renderer_->Draw(engine_->render(), DescribeUi(engine_->ui()),
                        DescribeOverlays(engine_->sdk(), engine_->storeNotice(), size), size);
    });
    Play(kFrame);
    engine_->SetRenderer({});
    renderer_->Present();
    const std::filesystem::path file = options_.folder / (name + ".png");
    const auto picture = renderer_->Capture();
    const bool saved = picture && picture->SavePng(file.string(), log_);
    if (saved) {
        log_.Info("gallery: {}", file.string());
    } else {
        log_.Error("gallery: {} was not taken", file.string());
        ++failures_;
    }
    return saved;
}

void Gallery::ShootScene(const char* scene, const std::string& name) {
    if (!engine_->scenes().LoadNow(scene)) {
        log_.Error("gallery: there is no scene \"{}\"; {} was not taken", scene, name);
        ++failures_;
        return;
    }
    Play(2.0);
    Shoot(name);
}

bool Gallery::ReachTheme(int theme) {
    auto* run = engine_->scene().Find(names::kKarkter)->GetComponent<game::SONSUZYOL>();
    const glm::vec4 fog = game::kThemes[static_cast<std::size_t>(theme)].fog;
    // The theme timer is held at 0, so the run's own choice never takes the theme away.
    const auto hold = [run, theme] {
        run->Tema = theme;
        run->zaman = 0.0f;
    };
    for (double waited = 0.0; waited < kThemeTimeoutSeconds; waited += 0.25) {
        if (engine_->render().settings().fogColor == fog) {
            Play(kThemeSettleSeconds, hold);
            // Shot with the ball rolling on the road, the camera at its usual height.
            const auto* character = run->gameObject().GetComponent<game::Karakter>();
            for (double air = 0.0; air < kThemeTimeoutSeconds && character->ii != 0; air += kFrame)
                Play(kFrame, hold);
            return true;
        }
        Play(0.25, hold);
    }
    log_.Error("gallery: the run did not reach the {} theme",
               game::kThemes[static_cast<std::size_t>(theme)].name);
    ++failures_;
    return false;
}

void Gallery::ShootRun() {
    if (!engine_->scenes().LoadNow(game::kRunScene)) {
        ++failures_;
        return;
    }
    bot_ = std::make_unique<Autoplay>(*engine_, options_.seed);
    GameObject* ball = engine_->scene().Find(names::kKarkter);
    auto* character = ball->GetComponent<game::Karakter>();

    for (int theme = 0; theme < game::kThemeCount; ++theme) {
        if (ReachTheme(theme))
            Shoot(std::string("run-") + game::kThemes[static_cast<std::size_t>(theme)].name);
    }

    // Back on grass for the moves: a jump at its height, a flight on its way up. The bot keeps
    // its hands off while a move is staged.
    ReachTheme(0);
    bot_.reset();
    character->zipla();
    Play(0.3);
    Shoot("jump");
    bot_ = std::make_unique<Autoplay>(*engine_, options_.seed);
    Play(1.5);
    if (GameObject* jetpack = engine_->scene().Find(names::kJetpeck)) {
        const glm::vec3 at = ball->transform().position();
        jetpack->transform().SetPosition({at.x, jetpack->transform().position().y, at.z + 2.0f});
        Play(1.2);
        Shoot("jetpack");
        Play(6.0);
    } else {
        log_.Error("gallery: the run has no jetpack pickup; jetpack was not taken");
        ++failures_;
    }

    auto* run = ball->GetComponent<game::SONSUZYOL>();
    for (double waited = 0.0; waited < 30.0 && run->dead; waited += 0.25) Play(0.25);
    engine_->ui().ClickByName(names::kPausebtn);
    Play(0.5);
    Shoot("pause");
    engine_->ui().ClickByName(names::kDevam);
    Play(5.0);

    // Without the bot the ball runs into the next obstacle; the screen has stopped shaking 2 s on.
    bot_.reset();
    for (double waited = 0.0; waited < 30.0 && !run->dead; waited += 0.25) Play(0.25);
    Play(2.5);
    Shoot("gameover");
}

}  // namespace glumo::app
