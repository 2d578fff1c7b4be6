/*
 * Starts and stops a list of tweens as one, with isPlaying filtering out repeated calls.
 */
#include "interaction/orther/O_PlayTween.h"

void O_PlayTween::OnPlay() {
    if (isPlaying)
        return;
    isPlaying = true;
    // Looping over a copy keeps the iterators valid if a tween's start changes the list.
    const auto list = tweens;
    for (const auto& tween : list)
        if (TweenAnim* t = tween.Get())
            t->PlayTween();
}

void O_PlayTween::OnStop() {
    if (!isPlaying)
        return;
    isPlaying = false;
    const auto list = tweens;
    for (const auto& tween : list)
        if (TweenAnim* t = tween.Get())
            t->StopTween();
}
