/*
 * Decides from stored preferences which shop items are owned and selected, and sells the others
 * through the server. A click on an owned item stores it as the selection at once, while an
 * unowned one goes through a wallet check to an unlock request, whose reply marks it as owned.
 * Both paths end by raising the shop's event, on which the items read the preferences again and
 * redraw themselves.
 */
#include "lobby/shop/ludo_shop.h"

#include "engine/log.h"
#include "engine/widgets.h"
#include "foundation/audio/audio_service.h"
#include "foundation/kit/ui_kit.h"
#include "foundation/profile/game_constants.h"
#include "foundation/profile/profile_data.h"
#include "network/network_entity_service.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "protocol/sfs_qt.h"

bool LudoShop::IsSelected(const QString& inventoryCategory, const QString& inventoryId, bool isFree,
                          bool defaultSelected) {
    const QString stored = Preferences::GetString(inventoryCategory);
    // A blank value counts as no selection. With "dice" holding "red", the id "red" gets true and
    // "blue" gets false, and nothing is written.
    if (!stored.trimmed().isEmpty()) return stored == inventoryId;
    if (!defaultSelected && !isFree) return false;
    Preferences::SetString(inventoryCategory, inventoryId);
    if (!defaultSelected) Preferences::SetInt(inventoryCategory + inventoryId, 1);
    return true;
}

bool LudoShop::IsPurchased(const QString& inventoryCategory, const QString& inventoryId, bool free) {
    return free || Preferences::GetInt(inventoryCategory + inventoryId) == 1;
}

void LudoShop::ItemClick(const QString& inventoryCategory, const QString& inventoryId, bool free, int price) {
    if (!IsPurchased(inventoryCategory, inventoryId, free)) {
        AudioService::Play(SoundType::ButtonClick);
        return Purchase(inventoryCategory, inventoryId, price);
    }
    AudioService::Play(SoundType::CharacterSelect);
    Toast::ShowSuccess(inventoryId + " Has been selected");
    Preferences::SetString(inventoryCategory, inventoryId);
    OnUpdate.Raise();
}

void LudoShop::Purchase(const QString& inventoryCategory, const QString& inventoryId, int price) {
    if (ProfileData::MainWallet < price) {
        AudioService::Play(SoundType::PopUpOpen);
        // The purchase ends here, before the loading overlay is shown, since without a request no
        // reply would come to hide it.
        return notEnoughChipsPanel->setVisible(true);
    }
    NetworkEntityService::Singleton().CreateObjectMessageEntity(
        CommandType::UnlockItem, {{"coins", price}, {"category", inventoryCategory}, {"subcategory", inventoryId}});
    Loading::Show("Loading..");
}

void LudoShop::OnResponse(const SFSObject& value) {
    Loading::Hide();
    const auto category = GetText(value, "category"), id = GetText(value, "subcategory");
    if (value.ContainsKey("fail") || !category || !id) return Toast::ShowError("Some thing went wrong!");
    // The key is built from the reply, because the shop keeps no record of what it asked for. The
    // category's selection is left alone, so a bought item takes another click to be selected.
    Preferences::SetInt(*category + *id, 1);
    OnUpdate.Raise();
    Toast::ShowSuccess(*id + " Has been successfully purchased");
}

void LudoShop::OnCantWaitButtonClick() { Platform::device->OpenUrl(GameConstants::Instance()->mailTo); }

void LudoShopItem::Start() {
    ludoShop->OnUpdate.Add(this, [this] { OnUpdate(); });
}

void LudoShopItem::OnUpdate() {
    // Asked before ownership, because this call may itself store the item as the selection.
    const bool selected = LudoShop::IsSelected(inventoryCategory, inventoryId, freeWithGame, defaultSelected);
    _owned = selected || LudoShop::IsPurchased(inventoryCategory, inventoryId, freeWithGame);
    button->setVisible(!selected);
    selectedText->setVisible(selected);
    if (!selected) SetText(buttonText, _owned ? "Select" : "Unlock");
    Log::Info(inventoryId + (selected ? " Selected" : _owned ? " Purchased" : " Not Purchased"));
    Q_EMIT updated();
}
