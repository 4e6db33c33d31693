/*
 * Opens links from buttons and keeps addresses and contact labels in step with the loaded
 * defaults. A LinkButton asks for its address at each press, so a LinkUpdater can change it at any
 * time.
 */
#include "lobby/settings/links.h"

#include "engine/scene_objects.h"
#include "engine/widgets.h"
#include "foundation/profile/profile_data.h"
#include "platform/device.h"
#include "platform/settings.h"

void LinkButton::OnEnable() {
    OnClick(item(), this, [this] { OnButtonClick(); });
}

void LinkButton::OnDisable() { RemoveClickHandlers(item(), this); }

void LinkButton::OnButtonClick() {
    if (!Address().isEmpty()) Platform::device->OpenUrl(Address());
}

void OpenBrowserConstant::Awake() {
    const auto& links = GameConstants::Instance()->gameConstant;
    // The first constant of the wanted type wins; with none, `urlValue` stays empty and the button
    // does nothing.
    const auto link = std::ranges::find(links, type, &GameConstants::Constants::type);
    if (link != links.end()) urlValue = link->value;
}

void DefaultsBinder::OnEnable() {
    const auto refresh = [this] {
        // Enabling can come before Start, when a LinkUpdater has not found its OpenBrowser yet.
        // Start then does the first refresh itself.
        if (HasStarted()) Refresh();
    };
    if (_changes) _changes->Add(this, refresh);
    refresh();
}

void DefaultsBinder::OnDisable() {
    if (_changes) _changes->Remove(this);
}

void LinkUpdater::Start() {
    // Has to come before updateData, which writes through this pointer.
    _openBrowser = Find<OpenBrowser>(item());
    updateData();
}

QString SupportURLUpdate::Address() const {
    // Encoding keeps a leading plus sign as %2B, since a bare one in a query may be read as a
    // space.
    return Settings::Text("links.supportChat") + "/send?phone=" + QUrl::toPercentEncoding(GameDefaults::whatsupno) +
           "&text=I%20want%20to%20know%20about%20your%20services&source=&data=%23";
}

void ContectUsNumberBinder::SetValue() {
    if (ProfileData::Initialized) SetText(item(), GameDefaults::whatsupno);
}

void EmailTextBinder::SetValue() {
    if (ProfileData::Initialized) SetText(item(), GameDefaults::contactemail);
}

void TollFreeTextBinder::SetValue() { SetText(item(), GameDefaults::tollFreeno); }
