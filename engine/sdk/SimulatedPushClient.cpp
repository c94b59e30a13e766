/*
 * Wraps a token or message in its event arguments and posts it to the main-thread queue, where the
 * event is raised unless the client was destroyed first, which the weak copy of life_ tells.
 */
#include "engine/sdk/SimulatedPushClient.hpp"

#include "engine/core/MainThreadQueue.hpp"

namespace glumo {

void SimulatedPushClient::ReceiveToken(std::string token) {
    mainThread_.Post(
        [this, life = std::weak_ptr<char>(life_), args = TokenReceivedEventArgs{std::move(token)}] {
            if (!life.expired()) tokenReceived.Raise(*this, args);
        });
}

void SimulatedPushClient::ReceiveMessage(PushMessage message) {
    mainThread_.Post(
        [this, life = std::weak_ptr<char>(life_), args = MessageReceivedEventArgs{std::move(message)}] {
            if (!life.expired()) messageReceived.Raise(*this, args);
        });
}

}  // namespace glumo
