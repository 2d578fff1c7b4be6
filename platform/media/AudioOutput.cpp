/*
 * Passes each event straight to the single installed sink, or drops it when there is none.
 */
#include "platform/media/AudioOutput.h"

namespace engine {

namespace {
AudioSink* sink = nullptr;
}

void AudioOutput::SetSink(AudioSink* newSink) {
    sink = newSink;
}

AudioSink* AudioOutput::Sink() {
    return sink;
}

void AudioOutput::Emit(const AudioEvent& event) {
    if (sink)
        sink->OnAudioEvent(event);
}

}  // namespace engine
