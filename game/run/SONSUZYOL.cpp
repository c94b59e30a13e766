#include "game/run/SONSUZYOL.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Wiring.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/OwnedTweens.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/GemMath.hpp"
#include "game/common/RefusalShake.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SetActive.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/common/Tags.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/Paused.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"

namespace glumo::game {

namespace {

using Segment = GameObject* SONSUZYOL::*;

// Segment 1 and segment 2 of each theme, by `Tema`.
constexpr std::array<std::array<Segment, 2>, kThemeCount> kSegments{{
    {&SONSUZYOL::cimenyol1, &SONSUZYOL::cimenyol2},
    {&SONSUZYOL::karliyol1, &SONSUZYOL::karliyol2},
    {&SONSUZYOL::colyolu1, &SONSUZYOL::colyolu2},
    {&SONSUZYOL::cehennemyol1, &SONSUZYOL::cehennemyol2},
    {&SONSUZYOL::cennetyol1, &SONSUZYOL::cennetyol2},
}};

constexpr float kDeadScreenShakeSeconds = 2.0f;
constexpr float kDeadScreenShakeStrength = 35.0f;
constexpr float kShrinkSeconds = 1.0f;
constexpr float kStartSkySeconds = 0.1f;
constexpr float kPullBack = 3.0f;
constexpr float kPullBackSeconds = 0.25f;

// Each object active when its name is exactly `name`, else inactive; an empty name shows none.
void ShowByName(const std::vector<GameObject*>& objects, const std::string& name) {
    for (GameObject* object : objects) {
        if (object != nullptr) object->SetActive(object->name() == name);
    }
}

void Play(AudioSource* source) {
    if (source != nullptr) source->Play();
}

bool ValidTheme(std::int32_t theme) {
    return theme >= 0 && theme < kThemeCount;
}

}  // namespace

void SONSUZYOL::Start() {
    wired_ = CheckWiring();
    // The run starts on grass; the sky gets there quickly rather than at a marker's pace.
    render().settings().fogColor = kThemes[0].fog;
    TintSky(kThemes[0].skyTint, kStartSkySeconds);

    hatName = store().Get(keys::kHat);
    skinName = store().Get(keys::kSkin);
    ShowByName(hats, hatName);
    ShowByName(skins, skinName);

    // The special skins cover the ball and bring their own fitted hats.
    const std::array<const std::vector<GameObject*>*, 3> fittedHats{&phats, &oskins, &bhat};
    for (std::size_t i = 0; i < fittedHats.size() && i < Skins().size(); ++i) {
        if (skinName != Skins()[i]) continue;
        if (DARE != nullptr) DARE->SetEnabled(false);
        for (GameObject* hat : hats) SetActive(hat, false);
        ShowByName(*fittedHats[i], hatName);
        break;
    }
}

void SONSUZYOL::FixedUpdate() {
    if (ilk == 1) {
        yol1 = cimenyol1;
        yol2 = cimenyol2;
        ilk = 0;
    }
    if (zaman < kThemeSeconds) {
        zaman += time().fixedDeltaTime();
    } else {
        zaman = kThemeSeconds;
    }
    // Exactly 10: a step that carries the timer past it waits for the next step to clamp.
    if (zaman / kThemeSeconds == 1.0f && ChooseNextTheme()) zaman = 0.0f;
}

void SONSUZYOL::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == tags::kYol1Engel) Leapfrog(yol2, 1, yol1);
    if (tag == tags::kYol2Engel) Leapfrog(yol1, 0, yol2);
    if (tag == tags::kEngel && !dead) Die();
    if (const auto theme = ThemeOfMarker(tag)) {
        render().settings().fogColor = kThemes[static_cast<std::size_t>(*theme)].fog;
        TintSky(kThemes[static_cast<std::size_t>(*theme)].skyTint, skybtime);
    }
}

void SONSUZYOL::Respawn() {
    if (!wired_) return;
    xxx = 1;
    Continue();
}

void SONSUZYOL::gemrespawn() {
    if (!wired_) return;
    const std::int32_t balance = store().Get(keys::kGem);
    if (balance < gem) {
        if (SoundOn()) Play(errorsfx);
        if (nobinbessyuzERROR != nullptr) {
            nobinbessyuzERROR->SetActive(true);
            RefusalShake::Start(tweens(), nobinbessyuzERROR->transform(), application());
        }
        return;
    }
    store().Set(keys::kGem, GemMath::Subtract(balance, gem));
    // The price stays: it doubles at the next death, not here.
    Continue();
}

bool SONSUZYOL::SoundOn() const {
    return k->musicCheck->kontrol == values::kOn;
}

bool SONSUZYOL::CheckWiring() {
    std::vector<std::string_view> missing = MissingRequired(*this);
    // The sound switch is read through the character.
    if (k == nullptr || k->musicCheck == nullptr) missing.push_back("k.musicCheck");
    if (missing.empty()) return true;
    ReportUnwired(*this, missing, "deaths and continues are off");
    return false;
}

void SONSUZYOL::Leapfrog(GameObject*& moved, int segment, const GameObject* anchor) {
    // Outside the known themes the segment in place is reused.
    if (ValidTheme(Tema))
        moved = this->*kSegments[static_cast<std::size_t>(Tema)][static_cast<std::size_t>(segment)];
    if (moved == nullptr || anchor == nullptr) return;
    glm::vec3 farEnd = anchor->transform().position();
    farEnd.z += ikiyolarasi;
    moved->transform().SetPosition(farEnd);
}

void SONSUZYOL::Die() {
    if (!wired_) return;
    if (SoundOn()) Play(GameoverSFX);
    k->ii = 1;
    zaman = 0.0f;
    saaa->hiz = 0.0f;
    s->timecheker = false;
    SetActive(bittiscreen, true);
    SetActive(swittt, false);
    SetActive(anases, false);
    SetActive(cimensss, false);
    SetActive(pausebtn, false);
    s->yuksekscore();
    s->yuksekscoredegis();
    // The stretch's gems; the counter starts again at 0 with the next continue.
    GemMath::Credit(store(), k->i);
    k->oldur();
    s->kati = 1.0f;
    RB->SetMass(0.0f);
    tweens().Scale(transform(), 0.0f, kShrinkSeconds);
    if (deadscreen != nullptr && !application().settings.reducedMotion) {
        tweens().ShakePosition(deadscreen->transform(), kDeadScreenShakeSeconds, kDeadScreenShakeStrength,
                               kFullShake);
    }
    dead = true;
    const bool firstDeath = olumSonra == 0;
    ++olumSonra;
    if (firstDeath) {
        // The price text keeps what the scene wrote for the first price.
        SetActive(respawnad, true);
        SetActive(resapwncoin, true);
        return;
    }
    if (xxx == 1) SetActive(respawnad, false);
    gem = GemMath::Add(gem, gem);  // stops at the 32-bit limit instead of overflowing
    if (respawncointxt != nullptr) {
        if (auto* text = respawncointxt->GetComponent<Text>()) {
            text->text = std::to_string(gem) + kPriceSuffix;
        }
    }
}

void SONSUZYOL::Continue() {
    p->StartRoutine(p->devindecami());
    asa->s = 1.0f;
    k->oldur();
    k->isifirla();
    es->alantemizleme();
    SetActive(bittiscreen, false);
    k->ii = 0;
    k->zipladurum = 1;
    RB->SetMass(1.0f);
    // `dead` stays set: the countdown clears it once the ball is back.
    const float z = transform().position().z;
    tweens().Move(transform(), Axis::Z, z - kPullBack, kPullBackSeconds, false);
}

bool SONSUZYOL::ChooseNextTheme() {
    if (!ValidTheme(Tema)) return false;
    // Never the current theme: each of the other four with equal chance.
    if (Tema == 0) {
        Tema = random().Range(1, kThemeCount);
    } else if (Tema == kThemeCount - 1) {
        Tema = random().Range(0, kThemeCount - 1);
    } else {
        const std::int32_t current = Tema;
        do {
            Tema = random().Range(0, kThemeCount);
        } while (Tema == current);
    }
    return true;
}

void SONSUZYOL::TintSky(const glm::vec4& tint, float seconds) {
    const auto& sky = render().settings().skybox;
    if (sky == nullptr) return;
    tweens().Color(*sky, RenderSettings::kSkyTint, tint, seconds);
}

}  // namespace glumo::game
