/*
 * Ends a list's load on screen and writes record times in the device's locale.
 */
#include "account/history/record_list.h"

#include <QLocale>

#include "foundation/helpers/extension_methods.h"
#include "foundation/kit/ui_kit.h"

// A failure shows the same item as an empty list; its "failed" property lets the QML tell them
// apart.
void RecordList::Finish(State state) {
    emptyState->setVisible(state != State::Shown);
    emptyState->setProperty("failed", state == State::Failed);
    Loading::Hide();
}

QString DateText(const QString& createdAt, const QString& pattern) {
    const QDateTime time = ExtensionMethods::FromUnixTime(createdAt);
    return time.isValid() ? QLocale().toString(time, pattern) : "--";
}

QString ShortTimeText(const QString& createdAt) {
    // The fallback locale's short form has seconds, which no phone shows.
    return DateText(createdAt, QLocale().timeFormat(QLocale::ShortFormat).remove(":ss"));
}
