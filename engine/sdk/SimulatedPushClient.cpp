/*
 * Turns a token or message handed in by the caller into an event on the main-thread queue, after
 * noting it in the journal if one is set. An event still queued when the client dies is dropped
 * through life_.
 */
#include "engine/sdk/SimulatedPushClient.hpp"

#include "engine/core/InputJournal.hpp"
#include "engine/core/MainThreadQueue.hpp"

namespace glumo {

void SimulatedPushClient::ReceiveToken(std::string token) {
    // Noted first, because the token is moved into the event's arguments below.
    if (journal_ != nullptr) journal_->Note(InputEvent::Texts(InputEvent::Kind::PushToken, token));
    mainThread_.Post(
        [this, life = std::weak_ptr<char>(life_), args = TokenReceivedEventArgs{std::move(token)}] {
            if (!life.expired()) tokenReceived.Raise(*this, args);
        });
}

void SimulatedPushClient::ReceiveMessage(PushMessage message) {
    if (journal_ != nullptr)
        journal_->Note(InputEvent::Texts(InputEvent::Kind::PushMessage, message.from, message.data));
    mainThread_.Post(
        [this, life = std::weak_ptr<char>(life_), args = MessageReceivedEventArgs{std::move(message)}] {
            if (!life.expired()) messageReceived.Raise(*this, args);
        });
}

}  // namespace glumo
