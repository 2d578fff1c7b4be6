/*
 * Keeps one process-wide master volume, limited to 0..1 when set, with NaN taken as silence.
 */
#include "platform/media/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float masterVolume = 1.0f;
}

float AudioListener::Volume() {
    return masterVolume;
}

void AudioListener::SetVolume(float volume) {
    masterVolume = std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f);
}

}  // namespace engine
