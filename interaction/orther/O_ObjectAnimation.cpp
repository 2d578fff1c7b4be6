#include "interaction/orther/O_ObjectAnimation.h"

void O_ObjectAnimation::OnPlay() {
    engine::Animator* anim = _anim.Get();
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
