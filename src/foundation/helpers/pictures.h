#pragma once

#include <QIODevice>
#include <QImage>
#include <QImageReader>

/// A picture from outside, upright and at most 512 pixels on its longer side. It is scaled as it is read. One that is
/// damaged or too large to read gives a null image, and a line in the log.
QImage ReadPicture(QIODevice& source);

/// Reads the reader's picture at `size`, in 32-bit colour. A palette, grey levels or 16-bit channels are turned into
/// colour before they are shrunk, since the reader would shrink them as numbers.
QImage ReadScaled(QImageReader& reader, const QSize& size);

QByteArray EncodeToPNG(const QImage& picture);
