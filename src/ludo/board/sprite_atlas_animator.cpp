/*
 * Finds the frames of a character, colour and state in the app's resources and plays them on one
 * image. `Load` only composes folder paths; `Frames` reads the folder behind one of them at each
 * call. `ChangeAnimationState` fetches that list and starts `Play`, whose handle stays in
 * `_playing` so that the next change can stop it. `data` must be set before the first change of
 * state, as only `LaterFrames` checks it.
 */
#include "ludo/board/sprite_atlas_animator.h"

#include <QDir>
#include <algorithm>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "platform/preferences.h"

using Ludo::Data::Color;
using Ludo::Data::TokenState;

// Indexed by the enumerator's number, so the names must keep the order of `Color`; a number above
// 3 makes `at` throw.
QString Ludo::Data::NameOf(Color color) {
    static constexpr std::array names = {"Green", "Yellow", "Blue", "Red"};
    return names.at(size_t(color));
}

LudoCharacterData LudoCharacterData::Load() {
    const std::pair<TokenState, const char*> states[] = {{TokenState::Idle, "Idle"},
                                                         {TokenState::Hint, "Hint"},
                                                         {TokenState::Move, "Move"},
                                                         {TokenState::Cut, "Cut"},
                                                         {TokenState::Win, "Win"}};
    // Folders nest as character, colour, state: red "Cut" frames of "Boy" are in
    // ":/art/ludo/characters/Boy/Red/Cut".
    const QDir art(":/art/ludo/characters");
    LudoCharacterData data;
    for (const QString& name : art.entryList(QDir::Dirs)) {
        LudoCharacter& character = data.characters.emplace_back(name);
        for (const Color color : {Color::Green, Color::Yellow, Color::Blue, Color::Red}) {
            LudoCharacter::TokenColor& token = character.tokens.emplace_back(color);
            for (const auto& [state, folder] : states) {
                token.animationStates.append({state, art.filePath(name + '/' + NameOf(color) + '/' + folder)});
            }
        }
    }
    return data;
}

QString LudoCharacterData::SelectedCharacter() { return Preferences::GetString("Character", DefaultCharacter); }

QList<QUrl> LudoCharacterData::Frames(const QString& characterName, Color color, TokenState state) const {
    const auto character = std::ranges::find(characters, characterName, &LudoCharacter::characterName);
    if (character == characters.end()) {
        // The name check ends the recursion: if the default character is missing too, the list is
        // empty.
        return characterName == DefaultCharacter ? QList<QUrl>() : Frames(DefaultCharacter, color, state);
    }
    // `Load` gives each character four colours with five states each, so neither search is checked
    // for a miss.
    const auto token = std::ranges::find(character->tokens, color, &LudoCharacter::TokenColor::color);
    const QDir atlas(
        std::ranges::find(token->animationStates, state, &LudoCharacter::AnimationState::tokenState)->spriteAtlas);
    QList<QUrl> frames;
    // Names sort as text, so "10.png" would play before "2.png". The folder path starts with ":/",
    // which "qrc" turns into a "qrc:/" URL.
    for (const QString& name : atlas.entryList(QDir::Files, QDir::Name)) frames.append("qrc" + atlas.filePath(name));
    return frames;
}

void SpriteAtlasAnimator::ChangeAnimationState(TokenState state, bool loop, std::function<void()> onFinish) {
    QQuickItem* body = _image->parentItem();
    Tween::KillAll(body);
    // The endless pulse may be cut off anywhere between 0.8 and 1.1, so the scale is set anew.
    body->setScale(RestScale);
    if (state == TokenState::Hint) {
        Tween::Scale(body, 1.1, 0.6).Ease(QEasingCurve::Linear).Loops(Tween::Forever, Tween::LoopType::Yoyo);
    }

    _state = state;
    _sprites = data->Frames(characterName, color, state);
    _playing.Stop();
    // Without frames the picture stays and `onFinish` is not called. A looping `Play` over an
    // empty list would spin without ever waiting.
    if (!_sprites.isEmpty()) _playing = Play(loop, std::move(onFinish));
}

QList<QUrl> SpriteAtlasAnimator::LaterFrames() const {
    QList<QUrl> frames;
    if (!data || characterName.isEmpty()) return frames;
    for (const TokenState state : {TokenState::Hint, TokenState::Move, TokenState::Cut, TokenState::Win}) {
        frames += data->Frames(characterName, color, state);
    }
    return frames;
}

void SpriteAtlasAnimator::PlayWin(std::function<void()> onIdle) {
    // Another change of state during the win stops the routine, and then `onIdle` is not called.
    ChangeAnimationState(TokenState::Win, false, [this, onIdle] {
        ChangeAnimationState(TokenState::Idle);
        if (onIdle) onIdle();
    });
}

// Ten frames at 0.07 seconds take at least 0.7 seconds. `onFinish` follows the last frame's full
// time, and a looping run never gets there.
Routine SpriteAtlasAnimator::Play(bool loop, std::function<void()> onFinish) {
    do {
        for (qsizetype frame = 0; frame < _sprites.size(); ++frame) {
            SetSprite(_image, _sprites[frame]);
            co_await Seconds(interval);
            co_await NextFrame();
        }
    } while (loop);
    if (onFinish) onFinish();
}
