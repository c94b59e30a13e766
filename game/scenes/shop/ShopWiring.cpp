/*
 * Joins up what the shop's builders made: pointers are copied from ShopSceneParts into the
 * components' fields, and the buttons get the methods that answer them. Nothing is created here
 * and the parts are mostly used without a null check, so every area and the logic must be built
 * first. The three purchases share one shaken camera object, one purchase effect, the sounds and
 * one refusal panel. The purchase and reward effect objects also link the timers, the advert and
 * the try-on, which have to hold the same objects to stay in step.
 */
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/menus/BactoMEnu.hpp"
#include "game/scenes/kit/BallPreview.hpp"
#include "game/scenes/shop/ShopCollection.hpp"
#include "game/scenes/shop/ShopLayout.hpp"
#include "game/scenes/shop/ShopSceneAreas.hpp"
#include "game/scenes/shop/ShopSceneParts.hpp"
#include "game/scenes/shop/ShopTryOn.hpp"
#include "game/shop/Buyinfosayac.hpp"
#include "game/shop/GEMiMarketeYukle.hpp"
#include "game/shop/HaTBUY.hpp"
#include "game/shop/MenuleriAcma.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "game/shop/RenkSeC.hpp"
#include "game/shop/SkinsPANELkontrol.hpp"
#include "game/shop/onKekle.hpp"
#include "game/shop/rewardADmarket.hpp"
#include "game/shop/satinalkapat.hpp"

namespace glumo::game {

namespace {

// One MenuleriAcma holds all four panels, the category buttons and the back button, so its
// handlers can reach the whole main screen. Each category has a method for its button and another
// for its panel's close button; keep the pairs matched.
void WirePanels(ShopSceneParts& p) {
    MenuleriAcma& m = *p.panels;
    m.skinsbtn = &p.skinsbtn->gameObject();
    m.tiklamaSFX = p.click;
    m.colorbtn = &p.colorbtn->gameObject();
    m.hatbtn = &p.hatbtn->gameObject();
    m.colorPanel = p.colorPanel;
    m.gembtn = &p.gembtn->gameObject();
    m.gempanel = p.gempanel;
    m.hatpanel = p.hatpanel;
    m.bactomenu = &p.backButton->gameObject();
    m.skinspanel = p.skinspanel;
    p.colorbtn->AddListener(m, &MenuleriAcma::colormenuac);
    p.colorClose->AddListener(m, &MenuleriAcma::colormenukapa);
    p.gembtn->AddListener(m, &MenuleriAcma::gembuyac);
    p.gemClose->AddListener(m, &MenuleriAcma::gembuykapa);
    p.hatbtn->AddListener(m, &MenuleriAcma::Hatmenuac);
    p.hatClose->AddListener(m, &MenuleriAcma::Hatmenukapa);
    p.skinsbtn->AddListener(m, &MenuleriAcma::skinsmenuacma);
    p.skinsClose->AddListener(m, &MenuleriAcma::skinsmenuKAPAMA);
}

void WireColours(ShopSceneParts& p) {
    // Picker i answers button i, so both lists must keep the same order and there must be at least
    // as many buttons as pickers.
    for (std::size_t i = 0; i < p.colourPickers.size(); ++i) {
        RenkSeC& picker = *p.colourPickers[i];
        picker.kenarlik = p.kenarlik;
        picker.SAtinal = p.colourBuy.panel;
        // All pickers share this one purchase component. ShopTryOn reads the waiting colour from
        // the same one.
        picker.satin = p.colourPurchase;
        p.colourButtons[i]->AddListener(picker, &RenkSeC::renkdegis);
    }
    RenkSatinal& buy = *p.colourPurchase;
    buy.caamera = p.caamera;
    buy.satinalindiVFX = p.satinalindiVFX;
    buy.satinalindi = p.purchase;
    buy.ERROR = p.error;
    // front() on an empty vector is undefined, hence the test.
    buy.r = p.colourPickers.empty() ? nullptr : p.colourPickers.front();
    // Runs from 1 to 25, as slot 0 has no tag. PriceTagField gives the address of the field to
    // fill, and an index for which it returns null is skipped.
    for (std::size_t i = 1; i < p.colourTags.size(); ++i) {
        if (GameObject** field = buy.PriceTagField(i)) *field = p.colourTags[i];
    }
    buy.nogem = p.nogem;
    buy.a = p.wallet;
    p.colourBuy.buy->AddListener(buy, &RenkSatinal::Renkal);
}

void WireHats(ShopSceneParts& p) {
    // A copy, so that adding the purchase does not lengthen hatPickers. The loop that pairs
    // pickers with buttons would otherwise reach an eighth entry with only seven hat buttons.
    std::vector<HaTBUY*> all = p.hatPickers;
    all.push_back(p.hatPurchase);
    for (HaTBUY* hat : all) {
        hat->Camera = p.caamera;
        hat->satinalindiVFX = p.satinalindiVFX;
        hat->satinalSFX = p.purchase;
        hat->ERRORsfx = p.error;
        hat->hatkenarlik = p.hatkenarlik;
        hat->ta = p.ta;
        hat->nogem = p.nogem;
        hat->buypanel = p.hatBuy.panel;
        const auto tags = hat->PriceTags();
        // The entries point at the component's own fields, so writing through them sets those
        // fields even though the list is const. The list may not be longer than hatTags, which has
        // seven slots.
        for (std::size_t i = 0; i < tags.size(); ++i) *tags[i] = p.hatTags[i];
    }
    for (std::size_t i = 0; i < p.hatPickers.size(); ++i)
        p.hatButtons[i]->AddListener(*p.hatPickers[i], &HaTBUY::HATbuy);
    // The pickers and the purchase are the same type with the same references; the listener
    // decides the role, HATbuy for a row and HATsatinalBTN for the buy panel.
    p.hatBuy.buy->AddListener(*p.hatPurchase, &HaTBUY::HATsatinalBTN);
    // Answered by the shop's start component, not by a HaTBUY. The no-skin button differs: it goes
    // to the skin purchase.
    p.noHatButton->AddListener(*p.shopStart, &GEMiMarketeYukle::noneHattiklandi);
}

// Follows WireHats: the shared references go to every picker and to the purchase through a copied
// list, then picker i gets button i. Here the tag list may have at most three entries.
void WireSkins(ShopSceneParts& p) {
    std::vector<SkinsPANELkontrol*> all = p.skinPickers;
    all.push_back(p.skinPurchase);
    for (SkinsPANELkontrol* skin : all) {
        skin->Camera = p.caamera;
        skin->satinalindiVFX = p.satinalindiVFX;
        skin->satinalSFX = p.purchase;
        skin->ERRORsfx = p.error;
        skin->ta = p.ta;
        skin->nogem = p.nogem;
        skin->skinKENARlik = p.skinKENARlik;
        const auto tags = skin->PriceTags();
        for (std::size_t i = 0; i < tags.size(); ++i) *tags[i] = p.skinTags[i];
        skin->SKinBUYpanel = p.skinBuy.panel;
    }
    for (std::size_t i = 0; i < p.skinPickers.size(); ++i)
        p.skinButtons[i]->AddListener(*p.skinPickers[i], &SkinsPANELkontrol::satinalac);
    p.skinBuy.buy->AddListener(*p.skinPurchase, &SkinsPANELkontrol::SKinAL);
    p.noSkinButton->AddListener(*p.skinPurchase, &SkinsPANELkontrol::noneSkin);
}

// Each closer knows one buy panel and the shared refusal. A tap on the refusal's button runs
// satinalkapa on all three closers, while a buy panel's own button runs its own closer alone.
void WireClosers(ShopSceneParts& p) {
    const std::array<std::pair<satinalkapat*, GameObject*>, 3> closers{{{p.colourCloser, p.colourBuy.panel},
                                                                        {p.hatCloser, p.hatBuy.panel},
                                                                        {p.skinCloser, p.skinBuy.panel}}};
    for (const auto& [closer, panel] : closers) {
        closer->satinalmenu = panel;
        closer->nogem = p.nogem;
        // The refusal's button closes it with whichever buy panel it answers.
        p.nogemClose->AddListener(*closer, &satinalkapat::satinalkapa);
    }
    p.colourBuy.close->AddListener(*p.colourCloser, &satinalkapat::satinalkapa);
    // The hat panel's button has a method of its own; the refusal's button calls satinalkapa on
    // the hat closer too.
    p.hatBuy.close->AddListener(*p.hatCloser, &satinalkapat::hatsatinalkapa);
    p.skinBuy.close->AddListener(*p.skinCloser, &satinalkapat::satinalkapa);
}

void WireTheRest(ShopSceneParts& p) {
    // The start, hat and skin components hold this same counter object. The colour purchase is
    // given the wallet instead.
    p.wallet->ta = p.ta;
    GEMiMarketeYukle& start = *p.shopStart;
    start.ta = p.ta;
    start.kenarlik = p.kenarlik;
    start.hatkenarlik = p.hatkenarlik;
    start.r = p.colourPurchase;
    start.h = p.hatPurchase;

    p.purchaseTimer->buyinfo = p.satinalindiVFX;
    // The advert and the try-on get this same object below, so the timer, the advert and the
    // sparkles all work from one effect.
    p.rewardTimer->buyinfo = p.VFX;

    BactoMEnu& back = *p.backToMenu;
    back.b = p.banner;
    back.tiklamaSFX = p.click;
    back.load = p.load;
    back.loadobject = p.loadobject;
    back.backtomenuobejct = &p.backButton->gameObject();
    p.backButton->AddListener(back, &BactoMEnu::backtomenu);

    rewardADmarket& advert = *p.rewarded;
    advert.o = p.wallet;
    advert.SFX = p.reward;
    advert.VFX = p.VFX;
    p.advertButton->AddListener(advert, &rewardADmarket::ShowRewardedAd);

    p.layout->canvas = p.canvas->GetComponent<Canvas>();
    p.layout->stage = p.stage;
    p.layout->deck = p.deck;
    // The layout and the preview share one stage rect, so the ball goes where the layout puts the
    // stage.
    p.preview->spot = p.stage;

    ShopTryOn& tryOn = *p.tryOn;
    tryOn.preview = p.preview;
    tryOn.colourBuyPanel = p.colourBuy.panel;
    // Only the colour needs its purchase component here, as the try-on reads the waiting hat and
    // skin from the settings store.
    tryOn.colourPurchase = p.colourPurchase;
    tryOn.colourName = p.colourBuy.item;
    tryOn.colourSwatch = p.colourBuy.swatch;
    tryOn.hatBuyPanel = p.hatBuy.panel;
    tryOn.hatName = p.hatBuy.item;
    tryOn.skinBuyPanel = p.skinBuy.panel;
    tryOn.skinName = p.skinBuy.item;
    tryOn.purchaseEffect = p.satinalindiVFX;
    tryOn.purchaseSparkles = p.purchaseSparkles;
    tryOn.rewardEffect = p.VFX;
    tryOn.rewardSparkles = p.rewardSparkles;

    p.collection->collection = p.collectionBar;
    p.collection->collectionCount = p.collectionText;
    // Both arrays run colours, hats, skins, and ShopCollection has to read them in that order.
    p.collection->kinds = p.categoryBars;
    p.collection->kindCounts = p.categoryCounts;
}

}  // namespace

// No step reads a field that another one sets, so they can run in any order once the parts are
// built.
void WireShopScene(ShopSceneParts& parts) {
    WirePanels(parts);
    WireColours(parts);
    WireHats(parts);
    WireSkins(parts);
    WireClosers(parts);
    WireTheRest(parts);
}

}  // namespace glumo::game
