#include "foundation/kit/network_raw_image.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <cmath>

#include "engine/log.h"
#include "engine/stage.h"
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

NetworkRawImage::NetworkRawImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(&Stage::Instance(), &Stage::pixelScaleChanged, this, &NetworkRawImage::FitTexture);
}

void NetworkRawImage::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    FitTexture();
}

void NetworkRawImage::FitTexture() {
    // Qt makes the texture this many window coordinates times the window's pixel ratio, whatever scales the item.
    const double scale = Stage::Instance().canvasScale();
    setTextureSize(QSize(std::ceil(width() * scale), std::ceil(height() * scale)));
}

void NetworkRawImage::Show(const QImage& texture) {
    _texture = texture;
    update();
}

namespace {

/// A picture made to cover this many pixels, keeping its shape. A placeholder is drawn once for each size.
QImage Covering(const QImage& texture, const QUrl& placeholder, QSize pixels) {
    if (!texture.isNull()) return texture.scaled(pixels, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (placeholder.isEmpty()) return {};
    static QHash<QString, QImage> drawn;
    const QString key = QString("%1 %2x%3").arg(placeholder.path()).arg(pixels.width()).arg(pixels.height());
    if (const auto found = drawn.constFind(key); found != drawn.cend()) return *found;
    QImageReader reader(':' + placeholder.path());
    reader.setScaledSize(reader.size().scaled(pixels, Qt::KeepAspectRatioByExpanding));
    return drawn[key] = reader.read();
}

}  // namespace

void NetworkRawImage::paint(QPainter* painter) {
    const double density = painter->deviceTransform().m11();
    const QSize pixels = (size() * density).toSize();
    if (pixels.isEmpty()) return;
    // Drawn again only when the picture or its size changes, and not at every paint.
    if (_covering.size().isEmpty() || _coveringFor != std::tuple(_texture.cacheKey(), pixels, _placeholder)) {
        _covering = Covering(_texture, _placeholder, pixels);
        _coveringFor = {_texture.cacheKey(), pixels, _placeholder};
    }
    if (_covering.isNull()) return;

    const QSizeF excess = QSizeF(_covering.size()) / density - size();
    QBrush brush(_covering);
    brush.setTransform(
        QTransform::fromTranslate(-excess.width() / 2, -excess.height() / 2).scale(1 / density, 1 / density));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), _radius, _radius);
}
