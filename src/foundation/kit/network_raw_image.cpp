#include "foundation/kit/network_raw_image.h"

#include <QBuffer>
#include <QPainter>

#include "engine/log.h"
#include "foundation/helpers/pictures.h"
#include "platform/http.h"

void NetworkRawImage::SetImageUrl(const QString& url) {
    if (!isVisible()) return;
    // No address means no picture: the one shown so far may be somebody else's.
    if (url.isEmpty()) return SetTexture({});
    Http::Get(_downloads.get(), {QUrl(url)}, [this](const Http::Response& response) {
        if (!response.Succeeded()) return Log::Error(response.error);
        QBuffer buffer;
        buffer.setData(response.body);
        if (const QImage picture = ReadPicture(buffer); !picture.isNull()) Show(picture);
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
