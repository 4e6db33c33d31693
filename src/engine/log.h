#pragma once

#include <QString>

/// The diagnostic log, in the category "zerinth". Information lines show with QT_LOGGING_RULES="zerinth.info=true".
/// Tokens, keys and forms never go here.
namespace Log {

void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);

}  // namespace Log
