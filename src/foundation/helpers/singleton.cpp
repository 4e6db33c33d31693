/*
 * Finds, creates and keeps the single component behind each Singleton<T>. Resolve serves
 * Instance(): it returns the remembered component, else searches the canvas, else makes one on the
 * persistent layer. WakeBeside runs as a component awakes and either keeps its item across scenes
 * or destroys it as a duplicate.
 */
#include "foundation/helpers/singleton.h"

#include "engine/log.h"
#include "engine/stage.h"

bool SingletonBase::Quitting() { return Stage::IsQuitting(); }

SingletonBase* SingletonBase::Resolve(QPointer<SingletonBase>& instance, const QMetaObject& type,
                                      SingletonBase* (*add)(QQuickItem*)) {
    if (instance && !Quitting()) return instance;

    const QString name = type.className();
    const QString prefix = "[Singleton<" + name + ">] ";
    if (Quitting()) {
        Log::Warning(prefix + "Instance will not be returned because the application is quitting.");
        return nullptr;
    }

    QList<SingletonBase*> found = FindAll<SingletonBase>(Stage::Instance().canvas());
    // The search returns singletons of every type, so the meta-object narrows it to the wanted
    // one. Components on invisible items are passed over, even if that means creating another.
    found.removeIf([&](SingletonBase* other) { return !type.cast(other) || !other->item()->isVisible(); });
    if (found.isEmpty()) {
        Log::Info(prefix +
                  "An instance is needed in the scene and no existing instances were found, so a new instance will be "
                  "created.");
        auto* holder = new QQuickItem(Stage::Instance().persistentLayer());
        holder->setObjectName("(Singleton)" + name);
        return instance = add(holder);
    }
    if (found.size() > 1) {
        Log::Warning(prefix + QString("There should never be more than one Singleton of type %1 in the scene, but %2 "
                                      "were found. The first instance found will be used, and all others will be "
                                      "destroyed.")
                                  .arg(name)
                                  .arg(found.size()));
        // Only the surplus components go here, while WakeBeside destroys a duplicate's whole item.
        for (SingletonBase* other : found.mid(1)) Destroy(other);
    }
    return instance = found.first();
}

void SingletonBase::WakeBeside(const SingletonBase* instance) {
    if (_persistent) {
        // The remembered instance is null if nobody has asked for it yet; the component is then
        // kept like the instance itself.
        if (instance && instance != this) {
            Destroy(item());
        } else {
            Stage::Instance().KeepAcrossScenes(item());
        }
    }
    // Runs for a duplicate too, so an override with lasting effects has to check that it is the
    // instance, as AuthManager does.
    OnAwake();
}
