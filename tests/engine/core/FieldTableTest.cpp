// Field tables: each field read in table order by its own kind of read, the wiring check naming the
// required references left unset, the scene check naming every reference left unset, and one more
// table entry showing up in both without anything else written.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/FieldTable.hpp"

namespace glumo {
namespace {

struct Target : Tracked {};

// A component-like holder of every kind of field a table can name.
struct Probe {
    static inline int shared = 7;

    Target* body = nullptr;
    Target* shadow = nullptr;
    std::vector<Target*> hats;
    Weak<Target> camera;
    std::shared_ptr<Target> sky;
    int lane = 1;
    float speed = 2.5f;
    std::array<Target*, 2> tags{};
};

constexpr auto Fields(FieldsOf<Probe>) {
    using namespace fields;
    return std::make_tuple(Required("body", &Probe::body), Reference("shadow", &Probe::shadow),
                           Reference("hats", &Probe::hats), Required("camera", &Probe::camera),
                           Reference("sky", &Probe::sky), Value("lane", &Probe::lane),
                           Value("speed", &Probe::speed), Value.Of<Probe>("shared", &Probe::shared),
                           Reference.Of<Probe>("tags", [](const Probe& p) { return p.tags; }));
}

// The same holder with one more entry in its table: a required `light`.
struct ProbeWithOneMore : Probe {
    Target* light = nullptr;
};

constexpr auto Fields(FieldsOf<ProbeWithOneMore>) {
    return std::tuple_cat(TableOf<Probe>(),
                          std::make_tuple(fields::Required("light", &ProbeWithOneMore::light)));
}

TEST(FieldTableTest, EachFieldIsReadInTableOrderWithItsKind) {
    Probe probe;
    Target hat;
    probe.hats = {&hat};
    probe.lane = 2;
    Probe::shared = 9;
    std::vector<std::string> seen;
    ForEachField(probe, [&](const auto& field, const auto& value) {
        std::string line(field.name);
        line += field.kind == FieldKind::Required    ? " required"
                : field.kind == FieldKind::Reference ? " reference"
                                                     : " value";
        using T = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_same_v<T, int>) line += " " + std::to_string(value);
        if constexpr (std::is_same_v<T, std::vector<Target*>>) line += value[0] == &hat ? " hat" : " ?";
        seen.push_back(line);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"body required", "shadow reference", "hats reference hat",
                                              "camera required", "sky reference", "lane value 2",
                                              "speed value", "shared value 9", "tags reference"}));
    EXPECT_EQ(FieldNames<Probe>(), (std::vector<std::string_view>{"body", "shadow", "hats", "camera", "sky",
                                                                  "lane", "speed", "shared", "tags"}));
}

TEST(FieldTableTest, TheWiringCheckNamesTheRequiredReferencesLeftUnsetAndTheSceneCheckEveryReference) {
    Probe probe;
    EXPECT_EQ(JoinNames(MissingRequired(probe)), "body, camera");
    EXPECT_EQ(JoinNames(UnsetReferences(probe)), "body, shadow, hats, camera, sky, tags");

    Target body, shadow, hat, tag;
    auto camera = std::make_unique<Target>();
    probe.body = &body;
    probe.shadow = &shadow;
    probe.camera = camera.get();
    probe.sky = std::make_shared<Target>();
    probe.tags = {&tag, &tag};
    probe.hats = {&hat, nullptr};  // a list with a hole in it is not set
    EXPECT_EQ(JoinNames(MissingRequired(probe)), "");
    EXPECT_EQ(JoinNames(UnsetReferences(probe)), "hats");
    probe.hats = {&hat};
    EXPECT_EQ(JoinNames(UnsetReferences(probe)), "");

    // A weak reference whose target is gone reads as unset.
    camera.reset();
    EXPECT_EQ(JoinNames(MissingRequired(probe)), "camera");
}

TEST(FieldTableTest, OneMoreTableEntryIsReadAndCheckedWithNothingElseWritten) {
    ProbeWithOneMore probe;
    std::vector<std::string_view> names = FieldNames<Probe>();
    names.push_back("light");
    EXPECT_EQ(FieldNames<ProbeWithOneMore>(), names);
    EXPECT_EQ(JoinNames(MissingRequired(probe)), "body, camera, light");
    Target light;
    probe.light = &light;
    EXPECT_EQ(JoinNames(MissingRequired(probe)), "body, camera");
}

TEST(FieldTableTest, NamesOfOneTableMustBeDistinct) {
    struct Twice {
        int a = 0;
        int b = 0;
    };
    static_assert(
        fields::DistinctNames(std::tuple{fields::Value("a", &Twice::a), fields::Value("b", &Twice::b)}));
    static_assert(
        !fields::DistinctNames(std::tuple{fields::Value("a", &Twice::a), fields::Value("a", &Twice::b)}));
}

}  // namespace
}  // namespace glumo
