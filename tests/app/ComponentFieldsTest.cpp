// The state dump's component fields: each component's dump is its field table, so a table entry
// added is a key dumped; the real scenes dump the components that have one, read through it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/ComponentFields.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/menus/MarketAc.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "tests/support/EngineFixture.hpp"
#include "tests/support/MenuSceneFixture.hpp"

namespace glumo {
namespace {

using nlohmann::json;

// A component with one field of each shape the dump shows.
class Probe : public Component {
public:
    GameObject* panel = nullptr;
    Text* label = nullptr;
    std::vector<GameObject*> hats;
    float speed = 1.5f;
    std::int32_t lane = 2;
    std::string colour = "mavi1";
    bool dead = false;
};

// The table for Probe, picked by the tag type of the parameter. Reference and Required entries are
// dumped as the name of the object pointed to, Value entries as the value itself: panel gives
// "panel", speed gives 1.5.
constexpr auto Fields(FieldsOf<Probe>) {
    using namespace fields;
    return std::make_tuple(Reference("panel", &Probe::panel), Required("label", &Probe::label),
                           Reference("hats", &Probe::hats), Value("speed", &Probe::speed),
                           Value("lane", &Probe::lane), Value("colour", &Probe::colour),
                           Value("dead", &Probe::dead));
}

// The same with one more entry in its table.
class ProbeWithOneMore : public Probe {
public:
    GameObject* light = nullptr;
};

// Joins the base's table with one entry, so a field added to Probe's table shows up here as well.
constexpr auto Fields(FieldsOf<ProbeWithOneMore>) {
    return std::tuple_cat(TableOf<Probe>(),
                          std::make_tuple(fields::Reference("light", &ProbeWithOneMore::light)));
}

// The keys of one dumped component.
std::set<std::string> Keys(const json& fields) {
    std::set<std::string> keys;
    for (const auto& [key, value] : fields.items()) keys.insert(key);
    return keys;
}

TEST(ComponentFieldsTest, AComponentsDumpIsItsTableAndOneMoreEntryIsOneMoreKey) {
    testing::EngineFixture f;
    // Set inside the build callback and used after it.
    ProbeWithOneMore* probe = nullptr;
    f.Build([&](Scene& scene) {
        probe = scene.CreateObject("probe").AddComponent<ProbeWithOneMore>();
        probe->panel = &scene.CreateObject("panel");
        probe->label = scene.CreateObject("label").AddComponent<Text>();
        // The null hat keeps its place in the list and is dumped as null, not left out.
        probe->hats = {&scene.CreateObject("noel"), nullptr};
        probe->light = &scene.CreateObject("light");
    });
    // The table is chosen by the static type. Through this reference the same object is dumped by
    // Probe's table, without its light.
    const Probe& base = *probe;
    // The float 1.5 is exact in binary, so it equals the double here; a speed such as 0.1f would
    // not.
    const json expected{{"panel", "panel"}, {"label", "label"}, {"hats", json::array({"noel", nullptr})},
                        {"speed", 1.5},     {"lane", 2},        {"colour", "mavi1"},
                        {"dead", false}};
    EXPECT_EQ(app::DumpFields(base), expected);

    json more = app::DumpFields(*probe);
    // Stops here if the key is absent, since indexing a non-const json object with an unknown key
    // would add it as null.
    ASSERT_TRUE(more.contains("light"));
    EXPECT_EQ(more["light"], "light");
    // With the one new key taken out, the dump must equal the base's, so the extra entry changed
    // nothing else.
    more.erase("light");
    EXPECT_EQ(more, expected);
}

TEST(ComponentFieldsTest, TheRealScenesAreDumpedByTheirComponentsTables) {
    testing::MenuSceneFixture f;
    f.LoadMenu();
    const json menu = app::DumpComponents(f.engine.scene());
    // The sets are compared whole: a component that gains or loses its table, or leaves the scene,
    // fails here until the list is brought up to date.
    EXPECT_EQ(Keys(menu), (std::set<std::string>{"ANAMENU", "MarketAc", "MusicACIKMI", "Share"}));
    EXPECT_EQ(menu["MarketAc"]["x"], 0) << "a static member, read through the table";

    f.LoadRun();
    const json run = app::DumpComponents(f.engine.scene());
    EXPECT_EQ(Keys(run), (std::set<std::string>{"SONSUZYOL", "Karakter", "KarakterHARAKET", "karakterani",
                                                "Score", "ScoreXhizlanma", "enemySpawn", "Paused"}));
    EXPECT_EQ(run["SONSUZYOL"]["k"], game::names::kKarkter);
    // One entry for each hat of the catalogue, so the list grows with it.
    EXPECT_EQ(run["SONSUZYOL"]["hats"].size(), game::Hats().size());

    ASSERT_TRUE(f.engine.scenes().LoadNow(game::kShopScene));
    // Steps once after the load, before the shop is read.
    f.Step();
    const json shop = app::DumpComponents(f.engine.scene());
    EXPECT_EQ(Keys(shop), (std::set<std::string>{
                              "onKekle", "RenkSeC", "RenkSatinal", "HaTBUY", "SkinsPANELkontrol",
                              "GEMiMarketeYukle", "MenuleriAcma", "satinalkapat", "Buyinfosayac", "BactoMEnu",
                              "rewardADmarket", "CircularProgressBar", "ClassicProgressBar"}));
    // The size is asserted first, so that the element read next exists.
    ASSERT_EQ(shop["RenkSatinal"]["priceTags"].size(), game::RenkSatinal::kColoursForSale);
    EXPECT_EQ(shop["RenkSatinal"]["priceTags"][0], "m1st") << "the price tag of the first colour for sale";
}

}  // namespace
}  // namespace glumo
