#pragma once

#include <QString>

class SFSObject;

/// The signed-in player's profile, as the game server last sent it in "sync_profile". Amounts are rupees.
struct ProfileData {
    /// A key that is missing or of another type leaves its field as it was.
    static void Bind(const SFSObject& data);
    /// Forgets the player, at sign-out.
    static void Clear();

    static inline bool Initialized = false;
    static inline QString USERID;
    static inline QString DisplayName;
    static inline QString ProfilePic;
    static inline int MainWallet = 0;
    static inline int WinWallet = 0;
    static inline int ExtraAmount = 0;
    static inline qint64 TotalWalletAmount = 0;
    static inline QString EmailID;
    static inline QString PhoneNumber;
    static inline bool EmailVerified = false;
    static inline bool OtpVerified = false;
    static inline QString Name;
    static inline QString ReferralCode;
    /// Ludo and Rummy together.
    static inline qint64 TotalMatch = 0;
    static inline qint64 WinMatch = 0;
    static inline int RummyTotalMatch = 0;
    static inline int RummyWinMatch = 0;
    /// 1 unverified, 2 in progress, 3 verified, 4 rejected.
    static inline int BankStatus = 0;
    static inline int PanStatus = 0;
    static inline int NotificationCount = 0;
    static inline QString BankStatusComment;
    static inline QString PanStatusComment;
};
