/*
 * Drives the engine from the records of a replay and compares the state at its checkpoints.
 * BeforeFrame takes the records in order: events go to Apply, and a run of frames feeds the clock
 * and sets a count that is worked off one frame a call. FrameEnded looks for a checkpoint right
 * after a run's last frame and hands it to Check. PrepareStore comes first, then BeforeFrame and
 * FrameEnded around each frame. The first mismatch is kept and ends the play.
 */
#include "engine/replay/ReplayPlayer.hpp"

#include <cstdio>

#include "engine/core/Application.hpp"
#include "engine/core/FrameClock.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/SimulatedAdNetwork.hpp"
#include "engine/sdk/SimulatedPushClient.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/UiSystem.hpp"

namespace glumo::replay {

namespace {

// Finds the names of the group and field at a place of the walk.
class Namer final : public StateVisitor {
public:
    explicit Namer(const CheckpointTable::Difference& at) : at_(at) {}
    void Group(std::string_view name) override {
        ++group_;
        field_ = 0;
        if (group_ == at_.group) groupName = name;
    }
    void Field(std::string_view owner, std::string_view field, std::uint64_t /*hash*/) override {
        // A place past the group's last field matches nothing and leaves both names empty; Name
        // does not use them in that case.
        if (group_ == at_.group && field_ == at_.field) {
            ownerName = owner;
            fieldName = field;
        }
        ++field_;
    }
    std::string groupName;
    std::string ownerName;
    std::string fieldName;

private:
    CheckpointTable::Difference at_;
    // Wraps to 0 at the first Group call, so that it then holds the index of the group being
    // walked.
    std::size_t group_ = static_cast<std::size_t>(-1);
    std::size_t field_ = 0;
};

}  // namespace

ReplayPlayer::ReplayPlayer(Parts parts, const Replay& replay, bool paced)
    : parts_(std::move(parts)), replay_(replay), paced_(paced) {}

void ReplayPlayer::PrepareStore() {
    for (const Setting& setting : replay_.header.settings) {
        if (const auto* i = std::get_if<std::int32_t>(&setting.value)) {
            parts_.store.SetInt(setting.key, *i);
        } else if (const auto* f = std::get_if<float>(&setting.value)) {
            parts_.store.SetFloat(setting.key, *f);
        } else {
            parts_.store.SetString(setting.key, std::get<std::string>(setting.value));
        }
    }
    // Sets all three switches, off as well as on: 5 turns the hints and reduced motion on and the
    // frame rate off.
    ApplySwitches(replay_.header.switches, parts_.application);
}

bool ReplayPlayer::BeforeFrame() {
    if (mismatch_) return false;
    // Goes on until a frame is due, so all inputs recorded between two runs are applied before the
    // next run starts.
    while (remaining_ == 0) {
        if (next_ >= replay_.records.size()) return false;
        const Record& record = replay_.records[next_];
        if (record.type == Record::Type::Frames) {
            remaining_ = record.count;
            // Fed once as the run starts; the later frames of the run do not touch the clock here.
            parts_.clock.Feed(record.ticks, paced_);
        } else if (record.type == Record::Type::Event) {
            Apply(record);
        } else {
            // A checkpoint is met after its frame (FrameEnded); here only one before any frame.
            Check(record);
            if (mismatch_) return false;
        }
        ++next_;
    }
    --remaining_;
    // Counted before the frame runs, so a check after it reports the frame's number from 1, and a
    // checkpoint before any frame reports frame 0.
    ++played_;
    return true;
}

void ReplayPlayer::FrameEnded() {
    // While the run has frames left, the next record belongs to a later moment.
    if (remaining_ != 0 || next_ >= replay_.records.size()) return;
    const Record& record = replay_.records[next_];
    if (record.type != Record::Type::Checkpoint) return;
    ++next_;
    Check(record);
    if (mismatch_) parts_.application.Quit();
}

void ReplayPlayer::Apply(const Record& record) {
    using Kind = InputEvent::Kind;
    // Kinds share the event's fields: `number` holds a direction, an on/off flag, an ad answer, a
    // setting's value or the switch bits, and `position` also carries the screen size. Texts come
    // from the record itself.
    const InputEvent& e = record.event;
    Input& input = parts_.input;
    // Either pointer may be null; the events meant for it are then skipped.
    SimulatedAdNetwork* ads = parts_.sdk.simulatedAds();
    SimulatedPushClient* push = parts_.sdk.simulatedPush();
    switch (e.kind) {
        case Kind::TouchBegin:
            input.BeginTouch(e.finger, e.position);
            break;
        case Kind::GestureBegin:
            input.BeginGesture(e.finger, e.position);
            break;
        case Kind::TouchMove:
            input.MoveTouch(e.finger, e.position);
            break;
        case Kind::TouchEnd:
            input.EndTouch(e.finger, e.position);
            break;
        case Kind::TouchCancel:
            input.CancelTouch(e.finger);
            break;
        case Kind::TouchCancelAll:
            input.CancelAll();
            break;
        case Kind::FocusMove:
            parts_.ui.focus().Move(static_cast<FocusMove>(e.number));
            break;
        case Kind::FocusPress:
            parts_.ui.focus().Press();
            break;
        case Kind::FocusBack:
            parts_.ui.focus().Back();
            break;
        case Kind::AppFocus:
            parts_.focus(e.number != 0);
            break;
        case Kind::AdAnswer:
            if (ads != nullptr) ads->Answer(static_cast<AdAnswer>(e.number));
            break;
        case Kind::BannerClick:
            if (ads != nullptr) ads->ClickBanner();
            break;
        case Kind::PushToken:
            if (push != nullptr) push->ReceiveToken(record.text);
            break;
        case Kind::PushMessage:
            if (push != nullptr) push->ReceiveMessage(PushMessage{record.text, record.text2});
            break;
        case Kind::ClickByName:
            parts_.ui.ClickByName(record.text);
            break;
        case Kind::StoreInt:
            parts_.store.SetInt(record.text, e.number);
            break;
        case Kind::StoreFloat:
            parts_.store.SetFloat(record.text, e.real);
            break;
        case Kind::StoreString:
            parts_.store.SetString(record.text, record.text2);
            break;
        case Kind::ScreenSize:
            parts_.ui.SetScreenSize(e.position);
            break;
        case Kind::AppSwitches:
            ApplySwitches(e.number, parts_.application);
            break;
    }
}

void ReplayPlayer::Check(const Record& record) {
    ByteReader in(std::span(replay_.bytes).subspan(record.offset, record.size));
    // The bytes are changes against the checkpoint before, so recorded_ carries over between calls
    // and no checkpoint may be left out.
    if (!recorded_.Apply(in, record.root)) {
        mismatch_ = "frame " + std::to_string(played_) + ": the recorded checkpoint cannot be read";
        return;
    }
    own_.Take(parts_.state);
    // Equal roots settle it; the byte tables are compared only to find the place once the roots
    // differ.
    if (own_.root() == recorded_.root()) {
        ++passed_;
        return;
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", parts_.time.time());
    std::string where = "frame " + std::to_string(played_) + " (" + seconds + " s of game time): ";
    const auto difference = own_.FirstDifference(recorded_);
    if (!difference) {
        mismatch_ = where +
                    "the state differs from the recording, but no single field can be named "
                    "(their short hashes agree)";
        return;
    }
    mismatch_ = where + Name(*difference);
}

std::string ReplayPlayer::Name(const CheckpointTable::Difference& difference) const {
    // This game's walk never reaches the missing group, so there is no name to look up and only
    // the counts are given.
    if (difference.groupsDiffer && difference.group >= own_.groups())
        return "the recording has " + std::to_string(recorded_.groups()) +
               " objects and groups here, this game " + std::to_string(own_.groups()) +
               "; the first one past this game's is missing";
    // The state must still be as Take saw it, or the second walk could name the wrong field.
    Namer namer(difference);
    parts_.state.Walk(namer);
    // Groups are shown counted from 1: index 0 becomes "#1".
    const std::string object = "\"" + namer.groupName + "\" (#" + std::to_string(difference.group + 1) + ")";
    // When the recording has fewer groups, the index lies past its table, where fields() must not
    // be called, so 0 is reported for it.
    if (difference.groupsDiffer)
        return object + " has " + std::to_string(own_.fields(difference.group)) + " fields here and " +
               std::to_string(difference.group < recorded_.groups() ? recorded_.fields(difference.group)
                                                                    : 0) +
               " in the recording (its objects or components differ)";
    return object + ": " + namer.ownerName + "." + namer.fieldName + " differs from the recording";
}

}  // namespace glumo::replay
