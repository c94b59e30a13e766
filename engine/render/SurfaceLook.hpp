#pragma once

namespace glumo {

// What a material may ask of the renderer beyond its colour, by the names the game sets and the
// renderer reads.
struct SurfaceLook {
    // Materials of this shader draw glossy: a highlight of kGloss's strength (0 none) and kShininess's
    // sharpness (the exponent), per pixel, and with kPattern 1 the ball's wedges, which turn with it.
    static constexpr const char* kGlossyShader = "Glossy";
    static constexpr const char* kGloss = "_Gloss";
    static constexpr const char* kShininess = "_Shininess";
    static constexpr const char* kPattern = "_Pattern";
    // A material with kShadowRadius casts a soft shadow flat on the ground under its mesh: half
    // width across (x) and half length along (z, the width when absent) in the mesh's own units, on
    // ground at kShadowGround's height in the world.
    static constexpr const char* kShadowRadius = "_ShadowRadius";
    static constexpr const char* kShadowLength = "_ShadowLength";
    static constexpr const char* kShadowGround = "_ShadowGround";
};

}  // namespace glumo
