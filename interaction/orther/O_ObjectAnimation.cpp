/*
 * Drives one animator from play and stop, with the drop-target marker deciding whether a play
 * animates or holds still.
 */
#include "interaction/orther/O_ObjectAnimation.h"

#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/drop/Drop_StopParticles.h"

void O_ObjectAnimation::OnFirstFrame() {
    _dragShowPoint = GetComponent<Drag_ShowPoint>();
}

void O_ObjectAnimation::OnPlay() {
    engine::Animator* anim = _anim.Get();
    // Tested before the animator, so the particles stop even on an object without one.
    if (Drag_ShowPoint* point = _dragShowPoint.Get(); point && point->CanShowPoint()) {
        if (anim)
            anim->SetBool("bool", false);
        if (auto particles = GetComponent<Drop_StopParticles>())
            particles->StopParticles();
        return;
    }
    if (!anim)
        return;
    if (_useTrigger)
        anim->SetTrigger("trigger");
    else
        anim->SetBool("bool", true);
}

void O_ObjectAnimation::OnStop() {
    if (engine::Animator* anim = _anim.Get())
        anim->SetBool("bool", false);
}
