#include "platform/gles/ShaderSources.hpp"

// The world bends about the curve origin: beyond the flat margin a vertex falls away with the
// square of its distance, measured across (x scale) and along (z scale) the reference direction
// on the ground plane. Horizon waves ripple that fall with a sine of the distance.
#define GLUMO_BEND_GLSL                                                     \
    "uniform vec4 _CurveOrigin;\n"                                          \
    "uniform vec4 _ReferenceDirection;\n"                                   \
    "uniform float _Curvature;\n"                                           \
    "uniform vec4 _Scale;\n"                                                \
    "uniform float _FlatMargin;\n"                                          \
    "uniform float _HorizonWaveFrequency;\n"                                \
    "vec3 Bend(vec3 world) {\n"                                             \
    "#ifdef BEND_ON\n"                                                      \
    "    vec2 ahead = _ReferenceDirection.xz;\n"                            \
    "    float len = length(ahead);\n"                                      \
    "    ahead = len > 1e-5 ? ahead / len : vec2(0.0, 1.0);\n"              \
    "    vec2 offset = world.xz - _CurveOrigin.xz;\n"                       \
    "    float along = dot(offset, ahead);\n"                               \
    "    float across = dot(offset, vec2(ahead.y, -ahead.x));\n"            \
    "    float dist = length(vec2(across * _Scale.x, along * _Scale.z));\n" \
    "    float beyond = max(dist - _FlatMargin, 0.0);\n"                    \
    "    float fall = _Curvature * beyond * beyond;\n"                      \
    "#ifdef HORIZON_WAVES\n"                                                \
    "    fall *= 1.0 + 0.5 * sin(beyond * _HorizonWaveFrequency);\n"        \
    "#endif\n"                                                              \
    "    world.y -= fall;\n"                                                \
    "#endif\n"                                                              \
    "    return world;\n"                                                   \
    "}\n"

// x: 0 off, 1 linear, 2 exponential, 3 exponential squared; y start, z end, w density.
#define GLUMO_FOG_GLSL                                                          \
    "uniform vec4 uFogColor;\n"                                                 \
    "uniform vec4 uFogParams;\n"                                                \
    "float FogVisibility(float d) {\n"                                          \
    "    if (uFogParams.x < 0.5) return 1.0;\n"                                 \
    "    if (uFogParams.x < 1.5) {\n"                                           \
    "        float span = max(uFogParams.z - uFogParams.y, 1e-4);\n"            \
    "        return clamp((uFogParams.z - d) / span, 0.0, 1.0);\n"              \
    "    }\n"                                                                   \
    "    float k = uFogParams.w * d;\n"                                         \
    "    return clamp(uFogParams.x < 2.5 ? exp(-k) : exp(-k * k), 0.0, 1.0);\n" \
    "}\n"

// What every mesh program's vertex stage reads: the mesh's vertices, where it stands and how it
// is lit.
#define GLUMO_MESH_INPUTS_GLSL                  \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 1) in vec3 aNormal;\n"   \
    "layout(location = 2) in vec4 aColor;\n"    \
    "uniform mat4 uModel;\n"                    \
    "uniform mat3 uNormalMatrix;\n"             \
    "uniform mat4 uViewProjection;\n"           \
    "uniform vec3 uCameraPosition;\n"           \
    "uniform vec4 uMaterialColor;\n"            \
    "uniform int uLit;\n"                       \
    "uniform vec3 uToLight;\n"                  \
    "uniform vec3 uLightColor;\n"               \
    "uniform vec3 uAmbient;\n"

namespace glumo {

// Lighting and fog are worked out per vertex: the world's surfaces are flat-coloured or gently
// curved, so the picture is the same, and a software rasteriser only interpolates a colour.
const char* const ShaderSources::kWorldVertex = GLUMO_MESH_INPUTS_GLSL
    "out vec4 vColor;\n" GLUMO_BEND_GLSL GLUMO_FOG_GLSL
    "void main() {\n"
    "    vec3 world = Bend((uModel * vec4(aPosition, 1.0)).xyz);\n"
    "    vec4 base = aColor * uMaterialColor;\n"
    "    vec3 rgb = base.rgb;\n"
    "    if (uLit != 0) {\n"
    "        float diffuse = max(dot(normalize(uNormalMatrix * aNormal), uToLight), 0.0);\n"
    "        rgb *= uAmbient + uLightColor * diffuse;\n"
    "    }\n"
    "    vColor = vec4(mix(uFogColor.rgb, rgb, FogVisibility(length(world - uCameraPosition))), base.a);\n"
    "    gl_Position = uViewProjection * vec4(world, 1.0);\n"
    "}\n";

const char* const ShaderSources::kWorldFragment =
    "precision mediump float;\n"
    "in vec4 vColor;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    fragColor = vColor;\n"
    "}\n";

// The world's vertex work, with what a highlight needs passed on to each pixel: the normal, the
// way to the eye and the position in the mesh's own space (where the ball's pattern is drawn, so
// that it turns as the ball rolls).
const char* const ShaderSources::kGlossyVertex = GLUMO_MESH_INPUTS_GLSL
    "out vec4 vSurface;\n"
    "out vec3 vLight;\n"
    "out vec3 vNormal;\n"
    "out vec3 vToEye;\n"
    "out vec3 vLocal;\n"
    "out float vVisibility;\n" GLUMO_BEND_GLSL GLUMO_FOG_GLSL
    "void main() {\n"
    "    vec3 placed = (uModel * vec4(aPosition, 1.0)).xyz;\n"
    "    vec3 world = Bend(placed);\n"
    "    vNormal = normalize(uNormalMatrix * aNormal);\n"
    "    vLight = vec3(1.0);\n"
    "    if (uLit != 0) vLight = uAmbient + uLightColor * max(dot(vNormal, uToLight), 0.0);\n"
    "    vSurface = aColor * uMaterialColor;\n"
    "    vToEye = uCameraPosition - world;\n"
    "    vLocal = aPosition;\n"
    "    vVisibility = FogVisibility(length(vToEye));\n"
    "    gl_Position = uViewProjection * vec4(world, 1.0);\n"
    "}\n";

// The pattern: six wedges meeting at the ends of the axle (x), the sign of the sine of three
// times the angle about it, softened over a pixel; the wedges take the material's colour and a
// tone of it, darker for a light colour and lighter for a dark one, so both always show. The
// highlight is Blinn-Phong in the light's colour; the sheen brightens the rim.
const char* const ShaderSources::kGlossyFragment =
    "precision mediump float;\n"
    // Declared as the vertex stage declares them, as uniforms both stages read must be.
    "uniform highp vec4 uMaterialColor;\n"
    "uniform highp vec3 uToLight;\n"
    "uniform highp vec3 uLightColor;\n"
    "uniform highp vec4 uFogColor;\n"
    "uniform float uPattern;\n"
    "uniform float uGloss;\n"
    "uniform float uShininess;\n"
    "in vec4 vSurface;\n"
    "in vec3 vLight;\n"
    "in vec3 vNormal;\n"
    "in vec3 vToEye;\n"
    "in vec3 vLocal;\n"
    "in float vVisibility;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec3 surface = vSurface.rgb;\n"
    "    if (uPattern > 0.5) {\n"
    "        vec3 tint = uMaterialColor.rgb;\n"
    "        float luma = dot(tint, vec3(0.299, 0.587, 0.114));\n"
    "        vec3 tone = luma > 0.55 ? tint * 0.5 : mix(tint, vec3(1.0), 0.6);\n"
    "        vec2 p = vLocal.yz;\n"
    "        float r2 = max(dot(p, p), 1e-6);\n"
    "        float wedge = p.y * (3.0 * p.x * p.x - p.y * p.y) / (r2 * sqrt(r2));\n"
    "        float soft = fwidth(wedge) + 1e-3;\n"
    "        surface = mix(tone, tint, smoothstep(-soft, soft, wedge));\n"
    "    }\n"
    "    vec3 n = normalize(vNormal);\n"
    "    vec3 e = normalize(vToEye);\n"
    "    float highlight = pow(max(dot(n, normalize(e + uToLight)), 0.0), uShininess);\n"
    "    float sheen = pow(1.0 - clamp(dot(n, e), 0.0, 1.0), 3.0) * 0.3;\n"
    "    vec3 rgb = surface * vLight + uLightColor * (uGloss * (highlight + sheen));\n"
    "    fragColor = vec4(mix(uFogColor.rgb, rgb, vVisibility), vSurface.a);\n"
    "}\n";

// A quad on the ground, bent with the world and faded in its fog; aCorner runs -1..1 across it.
const char* const ShaderSources::kShadowVertex =
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec2 aCorner;\n"
    "layout(location = 2) in float aStrength;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform vec3 uCameraPosition;\n"
    "out vec2 vCorner;\n"
    "out float vStrength;\n" GLUMO_BEND_GLSL GLUMO_FOG_GLSL
    "void main() {\n"
    "    vec3 world = Bend(aPosition);\n"
    "    vCorner = aCorner;\n"
    "    vStrength = aStrength * FogVisibility(length(world - uCameraPosition));\n"
    "    gl_Position = uViewProjection * vec4(world, 1.0);\n"
    "}\n";

// Darkest in the middle, gone at the rim: the same soft disc as the ball's shadow.
const char* const ShaderSources::kShadowFragment =
    "precision mediump float;\n"
    "uniform vec3 uShadowColor;\n"
    "in vec2 vCorner;\n"
    "in float vStrength;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    float alpha = vStrength * (1.0 - smoothstep(0.3, 1.0, length(vCorner)));\n"
    "    if (alpha <= 0.004) discard;\n"
    "    fragColor = vec4(uShadowColor, alpha);\n"
    "}\n";

// A gradient from the horizon to the zenith with soft clouds that turn with "_Rotation"; the
// tint multiplies it at twice its value, so a mid-grey tint leaves the sky as painted. Near the
// horizon the sky melts into the fog so that the far road has no seam. Worked out at the corners
// of a grid over the screen and drawn at the far plane after the world, so only the pixels that
// show sky are filled, each with an interpolated colour.
const char* const ShaderSources::kSkyVertex =
    "layout(location = 0) in vec2 aCorner;\n"
    "uniform mat4 uInverseViewProjection;\n"
    "uniform vec4 uTopColor;\n"
    "uniform vec4 uHorizonColor;\n"
    "uniform vec4 uGroundColor;\n"
    "uniform vec4 uTint;\n"
    "uniform float uRotation;\n"
    "uniform vec4 uFogColor;\n"
    "uniform float uFogOn;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "    vec4 far = uInverseViewProjection * vec4(aCorner, 1.0, 1.0);\n"
    "    vec3 d = normalize(far.xyz / far.w);\n"
    "    float c = cos(uRotation);\n"
    "    float s = sin(uRotation);\n"
    "    d.xz = vec2(c * d.x - s * d.z, s * d.x + c * d.z);\n"
    "    float up = d.y;\n"
    "    vec3 sky = up >= 0.0 ? mix(uHorizonColor.rgb, uTopColor.rgb, pow(max(up, 0.0), 0.6))\n"
    "                         : mix(uHorizonColor.rgb, uGroundColor.rgb, min(-up * 4.0, 1.0));\n"
    "    float azimuth = atan(d.x, d.z);\n"
    "    float puff = 0.5 + 0.3 * sin(azimuth * 3.0 + 1.3) + 0.2 * sin(azimuth * 7.0 + up * 9.0);\n"
    "    float band = smoothstep(0.02, 0.1, up) * (1.0 - smoothstep(0.2, 0.45, up));\n"
    "    sky = mix(sky, vec3(1.0), smoothstep(0.6, 0.85, puff) * band * 0.55);\n"
    "    sky = clamp(sky * uTint.rgb * 2.0, 0.0, 1.0);\n"
    "    float haze = uFogOn * (1.0 - smoothstep(0.0, 0.12, up));\n"
    "    vColor = vec4(mix(sky, uFogColor.rgb, haze), 1.0);\n"
    "    gl_Position = vec4(aCorner, 1.0, 1.0);\n"
    "}\n";

const char* const ShaderSources::kSkyFragment =
    "precision mediump float;\n"
    "in vec4 vColor;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    fragColor = vColor;\n"
    "}\n";

const char* const ShaderSources::kParticleVertex =
    "layout(location = 0) in vec3 aCenter;\n"
    "layout(location = 1) in vec2 aCorner;\n"
    "layout(location = 2) in float aSize;\n"
    "layout(location = 3) in vec4 aColor;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform vec3 uCameraPosition;\n"
    "uniform vec3 uCameraRight;\n"
    "uniform vec3 uCameraUp;\n"
    "out vec2 vCorner;\n"
    "out vec4 vColor;\n" GLUMO_BEND_GLSL GLUMO_FOG_GLSL
    "void main() {\n"
    "    vec3 center = Bend(aCenter);\n"
    "    vec3 world = center + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * (aSize * 0.5);\n"
    "    vCorner = aCorner;\n"
    "    float visibility = FogVisibility(length(center - uCameraPosition));\n"
    "    vColor = vec4(mix(uFogColor.rgb, aColor.rgb, visibility), aColor.a);\n"
    "    gl_Position = uViewProjection * vec4(world, 1.0);\n"
    "}\n";

const char* const ShaderSources::kParticleFragment =
    "precision mediump float;\n"
    "in vec2 vCorner;\n"
    "in vec4 vColor;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    float alpha = vColor.a * (1.0 - smoothstep(0.6, 1.0, length(vCorner)));\n"
    "    if (alpha <= 0.0) discard;\n"
    "    fragColor = vec4(vColor.rgb, alpha);\n"
    "}\n";

const char* const ShaderSources::kScreenVertex =
    "void main() {\n"
    "    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);\n"
    "    gl_Position = vec4(corner, 0.0, 1.0);\n"
    "}\n";

// The pixel and its four neighbours: where the brightness steps across the pixel (an edge the
// rasteriser drew as a staircase), the pixel is blended with the two neighbours across the edge,
// as much as the step is sharp. Fetched whole, without filtering, which costs a software
// rasteriser the least.
const char* const ShaderSources::kEdgeSmoothingFragment =
    "precision mediump float;\n"
    "uniform sampler2D uScene;\n"
    "uniform vec2 uTexel;\n"
    "out vec4 fragColor;\n"
    "#ifdef COPY_ONLY\n"
    "void main() { fragColor = vec4(texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb, 1.0); }\n"
    "#else\n"
    "const vec3 kLuma = vec3(0.299, 0.587, 0.114);\n"
    "void main() {\n"
    "    ivec2 p = ivec2(gl_FragCoord.xy);\n"
    "    ivec2 last = textureSize(uScene, 0) - 1;\n"
    "    vec3 m = texelFetch(uScene, p, 0).rgb;\n"
    "    vec3 n = texelFetch(uScene, min(p + ivec2(0, 1), last), 0).rgb;\n"
    "    vec3 s = texelFetch(uScene, max(p - ivec2(0, 1), ivec2(0)), 0).rgb;\n"
    "    vec3 e = texelFetch(uScene, min(p + ivec2(1, 0), last), 0).rgb;\n"
    "    vec3 w = texelFetch(uScene, max(p - ivec2(1, 0), ivec2(0)), 0).rgb;\n"
    "    float lm = dot(m, kLuma);\n"
    "    float across = abs(dot(n + s, kLuma) - 2.0 * lm);\n"
    "    float along = abs(dot(e + w, kLuma) - 2.0 * lm);\n"
    "    vec3 pair = across >= along ? n + s : e + w;\n"
    "    float amount = clamp((max(across, along) - 0.06) * 2.0, 0.0, 0.5);\n"
    "    fragColor = vec4(mix(m, pair * 0.5, amount), 1.0);\n"
    "}\n"
    "#endif\n";

// aShape: x kind (0 rectangle, 1 rounded, 2 ellipse, 3 ring, 4 glyph), y fill method (0 none,
// 1 horizontal, 2 vertical, 3 radial), z fill amount, w fill origin (0 bottom, 1 right, 2 top,
// 3 left) plus 4 when the radial fill runs clockwise. aSize: half width and height, corner
// radius and ring thickness, all in pixels. A quad's colour is the same at its four corners, so
// it is passed flat: a software rasteriser then has one thing less to work out per pixel.
const char* const ShaderSources::kUiVertex =
    "layout(location = 0) in vec2 aPosition;\n"
    "layout(location = 1) in vec2 aLocal;\n"
    "layout(location = 2) in vec2 aUv;\n"
    "layout(location = 3) in vec4 aColor;\n"
    "layout(location = 4) in vec4 aShape;\n"
    "layout(location = 5) in vec4 aSize;\n"
    "uniform vec2 uScreen;\n"
    "out vec2 vLocal;\n"
    "out vec2 vUv;\n"
    "flat out vec4 vColor;\n"
    "flat out vec4 vShape;\n"
    "flat out vec4 vSize;\n"
    "void main() {\n"
    "    vLocal = aLocal;\n"
    "    vUv = aUv;\n"
    "    vColor = aColor;\n"
    "    vShape = aShape;\n"
    "    vSize = aSize;\n"
    "    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);\n"
    "}\n";

// One source, four programs by keyword: GLYPH samples the atlas, PLAIN is a flat colour, SHAPE
// has soft edges from the distance to its outline, FILLED adds the fill on top.
const char* const ShaderSources::kUiFragment =
    "precision highp float;\n"
    "in vec2 vLocal;\n"
    "in vec2 vUv;\n"
    "flat in vec4 vColor;\n"
    "flat in vec4 vShape;\n"
    "flat in vec4 vSize;\n"
    "uniform sampler2D uAtlas;\n"
    "out vec4 fragColor;\n"
    "#if defined(SHAPE) || defined(FILLED)\n"
    "const float kTau = 6.28318530718;\n"
    "float BoxDistance(vec2 p, vec2 half_, float radius) {\n"
    "    vec2 q = abs(p) - half_ + radius;\n"
    "    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;\n"
    "}\n"
    "float Coverage() {\n"
    "    int kind = int(vShape.x + 0.5);\n"
    "    vec2 half_ = max(vSize.xy, vec2(1e-3));\n"
    "    float dist;\n"
    "    if (kind <= 1) {\n"
    "        float radius = kind == 1 ? min(vSize.z, min(half_.x, half_.y)) : 0.0;\n"
    "        dist = BoxDistance(vLocal, half_, radius);\n"
    "    } else {\n"
    "        dist = (length(vLocal / half_) - 1.0) * min(half_.x, half_.y);\n"
    "        if (kind == 3) dist = max(dist, -(dist + vSize.w));\n"
    "    }\n"
    "    return clamp(0.5 - dist / max(fwidth(dist), 1e-3), 0.0, 1.0);\n"
    "}\n"
    "#endif\n"
    "#ifdef FILLED\n"
    "bool Filled() {\n"
    "    int method = int(vShape.y + 0.5);\n"
    "    float amount = vShape.z;\n"
    "    if (method == 0) return true;\n"
    "    if (amount <= 0.0) return false;\n"
    "    if (amount >= 1.0) return true;\n"
    "    int origin = int(mod(vShape.w + 0.5, 4.0));\n"
    "    if (method == 1) return origin == 1 ? vUv.x >= 1.0 - amount : vUv.x <= amount;\n"
    "    if (method == 2) return origin == 2 ? vUv.y >= 1.0 - amount : vUv.y <= amount;\n"
    "    vec2 start = origin == 0 ? vec2(0.0, -1.0) : origin == 1 ? vec2(1.0, 0.0)\n"
    "               : origin == 2 ? vec2(0.0, 1.0) : vec2(-1.0, 0.0);\n"
    "    vec2 p = vUv - 0.5;\n"
    "    float turn = atan(start.x * p.y - start.y * p.x, dot(start, p));\n"
    "    if (vShape.w >= 3.5) turn = -turn;\n"
    "    return mod(turn + kTau, kTau) <= amount * kTau;\n"
    "}\n"
    "#endif\n"
    "void main() {\n"
    "#if defined(GLYPH)\n"
    "    float coverage = texture(uAtlas, vUv).r;\n"
    "#elif defined(PLAIN)\n"
    "    float coverage = 1.0;\n"
    "#elif defined(SHAPE)\n"
    "    float coverage = Coverage();\n"
    "#else\n"
    // The outline before the fill, which can cost an arc tangent: a pixel outside the shape is
    // let go first.
    "    float coverage = Coverage();\n"
    "    if (vColor.a * coverage <= 0.0) discard;\n"
    "    if (!Filled()) discard;\n"
    "#endif\n"
    "    float alpha = vColor.a * coverage;\n"
    "    if (alpha <= 0.0) discard;\n"
    "    fragColor = vec4(vColor.rgb, alpha);\n"
    "}\n";

}  // namespace glumo
