#pragma once

#include <QUrl>
#include <functional>

#include "engine/routine.h"
#include "engine/scene_component.h"
#include "foundation/helpers/singleton_scriptable_object.h"
#include "state/game_data.h"

namespace Ludo::Data {

enum class TokenState { Idle, Hint, Move, Cut, Win };

/// The colour's name in the paths of the art.
QString NameOf(Color color);

}  // namespace Ludo::Data

struct LudoCharacter {
    struct AnimationState {
        Ludo::Data::TokenState tokenState;
        /// A folder of frames.
        QString spriteAtlas;
    };
    struct TokenColor {
        Ludo::Data::Color color;
        QList<AnimationState> animationStates;
    };

    QString characterName;
    QList<TokenColor> tokens;
};

/// The characters that tokens can look like.
class LudoCharacterData : public SingletonScriptableObject<LudoCharacterData> {
public:
    static constexpr auto DefaultCharacter = "Boy";

    static LudoCharacterData Load();
    /// The one chosen in the shop.
    static QString SelectedCharacter();

    /// In the order of their names. An unknown character has the frames of the default one.
    QList<QUrl> Frames(const QString& characterName, Ludo::Data::Color color, Ludo::Data::TokenState state) const;

    QList<LudoCharacter> characters;
};

/// Declared inside a token's image: plays one state of a character at a time.
class SpriteAtlasAnimator : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double interval MEMBER interval)
    Q_PROPERTY(QList<QUrl> laterFrames READ LaterFrames NOTIFY characterChanged)

public:
    static constexpr double RestScale = 0.8;

    /// Also takes the image's parent to its rest scale, and for a hint makes it pulse. Without `loop` the last frame
    /// stays.
    void ChangeAnimationState(Ludo::Data::TokenState state, bool loop = false, std::function<void()> onFinish = {});
    void PlayWin(std::function<void()> onIdle = {});
    Ludo::Data::TokenState state() const { return _state; }

    /// The frames of every state but the one that a token begins in.
    QList<QUrl> LaterFrames() const;

    const LudoCharacterData* data = nullptr;
    QString characterName;
    Ludo::Data::Color color = Ludo::Data::Color::Blue;
    /// Seconds per frame.
    double interval = 0.07;

Q_SIGNALS:
    void characterChanged();

protected:
    void Awake() override { _image = item(); }

private:
    Routine Play(bool loop, std::function<void()> onFinish);

    QList<QUrl> _sprites;
    QQuickItem* _image = nullptr;
    Ludo::Data::TokenState _state = Ludo::Data::TokenState::Idle;
    Routine _playing;
};
