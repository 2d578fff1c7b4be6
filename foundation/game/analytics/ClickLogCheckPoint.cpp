/*
 * Passes a tap or a by-name call on to the checkpoint service, which ignores the default id 0.
 */
#include "foundation/game/analytics/ClickLogCheckPoint.h"

#include "foundation/game/analytics/ComprehensiveService.h"

void ClickLogCheckPoint::LogCheckPoint() {
    if (ComprehensiveService* service = ComprehensiveService::Instance())
        service->LogCheckPoint(checkPoint);
}

void ClickLogCheckPoint::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    LogCheckPoint();
}
