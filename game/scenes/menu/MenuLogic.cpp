/*
 * Adds the menu's behaviour to widgets that already exist, in two passes. BuildMenuLogic first
 * creates the components and records the shared ones in the parts, then WireMenu fills in their
 * references and connects the buttons to their handlers. The split is needed because some
 * components point at each other, so they must exist before any is wired. The widgets, prompts and
 * sounds in the parts have to be made beforehand, since many of those pointers are dereferenced
 * without a check.
 */
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/menus/ANAMENU.hpp"
#include "game/menus/MarketAc.hpp"
#include "game/menus/MusicACIKMI.hpp"
#include "game/menus/QuitPrompt.hpp"
#include "game/presentation/ButtonPulse.hpp"
#include "game/presentation/FrameRateManager.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "game/scenes/menu/MenuSceneAreas.hpp"
#include "game/scenes/menu/MenuSceneParts.hpp"
#include "game/services/AdSettings.hpp"
#include "game/services/Bildirim.hpp"
#include "game/services/Share.hpp"
#include "game/services/bannerAD.hpp"
#include "game/services/discord.hpp"
#include "game/services/starVote.hpp"

namespace glumo::game {

namespace {

void WireMenu(MenuSceneParts& parts) {
    ANAMENU& menu = *parts.menu;
    menu.b = parts.banner;
    menu.tiklamasfx = parts.click;
    menu.btn = &parts.play->gameObject();
    menu.yukle = parts.yukle;
    menu.marketbtn = &parts.shop->gameObject();
    menu.mustvote = parts.mustvote;
    menu.load = parts.load;
    parts.play->AddListener(menu, &ANAMENU::oynatıkla);
    parts.mustvoteButton->AddListener(menu, &ANAMENU::mustvotetiklandi);

    // Reads btn and marketbtn back from the menu, so this block has to follow the one that sets
    // them. The menu and the shop then work on the same buttons, loading panel and bar.
    MarketAc& market = *parts.market;
    market.m = parts.musicToggle;
    market.b = parts.banner;
    market.tiklamaSFX = parts.click;
    market.anaMenuClip = parts.musicClip;
    market.btn = menu.btn;
    market.yukle = parts.yukle;
    market.marketbtn = menu.marketbtn;
    market.mustvote = parts.mustvote;
    market.load = parts.load;
    parts.shop->AddListener(market, &MarketAc::marketbtntiklandi);

    // These two components sit on their buttons' own objects and have no field in the parts, so
    // they are looked up there; BuildMenuLogic must have added them first.
    parts.community->AddListener(*parts.community->gameObject().GetComponent<discord>(), &discord::discordac);
    parts.rate->AddListener(*parts.rate->gameObject().GetComponent<starVote>(), &starVote::starvoid);

    // Closes the loop with the shop component: market.m points at this toggle and the toggle's
    // mark points back at the shop.
    MusicACIKMI& toggle = *parts.musicToggle;
    toggle.buton = parts.sound;
    toggle.yazı = parts.soundLabel;
    toggle.mark = parts.market;
    parts.sound->AddListener(toggle, &MusicACIKMI::ButonaTiklandi);

    QuitPrompt& quit = *parts.quit->gameObject().GetComponent<QuitPrompt>();
    quit.prompt = parts.quitPrompt;
    quit.click = parts.click;
    parts.quit->AddListener(quit, &QuitPrompt::Ask);
    parts.quitYes->AddListener(quit, &QuitPrompt::Yes);
    parts.quitNo->AddListener(quit, &QuitPrompt::No);
}

}  // namespace

void BuildMenuLogic(Scene& scene, MenuSceneParts& parts) {
    parts.banner = scene.CreateObject(menunames::kBanner).AddComponent<bannerAD>();
    parts.banner->reklamid = AdSettings::kBannerAdUnitId;
    parts.menu = scene.CreateObject(menunames::kAnamenu).AddComponent<ANAMENU>();
    // The shop button's component makes "SoundRoot" when it is created, so it comes before the
    // sound toggle, which looks that object up when it is created.
    parts.market = scene.CreateObject(menunames::kMarket).AddComponent<MarketAc>();
    parts.musicToggle = parts.sound->gameObject().AddComponent<MusicACIKMI>();

    // The share button binds itself when it starts.
    parts.share->gameObject().AddComponent<Share>()->shareButton = parts.share;
    parts.community->gameObject().AddComponent<discord>();
    parts.rate->gameObject().AddComponent<starVote>();
    scene.CreateObject(menunames::kNotifications).AddComponent<Bildirim>();
    // Added even where the button is hidden just below, because WireMenu dereferences this
    // component whether or not the program can quit.
    parts.quit->gameObject().AddComponent<QuitPrompt>();
    // Where the program cannot end itself (a browser's page), the menu offers no way out.
    if (!scene.services().application.canQuit) parts.quit->gameObject().SetActive(false);
    parts.play->gameObject().AddComponent<BKani>()->pbtn =
        parts.play->gameObject().GetComponent<RectTransform>();

    // Paces the frames itself, at its default 60 a second, as every scene does.
    scene.CreateObject(menunames::kFrameRate).AddComponent<FrameRateManager>();
    // Comes last, once every component it looks up or takes from the parts has been created.
    WireMenu(parts);
}

}  // namespace glumo::game
