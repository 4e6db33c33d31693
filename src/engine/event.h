#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

/// A callback list. Each subscription ends with its owner.
template <typename... Args>
class Event {
public:
    void Add(QObject* owner, std::function<void(Args...)> handler) {
        Remove(nullptr);
        _subscribers.push_back({owner, std::move(handler)});
    }

    void Remove(const QObject* owner) {
        std::erase_if(_subscribers, [owner](const Subscriber& subscriber) { return subscriber.owner == owner; });
    }

    /// Calls those who were subscribed when it began, so a handler may add and remove.
    void Raise(Args... args) const {
        for (const auto subscribers = _subscribers; const Subscriber& subscriber : subscribers) {
            if (subscriber.owner) subscriber.handler(args...);
        }
    }

private:
    struct Subscriber {
        QPointer<QObject> owner;
        std::function<void(Args...)> handler;
    };
    std::vector<Subscriber> _subscribers;
};
