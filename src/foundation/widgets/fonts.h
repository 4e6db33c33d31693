#pragma once

#include <QFont>
#include <QList>
#include <functional>

namespace Fonts {

/// The fonts that the sign-in screen's texts are written in: `Label`'s at the theme's sizes and weights that it uses,
/// `Input`'s, and the application's own, which the controls carry.
QList<QFont> FirstScreen();

/// The fonts that the lobby's first frame adds to those.
QList<QFont> Lobby();

/// Makes each font ready to lay out text on this thread, calling `between` after each. A font is made on the thread
/// that first lays out text in it, and making one asks the system for its rendering settings, about half a millisecond
/// each.
void Prepare(const QList<QFont>& fonts, const std::function<void()>& between);

}  // namespace Fonts
