#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace glumo {

class Log;
class Scene;

// Scene builders registered by name. A load asked for during a frame happens at its end:
// everything not marked to survive is destroyed, the builder makes the new objects, then their
// Awake/OnEnable run in creation order.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // beforeBuild runs at each load once the old objects are gone, before the builder: the engine
    // starts its services afresh there.
    SceneManager(Scene& scene, Log& log, std::function<void()> beforeBuild = {})
        : scene_(scene), log_(log), beforeBuild_(std::move(beforeBuild)) {}

    void Register(std::string name, Builder builder);
    [[nodiscard]] bool HasScene(std::string_view name) const;

    // Asks for a load at the end of this frame; the last request of a frame wins.
    // An unknown name is an error line and no load.
    void LoadScene(std::string_view name);
    [[nodiscard]] const std::string& activeSceneName() const { return active_; }
    [[nodiscard]] long long loadCount() const { return loads_; }

    // Loads at once; for start-up, outside any frame.
    bool LoadNow(std::string_view name);

    // Told after every load, before the new scene's first frame (services reset per scene).
    std::function<void(const std::string&)> onLoaded;

private:
    // The engine's frame performs the requested load (step 10).
    friend class Engine;
    void PerformPendingLoad();

    Scene& scene_;
    Log& log_;
    std::function<void()> beforeBuild_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::optional<std::string> pending_;
    std::string active_;
    long long loads_ = 0;
};

}  // namespace glumo
