#include "account/desktop/desktop_pictures.h"

#include <QCamera>
#include <QDir>
#include <QImageReader>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/scene_objects.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "foundation/kit/ui_kit.h"

namespace {

/// Shows a dialog that sets its `file` and emits `finished()`.
void Ask(const QString& dialogName, const QVariantMap& properties, QObject* owner, PictureSource::Callback done) {
    const QUrl file("qrc:/Zerinth/Account/desktop/" + dialogName + ".qml");
    QQuickItem* dialog = Instantiate(file, Stage::Instance().scene(), properties);
    if (!dialog) return done({});
    OnSignal(dialog, "finished()", owner, [=] {
        done(dialog->property("file").toUrl().toLocalFile());
        Destroy(dialog);
    });
}

QString NameFilter(const QString& mimeType) {
    QStringList patterns;
    for (const QByteArray& readable : QImageReader::supportedMimeTypes()) {
        if (!readable.startsWith(mimeType.section('*', 0, 0).toLatin1())) continue;
        patterns += QMimeDatabase().mimeTypeForName(readable).globPatterns();
    }
    return "Pictures (" + patterns.join(' ') + ')';
}

}  // namespace

void DesktopPictureSource::PickFromGallery(QObject* owner, const QString& title, const QString& mimeType,
                                           Callback done) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QDir(folder).exists()) folder = QDir::homePath();
    Ask("GalleryDialog", {{"title", title}, {"filter", NameFilter(mimeType)}, {"folder", QUrl::fromLocalFile(folder)}},
        owner, std::move(done));
}

void DesktopPictureSource::TakePhoto(QObject* owner, int longestSide, Callback done) {
    if (!QMediaDevices::videoInputs().isEmpty())
        return Ask("CameraDialog", {{"longestSide", longestSide}}, owner, done);
    Toast::ShowError("No camera was found.");
    done({});
}

void Viewfinder::Start() {
    auto* session = new QMediaCaptureSession(this);
    auto* camera = new QCamera(this);
    auto* sink = new QVideoSink(this);
    session->setCamera(camera);
    session->setVideoSink(sink);
    connect(sink, &QVideoSink::videoFrameChanged, preview,
            [this](const QVideoFrame& frame) { preview->SetTexture(frame.toImage()); });
    connect(camera, &QCamera::errorOccurred, this, [](QCamera::Error, const QString& text) { Toast::ShowError(text); });
    camera->start();
}

QUrl Viewfinder::Save(int longestSide) {
    QImage photo = preview->texture();
    if (std::max(photo.width(), photo.height()) > longestSide) {
        photo = photo.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QString path = _folder.filePath("photo.jpg");
    return photo.save(path) ? QUrl::fromLocalFile(path) : QUrl();
}
