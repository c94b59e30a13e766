#include "app/ComponentFields.hpp"

#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/services/Share.hpp"
#include "game/services/bannerAD.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Swipe.hpp"
#include "game/run/musicCHECK.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/Paused.hpp"
#include "game/menus/ANAMENU.hpp"
#include "game/menus/MarketAc.hpp"
#include "game/menus/MusicACIKMI.hpp"
#include "game/menus/BactoMEnu.hpp"
#include "game/presentation/CircularProgressBar.hpp"
#include "game/presentation/ClassicProgressBar.hpp"
#include "game/services/bannerAD.hpp"
#include "game/services/rewardADmarket.hpp"
#include "game/shop/Buyinfosayac.hpp"
#include "game/shop/GEMiMarketeYukle.hpp"
#include "game/shop/HaTBUY.hpp"
#include "game/shop/MenuleriAcma.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "game/shop/RenkSeC.hpp"
#include "game/shop/SkinsPANELkontrol.hpp"
#include "game/shop/onKekle.hpp"
#include "game/shop/satinalkapat.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace glumo::app {

namespace {

using nlohmann::json;
using namespace glumo::game;

json Value(bool v) { return v; }
json Value(float v) { return v; }
json Value(std::int32_t v) { return v; }
json Value(const std::string& v) { return v; }
json Value(const GameObject* o) { return o != nullptr ? json(o->name()) : json(nullptr); }
// Any component or widget: the name of the object that carries it.
template <class T>
    requires std::is_base_of_v<Component, T>
json Value(const T* c) {
    return c != nullptr ? json(c->gameObject().name()) : json(nullptr);
}
json Value(const std::vector<GameObject*>& list) {
    json names = json::array();
    for (const GameObject* o : list) names.push_back(Value(o));
    return names;
}

json Value(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }
template <class T>
    requires std::is_base_of_v<Component, T>
json Value(const std::vector<T*>& list) {
    json names = json::array();
    for (const T* c : list) names.push_back(Value(c));
    return names;
}

// The first component of that class in the scene, described; absent classes are left out.
template <class T, class Describe>
void Collect(const Scene& scene, const char* name, const Describe& describe, json& all) {
    for (const GameObject* object : scene.objects()) {
        if (const T* component = object->GetComponent<T>(); component != nullptr && !object->destroyed()) {
            all[name] = describe(*component);
            return;
        }
    }
}

// The component of that class on the object of that name (a class with several instances: the one
// whose fields the dump shows), described; left out when there is none.
template <class T, class Describe>
void CollectOn(const Scene& scene, const char* objectName, const char* name, const Describe& describe, json& all) {
    for (const GameObject* object : scene.objects()) {
        if (object->name() != objectName || object->destroyed()) continue;
        if (const T* component = object->GetComponent<T>()) {
            all[name] = describe(*component);
            return;
        }
    }
}

// The shop's components.
void DumpShop(const Scene& scene, json& all) {
    Collect<onKekle>(scene, "onKekle", [](const onKekle& c) {
        json j;
        j["t"] = Value(c.t);
        j["ii"] = Value(c.ii);
        j["ta"] = Value(c.ta);
        return j;
    }, all);
    Collect<RenkSeC>(scene, "RenkSeC", [](const RenkSeC& c) {
        json j;
        j["kenarlik"] = Value(c.kenarlik);
        j["alinabilir"] = Value(c.alinabilir);
        j["SAtinal"] = Value(c.SAtinal);
        j["satin"] = Value(c.satin);
        j["butonismi"] = Value(c.butonismi);
        return j;
    }, all);
    Collect<RenkSatinal>(scene, "RenkSatinal", [](const RenkSatinal& c) {
        json j;
        j["caamera"] = Value(c.caamera);
        j["satinalindiVFX"] = Value(c.satinalindiVFX);
        j["satinalindi"] = Value(c.satinalindi);
        j["ERROR"] = Value(c.ERROR);
        j["kontrol"] = Value(c.kontrol);
        j["r"] = Value(c.r);
        json tags = json::array();
        for (std::size_t i = 1; i < 26; ++i) tags.push_back(Value(c.PriceTag(i)));
        j["priceTags"] = tags;
        j["nogem"] = Value(c.nogem);
        j["a"] = Value(c.a);
        j["t"] = Value(c.t);
        j["renk"] = Value(c.renk);
        return j;
    }, all);
    CollectOn<HaTBUY>(scene, "buypanel", "HaTBUY", [](const HaTBUY& c) {
        json j;
        j["Camera"] = Value(c.Camera);
        j["satinalindiVFX"] = Value(c.satinalindiVFX);
        j["satinalSFX"] = Value(c.satinalSFX);
        j["ERRORsfx"] = Value(c.ERRORsfx);
        j["kontrol"] = Value(c.kontrol);
        j["butonismi"] = Value(c.butonismi);
        j["hatkenarlik"] = Value(c.hatkenarlik);
        j["ta"] = Value(c.ta);
        j["nogem"] = Value(c.nogem);
        j["t"] = Value(c.t);
        j["iii"] = Value(c.iii);
        j["a"] = Value(c.a);
        j["satdeger"] = Value(c.satdeger);
        j["buypanel"] = Value(c.buypanel);
        json tags = json::array();
        for (GameObject* const* tag : c.PriceTags()) tags.push_back(Value(*tag));
        j["priceTags"] = tags;
        j["hattext"] = Value(c.hattext);
        return j;
    }, all);
    CollectOn<SkinsPANELkontrol>(scene, "SKinBUYpanel", "SkinsPANELkontrol", [](const SkinsPANELkontrol& c) {
        json j;
        j["Camera"] = Value(c.Camera);
        j["satinalindiVFX"] = Value(c.satinalindiVFX);
        j["satinalSFX"] = Value(c.satinalSFX);
        j["ERRORsfx"] = Value(c.ERRORsfx);
        j["kontrol"] = Value(c.kontrol);
        j["butonismi"] = Value(c.butonismi);
        j["t"] = Value(c.t);
        j["ta"] = Value(c.ta);
        j["nogem"] = Value(c.nogem);
        j["skinKENARlik"] = Value(c.skinKENARlik);
        j["d1"] = Value(c.d1);
        j["d2"] = Value(c.d2);
        j["d3"] = Value(c.d3);
        j["SKinBUYpanel"] = Value(c.SKinBUYpanel);
        j["skindeger"] = Value(c.skindeger);
        j["gem"] = Value(c.gem);
        j["satdeger"] = Value(c.satdeger);
        return j;
    }, all);
    Collect<GEMiMarketeYukle>(scene, "GEMiMarketeYukle", [](const GEMiMarketeYukle& c) {
        json j;
        j["ta"] = Value(c.ta);
        j["t"] = Value(c.t);
        j["ii"] = Value(c.ii);
        j["sihirdr"] = Value(c.sihirdr);
        j["angeld"] = Value(c.angeld);
        j["cicekd"] = Value(c.cicekd);
        j["noelld"] = Value(c.noelld);
        j["hasird"] = Value(c.hasird);
        j["kovboyd"] = Value(c.kovboyd);
        j["lufid"] = Value(c.lufid);
        j["hat"] = Value(c.hat);
        j["renk"] = Value(c.renk);
        j["kenarlik"] = Value(c.kenarlik);
        j["hatkenarlik"] = Value(c.hatkenarlik);
        j["r"] = Value(c.r);
        j["h"] = Value(c.h);
        return j;
    }, all);
    Collect<MenuleriAcma>(scene, "MenuleriAcma", [](const MenuleriAcma& c) {
        json j;
        j["skinsbtn"] = Value(c.skinsbtn);
        j["kontrol"] = Value(c.kontrol);
        j["tiklamaSFX"] = Value(c.tiklamaSFX);
        j["colorbtn"] = Value(c.colorbtn);
        j["hatbtn"] = Value(c.hatbtn);
        j["colorPanel"] = Value(c.colorPanel);
        j["gembtn"] = Value(c.gembtn);
        j["gempanel"] = Value(c.gempanel);
        j["hatpanel"] = Value(c.hatpanel);
        j["bactomenu"] = Value(c.bactomenu);
        j["skinspanel"] = Value(c.skinspanel);
        return j;
    }, all);
    Collect<satinalkapat>(scene, "satinalkapat", [](const satinalkapat& c) {
        json j;
        j["satinalmenu"] = Value(c.satinalmenu);
        j["nogem"] = Value(c.nogem);
        return j;
    }, all);
    Collect<Buyinfosayac>(scene, "Buyinfosayac", [](const Buyinfosayac& c) {
        json j;
        j["buyinfo"] = Value(c.buyinfo);
        j["i"] = Value(c.i);
        return j;
    }, all);
    Collect<BactoMEnu>(scene, "BactoMEnu", [](const BactoMEnu& c) {
        json j;
        j["b"] = Value(c.b);
        j["kontrol"] = Value(c.kontrol);
        j["tiklamaSFX"] = Value(c.tiklamaSFX);
        j["load"] = Value(c.load);
        j["loadobject"] = Value(c.loadobject);
        j["backtomenuobejct"] = Value(c.backtomenuobejct);
        j["beklemeSuresi"] = Value(c.beklemeSuresi);
        return j;
    }, all);
    Collect<rewardADmarket>(scene, "rewardADmarket", [](const rewardADmarket& c) {
        json j;
        j["_adUnitId"] = Value(c._adUnitId);
        j["_rewardedAd"] = Value(c._rewardedAd != nullptr);
        j["o"] = Value(c.o);
        j["SFX"] = Value(c.SFX);
        j["VFX"] = Value(c.VFX);
        j["kontrol"] = Value(c.kontrol);
        return j;
    }, all);
    Collect<CircularProgressBar>(scene, "CircularProgressBar", [](const CircularProgressBar& c) {
        json j;
        j["m_MainColor"] = Value(c.m_MainColor);
        j["m_FillColor"] = Value(c.m_FillColor);
        j["m_NumberOfSegments"] = Value(c.m_NumberOfSegments);
        j["m_StartAngle"] = Value(c.m_StartAngle);
        j["m_EndAngle"] = Value(c.m_EndAngle);
        j["m_SizeOfNotch"] = Value(c.m_SizeOfNotch);
        j["m_FillAmount"] = Value(c.m_FillAmount);
        j["m_Image"] = Value(c.m_Image);
        j["m_ProgressToFill"] = Value(c.m_ProgressToFill);
        j["m_SizeOfSegment"] = Value(c.m_SizeOfSegment);
        return j;
    }, all);
    Collect<ClassicProgressBar>(scene, "ClassicProgressBar", [](const ClassicProgressBar& c) {
        json j;
        j["m_MainColor"] = Value(c.m_MainColor);
        j["m_FillColor"] = Value(c.m_FillColor);
        j["m_NumberOfSegments"] = Value(c.m_NumberOfSegments);
        j["m_SizeOfNotch"] = Value(c.m_SizeOfNotch);
        j["m_FillAmount"] = Value(c.m_FillAmount);
        j["m_Rect"] = Value(c.m_Rect);
        j["m_Image"] = Value(c.m_Image);
        j["m_ProgressToFill"] = Value(c.m_ProgressToFill);
        j["m_SizeOfSegment"] = Value(c.m_SizeOfSegment);
        return j;
    }, all);
}

}  // namespace

json DumpComponents(const Scene& scene) {
    json all = json::object();
    {
        const auto describe = [](const SONSUZYOL& c) {
            nlohmann::json j;
            j["hats"] = Value(c.hats);
            j["skins"] = Value(c.skins);
            j["phats"] = Value(c.phats);
            j["oskins"] = Value(c.oskins);
            j["bhat"] = Value(c.bhat);
            j["nobinbessyuzERROR"] = Value(c.nobinbessyuzERROR);
            j["p"] = Value(c.p);
            j["es"] = Value(c.es);
            j["respawnad"] = Value(c.respawnad);
            j["resapwncoin"] = Value(c.resapwncoin);
            j["respawncointxt"] = Value(c.respawncointxt);
            j["DARE"] = Value(c.DARE);
            j["deadscreen"] = Value(c.deadscreen);
            j["GameoverSFXobject"] = Value(c.GameoverSFXobject);
            j["dead"] = Value(c.dead);
            j["saaa"] = Value(c.saaa);
            j["swittt"] = Value(c.swittt);
            j["RB"] = Value(c.RB);
            j["karliyol1"] = Value(c.karliyol1);
            j["karliyol2"] = Value(c.karliyol2);
            j["colyolu1"] = Value(c.colyolu1);
            j["colyolu2"] = Value(c.colyolu2);
            j["cimenyol1"] = Value(c.cimenyol1);
            j["cimenyol2"] = Value(c.cimenyol2);
            j["cehennemyol1"] = Value(c.cehennemyol1);
            j["cehennemyol2"] = Value(c.cehennemyol2);
            j["cennetyol1"] = Value(c.cennetyol1);
            j["cennetyol2"] = Value(c.cennetyol2);
            j["yol1"] = Value(c.yol1);
            j["yol2"] = Value(c.yol2);
            j["s"] = Value(c.s);
            j["bittiscreen"] = Value(c.bittiscreen);
            j["anases"] = Value(c.anases);
            j["cimensss"] = Value(c.cimensss);
            j["pausebtn"] = Value(c.pausebtn);
            j["GameoverSFX"] = Value(c.GameoverSFX);
            j["GlumoSFX"] = Value(c.GlumoSFX);
            j["jumpSFX"] = Value(c.jumpSFX);
            j["errorsfx"] = Value(c.errorsfx);
            j["Tema"] = Value(c.Tema);
            j["ilk"] = Value(c.ilk);
            j["olumSonra"] = Value(c.olumSonra);
            j["zaman"] = Value(c.zaman);
            j["k"] = Value(c.k);
            j["sa"] = Value(c.sa);
            j["ikiyolarasi"] = Value(c.ikiyolarasi);
            j["asa"] = Value(c.asa);
            return j;
        };
        Collect<SONSUZYOL>(scene, "SONSUZYOL", describe, all);
    }
    {
        const auto describe = [](const Karakter& c) {
            nlohmann::json j;
            j["jumpboosttxt"] = Value(c.jumpboosttxt);
            j["jumpBoostVFX"] = Value(c.jumpBoostVFX);
            j["gemVFX"] = Value(c.gemVFX);
            j["jetpeckVFX"] = Value(c.jetpeckVFX);
            j["havucVFX"] = Value(c.havucVFX);
            j["musicCheck"] = Value(c.musicCheck);
            j["ss"] = Value(c.ss);
            j["jumpBoost"] = Value(c.jumpBoost);
            j["havucObject"] = Value(c.havucObject);
            j["cimensesobject"] = Value(c.cimensesobject);
            j["ziplasesobjcet"] = Value(c.ziplasesobjcet);
            j["gemsesObject"] = Value(c.gemsesObject);
            j["gemScore"] = Value(c.gemScore);
            j["jetpeck"] = Value(c.jetpeck);
            j["jettpeck"] = Value(c.jettpeck);
            j["ass"] = Value(c.ass);
            j["rb"] = Value(c.rb);
            j["bekletime"] = Value(c.bekletime);
            j["jumpPower"] = Value(c.jumpPower);
            j["kakontrolsure"] = Value(c.kakontrolsure);
            j["hedefbasamak"] = Value(c.hedefbasamak);
            j["zipladurum"] = Value(c.zipladurum);
            j["gr"] = Value(c.gr);
            j["ii"] = Value(c.ii);
            j["bekkle"] = Value(c.bekkle);
            j["yeri"] = Value(c.yeri);
            j["s"] = Value(c.s);
            j["kamera"] = Value(c.kamera);
            j["salla"] = Value(c.salla);
            j["ziplases"] = Value(c.ziplases);
            j["cimenses"] = Value(c.cimenses);
            j["gemsesSound"] = Value(c.gemsesSound);
            j["jetsfx"] = Value(c.jetsfx);
            j["t"] = Value(c.t);
            j["i"] = Value(c.i);
            j["es"] = Value(c.es);
            j["sayac"] = Value(c.sayac);
            j["havucPower"] = Value(c.havucPower);
            return j;
        };
        Collect<Karakter>(scene, "Karakter", describe, all);
    }
    {
        const auto describe = [](const KarakterHARAKET& c) {
            nlohmann::json j;
            j["durum"] = Value(c.durum);
            j["swipeControls"] = Value(c.swipeControls);
            j["k"] = Value(c.k);
            return j;
        };
        Collect<KarakterHARAKET>(scene, "KarakterHARAKET", describe, all);
    }
    {
        const auto describe = [](const karakterani& c) {
            nlohmann::json j;
            j["k"] = Value(c.k);
            j["dönme"] = Value(c.dönme);
            j["s"] = Value(c.s);
            return j;
        };
        Collect<karakterani>(scene, "karakterani", describe, all);
    }
    {
        const auto describe = [](const Score& c) {
            nlohmann::json j;
            j["skortext"] = Value(c.skortext);
            j["skor"] = Value(c.skor);
            j["scoreartis"] = Value(c.scoreartis);
            j["kati"] = Value(c.kati);
            j["highsc"] = Value(c.highsc);
            j["timecheker"] = Value(c.timecheker);
            return j;
        };
        Collect<Score>(scene, "Score", describe, all);
    }
    {
        const auto describe = [](const ScoreXhizlanma& c) {
            nlohmann::json j;
            j["anamenudonus"] = Value(c.anamenudonus);
            j["sonsuz"] = Value(c.sonsuz);
            j["hiz"] = Value(c.hiz);
            j["rb"] = Value(c.rb);
            j["sc"] = Value(c.sc);
            j["material"] = Value(c.material);
            j["a"] = Value(c.a);
            j["k"] = Value(c.k);
            return j;
        };
        Collect<ScoreXhizlanma>(scene, "ScoreXhizlanma", describe, all);
    }
    {
        const auto describe = [](const enemySpawn& c) {
            nlohmann::json j;
            j["kk"] = Value(c.kk);
            j["karkter"] = Value(c.karkter);
            j["e1"] = Value(c.e1);
            j["e2"] = Value(c.e2);
            j["e3"] = Value(c.e3);
            j["ue1"] = Value(c.ue1);
            j["tas1"] = Value(c.tas1);
            j["tas2"] = Value(c.tas2);
            j["tas3"] = Value(c.tas3);
            j["tas4"] = Value(c.tas4);
            j["tas5"] = Value(c.tas5);
            j["yay"] = Value(c.yay);
            j["jetpeck"] = Value(c.jetpeck);
            j["GEM1"] = Value(c.GEM1);
            j["GEM2"] = Value(c.GEM2);
            j["GEM3"] = Value(c.GEM3);
            j["GEM4"] = Value(c.GEM4);
            j["GEM5"] = Value(c.GEM5);
            j["GEM6"] = Value(c.GEM6);
            j["GEM7"] = Value(c.GEM7);
            j["GEM8"] = Value(c.GEM8);
            j["GEM9"] = Value(c.GEM9);
            j["JG1"] = Value(c.JG1);
            j["JG2"] = Value(c.JG2);
            j["JG3"] = Value(c.JG3);
            j["JG4"] = Value(c.JG4);
            j["JG5"] = Value(c.JG5);
            j["JG6"] = Value(c.JG6);
            j["JG7"] = Value(c.JG7);
            j["JG8"] = Value(c.JG8);
            j["JG9"] = Value(c.JG9);
            j["engelarasifark"] = Value(c.engelarasifark);
            j["jettcoiny"] = Value(c.jettcoiny);
            j["jettcoinara"] = Value(c.jettcoinara);
            j["ileri"] = Value(c.ileri);
            j["randomlane"] = Value(c.randomlane);
            j["aralik"] = Value(c.aralik);
            j["yekseni"] = Value(c.yekseni);
            return j;
        };
        Collect<enemySpawn>(scene, "enemySpawn", describe, all);
    }
    {
        const auto describe = [](const Paused& c) {
            nlohmann::json j;
            j["kkk"] = Value(c.kkk);
            j["ka"] = Value(c.ka);
            j["scoreee"] = Value(c.scoreee);
            j["sons"] = Value(c.sons);
            j["sure"] = Value(c.sure);
            j["kontrol"] = Value(c.kontrol);
            j["tiklamaSFX"] = Value(c.tiklamaSFX);
            j["anasessfx"] = Value(c.anasessfx);
            j["pausedbtn"] = Value(c.pausedbtn);
            j["pausedpanel"] = Value(c.pausedpanel);
            j["anases"] = Value(c.anases);
            j["cimenses"] = Value(c.cimenses);
            j["jetses"] = Value(c.jetses);
            j["coinses"] = Value(c.coinses);
            j["ziplases"] = Value(c.ziplases);
            j["swipeeee"] = Value(c.swipeeee);
            j["waitobj"] = Value(c.waitobj);
            j["wsaniye"] = Value(c.wsaniye);
            return j;
        };
        Collect<Paused>(scene, "Paused", describe, all);
    }
    {
        const auto describe = [](const ANAMENU& c) {
            nlohmann::json j;
            j["b"] = Value(c.b);
            j["kontrol"] = Value(c.kontrol);
            j["tiklamasfx"] = Value(c.tiklamasfx);
            j["anamenusfx"] = Value(c.anamenusfx);
            j["btn"] = Value(c.btn);
            j["yukle"] = Value(c.yukle);
            j["marketbtn"] = Value(c.marketbtn);
            j["mustvote"] = Value(c.mustvote);
            j["load"] = Value(c.load);
            j["tiklandı"] = Value(c.tiklandı);
            j["a"] = Value(c.a);
            j["birkere"] = Value(c.birkere);
            j["beklemeSuresi"] = Value(c.beklemeSuresi);
            j["beklemeBasladi"] = Value(c.beklemeBasladi);
            return j;
        };
        Collect<ANAMENU>(scene, "ANAMENU", describe, all);
    }
    {
        const auto describe = [](const MarketAc& c) {
            nlohmann::json j;
            j["x"] = Value(static_cast<std::int32_t>(MarketAc::x));
            j["m"] = Value(c.m);
            j["b"] = Value(c.b);
            j["kontrol"] = Value(c.kontrol);
            j["tiklamaSFX"] = Value(c.tiklamaSFX);
            j["anaMenuSFX"] = Value(c.anaMenuSFX);
            j["anaMenuClip"] = Value(c.anaMenuClip);
            j["btn"] = Value(c.btn);
            j["yukle"] = Value(c.yukle);
            j["marketbtn"] = Value(c.marketbtn);
            j["mustvote"] = Value(c.mustvote);
            j["load"] = Value(c.load);
            j["rootObject"] = Value(c.rootObject);
            j["tiklandı"] = Value(c.tiklandı);
            j["a"] = Value(c.a);
            j["beklemeSuresi"] = Value(c.beklemeSuresi);
            j["beklemeBasladi"] = Value(c.beklemeBasladi);
            return j;
        };
        Collect<MarketAc>(scene, "MarketAc", describe, all);
    }
    {
        const auto describe = [](const MusicACIKMI& c) {
            nlohmann::json j;
            j["buton"] = Value(c.buton);
            j["yazı"] = Value(c.yazı);
            j["musickontrol"] = Value(c.musickontrol);
            j["mainmenuMusicObjetc"] = Value(c.mainmenuMusicObjetc);
            j["mainmenuMusic"] = Value(c.mainmenuMusic);
            j["mark"] = Value(c.mark);
            j["x"] = Value(static_cast<std::int32_t>(c.x));
            return j;
        };
        Collect<MusicACIKMI>(scene, "MusicACIKMI", describe, all);
    }
    {
        const auto describe = [](const Share& c) {
            nlohmann::json j;
            j["shareButton"] = Value(c.shareButton);
            j["isFocus"] = Value(c.isFocus);
            j["isProcessing"] = Value(c.isProcessing);
            return j;
        };
        Collect<Share>(scene, "Share", describe, all);
    }
    DumpShop(scene, all);
    return all;
}

}  // namespace glumo::app
