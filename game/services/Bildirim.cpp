/*
 * Turns the push client's two events into log lines: Start subscribes one handler to each event,
 * and each handler writes a single line.
 */
#include "game/services/Bildirim.hpp"

#include "engine/log/Log.hpp"
#include "engine/sdk/PlatformServices.hpp"
#include "engine/sdk/PushClient.hpp"

namespace glumo::game {

void Bildirim::Start() {
    PushClient& push = sdk().push();
    // The lambda holds a bare `this`; naming the component as the subscriber is what ends the
    // subscription with it.
    push.tokenReceived.Add(*this, [this](const PushClient& sender, const TokenReceivedEventArgs& token) {
        OnTokenReceived(sender, token);
    });
    push.messageReceived.Add(*this, [this](const PushClient& sender, const MessageReceivedEventArgs& e) {
        OnMessageReceived(sender, e);
    });
}

void Bildirim::OnTokenReceived(const PushClient& /*sender*/, const TokenReceivedEventArgs& /*token*/) {
    log().Info(kTokenLine);
}

void Bildirim::OnMessageReceived(const PushClient& /*sender*/, const MessageReceivedEventArgs& e) {
    log().Info(kMessageLead + e.message.from);
}

}  // namespace glumo::game
