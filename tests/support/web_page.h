#pragma once

#include "support/driver.h"

/// The page in the open web view. The web engine runs on real time, so these wait on real time, bounded by the work
/// that the engine and the game were let do.
namespace WebPage {

void WaitFor(Driver& driver, const std::function<bool()>& condition,
             std::source_location from = std::source_location::current());
/// The value of a script expression, once the page has loaded.
QString Evaluate(Driver& driver, const QString& expression);
/// Until the view is no longer blank white.
void WaitToDraw(Driver& driver);
/// Taps the middle of the element with this CSS selector.
void Tap(Driver& driver, const QString& selector);

}  // namespace WebPage
