#pragma once

#include "engine/core/Component.hpp"

namespace glumo {
class PushClient;
struct MessageReceivedEventArgs;
struct TokenReceivedEventArgs;
}  // namespace glumo

namespace glumo::game {

// Listens to the push-notification client and writes a line to the log for a new registration
// token and for each received message. The token and the message's contents never reach the log.
class Bildirim : public Component {
public:
    static constexpr const char* kTokenLine = "Received a new registration token.";
    // Followed directly by the message's sender.
    static constexpr const char* kMessageLead = "Received a new message from: ";

    // Subscribes OnTokenReceived, then OnMessageReceived, to the client's two events. The handlers
    // go when this component does; a second instance adds a second pair.
    void Start() override;

    // A new registration token arrived from `sender`: one log line, without the token.
    void OnTokenReceived(const PushClient& sender, const TokenReceivedEventArgs& token);
    // A message arrived: one log line naming its sender.
    void OnMessageReceived(const PushClient& sender, const MessageReceivedEventArgs& e);
};

}  // namespace glumo::game
