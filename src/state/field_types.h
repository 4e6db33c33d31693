#pragma once

// What components hold. Views are only declared here: a QPointer to one can be stored and copied without its header.

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <type_traits>

#include "ecs/component.h"
#include "protocol/sfs_object.h"
#include "state/command_type.h"
#include "state/token.h"

class AudioSource;
class Cards;
class CountDownView;
class IView;
class LudoCharacterData;
class LudoPlayerViewHolder;
class QQmlComponent;
class QQuickItem;
class SFSClient;
class Sounds;

/// A value of any enumeration, so that one component serves the buttons of both tables.
class BoxedEnum {
public:
    BoxedEnum() = default;
    template <typename Enum, typename = std::enable_if_t<std::is_enum_v<Enum>>>
    BoxedEnum(Enum value) : _type(&typeid(Enum)), _value(static_cast<int>(value)) {}

    template <typename Enum>
    Enum As() const {
        if (*_type != typeid(Enum)) throw ecs::Error("The boxed value is of another enumeration.");
        return static_cast<Enum>(_value);
    }

private:
    const std::type_info* _type = &typeid(void);
    int _value = 0;
};

/// Where the game server and the back end are.
struct ConnectionConfigs {
    QString host;
    QString zone;
    int port = 0;
    int wsPort = 0;
    /// Ends with "/", because paths are appended to it as they are.
    QString apiUrl;
};

/// The Ludo scene's references.
struct Refs {
    QPointer<AudioSource> musicAudioSource;
    QPointer<AudioSource> soundEffectAudioSource;
    const Sounds* sounds = nullptr;
    QPointer<QQuickItem> waitingForPlayerPanel;
    QPointer<QQuickItem> noInternetPanel;
    QList<QPointer<QQuickItem>> privateWaitingPlayers;
    QPointer<QQuickItem> startPrivateGameButton;
    QPointer<CountDownView> countDownView;
    const LudoCharacterData* ludoCharacterData = nullptr;
};

namespace Ludo {

struct Configs {
    QPointer<QQmlComponent> coinPrefab;
    QColor timeoutIndicatorNormal;
    QColor timeoutIndicatorHighlight;
};

}  // namespace Ludo

namespace Rummy {

class CardView;
class DiscardPile;
class RummyConfigs;
class RummyPlayerView;

using CardViewList = QList<QPointer<CardView>>;

/// The Rummy scene's references.
struct Refs {
    QPointer<AudioSource> musicAudioSource;
    QPointer<AudioSource> soundEffectAudioSource;
    const Sounds* sounds = nullptr;
    /// The parent of flying cards.
    QPointer<QQuickItem> spawnArea;
    QPointer<QQuickItem> dealerView;
    QPointer<QQuickItem> waitingForPlayerPanel;
    QPointer<QQuickItem> declaringPanel;
    QPointer<QQuickItem> noInternetPanel;
    QPointer<CountDownView> countDownView;
    QPointer<DiscardPile> discardPile;
    /// The closed deck.
    QPointer<QQuickItem> stack;
    QPointer<QQuickItem> jokerCard;
    /// Where a card is dropped to declare.
    QPointer<QQuickItem> showSpot;

    const QPointer<QQuickItem>& DeclaringPanel() const { return declaringPanel; }
};

}  // namespace Rummy
