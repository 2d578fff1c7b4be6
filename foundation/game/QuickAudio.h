#pragma once
// QuickAudio: the game's sound facade. Every operation forwards to the hub's audio service and
// does nothing when the scene has no hub or the hub has no audio service.

#include "foundation/framework/AudioClipType.h"

using Tessik::AudioClipType;

/// Sounds by AudioClipType (static).
class QuickAudio {
  public:
    /// Sets the music volume (0 silent, 1 full); logs the request and why it was not applied.
    static void SetMusicVolume(int volume);
    /// Sets the effect volume (0 silent, 1 full).
    static void SetEffectVolume(int volume);
    /// Plays type's music (first clip, or a random one) on an idle music source.
    static void PlayMusic(AudioClipType type, bool random = false);
    /// Stops every music source playing one of type's clips.
    static void StopMusic(AudioClipType type);
    /// Plays type's effect (first clip, or a random one), looping when loop.
    static void PlaySFX(AudioClipType type, bool loop = false, bool random = false);
    /// Plays type's clip at index (a body size: 0 Big, 1 Small), never looping.
    static void PlaySFX(AudioClipType type, int index);
    /// Stops every effect source playing one of type's clips.
    static void StopSFX(AudioClipType type);
};
