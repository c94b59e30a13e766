// The desktop renderer drawing real scenes into a real window: bending, a broken mesh, fills and
// pressed buttons, read back from the frame. Needs a display (scripts/test runs it under Xvfb).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderWorld.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "platform/gles/GlRenderer.hpp"
#include "platform/gles/ShaderProgram.hpp"
#include "platform/gles/ShaderSources.hpp"
#include "platform/sdl/FrameDescription.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowFixture.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"

namespace glumo {
namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 320;

// A flat road from `start` ahead, sliced along its length so that bending has vertices to move;
// with `banded`, slices are coloured in bands of red, green and blue counted from z = 0.
std::shared_ptr<Mesh> Plane(float halfWidth, float length, int slices = 40, float start = 0.0f,
                            bool banded = false) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "road";
    const float step = length / static_cast<float>(slices);
    for (int i = 0; i < slices; ++i) {
        const float z = start + step * static_cast<float>(i);
        const int band = static_cast<int>(std::lround(z / step)) / 7 % 3;
        const glm::vec4 colour = !banded     ? glm::vec4(1.0f)
                                 : band == 0 ? glm::vec4(0.9f, 0.2f, 0.1f, 1.0f)
                                 : band == 1 ? glm::vec4(0.1f, 0.8f, 0.2f, 1.0f)
                                             : glm::vec4(0.2f, 0.3f, 0.9f, 1.0f);
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (const float at : {z, z + step}) {
            mesh->positions.push_back({-halfWidth, 0.0f, at});
            mesh->positions.push_back({halfWidth, 0.0f, at});
        }
        mesh->colors.insert(mesh->colors.end(), 4, colour);
        mesh->indices.insert(mesh->indices.end(),
                             {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    return mesh;
}

struct RendererTest : testing::WindowFixture {
    RendererTest() : WindowFixture(kWidth, kHeight) {}

    void Build(std::function<void(Scene&)> builder) {
        engine->scenes().Register("T", std::move(builder));
        ASSERT_TRUE(engine->scenes().LoadNow("T"));
    }
    // One frame of the engine drawn by that renderer, as the desktop platform describes it.
    void DrawWith(GlRenderer& renderer, glm::ivec2 size) {
        renderer.Draw(engine->render(), DescribeUi(engine->ui()),
                      DescribeOverlays(engine->sdk(), engine->storeNotice(), size), size);
    }
    Picture Draw(int frames = 2) {
        platform->RunFrames(*engine, frames);
        std::optional<Picture> picture = platform->Capture();
        EXPECT_TRUE(picture.has_value());
        return picture.value_or(Picture{});
    }
    // The highest row (from the top) with a bright pixel, or the picture's height when none.
    static int TopmostBrightRow(const Picture& p) {
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (p.At(x, y).r > 200) return y;
            }
        }
        return p.height;
    }
    // A camera above a long white road that runs away from it, on black (the scene's builder, or
    // added to another scene).
    void BuildRoad(std::shared_ptr<const Mesh> extra = nullptr) {
        Build([extra](Scene& scene) { BuildRoadInto(scene, extra); });
    }
    static void BuildRoadInto(Scene& scene, const std::shared_ptr<const Mesh>& extra = nullptr) {
        GameObject& eye = scene.CreateObject("eye");
        eye.SetTag(Camera::kMainCameraTag);
        eye.transform().localPosition = {0.0f, 3.0f, -6.0f};
        eye.transform().SetEulerAngles({8.0f, 0.0f, 0.0f});
        auto* camera = eye.AddComponent<Camera>();
        camera->clearFlags = Camera::ClearFlags::SolidColor;
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        auto unlit = std::make_shared<Material>("road", "Unlit");
        scene.CreateObject("road").AddComponent<MeshRenderer>(Plane(2.0f, 300.0f), unlit);
        if (extra) scene.CreateObject("broken").AddComponent<MeshRenderer>(extra, unlit);
    }
};

TEST_F(RendererTest, TheWorldBendsOnlyWithCurvatureAndTheKeyword) {
    BuildRoad();
    const Picture flat = Draw();
    const int horizon = TopmostBrightRow(flat);
    ASSERT_GT(horizon, 10);
    ASSERT_LT(horizon, kHeight / 2) << "the far road shows in the upper half";

    ShaderGlobals& globals = engine->render().globals();
    globals.EnableKeyword("BEND_ON");
    globals.EnableKeyword("HORIZON_WAVES");
    globals.SetGlobalVector("_CurveOrigin", {0.0f, 0.0f, -6.0f, 0.0f});
    globals.SetGlobalVector("_ReferenceDirection", {0.0f, 0.0f, 1.0f, 0.0f});
    globals.SetGlobalVector("_Scale", {1.0f, 1.0f, 1.0f, 0.0f});
    globals.SetGlobalFloat("_FlatMargin", 10.0f);
    globals.SetGlobalFloat("_HorizonWaveFrequency", 0.1f);
    globals.SetGlobalFloat("_Curvature", 0.0f);
    EXPECT_EQ(Draw().rgba, flat.rgba) << "with curvature 0 nothing bends";

    globals.SetGlobalFloat("_Curvature", 300.0f * 0.00001f);
    EXPECT_GT(TopmostBrightRow(Draw()), horizon + 10) << "the far road falls away below the horizon";

    globals.DisableKeyword("BEND_ON");
    EXPECT_EQ(Draw().rgba, flat.rgba) << "without the keyword the curvature is not applied";
}

TEST_F(RendererTest, AMeshWithBadIndicesIsSkippedWithOneLogLine) {
    auto broken = std::make_shared<Mesh>();
    broken->name = "broken";
    broken->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    broken->indices = {0, 1, 7};
    BuildRoad(broken);
    const Picture picture = Draw(5);
    EXPECT_EQ(log.Count("not drawing a mesh: mesh 'broken' refers to vertex 7 of 3"), 1u);
    EXPECT_LT(TopmostBrightRow(picture), kHeight) << "the rest of the world is still drawn";
    EXPECT_EQ(log.Count("OpenGL reported"), 0u);
}

// The GPU copy is all a drawn mesh needs: its lists go once it is uploaded and it is drawn as
// before; a mesh filled again afterwards is sent again.
TEST_F(RendererTest, AnUploadedMeshLetsItsListsGoAndOneFilledAgainIsSentAgain) {
    BuildRoad();
    const std::shared_ptr<Mesh> road = Plane(2.0f, 300.0f);
    engine->scene().Find("road")->GetComponent<MeshRenderer>()->SetMesh(road);
    const Picture first = Draw();
    EXPECT_TRUE(road->released());
    EXPECT_TRUE(road->positions.empty() && road->indices.empty() && road->colors.empty());
    EXPECT_EQ(Draw().rgba, first.rgba) << "drawn from the GPU copy";

    *road = *Plane(2.0f, 30.0f);  // a shorter road in its place
    EXPECT_FALSE(road->released());
    EXPECT_GT(TopmostBrightRow(Draw()), TopmostBrightRow(first) + 10) << "the new geometry is drawn";
    EXPECT_TRUE(road->released());
    EXPECT_EQ(log.Count("not drawing mesh"), 0u);
}

TEST_F(RendererTest, AShaderThatDoesNotCompileIsLoggedWithTheCompilersWordsAndDrawsNothing) {
    GlCalls calls;
    ShaderProgram broken(log, calls, "broken", "void main() { gl_Position = undefinedThing; }\n",
                         ShaderSources::kUiFragment);
    EXPECT_FALSE(broken.valid());
    EXPECT_FALSE(broken.Use());
    EXPECT_EQ(broken.Uniform("uScreen"), -1);
    EXPECT_EQ(log.Count("vertex shader of 'broken' does not compile"), 1u);
    EXPECT_EQ(log.Count("undefinedThing"), 1u) << "the compiler's message is in the line";
    ShaderProgram world(log, calls, "world", ShaderSources::kWorldVertex, ShaderSources::kWorldFragment,
                        {"BEND_ON", "HORIZON_WAVES"});
    EXPECT_TRUE(world.valid());
}

TEST_F(RendererTest, ImagesShowTheirFillAndAPressedButtonIsDarker) {
    Image* image = nullptr;
    Build([&image](Scene& scene) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>()->referenceResolution = {kWidth, kHeight};  // canvas units are pixels
        GameObject& widget = scene.CreateObject("widget", &root);
        auto* rect = widget.AddComponent<RectTransform>();
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetAnchoredPosition({120.0f, 160.0f});
        rect->SetSizeDelta({200.0f, 200.0f});
        image = widget.AddComponent<Image>();
        image->color = {1.0f, 0.0f, 0.0f, 1.0f};
        widget.AddComponent<Button>();
    });
    // Probes in window pixels, y up, about the widget's centre (120, 160), 50 pixels out.
    struct Probe {
        int dx, dy;
        bool filled;
    };
    struct Case {
        FillMethod method;
        FillOrigin origin;
        float amount;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {FillMethod::None, FillOrigin::Left, 0.3f, {{-50, 0, true}, {50, 0, true}}},
        {FillMethod::Horizontal, FillOrigin::Left, 0.5f, {{-50, 0, true}, {50, 0, false}}},
        {FillMethod::Horizontal, FillOrigin::Right, 0.5f, {{-50, 0, false}, {50, 0, true}}},
        {FillMethod::Vertical, FillOrigin::Bottom, 0.25f, {{0, -80, true}, {0, -20, false}, {0, 50, false}}},
        // A quarter clockwise from the top: the upper right only.
        {FillMethod::Radial360, FillOrigin::Top, 0.25f, {{50, 50, true}, {-50, 50, false}, {50, -50, false}}},
        {FillMethod::Horizontal, FillOrigin::Left, 0.0f, {{-50, 0, false}, {50, 0, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.method) << " " << c.amount);
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->SetFillAmount(c.amount);
        const Picture picture = Draw();
        for (const Probe& p : c.probes) {
            const glm::u8vec4 pixel = picture.At(120 + p.dx, kHeight - 1 - (160 + p.dy));
            EXPECT_EQ(pixel.r > 200, p.filled) << p.dx << ", " << p.dy << ": " << int(pixel.r);
        }
    }

    image->fillMethod = FillMethod::None;
    const int normal = Draw().At(120, kHeight - 160).r;
    engine->input().BeginTouch(0, {120.0f, 160.0f});
    const int pressed = Draw().At(120, kHeight - 160).r;
    EXPECT_LT(pressed, normal - 20) << "the pressed button is darker";
    engine->input().EndTouch(0, {120.0f, 160.0f});
    EXPECT_EQ(Draw().At(120, kHeight - 160).r, normal);
}

// A number wider than its box (a big gem balance) is drawn on one line, smaller, inside the box,
// and one that fits keeps its size: a count broken over two lines reads as two numbers.
TEST_F(RendererTest, ANumberWiderThanItsBoxShrinksOntoOneLine) {
    Text* label = nullptr;
    Build([&label](Scene& scene) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>()->referenceResolution = {kWidth, kHeight};
        GameObject& widget = scene.CreateObject("count", &root);
        auto* rect = widget.AddComponent<RectTransform>();
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect->SetAnchoredPosition({120.0f, 160.0f});
        rect->SetSizeDelta({100.0f, 120.0f});
        label = widget.AddComponent<Text>();
        label->fontSize = 40;
        label->alignment = TextAlignment::MiddleLeft;
        label->color = {1.0f, 1.0f, 1.0f, 1.0f};
    });
    struct Ink {
        int top = kHeight, bottom = -1, left = kWidth, right = -1;
    };
    const auto inkOf = [this] {
        const Picture p = Draw();
        Ink ink;
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                if (p.At(x, y).r <= 128) continue;
                ink = {std::min(ink.top, y), std::max(ink.bottom, y), std::min(ink.left, x),
                       std::max(ink.right, x)};
            }
        }
        return ink;
    };
    label->text = "42";
    const Ink small = inkOf();
    const int digitHeight = small.bottom - small.top + 1;
    ASSERT_GT(digitHeight, 20) << "drawn at its size";
    for (const char* count : {"99999", "1234567"}) {
        SCOPED_TRACE(count);
        label->text = count;
        const Ink wide = inkOf();
        ASSERT_GE(wide.bottom, 0);
        EXPECT_LE(wide.bottom - wide.top + 1, digitHeight) << "one line";
        EXPECT_GE(wide.left, 70 - 1);  // the box spans x 70..170
        EXPECT_LE(wide.right, 170);
    }
}

// Opaque rectangles go without blending and see-through ones blend, each in its turn: the
// see-through one over an opaque one shows both, and an opaque one drawn after covers it.
TEST_F(RendererTest, SeeThroughRectanglesBlendBetweenOpaqueOnes) {
    Build([](Scene& scene) {
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>()->referenceResolution = {kWidth, kHeight};
        const auto rectangle = [&root, &scene](glm::vec2 at, glm::vec4 colour) {
            GameObject& object = scene.CreateObject("rectangle", &root);
            auto* rect = object.AddComponent<RectTransform>();
            rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            rect->SetAnchoredPosition(at);
            rect->SetSizeDelta({80.0f, 80.0f});
            object.AddComponent<Image>()->color = colour;
        };
        rectangle({80.0f, 160.0f}, {1.0f, 0.0f, 0.0f, 1.0f});   // red, opaque
        rectangle({120.0f, 160.0f}, {0.0f, 0.0f, 1.0f, 0.5f});  // half blue, over red's right half
        rectangle({160.0f, 160.0f}, {0.0f, 1.0f, 0.0f, 1.0f});  // green, opaque, over blue's right half
        rectangle({200.0f, 160.0f}, {1.0f, 1.0f, 1.0f, 0.5f});  // half white, over green's right half
    });
    const Picture picture = Draw();
    const auto at = [&picture](int x) { return glm::ivec3(picture.At(x, kHeight - 1 - 160)); };
    EXPECT_EQ(at(50), glm::ivec3(255, 0, 0)) << "opaque red";
    const glm::ivec3 overRed = at(100);
    EXPECT_NEAR(overRed.r, 128, 2) << "half blue over red keeps half the red";
    EXPECT_NEAR(overRed.b, 128, 2);
    EXPECT_EQ(at(150), glm::ivec3(0, 255, 0)) << "opaque green covers the blue";
    const glm::ivec3 overGreen = at(190);
    EXPECT_NEAR(overGreen.r, 128, 2) << "half white over green";
    EXPECT_EQ(overGreen.g, 255);
    const glm::ivec3 overBlack = at(230);
    EXPECT_NEAR(overBlack.r, 128, 2) << "half white over the black background";
    EXPECT_EQ(log.Count("OpenGL reported"), 0u);
}

TEST_F(RendererTest, AFrameDrawnStraightIntoTheWindowIsTheFrameThatWouldBeKept) {
    GameObject* canvas = nullptr;
    Build([&canvas](Scene& scene) {
        BuildRoadInto(scene);
        GameObject& root = scene.CreateObject("Canvas");
        root.AddComponent<RectTransform>();
        root.AddComponent<Canvas>()->referenceResolution = {kWidth, kHeight};
        canvas = &root;
        // A see-through rounded panel with a label, and an opaque ellipse, over the road.
        const auto widget = [&root, &scene](const char* name, glm::vec2 at, glm::vec2 size) -> GameObject& {
            GameObject& object = scene.CreateObject(name, &root);
            auto* rect = object.AddComponent<RectTransform>();
            rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            rect->SetAnchoredPosition(at);
            rect->SetSizeDelta(size);
            return object;
        };
        auto* panel = widget("panel", {120.0f, 200.0f}, {180.0f, 120.0f}).AddComponent<Image>();
        panel->shape = ImageShape::RoundedRectangle;
        panel->cornerRadius = 16.0f;
        panel->color = {0.1f, 0.2f, 0.6f, 0.8f};
        auto* label = widget("label", {120.0f, 200.0f}, {180.0f, 60.0f}).AddComponent<Text>();
        label->text = "Glumo 42";
        label->fontSize = 28;
        auto* dot = widget("dot", {60.0f, 60.0f}, {50.0f, 40.0f}).AddComponent<Image>();
        dot->shape = ImageShape::Ellipse;
        dot->color = {1.0f, 0.8f, 0.1f, 1.0f};
    });
    ASSERT_NE(canvas, nullptr);
    platform->RunFrames(*engine, 2);  // the scene settles and its meshes reach the GPU
    // The window's renderer let the road's lists go once it held them; this one needs its own.
    engine->scene().Find("road")->GetComponent<MeshRenderer>()->SetMesh(Plane(2.0f, 300.0f));

    GlRenderer renderer(log);
    const glm::ivec2 size(kWidth, kHeight);
    DrawWith(renderer, size);
    renderer.Present();
    const std::optional<Picture> kept = renderer.Capture();
    ASSERT_TRUE(kept.has_value());

    renderer.SetKeepsFrames(false);
    DrawWith(renderer, size);
    const std::optional<Picture> straight = renderer.Capture();
    ASSERT_TRUE(straight.has_value()) << "readable from the window until it is presented";
    ASSERT_EQ(straight->rgba.size(), kept->rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < kept->rgba.size(); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) differing += kept->rgba[i + c] != straight->rgba[i + c] ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << "the window shows what a kept frame holds";
    renderer.Present();
    EXPECT_FALSE(renderer.Capture().has_value()) << "once shown, a frame that was not kept is gone";
    EXPECT_EQ(log.Count("OpenGL reported"), 0u);
}

// A mesh long enough to be split is drawn only where its clusters reach into the view: from the
// middle of a long bent, fogged road, the picture is the one its triangles give as short meshes
// drawn whole, and the clusters behind the camera and past the fog are left out.
TEST_F(RendererTest, ALongMeshDrawnByItsClustersInViewShowsWhatItShowsWhole) {
    constexpr float kLength = 600.0f;
    constexpr int kSlices = 2400;  // well past the size at which a mesh is split
    constexpr int kPieces = 24;
    const auto build = [](Scene& scene, bool whole) {
        GameObject& eye = scene.CreateObject("eye");
        eye.SetTag(Camera::kMainCameraTag);
        // The road is placed 200 back, so its clusters must be placed with it.
        eye.transform().localPosition = {0.0f, 3.0f, 50.0f};
        eye.transform().SetEulerAngles({8.0f, 0.0f, 0.0f});
        auto* camera = eye.AddComponent<Camera>();
        camera->clearFlags = Camera::ClearFlags::SolidColor;
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        auto unlit = std::make_shared<Material>("road", "Unlit");
        const auto place = [&scene](const char* name) -> GameObject& {
            GameObject& object = scene.CreateObject(name);
            object.transform().localPosition = {0.0f, 0.0f, -200.0f};
            return object;
        };
        if (whole) {
            place("road").AddComponent<MeshRenderer>(Plane(2.0f, kLength, kSlices, 0.0f, true), unlit);
            return;
        }
        constexpr float kPiece = kLength / kPieces;
        for (int i = 0; i < kPieces; ++i) {
            place("piece").AddComponent<MeshRenderer>(
                Plane(2.0f, kPiece, kSlices / kPieces, kPiece * static_cast<float>(i), true), unlit);
        }
    };
    const auto draw = [this](bool whole, const std::function<void(Scene&)>& builder) {
        engine->scenes().Register(whole ? "whole" : "pieces", builder);
        EXPECT_TRUE(engine->scenes().LoadNow(whole ? "whole" : "pieces"));
        RenderSettings& settings = engine->render().settings();
        settings.fog = true;
        settings.fogMode = FogMode::Linear;
        settings.fogStartDistance = 40.0f;
        settings.fogEndDistance = 150.0f;
        settings.fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
        ShaderGlobals& globals = engine->render().globals();
        globals.EnableKeyword("BEND_ON");
        globals.SetGlobalVector("_CurveOrigin", {0.0f, 0.0f, 50.0f, 0.0f});
        globals.SetGlobalVector("_ReferenceDirection", {0.0f, 0.0f, 1.0f, 0.0f});
        globals.SetGlobalVector("_Scale", {1.0f, 1.0f, 1.0f, 0.0f});
        globals.SetGlobalFloat("_FlatMargin", 10.0f);
        globals.SetGlobalFloat("_Curvature", 0.0015f);
        // Settled without the window's renderer, which would let the meshes' lists go before
        // this test's own renderer had them.
        engine->Frame();
        engine->Frame();
    };
    GlRenderer renderer(log);
    const glm::ivec2 size(kWidth, kHeight);

    draw(false, [&build](Scene& scene) { build(scene, false); });
    DrawWith(renderer, size);
    renderer.Present();
    const std::optional<Picture> pieces = renderer.Capture();
    EXPECT_EQ(renderer.world().clustersCulledLastFrame(), 0) << "short meshes are drawn whole";
    const int piecesCulled = renderer.world().culledLastFrame();
    EXPECT_GT(piecesCulled, kPieces / 3) << "the pieces behind and past the fog are not drawn";

    draw(true, [&build](Scene& scene) { build(scene, true); });
    DrawWith(renderer, size);
    renderer.Present();
    const std::optional<Picture> whole = renderer.Capture();
    EXPECT_EQ(renderer.world().drawnLastFrame(), 1);
    EXPECT_GT(renderer.world().clustersCulledLastFrame(), 4) << "the clusters out of sight are left out";

    ASSERT_TRUE(pieces.has_value() && whole.has_value());
    ASSERT_EQ(whole->rgba.size(), pieces->rgba.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole->rgba.size(); ++i)
        differing += whole->rgba[i] != pieces->rgba[i] ? 1 : 0;
    EXPECT_EQ(differing, 0) << "no part of the road in view is left out";
    // The bands are there to see: the road is drawn, in more than one colour.
    int red = 0;
    int green = 0;
    for (int y = 0; y < whole->height; ++y) {
        for (int x = 0; x < whole->width; ++x) {
            red += whole->At(x, y).r > 150 ? 1 : 0;
            green += whole->At(x, y).g > 150 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_GT(green, 100);
    EXPECT_EQ(log.Count("OpenGL reported"), 0u);
}

}  // namespace
}  // namespace glumo
