#pragma once

#include <QEasingCurve>
#include <QHash>
#include <QQmlComponent>

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "protocol/sfs_object.h"

class LudoPlayerViewHolder;

/// Sends and shows the emoji and short messages of an online table.
class EmojiManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList emojiPrefabs MEMBER emojiPrefabs REQUIRED)
    Q_PROPERTY(QQmlComponent* emojiTemplate MEMBER emojiTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* captionTemplate MEMBER captionTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* emojiContent MEMBER emojiContent REQUIRED)
    Q_PROPERTY(QQuickItem* emojiSpawnPosition MEMBER emojiSpawnPosition REQUIRED)
    Q_PROPERTY(QQuickItem* inputMessage MEMBER inputMessage REQUIRED)

public:
    Q_INVOKABLE void SendMessage();
    /// Takes the parameters of the response "send_emoji".
    void ShowEmoji(const SFSObject& data);

    static inline QPointer<EmojiManager> Instance;
    /// The emoji ids. A copy of `emojiTemplate` shows the emoji whose id is its name.
    QStringList emojiPrefabs;
    QQmlComponent* emojiTemplate = nullptr;
    /// Carries an `Emoji`, which names the sender.
    QQmlComponent* captionTemplate = nullptr;
    QQuickItem* emojiContent = nullptr;
    QQuickItem* emojiSpawnPosition = nullptr;
    double emojiDuration = 2;
    QEasingCurve emojiEase = QEasingCurve::OutQuart;
    QQuickItem* inputMessage = nullptr;

Q_SIGNALS:
    void messageSend();
    void emojiSend();

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    void Launch(const QString& emojiId, const LudoPlayerViewHolder& seat);
    Routine ShowText(QQuickItem* bubble, QString text);

    /// By bubble, since each hides in its own time.
    QHash<QQuickItem*, Routine> _textEmojiCoroutine;
};

/// A text that drifts upwards from where it was put, fades and destroys itself.
class Emoji : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* emojiText MEMBER emojiText REQUIRED)

public:
    QQuickItem* emojiText = nullptr;
    double duration = 2;
    QEasingCurve animationEase = QEasingCurve::InQuad;

protected:
    void Start() override;
};
