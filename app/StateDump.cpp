#include "app/StateDump.hpp"

#include <fstream>
#include <variant>

#include "app/ComponentFields.hpp"
#include "engine/Engine.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace glumo::app {

namespace {

nlohmann::json Vec(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
nlohmann::json Vec(const glm::vec4& v) {
    return {v.x, v.y, v.z, v.w};
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

nlohmann::json Object(const GameObject& object) {
    nlohmann::json o{
        {"name", object.name()},
        {"path", PathOf(object)},
        {"tag", object.tag()},
        {"active", object.activeSelf()},
        {"activeInHierarchy", object.activeInHierarchy()},
        {"position", Vec(object.transform().position())},
        {"scale", Vec(object.transform().lossyScale())},
    };
    if (const auto* text = object.GetComponent<Text>()) {
        o["text"] = text->text;
        o["textColor"] = Vec(text->color);
    }
    if (const auto* image = object.GetComponent<Image>()) o["fill"] = image->fillAmount();
    // Whether each sound plays and how far into its clip, so a script can tell a restart.
    const auto sources = object.GetComponents<AudioSource>();
    if (!sources.empty()) {
        nlohmann::json audio = nlohmann::json::array();
        for (const AudioSource* source : sources)
            audio.push_back({{"playing", source->isPlaying()}, {"time", source->time()}});
        o["audio"] = std::move(audio);
    }
    if (const auto* rect = object.GetComponent<RectTransform>()) {
        const glm::vec2 at = rect->anchoredPosition();
        o["anchoredPosition"] = {at.x, at.y};
    }
    return o;
}

nlohmann::json Settings(const SettingsStore& store) {
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& [key, value] : store.values()) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            settings[key] = {{"type", "int"}, {"value", *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            settings[key] = {{"type", "float"}, {"value", *f}};
        } else {
            settings[key] = {{"type", "string"}, {"value", std::get<std::string>(value)}};
        }
    }
    return settings;
}

}  // namespace

nlohmann::json DumpState(Engine& engine) {
    const RenderSettings& look = engine.render().settings();
    const glm::vec4 sky = look.skybox ? look.skybox->GetColor(RenderSettings::kSkyTint) : glm::vec4(0.0f);
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* object : engine.scene().objects()) {
        if (!object->destroyed()) objects.push_back(Object(*object));
    }
    return {
        {"scene", engine.scenes().activeSceneName()},
        {"frame", engine.time().frameCount()},
        {"time", engine.time().time()},
        {"realtime", engine.time().realtimeSinceStartup()},
        {"timeScale", engine.time().timeScale()},
        {"gravity", Vec(engine.physics().gravity())},
        {"fog", Vec(look.fogColor)},
        {"skyTint", Vec(sky)},
        {"objects", std::move(objects)},
        {"components", DumpComponents(engine.scene())},
        {"settings", Settings(engine.store())},
    };
}

bool WriteStateDump(Engine& engine, const std::string& file, const nlohmann::json& more) {
    nlohmann::json state = DumpState(engine);
    state.update(more);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << state.dump(2) << '\n';
    if (!out) {
        engine.log().Error("the state dump could not be written to {}", file);
        return false;
    }
    return true;
}

}  // namespace glumo::app
