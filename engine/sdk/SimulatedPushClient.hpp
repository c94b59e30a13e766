#pragma once

#include <memory>
#include <string>

#include "engine/sdk/PushClient.hpp"

namespace glumo {

class MainThreadQueue;

// The push client on desktop and in tests: nothing arrives by itself; a test or the automation
// script makes it raise either event. The queue must outlive the client.
class SimulatedPushClient final : public PushClient {
public:
    explicit SimulatedPushClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

    // From any thread: raises tokenReceived at the start of the next frame.
    void ReceiveToken(std::string token);
    // From any thread: raises messageReceived at the start of the next frame.
    void ReceiveMessage(PushMessage message);

private:
    MainThreadQueue& mainThread_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace glumo
