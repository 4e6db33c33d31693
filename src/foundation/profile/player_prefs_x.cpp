/*
 * Stores texts and numbers in Preferences so that an altered entry is noticed on reading. On the
 * way in, a ten-letter digest of value and name is put before the scrambled value, and the whole
 * is Base64 encoded; the way out undoes this in reverse and computes the digest again. Numbers
 * travel as text through SetString and GetString. The scrambling depends on the device identifier
 * and the entry's name, so both must be the same at reading as at writing.
 */
#include "foundation/profile/player_prefs_x.h"

#include <stdexcept>

#include "foundation/helpers/format.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace Vesk {
namespace {

// Changing either makes every stored value unreadable.
constexpr double DigestScale = 1.37;
constexpr int DigestOffset = 11;

// Looked up afresh on every call. The configured starting key serves when there is no device or
// its identifier is empty, so an entry written under one key is refused once the other applies.
QString Key() {
    const QString identifier = Platform::device ? Platform::device->Facts().uniqueIdentifier : QString();
    return identifier.isEmpty() ? Settings::Text("scramble.startingKey") : identifier;
}

char16_t Cycled(const QString& key, qsizetype index) { return key.isEmpty() ? 0 : key[index % key.size()].unicode(); }

/// Its own inverse.
QString Scramble(QString text, const QString& name) {
    char16_t nameBits = 0;
    // Folds a name of any length into one mask: "ab" gives 0x61 ^ 0x62 = 0x03.
    for (const QChar unit : name) nameBits ^= unit.unicode();
    const QString key = Key();
    for (qsizetype i = 0; i < text.size(); ++i) text[i].unicode() ^= Cycled(key, i) ^ nameBits;
    return text;
}

// Parses only a non-empty text, so a missing entry becomes 0 without reaching the exception. When
// the parse fails, `data` has already been overwritten by the time the exception leaves.
template <typename Number, typename Parse>
bool GetNumber(const QString& key, Number& data, Parse parse) {
    QString text;
    const bool readable = PlayerPrefsX::GetString(key, text);
    bool isNumber = true;
    data = !readable ? -1 : text.isEmpty() ? 0 : parse(text, &isNumber);
    if (!isNumber) throw std::invalid_argument("The preference " + key.toStdString() + " is not a number");
    return readable;
}

}  // namespace

void PlayerPrefsX::SetString(const QString& key, const QString& data) {
    if (!data.isEmpty()) Preferences::SetString(key, Encrypt(data, key));
}

void PlayerPrefsX::SetInt(const QString& key, int data) { SetString(key, Format("{0}", data)); }
void PlayerPrefsX::SetFloat(const QString& key, float data) { SetString(key, Format("{0}", data)); }

bool PlayerPrefsX::GetString(const QString& key, QString& data) {
    const bool stored = Preferences::HasKey(key);
    if (stored && Decrypt(Preferences::GetString(key), data, key)) return true;
    // Reached by a missing entry and by one that Decrypt refused; for the latter it also wipes the
    // marker text that Decrypt leaves behind.
    data.clear();
    return !stored;
}

bool PlayerPrefsX::GetInt(const QString& key, int& data) {
    return GetNumber(key, data, [](const QString& text, bool* ok) { return text.toInt(ok); });
}

bool PlayerPrefsX::GetFloat(const QString& key, float& data) {
    return GetNumber(key, data, [](const QString& text, bool* ok) { return text.toFloat(ok); });
}

QString PlayerPrefsX::Encrypt(const QString& data, const QString& additionalKey) {
    return EncodeTo64(CustomMD5(data + additionalKey) + Scramble(data, additionalKey));
}

bool PlayerPrefsX::Decrypt(const QString& e, QString& data, const QString& additionalKey) {
    const QString text = DecodeFrom64(e);
    if (text.size() < lengthOfFinalMD5) {
        data.clear();
        return false;
    }
    // The digest is cut off first so that the key index starts at 0, as it did in Encrypt; the
    // same XOR then restores the text.
    const QString value = Scramble(text.mid(lengthOfFinalMD5), additionalKey);
    const bool intact = text.startsWith(CustomMD5(value + additionalKey));
    data = intact ? value : "<<0>>";
    return intact;
}

QString PlayerPrefsX::CustomMD5(const QString& data) {
    const QString MD5_KEY = Settings::Text("scramble.digestKey");
    QString digest;
    // Not reset between letters: for a text of two units each letter uses four key positions, so
    // the second letter begins at position 4.
    qsizetype k = 0;
    for (int i = 0; i < lengthOfFinalMD5; ++i) {
        quint16 sum = 0;
        // The product loses its fraction and is then cut to 16 bits, wrapping at 65536. Stored
        // digests depend on both.
        for (const QChar unit : data) sum = int((i + sum + unit.unicode() + Cycled(MD5_KEY, k++)) * DigestScale);
        for (const QChar unit : data) sum ^= unit.unicode() ^ Cycled(MD5_KEY, k++);
        // A sum of 20 gives (20 + 11) % 26 = 5, hence 'F'.
        digest += QChar('A' + (sum + DigestOffset) % 26);
    }
    return digest;
}

QString PlayerPrefsX::EncodeTo64(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

QString PlayerPrefsX::DecodeFrom64(const QString& encoded) {
    // Without the abort flag Qt skips illegal characters and decodes the rest. With it the result
    // is empty, which Decrypt turns away as shorter than a digest.
    const auto bytes = QByteArray::fromBase64Encoding(encoded.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? QString::fromUtf8(*bytes) : QString();
}

}  // namespace Vesk
