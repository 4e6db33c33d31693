#include "foundation/kit/network_raw_image.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "engine/log.h"
#include "platform/http.h"

namespace {

constexpr int LongestSide = 512;

/// Scaled as it is read, so that a huge picture costs no more than a small one.
QImage Read(QImageReader& reader) {
    const QSize size = reader.size();
    if (size.width() > LongestSide || size.height() > LongestSide) {
        reader.setScaledSize(size.scaled(LongestSide, LongestSide, Qt::KeepAspectRatio));
    }
    return reader.read();
}

}  // namespace

void NetworkRawImage::SetImageUrl(const QString& url) {
    if (!isVisible() || url.isEmpty()) return;
    Http::Get(_downloads.get(), {QUrl(url)}, [this](const Http::Response& response) {
        if (!response.Succeeded()) return Log::Error(response.error);
        QBuffer buffer;
        buffer.setData(response.body);
        QImageReader reader(&buffer);
        const QImage picture = Read(reader);
        picture.isNull() ? Log::Error(reader.errorString()) : Show(picture);
    });
}

void NetworkRawImage::SetTexture(const QImage& texture) {
    _downloads = std::make_unique<QObject>();
    Show(texture);
}

void NetworkRawImage::Show(const QImage& texture) {
    _texture = texture;
    update();
}

void NetworkRawImage::paint(QPainter* painter) {
    QImage picture = _texture;
    if (picture.isNull() && !_placeholder.isEmpty()) picture.load(':' + _placeholder.path());
    if (picture.isNull()) return;

    const double density = painter->deviceTransform().m11();
    picture = picture.scaled((size() * density).toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QSizeF excess = QSizeF(picture.size()) / density - size();
    QBrush brush(picture);
    brush.setTransform(
        QTransform::fromTranslate(-excess.width() / 2, -excess.height() / 2).scale(1 / density, 1 / density));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), _radius, _radius);
}
