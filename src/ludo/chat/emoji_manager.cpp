/*
 * Sends the emoji and texts that the player picks, and shows those that arrive at their sender's
 * seat. Sending draws nothing: bubbles and flying pictures start in `ShowEmoji`. The flag
 * `isTextEmoji` tells on both ways whether the content is under "text" or "emojiId". A text reuses
 * the seat's one bubble, while an emoji creates a picture and a caption that are destroyed after
 * their flight.
 */
#include "ludo/chat/emoji_manager.h"

#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "foundation/audio/audio_service.h"
#include "foundation/kit/ui_kit.h"
#include "ludo/seats/ludo_player_view_holder.h"
#include "network/network_entity_service.h"
#include "protocol/sfs_qt.h"

namespace {

void Send(const SFSObject& message) {
    AudioService::Play(SoundType::ButtonClick);
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::SendEmoji, message);
}

}  // namespace

void EmojiManager::Start() {
    for (const QString& id : emojiPrefabs) {
        // The handler outlives the loop, so it holds its own copy of the id.
        OnClick(Instantiate(emojiTemplate, emojiContent, {{"objectName", id}}), this, [this, id] {
            Send({{"isTextEmoji", false}, {"emojiId", id}});
            Q_EMIT emojiSend();
        });
    }
}

void EmojiManager::SendMessage() {
    const QString text = Text(inputMessage);
    // Trimming serves only this check; the text is sent with its outer spaces.
    if (text.trimmed().isEmpty()) return Toast::ShowError("Enter message!");
    Send({{"isTextEmoji", true}, {"text", text}});
    SetText(inputMessage, {});
    Q_EMIT messageSend();
}

void EmojiManager::ShowEmoji(const SFSObject& data) {
    const QString sender = GetText(data, "username").value_or("");
    const LudoEntity* player = GetEntityWithPlayerId(Contexts::sharedInstance().ludo, sender);
    if (!player || !player->hasLudoPlayerView()) return Log::Error("Message dropped: its sender has no seat");
    const SFSObject* message = data.GetObject("data");
    // A message without the flag counts as an emoji.
    const bool isText = message && message->GetBool("isTextEmoji").value_or(false);
    const auto content = message ? GetText(*message, isText ? "text" : "emojiId") : std::nullopt;
    if (!content) return Log::Error("Message dropped: it holds neither a text nor an emoji");

    const LudoPlayerViewHolder& seat = *player->ludoPlayerView().value;
    if (isText) {
        Routine& showing = _textEmojiCoroutine[seat.messagePopup];
        // With texts at 0 and 3 seconds, the first routine would hide the second text at 4 seconds
        // instead of 7.
        showing.Stop();
        showing = ShowText(seat.messagePopup, *content);
    } else if (emojiPrefabs.contains(*content)) {
        Launch(*content, seat);
    }
}

// `text` is a copy, as the caller's string is gone before the four seconds are over.
Routine EmojiManager::ShowText(QQuickItem* bubble, QString text) {
    bubble->setVisible(true);
    SetText(FindItem(bubble, "Text"), text);
    co_await Seconds(4);
    bubble->setVisible(false);
}

void EmojiManager::Launch(const QString& emojiId, const LudoPlayerViewHolder& seat) {
    const QPointF picture = WorldPosition(seat.profilePicImage);
    const Emoji* caption = Instantiate<Emoji>(captionTemplate, emojiSpawnPosition);
    SetText(caption->emojiText, Text(seat.userName));
    // `Emoji::Start` measures its climb from where the item stands, so the caption must be placed
    // before that runs.
    SetWorldPosition(caption->item(), picture);

    // The template also serves as a button in the panel; disabled, the flying copy takes no taps.
    QQuickItem* emoji = Instantiate(emojiTemplate, emojiSpawnPosition, {{"objectName", emojiId}, {"enabled", false}});
    SetWorldPosition(emoji, picture);
    emoji->setScale(1.5);
    Tween::Move(emoji, picture + QPointF(0, 1.2), emojiDuration).Ease(emojiEase).OnComplete([emoji] {
        Destroy(emoji);
    });
}

// With a `duration` of 2, the text rises for 2 seconds, fades to 0.8 during the first and to 0
// during the second. The sideways shift of up to 0.2 keeps captions from one seat apart.
void Emoji::Start() {
    const QPointF target = WorldPosition(item()) + QPointF(RandomRange(-0.2, 0.2), 1.5);
    Tween::Sequence(this)
        .Ease(animationEase)
        .Append(Tween::Move(item(), target, duration))
        .Insert(0, Tween::Fade(item(), 0.8, duration / 2))
        .Insert(duration / 2, Tween::Fade(item(), 0, duration / 2))
        .OnComplete([this] { Destroy(item()); });
}
