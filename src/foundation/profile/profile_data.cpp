/*
 * Copies a server message into the static profile fields, driven by tables that pair a key with
 * the address of its field. Bind and Clear walk the same tables, so a row added there is both
 * filled and reset. The totals have no key of their own and are worked out after the loops.
 */
#include "foundation/profile/profile_data.h"

#include "protocol/sfs_object.h"

namespace {

using P = ProfileData;

template <typename T>
using Field = std::pair<const char*, T*>;

// Only the sums with the Rummy counts reach ProfileData. These persist between calls, so a message
// without them still adds the last known counts.
int ludoTotalMatch = 0;
int ludoWinMatch = 0;

constexpr Field<QString> Texts[] = {
    {"displayName", &P::DisplayName},
    {"displayName", &P::Name},
    {"imageUrl", &P::ProfilePic},
    {"email", &P::EmailID},
    {"mobile", &P::PhoneNumber},
    {"referral_code", &P::ReferralCode},
    {"bank_message", &P::BankStatusComment},
    {"pan_message", &P::PanStatusComment},
};
constexpr Field<int> Numbers[] = {
    {"mainWallet", &P::MainWallet},         {"winWallet", &P::WinWallet},
    {"extraWallet", &P::ExtraAmount},       {"total_match", &ludoTotalMatch},
    {"total_win", &ludoWinMatch},           {"rummy_total_match", &P::RummyTotalMatch},
    {"rummy_total_win", &P::RummyWinMatch}, {"bank_status", &P::BankStatus},
    {"pan_status", &P::PanStatus},          {"notificationCount", &P::NotificationCount},
};
constexpr Field<bool> Flags[] = {{"email_verified", &P::EmailVerified}, {"otp_verified", &P::OtpVerified}};

}  // namespace

void ProfileData::Bind(const SFSObject& data) {
    Initialized = true;
    if (const auto id = data.GetInt("numeric_id")) USERID = QString::number(*id);
    for (const auto& [key, field] : Texts) {
        if (const auto text = data.GetString(key)) *field = QString::fromStdString(*text);
    }
    for (const auto& [key, field] : Numbers) *field = data.GetInt(key).value_or(*field);
    for (const auto& [key, field] : Flags) *field = data.GetBool(key).value_or(*field);

    // Adds the stored fields, so a partial message counts too: wallets of 100, 50 and 25 make 175,
    // and a later message with only a mainWallet of 200 makes 275. Widening the first operand
    // keeps the whole sum in 64 bits.
    TotalWalletAmount = qint64(MainWallet) + WinWallet + ExtraAmount;
    TotalMatch = qint64(ludoTotalMatch) + RummyTotalMatch;
    WinMatch = qint64(ludoWinMatch) + RummyWinMatch;
}

void ProfileData::Clear() {
    Initialized = false;
    USERID.clear();
    for (const auto& [key, field] : Texts) field->clear();
    for (const auto& [key, field] : Numbers) *field = 0;
    for (const auto& [key, field] : Flags) *field = false;
    TotalWalletAmount = TotalMatch = WinMatch = 0;
}
