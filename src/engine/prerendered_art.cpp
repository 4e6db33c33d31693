#include "engine/prerendered_art.h"

#include <QFile>
#include <QResource>

QUrl PrerenderedArt::Find(const QUrl& svg, QSize asked, bool keepsShape) {
    if (svg.scheme() != "qrc" || !svg.path().startsWith("/art/") || !svg.path().endsWith(".svg")) return {};
    const QString name = svg.path().mid(1).chopped(4) + '/';
    for (const bool fitted : {false, true}) {
        if (fitted && !keepsShape) break;
        const QString id = name + SizeName(asked, fitted);
        if (QFile::exists(":/" + Folder + id)) return QUrl("image://prerendered/" + id);
    }
    return {};
}

QImage PrerenderedArt::requestImage(const QString& id, QSize* size, const QSize&) {
    // The image keeps the unpacked bytes instead of copying them.
    auto* data = new QByteArray(QResource(":/" + Folder + id).uncompressedData());
    qint32 header[2] = {0, 0};
    if (data->size() >= qsizetype(sizeof header)) memcpy(header, data->constData(), sizeof header);
    const qsizetype pixels = qsizetype(header[0]) * header[1] * 4;
    if (header[0] <= 0 || header[1] <= 0 || data->size() != qsizetype(sizeof header) + pixels) {
        delete data;
        return {};
    }
    const QImage image(
        reinterpret_cast<const uchar*>(data->constData() + sizeof header), header[0], header[1], header[0] * 4,
        QImage::Format_ARGB32_Premultiplied, [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, data);
    if (size) *size = image.size();
    return image;
}
