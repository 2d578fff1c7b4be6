/*
 * The release runs a chain of early returns, from the target that the last drag step left in
 * InputState to the child held by its slot, so a failed link leaves every tween untouched.
 */
#include "interaction/drop/Drop_PlayTweenAnim.h"

#include "interaction/input/InputState.h"
#include "interaction/receivers/Targeted_Parent.h"

void Drop_PlayTweenAnim::OnEvent() {
    engine::Debug::Log("Drop_PlayTweenAnim OnEvent called");
    const InputState* state = InputState::Instance();
    engine::Ref<InteractiveObjects> target;
    // A true result guarantees that target is set, which is why it is used below without a test.
    if (!state || !state->CanInteractTarget(_objectIDs, target))
        return;
    const std::string targetName = target->GetSceneObject().Name();
    engine::Debug::Log("Drop_PlayTweenAnim OnEvent: Target object found: " + targetName);
    if (!_playTweenOnDrop)
        return;
    engine::Debug::Log("Drop_PlayTweenAnim:Playing tween animations on drop for target: " +
                       targetName);
    const auto slot = target->GetComponent<Targeted_Parent>();
    const engine::Ref<InteractiveObjects> self = GetComponent<InteractiveObjects>();
    if (!slot || !self || slot->GetChild() != self)
        return;
    engine::Debug::Log(
        "Drop_PlayTweenAnim:Targeted_Parent found, playing tween animations for child: " +
        self->GetSceneObject().Name());
    target->TargetedEvent(TargetedEventType::PlayTweenAnim);
    // The copy is taken after the target has reacted, so changes made by that event count, while a
    // tween that edits the list during PlayTween cannot upset the loop.
    const std::vector<engine::Ref<TweenAnim>> list = tweenAnims;
    for (const auto& anim : list) {
        if (TweenAnim* tween = anim.Get()) {
            engine::Debug::Log("Drop_PlayTweenAnim:Playing tween animation: " +
                               tween->GetSceneObject().Name());
            tween->PlayTween();
        }
    }
}
