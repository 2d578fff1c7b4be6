/*
 * A missing button costs only the click listener and logs a warning; the object's visibility is
 * still set from the consent library's answer afterwards.
 */
#include "services/game/ConsentFlowButton.h"

#include "platform/ui/Ui.h"
#include "services/framework/ump/ConsentFlow.h"

void ConsentFlowButton::OnFirstFrame() {
    if (auto button = GetSceneObject().GetComponent<engine::Button>())
        button->OnClick().AddListener(*this,
                                      [] { Orvik::UMP::ConsentFlow::ShowPolicyOptionsForm(); });
    else
        engine::Debug::LogWarning("ConsentFlowButton: no button on " + GetSceneObject().Name());
    GetSceneObject().SetActive(Orvik::UMP::ConsentFlow::IsPrivacyOptionsRequired());
}
