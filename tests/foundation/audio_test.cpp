/*
 * Checks which clip, volume, pitch and position the audio service gives its two sources, and that
 * the media module loads on demand. The fixture owns one source for music and one for effects and
 * hands both to the service through Initialize. Tests set preferences or a sound list of their own
 * before that call, then play sounds and read the state of the sources.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "engine/frame_clock.h"
#include "engine/media_library.h"
#include "foundation/audio/audio_service.h"
#include "platform/preferences.h"
#include "support/offscreen.h"

namespace {

using enum SoundType;

// The result of Find is dereferenced unchecked, so the type must have an entry in the shared list.
QUrl Clip(SoundType type) { return Sounds::Instance()->Find(type)->clip; }

class Audio : public testing::Test {
protected:
    Audio() {
        Preferences::Open();
        AudioSource::Silence();
    }

    void Initialize(const Sounds& sounds = *Sounds::Instance()) {
        AudioService::Initialize(&sounds, &music, effects.get());
    }

    AudioSource music;
    // Held by pointer so that a test can destroy the source and put a new one in its place.
    std::unique_ptr<AudioSource> effects = std::make_unique<AudioSource>();
};

TEST_F(Audio, EveryKindHasAClipOfItsOwn) {
    QSet<QByteArray> clips;
    // The kinds must be numbered without gaps from 0, with PlayerPack last.
    for (int kind = 0; kind <= int(PlayerPack); ++kind) {
        ASSERT_TRUE(Sounds::Instance()->Find(SoundType(kind))) << kind;
        QFile file(':' + Clip(SoundType(kind)).path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kind;
        // The set compares file contents, so two kinds with identical bytes count once even if
        // their paths differ.
        clips << file.readAll();
    }
    EXPECT_EQ(clips.size(), 26);
}

TEST_F(Audio, AnEffectTakesTheFirstEntryAndCutsOffTheLastEffect) {
    Sounds sounds;
    // DiceSix is listed twice with different clips, which shows which entry was used. ClockTick is
    // left out, so playing it must leave the current effect alone.
    sounds.list = {{DiceSix, Clip(BackgroundMusic), 0.25, 2}, {DiceSix, Clip(DiceSix)}, {GameWin, Clip(GameWin)}};
    Initialize(sounds);
    AudioService::Play(GameWin);
    AudioService::Play(DiceSix, 3);
    AudioService::Play(ClockTick);

    EXPECT_EQ(effects->clip, Clip(BackgroundMusic));
    EXPECT_EQ(std::pair(effects->volume(), effects->pitch), std::pair(0.25, 2.0));
    EXPECT_DOUBLE_EQ(effects->time, AudioSource::ClipLength(effects->clip) - 5);
    EXPECT_TRUE(effects->IsPlaying());
    // The clip is a music file, but it was asked for as DiceSix and therefore belongs on the
    // effects source.
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(Audio, SwitchedOffMusicRunsSilentlyAndEffectsDoNotRun) {
    // Both preferences are written before Initialize, so the service starts with sound switched
    // off.
    Preferences::SetInt(AudioService::PrefIsMusicOn, 0);
    Preferences::SetInt(AudioService::PrefIsSoundEffectsOn, 0);
    Initialize();
    AudioService::Play(DashboardMusic);
    AudioService::Play(ButtonClick);

    EXPECT_TRUE(music.IsPlaying() && music.loop);
    EXPECT_EQ(music.volume(), 0);
    EXPECT_FALSE(effects->IsPlaying());
    // The muted music kept running, so unpausing only has to bring its volume back.
    AudioService::PauseMusic(false);
    EXPECT_EQ(music.volume(), 0.5);
}

TEST_F(Audio, ADelayedEffectWaitsAndEndsWithItsScene) {
    Initialize();
    AudioService::PlayDelay(TokenKill, 1);
    AudioService::PlayDelay(GameWin, 2);
    FrameClock::Step(0.9);
    EXPECT_FALSE(effects->IsPlaying());
    FrameClock::Step(0.2);
    EXPECT_EQ(effects->clip, Clip(TokenKill));

    // The new source is built before the old one is destroyed, so the two cannot share an address.
    // The service still refers to the old one when ButtonClick is played.
    effects = std::make_unique<AudioSource>();
    AudioService::Play(ButtonClick);
    Initialize();
    // This takes the clock to 2.1 seconds, past the moment when GameWin was due, and the new
    // source must not receive it.
    FrameClock::Step(1);
    EXPECT_TRUE(effects->clip.isEmpty());
}

}  // namespace

// Sound, camera and position come from a module of the game's own, which is loaded with the libraries that it stands
// on when one of them is first wanted.
TEST(Media, TheModuleAndItsLibrariesAreLoadedWhenFirstWanted) {
    // This holds only if nothing earlier in the same process has loaded the module.
    EXPECT_FALSE(IsLoaded("libzerinth-media"));
    EXPECT_FALSE(IsLoaded("libQt6Multimedia"));
    Media::Library* media = Media::Get();
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(Media::Get(), media);
    EXPECT_TRUE(IsLoaded("libzerinth-media"));
    EXPECT_TRUE(IsLoaded("libQt6Multimedia"));

    // As a QObject parent, the owner deletes both sounds when it goes out of scope.
    QObject owner;
    for (Media::Sound* sound : {media->MakeEffect(Clip(ButtonClick), &owner), media->MakePlayer(&owner)}) {
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->parent(), &owner);
    }
}
