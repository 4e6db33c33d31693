#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QTemporaryDir>

#include "engine/scene_component.h"
#include "foundation/kit/network_raw_image.h"
#include "platform/device.h"

/// The gallery is the game's own chooser of picture files, and the camera a dialog with a live preview.
class DesktopPictureSource : public PictureSource {
public:
    /// The gallery starts in this folder; by default the user's pictures folder.
    explicit DesktopPictureSource(QString startFolder = {}) : _startFolder(std::move(startFolder)) {}

    void PickFromGallery(QObject* owner, const QString& title, const QString& mimeType, Callback done) override;
    void TakePhoto(QObject* owner, int longestSide, Callback done) override;

private:
    QString _startFolder;
};

/// The folders and pictures in one folder, folders first, each by name. Hidden files and other files are left out.
class PictureFolder : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder WRITE Open NOTIFY changed)
    Q_PROPERTY(QString mimeType READ mimeType WRITE SetMimeType NOTIFY changed)
    Q_PROPERTY(QString folderName READ folderName NOTIFY changed)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY changed)
    /// Each with "name", "path", "isFolder", "url" and, for a picture, "thumbnail".
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)

public:
    const QString& folder() const { return _folder; }
    const QString& mimeType() const { return _mimeType; }
    void SetMimeType(const QString& mimeType);
    QString folderName() const;
    bool canGoUp() const;
    const QVariantList& entries() const { return _entries; }

    Q_INVOKABLE void Open(const QString& folder);
    Q_INVOKABLE void Up();

Q_SIGNALS:
    void changed();

protected:
    void Awake() override;

private:
    QString _folder;
    QString _mimeType = "image/*";
    QVariantList _entries;
};

/// Small pictures of files for the gallery, as "image://thumbnail/" + the file's path. A file that cannot be read
/// gives a transparent picture, so that the tile's own icon shows through.
class ThumbnailProvider : public QQuickImageProvider {
public:
    ThumbnailProvider() : QQuickImageProvider(Image) {}
    static QString Url(const QString& path);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

/// Shows what the default camera sees, and saves it on demand to a file that lasts as long as this component.
class Viewfinder : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(NetworkRawImage* preview MEMBER preview REQUIRED)

public:
    /// Empty while the camera has given no frame.
    Q_INVOKABLE QUrl Save(int longestSide);

    NetworkRawImage* preview = nullptr;

protected:
    void Start() override;

private:
    QTemporaryDir _folder;
};
