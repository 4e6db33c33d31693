#pragma once

#include <QString>

namespace Vesk {

/// Preferences in a scrambled, self-checking form: a value that was edited, renamed or copied from another device is
/// refused. This keeps values from casual reading; it is not encryption.
///
/// A getter is true when the entry is readable or missing; a missing one gives an empty text or 0, and an unreadable
/// one an empty text or -1.
class PlayerPrefsX {
public:
    /// An empty text changes nothing.
    static void SetString(const QString& key, const QString& data);
    static void SetInt(const QString& key, int data);
    static void SetFloat(const QString& key, float data);

    static bool GetString(const QString& key, QString& data);
    /// Throws std::invalid_argument when the entry is readable but no number.
    static bool GetInt(const QString& key, int& data);
    static bool GetFloat(const QString& key, float& data);

    /// The plain store writes every change at once, so nothing is ever left to save.
    static void Save() {}

    static QString Encrypt(const QString& data, const QString& additionalKey);
    static bool Decrypt(const QString& e, QString& data, const QString& additionalKey);
    /// A keyed checksum of ten letters.
    static QString CustomMD5(const QString& data);

    static QString EncodeTo64(const QString& text);
    /// Empty for a text that is not Base64.
    static QString DecodeFrom64(const QString& encoded);

private:
    static constexpr int lengthOfFinalMD5 = 10;
};

}  // namespace Vesk
