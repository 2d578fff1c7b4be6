#pragma once
// ObjectAudio: an object's own sound settings, played through QuickAudio. A clip type of None
// keeps the object silent.

#include "foundation/game/QuickAudio.h"
#include "platform/core/Core.h"

/// Per-object sound settings.
class ObjectAudio : public engine::Component {
  public:
    /// Plays _clipType with _loop and _random (nothing for None).
    void Play();
    /// Stops _clipType (nothing for None).
    void Stop();
    /// Plays another clip with the given flags (nothing for None).
    void SubPlay(AudioClipType clipType, bool loop, bool random);
    /// Plays the sound; unless stack, the one already playing is stopped first.
    void PlayStacked(bool stack);

    /// The object's own sound settings of self, looked up once into cache; null without them.
    static ObjectAudio* Of(const engine::Component& self, engine::Ref<ObjectAudio>& cache);

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_clipType", _clipType);
        v("_loop", _loop);
        v("_random", _random);
    }
    /// Methods designers bind by name.
    template <class V>
    void VisitMethods(V& v) {
        v("Play", &ObjectAudio::Play);
        v("Stop", &ObjectAudio::Stop);
    }

  private:
    AudioClipType _clipType = AudioClipType::None;
    bool _loop = false;
    bool _random = false;
};
