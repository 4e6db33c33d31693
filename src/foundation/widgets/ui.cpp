/*
 * Serves QML with translated texts and tinted icons, and passes a language change on as a signal
 * so that bindings are evaluated again.
 */
#include "foundation/widgets/ui.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "engine/widgets.h"
#include "foundation/language/language_manager.h"

using Common::Language::LanguageManager;

Ui::Ui() {
    LanguageManager::OnLanguageChanged.Add(this, [this] { Q_EMIT languageChanged(); });
}

int Ui::language() const { return LanguageManager::GetLanguage(); }

// The fallback is escaped because the result is markup: a "<" in an untranslated text would
// otherwise start a tag.
QString Ui::Translate(const QString& text, int) const { return LanguageManager::GetString(text, EscapeMarkup(text)); }

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QFile file(":/art/icons/" + id.section('/', 0, 0) + ".svg");
    if (!file.open(QIODevice::ReadOnly)) return {};
    // For "coin/ff0000" this opens coin.svg and turns "#fff" into "#ff0000", so a drawing must
    // spell its tinted parts exactly "#fff".
    QByteArray drawing = file.readAll().replace("#fff", '#' + id.section('/', 1).toLatin1());
    QBuffer buffer(&drawing);
    QImageReader reader(&buffer, "svg");
    // Set before reading, so that the vector drawing is rendered at the final size.
    reader.setScaledSize(requestedSize);
    const QImage image = reader.read();
    if (size) *size = image.size();
    return image;
}
