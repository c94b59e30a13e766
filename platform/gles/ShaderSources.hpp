#pragma once

namespace glumo {

// The GLSL ES 3.00 programs of the desktop renderer. Keywords ("BEND_ON", "HORIZON_WAVES") are
// compiled in as #defines, one program per combination in use.
struct ShaderSources {
    // Lit or unlit meshes: vertex colour times material colour, bent, fogged.
    static const char* const kWorldVertex;
    static const char* const kWorldFragment;
    // Glossy meshes (the ball, its skins, the gems): lit per vertex like the world, with a
    // highlight and a sheen worked out per pixel, and for the ball a pattern of wedges about its
    // axle in its colour and a tone of it.
    static const char* const kGlossyVertex;
    static const char* const kGlossyFragment;
    // Soft shadows lying flat on the ground, one quad each.
    static const char* const kShadowVertex;
    static const char* const kShadowFragment;
    // The sky behind everything, from a grid over the screen drawn at the far plane.
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
    // Particles as round camera-facing quads.
    static const char* const kParticleVertex;
    static const char* const kParticleFragment;
    // A triangle over the whole screen.
    static const char* const kScreenVertex;
    // Fast approximate antialiasing of a picture (COPY_ONLY: the picture as it is).
    static const char* const kEdgeSmoothingFragment;
    // Interface shapes and glyphs in window pixels.
    static const char* const kUiVertex;
    static const char* const kUiFragment;
};

}  // namespace glumo
