/*
 * Keeps scene builders by name and runs one to replace the current scene; a request only stores a
 * name, which PerformPendingLoad later hands to LoadNow.
 */
#include "engine/core/SceneManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    return builders_.contains(name);
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log_.Error("there is no scene named \"{}\"", name);
        return;
    }
    pending_ = std::string(name);
}

void SceneManager::PerformPendingLoad() {
    if (!pending_) return;
    const std::string name = std::move(*pending_);
    // Cleared before the load, so a LoadScene call made by the builder stays pending instead of
    // being wiped.
    pending_.reset();
    LoadNow(name);
}

bool SceneManager::LoadNow(std::string_view name) {
    const auto it = builders_.find(name);
    if (it == builders_.end()) {
        log_.Error("there is no scene named \"{}\"", name);
        return false;
    }
    scene_.BeginBuild();
    if (beforeBuild_) beforeBuild_();
    active_ = it->first;
    it->second(scene_);
    ++loads_;
    // Runs while hooks are still held back, ahead of the new objects' Awake.
    if (onLoaded) onLoaded(active_);
    scene_.EndBuild();
    return true;
}

}  // namespace glumo
