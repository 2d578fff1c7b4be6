/*
 * Passes an object's stored clip settings to QuickAudio, filtering out None first.
 */
#include "interaction/core/ObjectAudio.h"

void ObjectAudio::Play() {
    SubPlay(_clipType, _loop, _random);
}

void ObjectAudio::Stop() {
    if (_clipType == AudioClipType::None)
        return;
    QuickAudio::StopSFX(_clipType);
}

void ObjectAudio::SubPlay(AudioClipType clipType, bool loop, bool random) {
    if (clipType == AudioClipType::None)
        return;
    QuickAudio::PlaySFX(clipType, loop, random);
}

void ObjectAudio::PlayStacked(bool stack) {
    if (!stack)
        Stop();
    Play();
}

// Only a found component is cached; while self has none, each call searches again, so one added
// later is still picked up.
ObjectAudio* ObjectAudio::Of(const engine::Component& self, engine::Ref<ObjectAudio>& cache) {
    if (!cache)
        cache = self.GetComponent<ObjectAudio>();
    return cache.Get();
}
