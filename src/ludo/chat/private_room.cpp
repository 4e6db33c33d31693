/*
 * Handles the waiting screen of a private game: its buttons, its seats and the list of Facebook
 * friends. The share buttons of every seat call the same `UIWaitPrivateRoom`, and have handlers
 * only while the seat is free. A click on a friend's row passes through the row's callback and
 * leaves the list as a signal.
 */
#include "ludo/chat/private_room.h"

#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "foundation/helpers/extensions.h"
#include "foundation/kit/ui_kit.h"
#include "network/network_entity_service.h"
#include "platform/device.h"
#include "platform/json.h"

void UIWaitPrivateRoom::OnStartGameClick() {
    NetworkEntityService::Singleton().CreateObjectMessageEntity(CommandType::StartPrivateGame);
}

void UIWaitPrivateRoom::OnShareFacebookButtonClick() {
    AudioService::Play(SoundType::ButtonClick);
    Toast::ShowSuccess("Coming soon...");
}

void UIWaitPrivateRoom::OnShareWhatsAppButtonClick() { AudioService::Play(SoundType::ButtonClick); }

void UIWaitPrivateRoomPlayer::Awake() {
    // Must be read before `SetPlayer` loads another picture, since `ResetPlayer` goes back to this
    // one.
    _defaultUserSprite = imgProfilePic->texture();
    WireButtons(true);
}

void UIWaitPrivateRoomPlayer::WireButtons(bool wired) {
    // Old handlers go first in either case, so wiring twice, as `Awake` and then `ResetPlayer` do,
    // still gives one call per click.
    RemoveClickHandlers(addWhatsAppButton);
    RemoveClickHandlers(addFacebookButton);
    if (!wired) return;
    OnClick(addWhatsAppButton, this, [this] { room->OnShareWhatsAppButtonClick(); });
    OnClick(addFacebookButton, this, [this] { room->OnShareFacebookButtonClick(); });
}

void UIWaitPrivateRoomPlayer::SetPlayer(const LudoEntity* entity) {
    SetText(playerNameText, entity->playerName().value);
    // A player without a picture leaves the image as it is.
    if (entity->hasPlayerProfilePic()) imgProfilePic->SetImageUrl(entity->playerProfilePic().Value);
    buttonsPanel->setVisible(false);
    WireButtons(false);
}

void UIWaitPrivateRoomPlayer::ResetPlayer() {
    imgProfilePic->SetTexture(_defaultUserSprite);
    SetText(playerNameText, {});
    WireButtons(true);
}

void FacebookFriendInviteItem::Bind(const QJsonObject& data, std::function<void(const QString&)> onInviteClick) {
    if (data["name"].isString()) SetText(nameText, data["name"].toString());
    RemoveClickHandlers(inviteButton);
    // The id is copied into the handler, because `data` is only a reference and the click comes
    // later.
    OnClick(inviteButton, this, [onInviteClick, id = data["id"].toString()] { onInviteClick(id); });
}

void UIInviteFacebookFriends::OnEnable() {
    Extensions::Clear(content);
    // The request gets an object of its own rather than `this`, which lives on while the list is
    // hidden.
    _request = std::make_unique<QObject>();
    Platform::facebook->Get(_request.get(), "/me/friends", [this](const FacebookProvider::GraphResult& result) {
        if (!result.error.isEmpty()) return Toast::ShowError(result.error);
        // An answer without a "data" array gives no rows.
        for (const QJsonValue entry : Json::Document(result.rawResult.toUtf8())["data"].toArray()) {
            Instantiate<FacebookFriendInviteItem>(itemPrefab, content)
                ->Bind(entry.toObject(), [this](const QString& id) { Q_EMIT facebookFriendInviteClick(id); });
        }
    });
}
