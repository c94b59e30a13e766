// Shared materials and per-renderer instances.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// These tests check when a renderer draws with a material it shares and when with one of its own.
// The fixture builds a scene in which two renderers hold the same Material, then the tests change
// colours and floats through one route and read them back through the others. Calling material()
// is what splits a renderer off, while sharedMaterial() just reports what it draws with. The last
// test uses a bare Material without a scene.
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};

struct MaterialTest : ::testing::Test, testing::EngineFixture {
    std::shared_ptr<Material> shared = std::make_shared<Material>("road");
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;

    void SetUp() override {
        auto mesh = std::make_shared<Mesh>();
        Build([&](Scene& scene) {
            first = scene.CreateObject("first").AddComponent<MeshRenderer>(mesh, shared);
            second = scene.CreateObject("second").AddComponent<MeshRenderer>(mesh, shared);
        });
    }
};

TEST_F(MaterialTest, ARenderersOwnInstanceLeavesTheSharedMaterialAlone) {
    shared->SetFloat("_Glow", 0.5f);
    // The reference points into the renderer's instance, so own is last read before
    // SetSharedMaterial drops that instance.
    Material& own = first->material();
    own.SetMainColor(kRed);
    own.SetFloat("_Glow", 2.0f);

    EXPECT_EQ(shared->color(), kWhite);
    EXPECT_EQ(shared->GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(second->sharedMaterial(), shared) << "the other renderer still draws with the shared one";
    EXPECT_EQ(first->sharedMaterial().get(), &own) << "this one draws with its instance";
    EXPECT_EQ(&first->material(), &own) << "one instance, made once";
    EXPECT_EQ(own.GetFloat("_Glow"), 2.0f);

    // A write to the shared material now reaches only the renderers that share it.
    shared->SetMainColor(kBlue);
    EXPECT_EQ(second->sharedMaterial()->color(), kBlue);
    EXPECT_EQ(own.color(), kRed);

    // Handing the renderer a shared material again drops its instance.
    first->SetSharedMaterial(shared);
    EXPECT_FALSE(first->hasInstance());
    EXPECT_EQ(first->sharedMaterial()->color(), kBlue);
}

TEST_F(MaterialTest, ACopiedObjectSharesTheOriginalsMaterialUntilItAsksForItsOwn) {
    first->material().SetMainColor(kRed);
    GameObject& copy = engine.scene().Instantiate(first->gameObject());
    auto* copied = copy.GetComponent<MeshRenderer>();
    // What the copy shares is the red instance made above, not the fixture's shared material.
    EXPECT_EQ(copied->sharedMaterial(), first->sharedMaterial());

    // This call must split the copy off first. Painting the common instance in place would turn
    // the first renderer blue too.
    copied->material().SetMainColor(kBlue);
    EXPECT_EQ(first->sharedMaterial()->color(), kRed);
    EXPECT_EQ(copied->sharedMaterial()->color(), kBlue);
}

TEST(MaterialPropertiesTest, MissingPropertiesReadAsZeroAndWritesAddThem) {
    Material sky("sky", "Skybox");
    EXPECT_EQ(sky.color(), kWhite) << "a new material is white";
    EXPECT_FALSE(sky.HasColor("_Tint"));
    // An absent colour reads as zero in all four components, alpha included, unlike the white main
    // colour.
    EXPECT_EQ(sky.GetColor("_Tint"), glm::vec4(0.0f));
    EXPECT_EQ(sky.GetFloat("_Rotation"), 0.0f);
    sky.SetColor("_Tint", kBlue);
    sky.SetFloat("_Rotation", 90.0f);
    EXPECT_EQ(sky.GetColor("_Tint"), kBlue);
    EXPECT_EQ(sky.GetFloat("_Rotation"), 90.0f);
}

}  // namespace
}  // namespace glumo
