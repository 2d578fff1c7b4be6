#include "interaction/tween/PlayTweenAnim.h"

namespace {

// Runs fn on every live entry, each guarded so a failing one does not stop the rest.
template <class T, class F>
void Each(const std::vector<engine::Ref<T>>& list, const char* what, F&& fn) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (T* item = list[i].Get())
            engine::CallGuarded(item, what, [&] { fn(*item); });
}

}  // namespace

void PlayTweenAnim::PlayTween() {
    Each(_tweenAnims, "PlayTween", [](TweenAnim& t) { t.PlayTween(); });
    Each(_ortherActionsOnPlay, "OnPlay", [](OrtherAction& a) { a.OnPlay(); });
    Each(_ortherActionsOnStop, "OnStop", [](OrtherAction& a) { a.OnStop(); });
    if (!_audio)
        return;
    if (!_objectAudio)
        _objectAudio = GetComponent<ObjectAudio>();
    if (ObjectAudio* audio = _objectAudio.Get()) {
        audio->Play();
        if (_subClip != AudioClipType::None)
            audio->SubPlay(_subClip, false, false);
    }
}
