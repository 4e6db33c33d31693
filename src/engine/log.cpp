/*
 * Sends text unquoted to one Qt logging category, where information lines stay off unless a rule
 * enables them.
 */
#include "engine/log.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(category, "zerinth", QtWarningMsg)
}

void Log::Info(const QString& text) { qCInfo(category).noquote() << text; }
void Log::Warning(const QString& text) { qCWarning(category).noquote() << text; }
void Log::Error(const QString& text) { qCCritical(category).noquote() << text; }
