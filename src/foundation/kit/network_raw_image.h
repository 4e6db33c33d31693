#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <tuple>

/// An image whose picture comes from a web address, or from code. It fills its bounds, cropping what stands out. Its
/// texture holds the pixels that it covers on the screen, and not the window's pixel ratio times its own size, which
/// the canvas's scale would then shrink.
class NetworkRawImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radius MEMBER _radius)
    Q_PROPERTY(QUrl placeholder MEMBER _placeholder)

public:
    explicit NetworkRawImage(QQuickItem* parent = nullptr);

    /// Does nothing while the image is not active. An empty address shows the placeholder; a failed download leaves the
    /// picture as it is.
    Q_INVOKABLE void SetImageUrl(const QString& url);

    /// Null while the placeholder shows.
    const QImage& texture() const { return _texture; }
    /// A download that is still under way is dropped.
    void SetTexture(const QImage& texture);

    void paint(QPainter* painter) override;

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Show(const QImage& texture);
    void FitTexture();

    double _radius = 0;
    QUrl _placeholder;
    QImage _texture;
    /// What is painted: the texture or the placeholder, made to cover the item's pixels.
    QImage _covering;
    std::tuple<qint64, QSize, QUrl> _coveringFor;
    std::unique_ptr<QObject> _downloads = std::make_unique<QObject>();
};
