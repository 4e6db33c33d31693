#pragma once

#include <QImage>
#include <QTemporaryDir>

#include "engine/scene_component.h"
#include "foundation/kit/network_raw_image.h"
#include "platform/device.h"

/// The gallery is a file dialog, and the camera a dialog with a live preview.
class DesktopPictureSource : public PictureSource {
public:
    void PickFromGallery(QObject* owner, const QString& title, const QString& mimeType, Callback done) override;
    void TakePhoto(QObject* owner, int longestSide, Callback done) override;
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
