#pragma once

#include <optional>

#include "engine/frame_clock.h"
#include "engine/scene_component.h"
#include "platform/identity/remote_config.h"

/// The update and maintenance gates of the remote configuration.
class AppUpdateHandler : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* container MEMBER container REQUIRED)
    Q_PROPERTY(QQuickItem* messageText MEMBER messageText REQUIRED)
    Q_PROPERTY(bool inMaintenance MEMBER _inMaintenance NOTIFY inMaintenanceChanged)

public:
    /// How long the road to the lobby waits for the remote values.
    static constexpr double DecideSeconds = 5;

    void ShowUpdateDialog(const QString& updateMessage);
    Q_INVOKABLE void OnUpdateClick();

    /// Whether a gate keeps the player on the sign-in screen.
    static bool IsGateClosed();
    /// Calls `then` once the gates are decided: the remote values have been checked, their fetch has failed, or it has
    /// gone on for `DecideSeconds`. At once when that is so already, or when no handler is there to decide.
    static void WhenDecided(QObject* owner, std::function<void()> then);
    /// None when either text is not two to four numbers joined by dots.
    static std::optional<bool> IsNewer(const QString& version, const QString& than);

    static inline QPointer<AppUpdateHandler> Instance;
    QQuickItem* container = nullptr;
    QQuickItem* messageText = nullptr;
    bool FetchSuccess = false;

Q_SIGNALS:
    void inMaintenanceChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void InitFirebase();
    void CheckForUpdate();
    void CheckForMaintenance();
    void Decide();

    QString _appVersionStr;
    RemoteConfig _remote;
    bool _fetching = false;
    bool _inMaintenance = false;
    bool _decided = false;
    TimedCall _deadline;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> _waiting;
};
