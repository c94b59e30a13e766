/*
 * Finds, names and prunes the replay files in the data folder, and hands the replay code the
 * game's component types and setting types. NewSessionReplay and NewestReplay both rest on
 * ReplaysIn, whose sort by name is a sort by age only because Stamp writes fixed-width UTC times.
 * Nothing is remembered between calls: the folder is read again each time. NewSessionReplay
 * returns a path but creates no file, so NewestReplay cannot find the new session until its replay
 * has been written.
 */
#include "app/Replays.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/replay/ReplayFormat.hpp"
#include "engine/replay/StateHash.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/menus/ANAMENU.hpp"
#include "game/menus/BactoMEnu.hpp"
#include "game/menus/MarketAc.hpp"
#include "game/menus/MusicACIKMI.hpp"
#include "game/presentation/CircularProgressBar.hpp"
#include "game/presentation/ClassicProgressBar.hpp"
#include "game/run/BacktomenuGAME.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/Paused.hpp"
#include "game/run/RETY.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/Swipe.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/karakterani.hpp"
#include "game/run/musicCHECK.hpp"
#include "game/services/Share.hpp"
#include "game/services/bannerAD.hpp"
#include "game/shop/Buyinfosayac.hpp"
#include "game/shop/GEMiMarketeYukle.hpp"
#include "game/shop/HaTBUY.hpp"
#include "game/shop/MenuleriAcma.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "game/shop/RenkSeC.hpp"
#include "game/shop/SkinsPANELkontrol.hpp"
#include "game/shop/onKekle.hpp"
#include "game/shop/rewardADmarket.hpp"
#include "game/shop/satinalkapat.hpp"

namespace glumo::app {

namespace fs = std::filesystem;

namespace {

// The replays in the folder, oldest first.
std::vector<fs::path> ReplaysIn(const fs::path& folder) {
    // A missing or unreadable folder sets error in the iterator's constructor, so the loop never
    // starts and the list is empty. A failure partway through returns what was found so far.
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // is_regular_file shares error with the loop, but a successful increment clears it again.
        // An entry that cannot be queried is therefore left out without ending the scan.
        if (it->path().extension() == kReplayExtension && it->is_regular_file(error))
            found.push_back(it->path());
    }
    // The paths differ only in the file name, so the stamp decides: one ending its time in 07.123Z
    // comes before 08.002Z.
    std::sort(found.begin(), found.end());
    return found;
}

// 2027-01-04T09-41-07.123Z: the UTC time to the millisecond, in a form that sorts and that every
// file system takes.
std::string Stamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%S", &utc);
    char full[64];
    // The zero padding keeps the order right: 7 ms becomes .007Z, while an unpadded .7Z would sort
    // after .123Z.
    std::snprintf(full, sizeof full, "%s.%03dZ", text, static_cast<int>(millis));
    return full;
}

}  // namespace

std::optional<fs::path> NewSessionReplay(const fs::path& dataDir, Log& log) {
    const fs::path folder = dataDir / kReplayFolder;
    std::error_code error;
    // A folder that already exists is not an error here, so this runs unconditionally.
    fs::create_directories(folder, error);
    if (error) {
        log.Error("replay: the folder {} cannot be made ({}); this session keeps no replay", folder.string(),
                  error.message());
        return std::nullopt;
    }
    std::vector<fs::path> old = ReplaysIn(folder);
    // Keeps the newest four, leaving room for the new file. With 7 old replays, i = 0, 1 and 2 are
    // removed and i = 3 stops at 7 < 7. The sum stays on the left because old.size() minus 4 would
    // wrap around when there are fewer than four.
    for (std::size_t i = 0; i + kKeptReplays - 1 < old.size(); ++i) {
        // remove also returns false, with no error, when the file is already gone, so only a real
        // failure is logged. Either way the session still gets its path.
        if (!fs::remove(old[i], error) && error)
            log.Error("replay: the old replay {} cannot be removed ({})", old[i].string(), error.message());
    }
    // The process id keeps two sessions started in the same millisecond apart.
    return folder / (Stamp() + "-" + std::to_string(getpid()) + kReplayExtension);
}

std::optional<fs::path> NewestReplay(const fs::path& dataDir) {
    std::vector<fs::path> all = ReplaysIn(dataDir / kReplayFolder);
    // back() on an empty vector is undefined, so this check must come first.
    if (all.empty()) return std::nullopt;
    return all.back();
}

// The names are plain literals, not derived from the types, so renaming a class leaves its
// registered name unchanged until the string is edited too.
void RegisterComponentHashes(replay::StateHash& state) {
    using namespace game;
    state.Register<ANAMENU>("ANAMENU");
    state.Register<BactoMEnu>("BactoMEnu");
    state.Register<MarketAc>("MarketAc");
    state.Register<MusicACIKMI>("MusicACIKMI");
    state.Register<CircularProgressBar>("CircularProgressBar");
    state.Register<ClassicProgressBar>("ClassicProgressBar");
    state.Register<BacktomenuGAME>("BacktomenuGAME");
    state.Register<Karakter>("Karakter");
    state.Register<KarakterHARAKET>("KarakterHARAKET");
    state.Register<Paused>("Paused");
    state.Register<RETY>("RETY");
    state.Register<SONSUZYOL>("SONSUZYOL");
    state.Register<Score>("Score");
    state.Register<ScoreXhizlanma>("ScoreXhizlanma");
    state.Register<enemySpawn>("enemySpawn");
    state.Register<karakterani>("karakterani");
    state.Register<Share>("Share");
    state.Register<Buyinfosayac>("Buyinfosayac");
    state.Register<GEMiMarketeYukle>("GEMiMarketeYukle");
    state.Register<HaTBUY>("HaTBUY");
    state.Register<MenuleriAcma>("MenuleriAcma");
    state.Register<RenkSatinal>("RenkSatinal");
    state.Register<RenkSeC>("RenkSeC");
    state.Register<SkinsPANELkontrol>("SkinsPANELkontrol");
    state.Register<onKekle>("onKekle");
    state.Register<rewardADmarket>("rewardADmarket");
    state.Register<satinalkapat>("satinalkapat");
}

std::vector<replay::KnownSetting> KnownSettings() {
    std::vector<replay::KnownSetting> known;
    for (const game::SaveKey& key : game::AllSaveKeys()) {
        // A kind other than Int or Float is reported as a string, so a new KeyKind needs its own
        // branch here.
        const std::uint8_t type = key.kind == game::KeyKind::Int     ? replay::kIntSetting
                                  : key.kind == game::KeyKind::Float ? replay::kFloatSetting
                                                                     : replay::kStringSetting;
        known.push_back({key.name, type});
    }
    return known;
}

}  // namespace glumo::app
