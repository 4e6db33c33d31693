/*
 * Probes the web in a routine until an answer comes, then asks `LoginConnectionService` to
 * connect. `Probe` sets `isChecking` and waits frame by frame until the request's callback,
 * `OnProbeResult`, clears it. The flag and `isConnected` are how the callback hands its result to
 * the routine.
 */
#include "network/internet_connectivity_checker.h"

#include "engine/log.h"
#include "engine/scene_objects.h"
#include "network/login_connection_service.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/settings.h"

void InternetConnectivityChecker::Awake() {
    if (Instance) {
        Destroy(item());
    } else {
        Instance = this;
    }
    Platform::device->SetNeverSleep(true);
}

void InternetConnectivityChecker::CheckInternet() {
    if (item()->isVisible()) Log::Info("is attached on object --- > ");
    if (!_probing.IsRunning()) _probing = Probe();
}

Routine InternetConnectivityChecker::Probe() {
    do {
        isChecking = true;
        Log::Info("start checking");
        Http::Get(this, {.url = Settings::Text("network.probeUrl"), .timeout = double(timeOut)},
                  // Any answer at all, an error page included, shows that the device reaches the web.
                  [this](const Http::Response& response) { OnProbeResult(!response.IsNetworkError()); });
        while (isChecking) co_await NextFrame();
        co_await Seconds(1);

        Log::Info(isConnected ? "connected True" : "connected False");
        if (isConnected) {
            LoginConnectionService::singleton().Connect();
            co_return;
        }
        // Failures add up over several calls of `CheckInternet`: the 61st makes `count` 61, which
        // ends the loop.
        Log::Info("count : " + QString::number(++count));
    } while (count <= MaxRetries);
}

void InternetConnectivityChecker::OnProbeResult(bool result) {
    isConnected = result;
    // Stores the new result and compares the old one, so the results true, false, false raise the
    // event once.
    if (std::exchange(isConnectedPrevious, result) != result) ConnectivityChangeEvent.Raise(this, {result});
    isChecking = false;
}
