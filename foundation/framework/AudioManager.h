#pragma once
// AudioManager: the audio service of the hub. At its creation it builds the sound library from
// the designers' list (the first entry of a type wins) and makes its fixed sources: 5 looping
// music sources and 20 effect sources on its own object. A play takes the first idle source of
// its kind; when all are busy the sound is dropped. No source is added later, and playing
// allocates nothing.

#include <map>
#include <vector>

#include "foundation/framework/AudioClipType.h"
#include "foundation/framework/SoundDictionary.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

namespace Tessik {

/// The audio service.
class AudioManager : public engine::Component {
  public:
    /// Music sources made at creation.
    static constexpr int kMusicSources = 5;
    /// Effect sources made at creation.
    static constexpr int kEffectSources = 20;

    /// Editor-set sound list (one entry per identifier, in enumeration order).
    std::vector<SoundDictionary> Sounds;
    /// The library built from Sounds at creation; never changed afterwards.
    std::map<AudioClipType, std::vector<engine::Ref<engine::AudioClip>>> soundLibrary;
    /// The music sources (looping).
    std::vector<engine::Ref<engine::AudioSource>> MusicAudio;
    /// The effect sources.
    std::vector<engine::Ref<engine::AudioSource>> EffectAudio;
    /// Music volume, 0 silent to 1 full (default 1).
    int musicVolume = 1;
    /// Effect volume, 0 silent to 1 full (default 1).
    int EffectVolume = 1;

    /// Creation step: builds the library and the sources.
    void OnCreate() override;
    /// Editor validation: entry i of Sounds takes the i-th identifier in ascending order.
    void OnValidate();

    /// Stores the music volume and applies it to every music source.
    void SetMusicVolume(int volume);
    /// Stores the effect volume and applies it to every effect source.
    void SetEffectVolume(int volume);
    /// Plays type's first clip (or a random one) on the first idle music source.
    void PlayMusic(AudioClipType type, bool random);
    /// Stops every music source playing one of type's clips.
    void StopMusic(AudioClipType type);
    /// Plays type's first clip (or a random one) on the first idle effect source.
    void PlaySFX(AudioClipType type, bool loop, bool random);
    /// Plays type's clip at index on the first idle effect source; an index outside the type's
    /// clips warns and plays nothing.
    void PlaySFX(AudioClipType type, int index, bool loop);
    /// Stops every effect source playing one of type's clips (looping ones included).
    void StopSFX(AudioClipType type);
    /// Plays type on the given source, busy or not.
    void WorldSFX(engine::AudioSource* audioSource, AudioClipType type, bool loop, bool random);

    template <class V>
    void VisitFields(V& v) {
        v("Sounds", Sounds);
        v("musicVolume", musicVolume);
        v("EffectVolume", EffectVolume);
    }
    template <class V>
    void VisitMethods(V& v) {
        v("SetMusicVolume", &AudioManager::SetMusicVolume);
        v("SetEffectVolume", &AudioManager::SetEffectVolume);
    }

  private:
    void CreateMusicAudioSource(int count);
    void CreateEffectAudioSource(int count);
    /// The type's clips, or null when it has none.
    const std::vector<engine::Ref<engine::AudioClip>>* ClipsOf(AudioClipType type) const;
    static engine::Ref<engine::AudioClip> Pick(
        const std::vector<engine::Ref<engine::AudioClip>>& clips, bool random);
    static engine::AudioSource* FirstIdle(
        const std::vector<engine::Ref<engine::AudioSource>>& list);
    static void StopAll(const std::vector<engine::Ref<engine::AudioSource>>& list,
                        const std::vector<engine::Ref<engine::AudioClip>>& clips);
    static void Start(engine::AudioSource& source, const engine::Ref<engine::AudioClip>& clip,
                      bool loop);
};

/// A positional sound on a scene object (its play does nothing yet).
class WorldAudioSource : public engine::Component {
  public:
    /// Does nothing.
    void PlayAudio() {}
    /// Editor reset: takes the first audio source on the object or its children, else makes a
    /// child "World audio source" with a new one.
    void Reset();
    /// The source it plays on.
    const engine::Ref<engine::AudioSource>& Source() const { return _audioSource; }

    template <class V>
    void VisitFields(V& v) {
        v("_audioSource", _audioSource);
    }
    template <class V>
    void VisitMethods(V& v) {
        v("PlayAudio", &WorldAudioSource::PlayAudio);
    }

  private:
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Tessik
