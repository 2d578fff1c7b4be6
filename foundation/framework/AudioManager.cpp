/*
 * Turns sound identifiers into clips and plays them on a pool of audio sources. OnCreate has to
 * run first: until then the library and both source lists are empty, so plays and stops do
 * nothing. A play looks up the clips with ClipsOf, takes a free source with FirstIdle and hands it
 * to Start with the chosen clip; a stop walks the same source list and compares clips.
 */
#include "foundation/framework/AudioManager.h"

#include <string>

namespace Tessik {

void AudioManager::OnCreate() {
    soundLibrary.clear();
    for (const SoundDictionary& entry : Sounds)
        soundLibrary.emplace(entry.type, entry.clip);  // the first entry of a type wins
    CreateMusicAudioSource(kMusicSources);
    CreateEffectAudioSource(kEffectSources);
}

// Position decides the type, not the number: Sounds[3] becomes BatDia, whose value is 100. Entries
// past the end of the name table keep the type they had.
void AudioManager::OnValidate() {
    const auto names = engine::EnumNameTable<AudioClipType>();
    for (size_t i = 0; i < Sounds.size() && i < names.size(); ++i)
        Sounds[i].type = names[i].value;
}

void AudioManager::CreateMusicAudioSource(int count) {
    for (int i = 0; i < count; ++i) {
        auto* source = GetSceneObject().AddComponent<engine::AudioSource>();
        source->SetPlayOnCreate(false);
        source->SetLoop(true);
        source->SetVolume(static_cast<float>(musicVolume));
        MusicAudio.emplace_back(source);
    }
}

void AudioManager::CreateEffectAudioSource(int count) {
    for (int i = 0; i < count; ++i) {
        auto* source = GetSceneObject().AddComponent<engine::AudioSource>();
        source->SetPlayOnCreate(false);
        source->SetLoop(false);
        source->SetVolume(static_cast<float>(EffectVolume));
        EffectAudio.emplace_back(source);
    }
}

void AudioManager::SetMusicVolume(int volume) {
    musicVolume = volume;
    for (const auto& source : MusicAudio)
        if (source)
            source->SetVolume(static_cast<float>(volume));
}

void AudioManager::SetEffectVolume(int volume) {
    EffectVolume = volume;
    for (const auto& source : EffectAudio)
        if (source)
            source->SetVolume(static_cast<float>(volume));
}

// Null covers an unknown identifier as well as an entry with an empty list, so a non-null result
// holds at least one clip, which Pick needs. The pointer refers into soundLibrary and lasts as
// long as that entry.
const std::vector<engine::Ref<engine::AudioClip>>* AudioManager::ClipsOf(AudioClipType type) const {
    auto it = soundLibrary.find(type);
    if (it == soundLibrary.end() || it->second.empty())
        return nullptr;
    return &it->second;
}

engine::Ref<engine::AudioClip> AudioManager::Pick(
    const std::vector<engine::Ref<engine::AudioClip>>& clips, bool random) {
    if (!random)
        return clips.front();
    // With 3 clips the index must be 0, 1 or 2, so this relies on Range leaving out its upper
    // bound.
    return clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
}

// A source counts as free again once its sound ends, so there is no release step. A looping sound
// holds its source until it is stopped.
engine::AudioSource* AudioManager::FirstIdle(
    const std::vector<engine::Ref<engine::AudioSource>>& list) {
    for (const auto& source : list)
        if (source && !source->IsPlaying())
            return source.Get();
    return nullptr;
}

void AudioManager::Start(engine::AudioSource& source, const engine::Ref<engine::AudioClip>& clip,
                         bool loop) {
    source.SetClip(clip);
    // Set on each start because a pooled source still carries the flag of its previous sound.
    source.SetLoop(loop);
    source.Play();
}

// Matching goes by clip, not by identifier: when two identifiers share a clip, stopping one also
// stops that clip played for the other.
void AudioManager::StopAll(const std::vector<engine::Ref<engine::AudioSource>>& list,
                           const std::vector<engine::Ref<engine::AudioClip>>& clips) {
    for (const auto& source : list) {
        if (!source || !source->IsPlaying())
            continue;
        for (const auto& clip : clips) {
            if (source->Clip() == clip) {
                source->Stop();
                break;
            }
        }
    }
}

// Music already playing is left alone, so starting a second track without StopMusic makes both
// sound together.
void AudioManager::PlayMusic(AudioClipType type, bool random) {
    const auto* clips = ClipsOf(type);
    if (!clips)
        return;
    if (engine::AudioSource* source = FirstIdle(MusicAudio))
        Start(*source, Pick(*clips, random), true);
}

void AudioManager::StopMusic(AudioClipType type) {
    if (const auto* clips = ClipsOf(type))
        StopAll(MusicAudio, *clips);
}

void AudioManager::PlaySFX(AudioClipType type, bool loop, bool random) {
    const auto* clips = ClipsOf(type);
    if (!clips)
        return;
    if (engine::AudioSource* source = FirstIdle(EffectAudio))
        Start(*source, Pick(*clips, random), loop);
}

void AudioManager::PlaySFX(AudioClipType type, int index, bool loop) {
    const auto* clips = ClipsOf(type);
    if (!clips)
        return;
    // A type with a single clip accepts index 0 only. A type without clips has already returned
    // above, with no warning.
    if (index < 0 || index >= static_cast<int>(clips->size())) {
        engine::Debug::LogWarning("AudioManager.PlaySFX: clip index " + std::to_string(index) +
                                  " is outside the " + std::to_string(clips->size()) +
                                  " clips of '" + AudioClipTypeName(type) + "'; nothing played");
        return;
    }
    if (engine::AudioSource* source = FirstIdle(EffectAudio))
        Start(*source, (*clips)[static_cast<size_t>(index)], loop);
}

void AudioManager::StopSFX(AudioClipType type) {
    if (const auto* clips = ClipsOf(type))
        StopAll(EffectAudio, *clips);
}

// EffectVolume is not applied here, and StopSFX does not reach the sound unless the source is one
// of EffectAudio.
void AudioManager::WorldSFX(engine::AudioSource* audioSource, AudioClipType type, bool loop,
                            bool random) {
    const auto* clips = ClipsOf(type);
    if (!clips || !audioSource)
        return;
    Start(*audioSource, Pick(*clips, random), loop);
}

// A source already set is kept, so a repeated reset adds no second child.
void WorldAudioSource::Reset() {
    if (_audioSource)
        return;
    if (auto found = GetComponentInChildren<engine::AudioSource>(true)) {
        _audioSource = found;
        return;
    }
    engine::SceneObject* child =
        engine::SceneObject::Create("World audio source", &GetSceneObject().GetTransform());
    _audioSource = child->AddComponent<engine::AudioSource>();
}

}  // namespace Tessik
