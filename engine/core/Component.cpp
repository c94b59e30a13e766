/*
 * Connects a component to its scene: the accessors and routine calls forward to the shared
 * services, while enabling goes through the owner's scene. Both need the component to be attached
 * to an object, since the owner and services pointers start out null.
 */
#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Services.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

Component::~Component() {
    // A component that was never attached has no services to reach and is skipped.
    if (owner_ != nullptr) services().routines.StopAll(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an owner only the flag changes, and copies carry that flag along.
    if (owner_ != nullptr) owner_->scene().Refresh(*this);
}

Clock& Component::clock() const {
    return services().clock;
}
Random& Component::random() const {
    return services().random;
}
SettingsStore& Component::store() const {
    return services().store;
}
Log& Component::log() const {
    return services().log;
}
Application& Component::application() const {
    return services().application;
}
SceneManager& Component::scenes() const {
    return services().scenes;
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
    // Passing *this as the owner is what lets the destructor's StopAll find the routine.
    return services().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    services().routines.Stop(id);
}

}  // namespace glumo
