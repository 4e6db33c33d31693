#pragma once

#include "engine/event.h"
#include "foundation/helpers/singleton.h"

/// Tells its subscribers when the identity services can be used, and keeps the push registration token.
class InitializeFirebase : public Singleton<InitializeFirebase> {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class DependencyStatus { Available, UnavailableInvalid, UnavailableOther };
    Q_ENUM(DependencyStatus)

    using FirebaseAvailableEvent = Event<>;

    void Set_FireBaseToken();

    /// Raised at most once; those who come later look at `firebaseInitialized`.
    static inline FirebaseAvailableEvent OnFirebaseAvailable;

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
    bool firebaseInitialized = false;
    QString Token;

protected:
    void Start() override;

private:
    void OnDependenciesChecked(DependencyStatus status);
};
