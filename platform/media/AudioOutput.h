#pragma once
// AudioOutput: where sound events go. Headless nothing listens; the desktop front end installs a
// sink and makes the sound. Sources report every start, stop, pause and volume change here.

#include <cstdint>
#include <string>

#include "platform/core/Object.h"

namespace engine {

/// What happened to a source.
enum class AudioEventKind : int {
    Play = 0,         ///< The main clip started.
    PlayOneShot = 1,  ///< A one-shot started beside the main clip.
    Stop = 2,         ///< Every sound of the source stopped.
    Pause = 3,        ///< The main clip paused.
    UnPause = 4,      ///< The main clip resumed.
    Volume = 5        ///< The effective volume changed.
};

/// One sound event, as the front end hears it.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;  ///< What happened.
    ObjectId source = 0;                         ///< Id of the AudioSource (stable for its life).
    std::string clip;   ///< Name of the clip played (the one-shot's clip for PlayOneShot).
    float length = 0;   ///< Length of that clip in seconds.
    float volume = 1;   ///< Effective volume 0..1 (0 when muted; one-shots include their scale).
    bool loop = false;  ///< Whether the play loops.
};

/// Receives sound events; implemented by the front end.
class AudioSink {
  public:
    /// Destroyed through the sink type.
    virtual ~AudioSink() = default;
    /// Called on the main thread, inside the call that caused the event.
    virtual void OnAudioEvent(const AudioEvent& event) = 0;
};

/// The process-wide sound output.
class AudioOutput {
  public:
    /// Installs the sink (null: none). Not owned: clear it before the sink dies.
    static void SetSink(AudioSink* sink);
    /// The installed sink, or null.
    static AudioSink* Sink();
    /// Sends an event to the sink, if any.
    static void Emit(const AudioEvent& event);
};

}  // namespace engine
