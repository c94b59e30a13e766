/*
 * Builds a JSON snapshot of the state of selected components in a scene, keyed by class name.
 * DumpComponents runs one search per class over the scene's object list; each search hands the
 * component it finds to DumpFields, which reads the fields through the class's field table. The
 * searches share only the JSON object they fill, and nothing in the scene is changed. Values and
 * object names are copied into the result, so it stays valid after the scene changes.
 */
#include "app/ComponentFields.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/menus/ANAMENU.hpp"
#include "game/menus/BactoMEnu.hpp"
#include "game/menus/MarketAc.hpp"
#include "game/menus/MusicACIKMI.hpp"
#include "game/presentation/CircularProgressBar.hpp"
#include "game/presentation/ClassicProgressBar.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/Paused.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/Swipe.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"
#include "game/services/Share.hpp"
#include "game/services/bannerAD.hpp"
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

namespace glumo::app {

namespace {

using nlohmann::json;
using namespace glumo::game;

// The first component of that class in the scene; absent classes are left out.
template <class T>
void Collect(const Scene& scene, const char* name, json& all) {
    for (const GameObject* object : scene.objects()) {
        // A destroyed object may still be listed, so a match on one does not end the search: with
        // Score on a destroyed object and on a later live one, the live one is dumped.
        if (const T* component = object->GetComponent<T>(); component != nullptr && !object->destroyed()) {
            all[name] = DumpFields(*component);
            // Stopping here keeps the first match; going on would let each later instance
            // overwrite the same key.
            return;
        }
    }
}

// The component of that class on the object of that name (a class with several instances: the one
// whose fields the dump shows); left out when there is none.
template <class T>
void CollectOn(const Scene& scene, const char* objectName, const char* name, json& all) {
    for (const GameObject* object : scene.objects()) {
        // The name must match exactly, case included.
        if (object->name() != objectName || object->destroyed()) continue;
        // An object with the right name but without the component is passed over, and a later one
        // of the same name can still match.
        if (const T* component = object->GetComponent<T>()) {
            all[name] = DumpFields(*component);
            return;
        }
    }
}

}  // namespace

json DumpComponents(const Scene& scene) {
    // Starts as an empty object, so a scene with none of these classes gives {} and not null.
    json all = json::object();
    // The run.
    Collect<SONSUZYOL>(scene, "SONSUZYOL", all);
    // The order of these calls does not reach the output, since nlohmann::json sorts an object's
    // keys. Each key is a separate literal, to be kept in step with the class when one is renamed.
    Collect<Karakter>(scene, "Karakter", all);
    Collect<KarakterHARAKET>(scene, "KarakterHARAKET", all);
    Collect<karakterani>(scene, "karakterani", all);
    Collect<Score>(scene, "Score", all);
    Collect<ScoreXhizlanma>(scene, "ScoreXhizlanma", all);
    Collect<enemySpawn>(scene, "enemySpawn", all);
    Collect<Paused>(scene, "Paused", all);
    // The menu.
    Collect<ANAMENU>(scene, "ANAMENU", all);
    Collect<MarketAc>(scene, "MarketAc", all);
    Collect<MusicACIKMI>(scene, "MusicACIKMI", all);
    Collect<Share>(scene, "Share", all);
    // The shop.
    Collect<onKekle>(scene, "onKekle", all);
    Collect<RenkSeC>(scene, "RenkSeC", all);
    Collect<RenkSatinal>(scene, "RenkSatinal", all);
    // The first string picks the scene object, the second is the key in the dump.
    CollectOn<HaTBUY>(scene, "buypanel", "HaTBUY", all);
    CollectOn<SkinsPANELkontrol>(scene, "SKinBUYpanel", "SkinsPANELkontrol", all);
    Collect<GEMiMarketeYukle>(scene, "GEMiMarketeYukle", all);
    Collect<MenuleriAcma>(scene, "MenuleriAcma", all);
    Collect<satinalkapat>(scene, "satinalkapat", all);
    Collect<Buyinfosayac>(scene, "Buyinfosayac", all);
    Collect<BactoMEnu>(scene, "BactoMEnu", all);
    Collect<rewardADmarket>(scene, "rewardADmarket", all);
    Collect<CircularProgressBar>(scene, "CircularProgressBar", all);
    Collect<ClassicProgressBar>(scene, "ClassicProgressBar", all);
    return all;
}

}  // namespace glumo::app
