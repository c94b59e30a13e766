/*
 * Takes a snapshot of the engine as JSON and writes it to a file. DumpState collects the
 * scene-wide values, calls Object for each object that is not destroyed and Settings for the
 * store; WriteStateDump merges in the caller's sections and serialises the result. JSON text must
 * be UTF-8, so bad bytes are handled in two places: Settings replaces them early and can name the
 * setting at fault, while text from elsewhere is caught when the whole state is serialised.
 */
#include "app/StateDump.hpp"

#include <fstream>
#include <optional>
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

// A braced list of plain numbers becomes a JSON array, here [x, y, z].
nlohmann::json Vec(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
nlohmann::json Vec(const glm::vec4& v) {
    return {v.x, v.y, v.z, v.w};
}

// Climbs the parents and puts each name in front, giving for example "Canvas/Panel/Button".
// Siblings with the same name share a path, so it does not identify an object uniquely.
std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// The fields listed first are present for every object. The later ones appear only with their
// component, so a missing key means there is no such component, not an empty value.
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

// The text as JSON can hold it: each byte that is not part of UTF-8 becomes U+FFFD; nullopt
// when it was UTF-8 already.
std::optional<std::string> Replaced(const std::string& text) {
    // Storing the string does not check it; only dump() does, by throwing a type_error on bytes
    // that are not UTF-8.
    const nlohmann::json value = text;
    try {
        static_cast<void>(value.dump());
        return std::nullopt;
    } catch (const nlohmann::json::type_error&) {
        // The dump is quoted and escaped JSON text, so it is parsed again to get the plain string
        // back.
        return nlohmann::json::parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
            .get<std::string>();
    }
}

nlohmann::json Settings(const SettingsStore& store, Log& log) {
    // Starts as an object so that an empty store gives {} and not null.
    nlohmann::json settings = nlohmann::json::object();
    for (const auto& [stored, value] : store.values()) {
        const std::optional<std::string> key = Replaced(stored);
        if (key) log.Error("a setting's name is not UTF-8 text; the state dump shows it as \"{}\"", *key);
        // The repaired name is used when there is one, as the raw bytes would make the later dump
        // throw.
        nlohmann::json& entry = settings[key.value_or(stored)];
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            // The type is written beside the value because int and float settings both end up as
            // JSON numbers.
            entry = {{"type", "int"}, {"value", *i}};
        } else if (const auto* f = std::get_if<float>(&value)) {
            entry = {{"type", "float"}, {"value", *f}};
        } else {
            // Anything that is neither int nor float has to be a string here; std::get would throw
            // for a further type added to the store.
            const std::string& text = std::get<std::string>(value);
            const std::optional<std::string> shown = Replaced(text);
            if (shown) {
                // Both the name and the text are logged in their repaired form, so no raw bytes
                // reach the log from here.
                log.Error(
                    "the setting \"{}\" holds text that is not UTF-8; the state dump shows it as \"{}\"",
                    key.value_or(stored), *shown);
            }
            entry = {{"type", "string"}, {"value", shown.value_or(text)}};
        }
    }
    return settings;
}

}  // namespace

nlohmann::json DumpState(Engine& engine) {
    const RenderSettings& look = engine.render().settings();
    // Without a skybox the tint is four zeros, so the key is present either way.
    const glm::vec4 sky = look.skybox ? look.skybox->GetColor(RenderSettings::kSkyTint) : glm::vec4(0.0f);
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* object : engine.scene().objects()) {
        // The scene's list can still hold objects already marked as destroyed.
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
        {"settings", Settings(engine.store(), engine.log())},
    };
}

bool WriteStateDump(Engine& engine, const std::string& file, const nlohmann::json& more) {
    nlohmann::json state = DumpState(engine);
    // A section in more replaces a top-level one of the same name. It must be a JSON object, as
    // update() throws for other types; the default empty one changes nothing.
    state.update(more);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    std::string text;
    try {
        // Strict first, so the replacement below and its log line happen only when some text needs
        // them.
        text = state.dump(2);
    } catch (const nlohmann::json::type_error&) {
        // A text shown in the scene that came from outside (a saved name, a script) and is not UTF-8.
        engine.log().Error("the state dump holds text that is not UTF-8; each bad byte is written as U+FFFD");
        // Same layout as the strict dump: indent 2, and valid non-ASCII characters left unescaped.
        text = state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    // A file that did not open is not written to; the next test reports that case and a failed
    // write alike.
    if (out) out << text << '\n';
    if (!out) {
        engine.log().Error("the state dump could not be written to {}", file);
        return false;
    }
    return true;
}

}  // namespace glumo::app
