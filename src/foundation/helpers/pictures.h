#pragma once

#include <QIODevice>
#include <QImage>

/// A picture from outside, upright and at most 512 pixels on its longer side. It is scaled as it is read. One that is
/// damaged or too large to read gives a null image, and a line in the log.
QImage ReadPicture(QIODevice& source);

QByteArray EncodeToPNG(const QImage& picture);
