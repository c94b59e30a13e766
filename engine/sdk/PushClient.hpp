#pragma once

#include <string>

#include "engine/sdk/Event.hpp"

namespace glumo {

class PushClient;

// A new registration token for this device.
struct TokenReceivedEventArgs {
    std::string token;
};

// A push message as it arrived.
struct PushMessage {
    std::string from;  // the sender, as text
    std::string data;  // the payload; the game never shows it
};

// A push message was received.
struct MessageReceivedEventArgs {
    PushMessage message;
};

// The push-notification client. Its events are raised on the main thread at the start of a
// frame, with the client itself as the sender; add handlers with an owner so they are dropped
// when the owner is gone (the client outlives every scene).
class PushClient {
public:
    virtual ~PushClient() = default;
    PushClient() = default;
    PushClient(const PushClient&) = delete;
    PushClient& operator=(const PushClient&) = delete;

    // The device got a new registration token.
    Event<const PushClient&, const TokenReceivedEventArgs&> tokenReceived;
    // A message arrived.
    Event<const PushClient&, const MessageReceivedEventArgs&> messageReceived;
};

}  // namespace glumo
