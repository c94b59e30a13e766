#pragma once

#include <memory>
#include <string>

#include "engine/sdk/PushClient.hpp"

namespace glumo {

class InputJournal;
class MainThreadQueue;

// The push client on desktop and in tests: nothing arrives by itself; a test or the automation
// script makes it raise either event. The queue must outlive the client.
class SimulatedPushClient final : public PushClient {
public:
    explicit SimulatedPushClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {}

    // What arrives from now on is also told to the journal (nullptr: none).
    void SetJournal(InputJournal* journal) { journal_ = journal; }
    // From any thread (the main one while a replay records): raises tokenReceived at the start of the next
    // frame.
    void ReceiveToken(std::string token);
    // From any thread (the main one while a replay records): raises messageReceived at the start of the next
    // frame.
    void ReceiveMessage(PushMessage message);

private:
    MainThreadQueue& mainThread_;
    InputJournal* journal_ = nullptr;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace glumo
