#include "interaction/tween/PlayTweenAnim.h"

namespace {

// Runs fn on every live entry, each guarded so a failing one does not stop the rest. The list is
// copied first: an entry may change the component that owns it.
template <class T, class F>
void Each(std::vector<engine::Ref<T>> list, const char* what, F&& fn) {
    for (const auto& ref : list)
        if (T* item = ref.Get())
            engine::CallGuarded(item, what, [&] { fn(*item); });
}

// The object's ObjectAudio when audio is on (cached in slot), or null.
ObjectAudio* AudioOf(const engine::Component& owner, bool audio, engine::Ref<ObjectAudio>& slot) {
    if (!audio)
        return nullptr;
    if (!slot)
        slot = owner.GetComponent<ObjectAudio>();
    return slot.Get();
}

}  // namespace

bool PlayTweenAnim::HolderEmpty() {
    O_GetChildFromParent* holder = _getChildFromParent.Get();
    if (!holder)
        return false;
    return (holder->CheckNullDrag_GetChildFromParent() &&
            !holder->CanGetChildDrag_GetChildFromParent()) ||
           (holder->CheckNullO_StackObject() && !holder->CanGetChildO_StackFromParent());
}

void PlayTweenAnim::PlayTween() {
    if (HolderEmpty())
        return;
    Each(_tweenAnims, "PlayTween", [](TweenAnim& t) { t.PlayTween(); });
    Each(_ortherActionsOnPlay, "OnPlay", [](OrtherAction& a) { a.OnPlay(); });
    Each(_ortherActionsOnStop, "OnStop", [](OrtherAction& a) { a.OnStop(); });
    if (ObjectAudio* audio = AudioOf(*this, _audio, _objectAudio)) {
        audio->Play();
        if (_subClip != AudioClipType::None)
            audio->SubPlay(_subClip, false, false);
    }
}

void StopTweenAnim::PlayStopTween() {
    Each(_tweenAnims, "StopTween", [](TweenAnim& t) { t.StopTween(); });
    Each(_ortherActionsOnPlay, "OnPlay", [](OrtherAction& a) { a.OnPlay(); });
    Each(_ortherActionsOnStop, "OnStop", [](OrtherAction& a) { a.OnStop(); });
    if (ObjectAudio* audio = AudioOf(*this, _audio, _objectAudio)) {
        audio->Stop();
        audio->SubPlay(_audioClip, false, false);
    }
}
