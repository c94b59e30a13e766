/*
 * Copies the bend settings from the component's fields to the global shader values, so a changed
 * field takes effect at the next update. Values are written through integer ids looked up from the
 * property names, and m_curveOriginId doubles as the sign that the lookup has happened: while it
 * is 0, both the update and the disable path fill the ids first. Disabling overwrites only globals
 * and leaves the fields alone, so the next update brings the bend back.
 */
#include "game/presentation/BendControllerRadial.hpp"

#include <glm/vec4.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/render/ShaderGlobals.hpp"

namespace glumo::game {

namespace {
// An object on its way out counts as gone already.
const GameObject* Live(const Weak<GameObject>& object) {
    const GameObject* o = object.get();
    // Unset references and objects already marked destroyed both come back as null, so callers
    // need one check.
    return o != nullptr && !o->destroyed() ? o : nullptr;
}
}  // namespace

void BendControllerRadial::Start() {
    CacheShaderPropertyIDs();
    // Update does not look for a camera again, so an origin destroyed later sends zeros instead.
    if (Live(m_curveOrigin) == nullptr) SetCurveOrigin();
}

void BendControllerRadial::Update() {
    UpdateShaderProperties();
}

void BendControllerRadial::OnDisable() {
    if (m_curveOriginId == 0) CacheShaderPropertyIDs();  // disabled before its first frame
    ShaderGlobals& globals = render().globals();
    globals.SetGlobalVector(m_curveOriginId, glm::vec4(0.0f));
    globals.SetGlobalFloat(m_curvatureId, 0.0f);
}

void BendControllerRadial::CacheShaderPropertyIDs() {
    ShaderGlobals& globals = render().globals();
    m_curveOriginId = globals.PropertyToID(kCurveOrigin);
    m_referenceDirectionId = globals.PropertyToID(kReferenceDirection);
    m_curvatureId = globals.PropertyToID(kCurvature);
    m_scaleId = globals.PropertyToID(kScale);
    m_flatMarginId = globals.PropertyToID(kFlatMargin);
    m_horizonWaveFrequencyId = globals.PropertyToID(kHorizonWaveFrequency);
}

void BendControllerRadial::SetCurveOrigin() {
    const Camera* camera = render().mainCamera();
    m_curveOrigin = camera != nullptr ? &camera->gameObject() : nullptr;
}

void BendControllerRadial::UpdateShaderProperties() {
    if (m_curveOriginId == 0) CacheShaderPropertyIDs();  // called before the component started
    ShaderGlobals& globals = render().globals();
    // Refreshed on every call, so values written straight into m_scale.x or m_scale.z are lost
    // here.
    m_scale.x = m_xScale;
    m_scale.z = m_zScale;

    const GameObject* origin = Live(m_curveOrigin);
    globals.SetGlobalVector(m_curveOriginId, origin != nullptr
                                                 ? glm::vec4(origin->transform().position(), 0.0f)
                                                 : glm::vec4(0.0f));
    const GameObject* reference = Live(m_referenceDirection);
    globals.SetGlobalVector(m_referenceDirectionId, reference != nullptr
                                                        ? glm::vec4(reference->transform().forward(), 0.0f)
                                                        : glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    // A field value of 50 is sent as 0.0005.
    globals.SetGlobalFloat(m_curvatureId, m_curvature * kCurvatureFactor);
    globals.SetGlobalVector(m_scaleId, glm::vec4(m_scale, 0.0f));
    globals.SetGlobalFloat(m_flatMarginId, m_flatMargin);
    globals.SetGlobalFloat(m_horizonWaveFrequencyId, m_horizonWaveFrequency);

    // Both branches are needed, or a keyword enabled in an earlier frame would stay on after its
    // flag is cleared.
    if (m_horizonWaves)
        globals.EnableKeyword(kHorizonWaves);
    else
        globals.DisableKeyword(kHorizonWaves);
    if (m_bendOn)
        globals.EnableKeyword(kBendOn);
    else
        globals.DisableKeyword(kBendOn);
}

}  // namespace glumo::game
