/*
 * Ties the run's pace to its score: a grounded step picks a level from the score, passes its
 * values to the score, roll animator, character and sounds, and then the body moves at the
 * resulting speed. The level's multiplier goes back into the score, so faster levels also score
 * faster.
 */
#include "game/run/ScoreXhizlanma.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/karakterani.hpp"

namespace glumo::game {

void ScoreXhizlanma::Start() {
    karakterRenkDegis();
}

void ScoreXhizlanma::FixedUpdate() {
    hizXkontrol();
}

void ScoreXhizlanma::hizXkontrol() {
    const bool dead = sonsuz != nullptr && sonsuz->dead;
    if (!dead) {
        // In the air the level of the last grounded step holds, so a jump never changes speed.
        if (k != nullptr && k->ii == 0 && sc != nullptr) ApplyLevel(sc->scoreartis);
        if (rb != nullptr) {
            rb->transform().Translate(glm::vec3(0.0f, 0.0f, hiz * time().fixedDeltaTime()), Space::Self);
        }
    }
    if (dead) hiz = 0.0f;
    if (anamenudonus) hiz = 0.0f;
}

// Needs sc and k set: hizXkontrol checks both before the call, and they are used here unchecked.
void ScoreXhizlanma::ApplyLevel(float score) {
    // Sets the speed alone; the multiplier, roll step, gravity and pitches keep the values they
    // already have.
    if (score < kFirstLevelBound) {
        hiz = kFirstLevelSpeed;
        return;
    }
    for (const Level& level : kLevels) {
        // The descending order matters: a score of 4500 fails the bounds 50000, 20000 and 10000,
        // then passes 4000 and gets speed 30 and multiplier 3.
        if (!(score > level.above)) continue;
        hiz = level.hiz;
        sc->kati = level.kati;
        if (a != nullptr) a->dönme = level.donme;
        k->gr = level.gr;
        if (sonsuz != nullptr) {
            if (sonsuz->GlumoSFX != nullptr) sonsuz->GlumoSFX->SetPitch(level.pitch);
            if (sonsuz->jumpSFX != nullptr) sonsuz->jumpSFX->SetPitch(level.pitch);
        }
        // A flight in progress keeps the length it started with.
        if (k->yeri == 0) k->bekletime = level.bekletime;
        return;
    }
    // Exactly on the first bound no level matches and nothing changes.
}

void ScoreXhizlanma::karakterRenkDegis() {
    const std::string name = store().Get(keys::kRenk);
    if (material == nullptr) return;
    auto* renderer = material->gameObject().GetComponent<MeshRenderer>();
    if (renderer == nullptr) return;
    if (const auto tint = ColourTint(name)) renderer->material().SetMainColor(*tint);
}

}  // namespace glumo::game
