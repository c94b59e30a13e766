#pragma once

namespace glumo::game::shopnames {

// The names of the shop scene's objects. An object is named after the component field that
// references it; when several do, after the first of the panels' (MenuleriAcma), the way back's
// (BactoMEnu), the shop start's (GEMiMarketeYukle), the wallet's (onKekle), the colour shop's
// (RenkSeC, RenkSatinal), the hat shop's (HaTBUY), the skin shop's (SkinsPANELkontrol), the buy
// panels' closers' (satinalkapat), the information timer's (Buyinfosayac) and the rewarded
// advert's (rewardADmarket). A button no field names is named after the handler it calls; the two
// close buttons whose handler another button already names take their panel's name and "kapa"
// (close). The item buttons are named as the catalogue says (ShopCatalogue.hpp: the colours by
// their own names, "angelbtn" ... "lufibtn", "pumpkinbtn" ...); the price tags after the fields
// that hold them ("m1st" ... "mo4st", "beyazS", "siyahS", "h1dolar" ... "h7dolar", "d1" ... "d3").
// Everything else has a plain English name.

// The camera object the refusals shake: every widget of the shop hangs under it.
inline constexpr const char* kCaamera = "caamera";
inline constexpr const char* kCanvas = "canvas";
inline constexpr const char* kStage = "stage";
inline constexpr const char* kDeck = "deck";

// The 3D stage: the camera, the ball and what stands around it.
inline constexpr const char* kViewCamera = "viewCamera";
inline constexpr const char* kPreview = "preview";
inline constexpr const char* kPedestal = "pedestal";
inline constexpr const char* kPurchaseSparkles = "purchaseSparkles";
inline constexpr const char* kRewardSparkles = "rewardSparkles";
inline constexpr const char* kCollectionCard = "collectionCard";
inline constexpr const char* kCollectionBar = "collectionBar";
inline constexpr const char* kCollectionSegment = "collectionSegment";
inline constexpr const char* kCollectionFill = "collectionFill";
inline constexpr const char* kCollectionCover = "collectionCover";
inline constexpr const char* kCollectionText = "collectionText";

// The top bar.
inline constexpr const char* kTopBar = "topBar";
inline constexpr const char* kTitle = "title";
inline constexpr const char* kBactomenu = "bactomenu";
inline constexpr const char* kTa = "ta";
inline constexpr const char* kGemPlate = "gemPlate";
inline constexpr const char* kGemIcon = "gemIcon";

// The main screen's category buttons, their bars and the panels they open.
inline constexpr const char* kColorbtn = "colorbtn";
inline constexpr const char* kGembtn = "gembtn";
inline constexpr const char* kHatbtn = "hatbtn";
inline constexpr const char* kSkinsbtn = "skinsbtn";
inline constexpr const char* kCategoryBar = "categoryBar";
inline constexpr const char* kCategorySegment = "categorySegment";
inline constexpr const char* kCategoryFill = "categoryFill";
inline constexpr const char* kCategoryCount = "categoryCount";
inline constexpr const char* kColorPanel = "colorPanel";
inline constexpr const char* kGempanel = "gempanel";
inline constexpr const char* kHatpanel = "hatpanel";
inline constexpr const char* kSkinspanel = "skinspanel";
inline constexpr const char* kPanelTitle = "panelTitle";
inline constexpr const char* kColormenukapa = "colormenukapa";
inline constexpr const char* kGembuykapa = "gembuykapa";
inline constexpr const char* kHatmenukapa = "Hatmenukapa";
inline constexpr const char* kSkinsmenuKAPAMA = "skinsmenuKAPAMA";

// Inside the panels.
inline constexpr const char* kColourGrid = "colourGrid";
inline constexpr const char* kHatColumn = "hatColumn";
inline constexpr const char* kSkinColumn = "skinColumn";
inline constexpr const char* kKenarlik = "kenarlik";
inline constexpr const char* kHatkenarlik = "hatkenarlik";
inline constexpr const char* kSkinKENARlik = "skinKENARlik";
inline constexpr const char* kNoneHattiklandi = "noneHattiklandi";
inline constexpr const char* kNoneSkin = "noneSkin";
inline constexpr const char* kItemName = "itemName";
inline constexpr const char* kShowRewardedAd = "ShowRewardedAd";
inline constexpr const char* kGemOfferText = "gemOfferText";
inline constexpr const char* kGemOfferIcon = "gemOfferIcon";

// The buy panels and the refusal.
inline constexpr const char* kSAtinal = "SAtinal";
inline constexpr const char* kBuypanel = "buypanel";
inline constexpr const char* kSKinBUYpanel = "SKinBUYpanel";
inline constexpr const char* kBuyCard = "buyCard";
inline constexpr const char* kBuyTitle = "buyTitle";
inline constexpr const char* kBuyItem = "buyItem";
inline constexpr const char* kBuySwatch = "buySwatch";
inline constexpr const char* kBuyPrice = "buyPrice";
inline constexpr const char* kRenkal = "Renkal";
inline constexpr const char* kHATsatinalBTN = "HATsatinalBTN";
inline constexpr const char* kSKinAL = "SKinAL";
inline constexpr const char* kSatinalkapa = "satinalkapa";
inline constexpr const char* kHatsatinalkapa = "hatsatinalkapa";
inline constexpr const char* kSKinBUYpanelKapa = "SKinBUYpanelkapa";
inline constexpr const char* kNogem = "nogem";
inline constexpr const char* kNogemKapa = "nogemkapa";
inline constexpr const char* kNogemText = "nogemText";
inline constexpr const char* kNogemHint = "nogemHint";

// Effects, sounds and loading.
inline constexpr const char* kSatinalindiVFX = "satinalindiVFX";
inline constexpr const char* kVFX = "VFX";
inline constexpr const char* kEffectText = "effectText";
inline constexpr const char* kSatinalindi = "satinalindi";
inline constexpr const char* kERROR = "ERROR";
inline constexpr const char* kTiklamaSFX = "tiklamaSFX";
inline constexpr const char* kSFX = "SFX";
inline constexpr const char* kLoadobject = "loadobject";
inline constexpr const char* kLoadingText = "loadingText";
inline constexpr const char* kLoadTrack = "loadTrack";
inline constexpr const char* kLoad = "load";

// The shop's logic.
inline constexpr const char* kPanels = "panels";
inline constexpr const char* kShopStart = "shopStart";
inline constexpr const char* kWallet = "wallet";
inline constexpr const char* kBackToMenu = "backToMenu";
inline constexpr const char* kBanner = "banner";
inline constexpr const char* kRewardedAd = "rewardedAd";
inline constexpr const char* kPurchaseTimer = "purchaseTimer";
inline constexpr const char* kRewardTimer = "rewardTimer";
inline constexpr const char* kLayout = "layout";
inline constexpr const char* kTryOn = "tryOn";
inline constexpr const char* kCollection = "collection";
inline constexpr const char* kFrameRate = "frameRate";

}  // namespace glumo::game::shopnames
