#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Weak.hpp"

namespace glumo {
class GameObject;
}

namespace glumo::game {

// Feeds the world's bending shaders: every frame it writes the six global values and the two
// keywords that bend the geometry of every material around a curve origin, usually the camera.
class BendControllerRadial : public Component {
public:
    static constexpr const char* kBendOn = "BEND_ON";
    static constexpr const char* kHorizonWaves = "HORIZON_WAVES";
    static constexpr const char* kCurveOrigin = "_CurveOrigin";
    static constexpr const char* kReferenceDirection = "_ReferenceDirection";
    static constexpr const char* kCurvature = "_Curvature";
    static constexpr const char* kScale = "_Scale";
    static constexpr const char* kFlatMargin = "_FlatMargin";
    static constexpr const char* kHorizonWaveFrequency = "_HorizonWaveFrequency";
    // Keeps the scene's curvature numbers in a comfortable range.
    static constexpr float kCurvatureFactor = 0.00001f;

    bool m_bendOn = true;                   // drives "BEND_ON"
    Weak<GameObject> m_curveOrigin;         // bend centre; the main camera when the scene sets none
    Weak<GameObject> m_referenceDirection;  // its forward is the bend's reference; world forward if unset
    float m_curvature = 0.0f;               // sent × kCurvatureFactor
    float m_xScale = 1.0f;
    float m_zScale = 1.0f;
    float m_flatMargin = 0.0f;
    bool m_horizonWaves = false;  // drives "HORIZON_WAVES"
    float m_horizonWaveFrequency = 0.0f;
    int m_curveOriginId = 0;
    int m_referenceDirectionId = 0;
    int m_curvatureId = 0;
    int m_scaleId = 0;
    int m_flatMarginId = 0;
    int m_horizonWaveFrequencyId = 0;
    glm::vec3 m_scale{1.0f};  // what "_Scale" carries; y keeps its starting value

    // Before the first frame: caches the identifiers, then takes the main camera as the origin
    // unless the scene set one.
    void Start() override;
    // Every frame: UpdateShaderProperties().
    void Update() override;
    // Flattens the world: origin (0, 0, 0, 0) and curvature 0; everything else stays as it was.
    void OnDisable() override;

    // Looks up the engine's identifiers of the six global names once.
    void CacheShaderPropertyIDs();
    // The origin := the main camera's object, or unset when there is no main camera.
    void SetCurveOrigin();
    // Writes all six values, then the "HORIZON_WAVES" and "BEND_ON" keywords.
    void UpdateShaderProperties();
};

}  // namespace glumo::game
