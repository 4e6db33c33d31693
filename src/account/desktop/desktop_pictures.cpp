/*
 * Answers a request for a picture with a local file path, or an empty one when none was given. A
 * request opens a QML dialog through Ask, which waits for the dialog to finish, hands on its file
 * and destroys it. For the gallery, PictureFolder lists a folder and gives each picture an address
 * that ThumbnailProvider decodes back into a path. For the camera, Viewfinder streams frames into
 * a preview item and writes the current one to a temporary folder.
 */
#include "account/desktop/desktop_pictures.h"

#include <QDir>
#include <QImageReader>
#include <QMimeDatabase>
#include <QQmlEngine>
#include <QStandardPaths>

#include "engine/media_library.h"
#include "engine/scene_objects.h"
#include "engine/stage.h"
#include "engine/widgets.h"
#include "foundation/helpers/pictures.h"
#include "foundation/kit/ui_kit.h"

namespace {

// Reading a larger picture whole would stall the chooser.
constexpr qint64 MostPixels = 100'000'000;

/// Shows a dialog that sets its `file` and emits `finished()`.
void Ask(const QString& dialogName, const QVariantMap& properties, QObject* owner, PictureSource::Callback done) {
    const QUrl file("qrc:/Zerinth/Account/desktop/" + dialogName + ".qml");
    QQuickItem* dialog = Instantiate(file, Stage::Instance().scene(), properties);
    // A dialog that could not be made still gives an answer, so the caller is not left waiting.
    if (!dialog) return done({});
    OnSignal(dialog, "finished()", owner, [=] {
        done(dialog->property("file").toUrl().toLocalFile());
        // Comes after the callback, since a photo's file goes away with the Viewfinder that saved
        // it.
        Destroy(dialog);
    });
}

QStringList NamePatterns(const QString& mimeType) {
    QStringList patterns;
    for (const QByteArray& readable : QImageReader::supportedMimeTypes()) {
        if (!readable.startsWith(mimeType.section('*', 0, 0).toLatin1())) continue;
        patterns += QMimeDatabase().mimeTypeForName(readable).globPatterns();
    }
    return patterns;
}

/// The chooser's title for what the picture is for.
QString TitleFor(const QString& selectionType) {
    static const QMap<QString, QString> titles{{"UpdatePic", "Choose your picture"},
                                               {"Select Pan", "Choose your PAN card"},
                                               {"Select Bank", "Choose your bank document"},
                                               {"bank", "Choose your bank document"}};
    return titles.value(selectionType, "Choose a picture");
}

/// The user's pictures folder, made if there is none yet, as the desktop itself would.
QString PicturesFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // mkpath also succeeds when the folder exists already. The home folder stands in when there is
    // no such location or it cannot be made.
    return !pictures.isEmpty() && QDir().mkpath(pictures) ? pictures : QDir::homePath();
}

}  // namespace

void DesktopPictureSource::PickFromGallery(QObject* owner, const QString& title, const QString& mimeType,
                                           Callback done) {
    const QString folder = _startFolder.isEmpty() ? PicturesFolder() : _startFolder;
    // The title that arrives here is a selection type, not a text to show, so it is looked up
    // first.
    Ask("GalleryDialog", {{"title", TitleFor(title)}, {"mimeType", mimeType}, {"folder", folder}}, owner,
        std::move(done));
}

void DesktopPictureSource::TakePhoto(QObject* owner, int longestSide, Callback done) {
    if (Media::Library* media = Media::Get(); media && media->HasCamera())
        return Ask("CameraDialog", {{"longestSide", longestSide}}, owner, done);
    Toast::ShowError("No camera was found.");
    // The empty path ends the request, so that SelectImageUI can close its popup.
    done({});
}

void PictureFolder::Awake() {
    QQmlEngine* engine = qmlEngine(item());
    // The engine owns the provider and shares it, so a second PictureFolder on the same engine
    // must not add it again.
    if (engine && !engine->imageProvider("thumbnail")) engine->addImageProvider("thumbnail", new ThumbnailProvider);
}

QString PictureFolder::folderName() const {
    const QString name = QDir(_folder).dirName();
    return name.isEmpty() || _folder == "/" ? _folder : name;
}

void PictureFolder::SetMimeType(const QString& mimeType) {
    _mimeType = mimeType;
    // QML may set the type before the folder or after it. With a folder already open, its entries
    // have to be filtered anew.
    if (!_folder.isEmpty()) Open(_folder);
}

bool PictureFolder::canGoUp() const { return !QDir(_folder).isRoot(); }

void PictureFolder::Open(const QString& folder) {
    QDir directory(folder);
    // Up and canGoUp work on this path, so a relative one is made absolute first.
    _folder = directory.absolutePath();
    directory.setNameFilters(NamePatterns(_mimeType));
    // AllDirs exempts folders from the name patterns; with Dirs, a folder not named like a picture
    // would vanish.
    directory.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Readable);
    directory.setSorting(QDir::DirsFirst | QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    _entries.clear();
    for (const QFileInfo& entry : directory.entryInfoList()) {
        const QString path = entry.absoluteFilePath();
        _entries << QVariantMap{{"name", entry.fileName()},
                                {"path", path},
                                {"isFolder", entry.isDir()},
                                {"url", QUrl::fromLocalFile(path)},
                                {"thumbnail", entry.isDir() ? QString() : ThumbnailProvider::Url(path)}};
    }
    Q_EMIT changed();
}

void PictureFolder::Up() {
    if (canGoUp()) Open(QFileInfo(_folder).absolutePath());
}

// A path can hold slashes, spaces or percent signs that a URL would alter, so it travels as
// URL-safe Base64: "/a b" becomes "L2EgYg".
QString ThumbnailProvider::Url(const QString& path) {
    return "image://thumbnail/" +
           path.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QImage ThumbnailProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QImageReader reader(QString::fromUtf8(QByteArray::fromBase64(id.toLatin1(), QByteArray::Base64UrlEncoding)));
    reader.setAutoTransform(true);
    // Taken before decoding, so that an oversized picture can be turned down without reading it
    // whole.
    const QSize whole = reader.size();
    QImage thumbnail;
    // The product is taken in 64 bits: 50,000 by 50,000 pixels would overflow an int and could
    // slip under the limit.
    if (whole.isValid() && requestedSize.isValid() && qint64(whole.width()) * whole.height() < MostPixels) {
        // Covers the requested size but never enlarges: for 160x160, a 4000x3000 picture is read
        // at 213x160, while a 100x50 one stays as it is.
        thumbnail = ReadScaled(reader, whole.scaled(requestedSize, Qt::KeepAspectRatioByExpanding).boundedTo(whole));
    }
    if (thumbnail.isNull()) {
        thumbnail = QImage(1, 1, QImage::Format_ARGB32);
        thumbnail.fill(Qt::transparent);
    }
    *size = thumbnail.size();
    return thumbnail;
}

void Viewfinder::Start() {
    // The dialog is opened only where the module found a camera.
    if (Media::Library* media = Media::Get())
        media->StartCamera(
            this,
            [preview = QPointer(preview)](const QImage& frame) {
                // A frame that arrives after the preview item is gone is dropped.
                if (preview) preview->SetTexture(frame);
            },
            [](const QString& text) { Toast::ShowError(text); });
}

QUrl Viewfinder::Save(int longestSide) {
    QImage photo = preview->texture();
    // Only shrinks: with a limit of 1024, a 1920x1080 frame becomes 1024x576, and a 640x480 one is
    // left alone.
    if (std::max(photo.width(), photo.height()) > longestSide) {
        photo = photo.scaled(longestSide, longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // The name is fixed, so a second photo replaces the first.
    const QString path = _folder.filePath("photo.jpg");
    return photo.save(path) ? QUrl::fromLocalFile(path) : QUrl();
}
