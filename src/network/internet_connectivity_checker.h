#pragma once

#include "engine/event.h"
#include "engine/routine.h"
#include "engine/scene_component.h"

struct ConnectivityEventArgs {
    bool IsConnected = false;
};

/// Probes the page of the setting "network.probeUrl" to tell whether the device is online. Give it an item of its own:
/// a second checker destroys its item.
class InternetConnectivityChecker : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int timeOut MEMBER timeOut)

public:
    static constexpr int MaxRetries = 60;

    /// Probes until the device is online or the retries are used up. Online, it lets the game server connect again.
    Q_INVOKABLE void CheckInternet();

    static inline QPointer<InternetConnectivityChecker> Instance;
    /// Raised with the sender when a probe's result differs from the last one.
    static inline Event<QObject*, ConnectivityEventArgs> ConnectivityChangeEvent;

    bool isChecking = false;
    bool isConnected = true;
    bool isConnectedPrevious = true;
    /// Seconds.
    int timeOut = 2;
    /// Failed probes in this object's life.
    int count = 0;

protected:
    void Awake() override;

private:
    Routine Probe();
    void OnProbeResult(bool result);

    Routine _probing;
};
