#pragma once
// AudioListener: marks the object whose ears the front end uses, and holds the master volume.

#include "platform/core/Component.h"

namespace engine {

/// The listener of the scene (one per scene, usually on the main camera).
class AudioListener : public Component {
  public:
    /// A listener; it holds no state of its own.
    AudioListener() = default;

    /// Master volume 0..1 applied by the front end to every source (default 1; clamped).
    static float Volume();
    /// Sets the master volume, clamped to 0..1.
    static void SetVolume(float volume);
};

}  // namespace engine
