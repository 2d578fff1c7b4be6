/*
 * Plays and stops the object's ObjectAudio, with _playing keeping repeated plays from restarting
 * it.
 */
#include "interaction/orther/O_PlaySound.h"

ObjectAudio* O_PlaySound::Audio() {
    if (!_objectAudio)
        _objectAudio = GetComponent<ObjectAudio>();
    return _objectAudio.Get();
}

void O_PlaySound::OnPlay() {
    if (_playing)
        return;
    ObjectAudio* audio = Audio();
    if (!audio)
        return;
    // Set only once an audio is found, so a play without one is tried again next time.
    _playing = true;
    audio->Play();
}

void O_PlaySound::OnStop() {
    if (_playing)
        if (ObjectAudio* audio = Audio())
            audio->Stop();
    _playing = false;
}
