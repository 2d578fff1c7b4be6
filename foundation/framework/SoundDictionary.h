#pragma once
// SoundDictionary: one entry of the designers' sound list: a sound identifier and its clips (more
// than one clip gives variants, picked at random or by index).

#include <vector>

#include "foundation/framework/AudioClipType.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

namespace Tessik {

/// A sound identifier and its clips.
class SoundDictionary {
  public:
    AudioClipType type = AudioClipType::None;
    std::vector<engine::Ref<engine::AudioClip>> clip;

    template <class V>
    void VisitFields(V& v) {
        v("type", type);
        v("clip", clip);
    }
};

}  // namespace Tessik
