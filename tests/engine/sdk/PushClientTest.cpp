// The push client's two events, raised by the simulated client from any thread.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/SimulatedPushClient.hpp"
#include "tests/support/EngineFixture.hpp"

namespace glumo {
namespace {

// Checks that push events raised on any thread reach every subscribed component on the main
// thread, in the order they were raised. Each listener subscribes in Awake with itself as owner
// and writes what it hears into a list shared with the test. The client queues events until the
// next frame, and leaving the scene ends the subscriptions.
class Listener : public Component {
public:
    explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}
    void Awake() override {
        PushClient& push = sdk().push();
        push.tokenReceived.Add(*this, [this](const PushClient& sender, const TokenReceivedEventArgs& e) {
            // Comparing addresses shows that the sender passed along is the engine's own client
            // and not a copy.
            heard_.push_back("token " + e.token + (&sender == &sdk().push() ? " from client" : ""));
        });
        push.messageReceived.Add(*this, [this](const PushClient&, const MessageReceivedEventArgs& e) {
            heard_.push_back("message from " + e.message.from);
            thread = std::this_thread::get_id();
        });
    }
    std::thread::id thread;

private:
    std::vector<std::string>& heard_;
};

TEST(PushClientTest, EventsReachEveryListenerOnTheMainThreadUntilItIsGone) {
    testing::EngineFixture f;
    std::vector<std::string> heard;
    Listener* first = nullptr;
    f.Build([&](Scene& s) {
        first = s.CreateObject("First").AddComponent<Listener>(heard);
        s.CreateObject("Second").AddComponent<Listener>(heard);
    });
    SimulatedPushClient& push = *f.engine.sdk().simulatedPush();

    // Joined before the token is raised, so the message is surely first in the queue and the
    // expected order is fixed.
    std::thread sender([&push] { push.ReceiveMessage(PushMessage{"news-desk", "ignored"}); });
    sender.join();
    push.ReceiveToken("abc123");
    EXPECT_TRUE(heard.empty());  // nothing runs before the next frame
    f.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"message from news-desk", "message from news-desk",
                                               "token abc123 from client", "token abc123 from client"}));
    EXPECT_EQ(first->thread, std::this_thread::get_id());

    // A scene that is gone hears nothing, and nothing touches it.
    heard.clear();
    f.engine.scenes().Register("Empty", [](Scene&) {});
    f.engine.scenes().LoadNow("Empty");
    push.ReceiveMessage(PushMessage{"late", ""});
    f.Step();
    EXPECT_TRUE(heard.empty());
    // Each handler was added with its component as owner, so both are gone with the scene.
    EXPECT_EQ(push.messageReceived.size(), 0u);
}

}  // namespace
}  // namespace glumo
