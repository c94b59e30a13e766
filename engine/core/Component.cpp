#include "engine/core/Component.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

Component::~Component() {
    if (owner_ != nullptr) engine().routines().StopAll(*this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ != nullptr) owner_->scene().Refresh(*this);
}

Engine& Component::engine() const {
    return owner_->scene().engine();
}
Time& Component::time() const {
    return engine().time();
}
Random& Component::random() const {
    return engine().random();
}
SettingsStore& Component::store() const {
    return engine().store();
}
Log& Component::log() const {
    return engine().log();
}
Application& Component::application() const {
    return engine().application();
}
SceneManager& Component::scenes() const {
    return engine().scenes();
}
Scene& Component::scene() const {
    return owner_->scene();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        // Such a routine would be killed at once anyway; say so instead of starting it.
        log().Error("a routine cannot start on \"{}\": the object is inactive", owner_->name());
        return 0;
    }
    return engine().routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    engine().routines().Stop(id);
}

void Component::StopAllRoutines() {
    engine().routines().StopAll(*this);
}

}  // namespace glumo
