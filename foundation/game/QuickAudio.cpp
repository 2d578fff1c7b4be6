/*
 * Static sound calls that look up the audio manager through the hub each time and pass their
 * arguments on. No pointer is kept between calls, so a hub that appears or goes away later is
 * noticed at the next call.
 */
#include "foundation/game/QuickAudio.h"

#include <string>

#include "foundation/framework/TessikOmnipotent.h"

namespace {

// Null when either the hub or its manager is absent, which callers must test.
Tessik::AudioManager* Audio() {
    Tessik::TessikOmnipotent* hub = Tessik::TessikOmnipotent::Instance();
    return hub ? hub->audioManager().Get() : nullptr;
}

}  // namespace

// Does the lookup in two steps instead of through Audio(), so the log can tell which part was
// absent.
void QuickAudio::SetMusicVolume(int volume) {
    engine::Debug::LogWarning("QuickAudio.SetMusicVolume: " + std::to_string(volume));
    Tessik::TessikOmnipotent* hub = Tessik::TessikOmnipotent::Instance();
    if (!hub) {
        engine::Debug::LogWarning("Tessik Omnipotent Null");
        return;
    }
    Tessik::AudioManager* audio = hub->audioManager().Get();
    if (!audio) {
        engine::Debug::LogWarning(" Audio Manager Null");
        return;
    }
    engine::Debug::LogWarning("QuickAudio.SetMusicVolume: set " + std::to_string(volume));
    audio->SetMusicVolume(volume);
}

void QuickAudio::SetEffectVolume(int volume) {
    if (auto* audio = Audio())
        audio->SetEffectVolume(volume);
}

void QuickAudio::PlayMusic(AudioClipType type, bool random) {
    if (auto* audio = Audio())
        audio->PlayMusic(type, random);
}

void QuickAudio::StopMusic(AudioClipType type) {
    if (auto* audio = Audio())
        audio->StopMusic(type);
}

void QuickAudio::PlaySFX(AudioClipType type, bool loop, bool random) {
    if (auto* audio = Audio())
        audio->PlaySFX(type, loop, random);
}

// The second argument's type picks the overload: PlaySFX(type, 1) plays clip 1, while
// PlaySFX(type, true) loops.
void QuickAudio::PlaySFX(AudioClipType type, int index) {
    if (auto* audio = Audio())
        audio->PlaySFX(type, index, false);
}

void QuickAudio::StopSFX(AudioClipType type) {
    if (auto* audio = Audio())
        audio->StopSFX(type);
}
