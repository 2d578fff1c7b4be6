/*
 * Builds the quest rows once from the asset, then keeps them current from a repeating online
 * timer, DailyQuestEvent messages and button clicks. Played time goes to UserDataService first, is
 * turned into progress there, and is then reread by the rows. CheckNotif judges rows by the
 * progress they hold, so a refresh has to come before it. It sorts the claimable rows, sets the
 * badge and ends in Arrange, which places the rows.
 */
#include "town/quests/DailyQuestSystem.h"

#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "platform/data/Data.h"
#include "town/tutorial/TutotialManager.h"

namespace {

// Serves both as the timer's interval and as the seconds credited per tick, so the two cannot
// drift apart.
constexpr float kOnlinePeriod = 60;
// Compared with a strict greater-than: progress 24 keeps the timer running, 25 stops it.
constexpr int kOnlineMinutesCap = 24;

}  // namespace

void DailyQuestSystem::OnCreate() {
    // The handler captures a bare this, so the token is kept for OnDestroyed to unsubscribe before
    // the panel is gone.
    listening_ = engine::EventBus<DailyQuestEvent>::Subscribe(
        this, [this](const DailyQuestEvent& e) { OnQuestEvent(e); });
}

void DailyQuestSystem::OnDestroyed() {
    engine::EventBus<DailyQuestEvent>::Unsubscribe(listening_);
}

void DailyQuestSystem::OnFirstFrame() {
    // The first tick also waits a full period, so it credits time that has really passed.
    CallRepeating(&DailyQuestSystem::OnlineQuestCaculate, kOnlinePeriod, kOnlinePeriod);
    if (engine::Button* exit = _exitBuilding.Get())
        exit->OnClick().AddListener(this, [this] { StopPlayBuilding(); });
    if (engine::Button* hide = _hideQuestPanel.Get())
        hide->OnClick().AddListener(this, [this] { HidePanelClicked(); });
}

void DailyQuestSystem::HidePanelClicked() {
    if (ComprehensiveService* analytics = ComprehensiveService::Instance())
        analytics->LogCheckPoint(13);
    if (TutotialManager* tutorial = TutotialManager::Instance())
        tutorial->ShowTut(SceneTutorial::MainScene, 4, true);
    CheckNotif();
}

void DailyQuestSystem::OnQuestEvent(const DailyQuestEvent& e) {
    // Starting a visit changes no progress, so this event skips the refresh below.
    if (e.EventType == DailyQuestEventType::StartPlayBuilding) {
        StartPlayBuilding(e.mapName);
        return;
    }
    UpdateQuest();
    CheckNotif();
}

std::string DailyQuestSystem::AssetName() const {
    const DailyQuestSO* asset = _dailyQuestSO.Get();
    return asset ? asset->Name() : std::string();
}

// Dereferences the template and the content unchecked; InitQuest tests both before it calls here.
DailyQuestRow* DailyQuestSystem::MakeRow(const DailyQuestInfor& quest, const std::string& mapName) {
    DailyQuestRow* row =
        engine::Instantiate(*_dailyQuestRowTemplate.Get(), _dailyQuestContent.Get());
    // The template usually sleeps in the panel so that it is never seen itself.
    row->GetSceneObject().SetActive(true);
    // The row stores this callback, so it holds a Ref that can be tested when a claim happens
    // rather than a bare this.
    const engine::Ref<DailyQuestSystem> self(this);
    row->Init(
        [self] {
            if (DailyQuestSystem* live = self.Get())
                live->CheckNotif();
        },
        quest, mapName);
    // This list stays in creation order; CheckNotif moves only the scene siblings.
    _dailyQuestRows.emplace_back(row);
    return row;
}

void DailyQuestSystem::InitQuest() {
    if (built_) {
        engine::Debug::LogWarning("DailyQuestSystem: the rows of " + GetSceneObject().Name() +
                                  " are built already");
        return;
    }
    const DailyQuestSO* asset = _dailyQuestSO.Get();
    if (!asset || !_dailyQuestRowTemplate || !_dailyQuestContent) {
        engine::Debug::LogError(std::string("DailyQuestSystem: ") +
                                (!asset                    ? "_dailyQuestSO"
                                 : !_dailyQuestRowTemplate ? "_dailyQuestRowTemplate"
                                                           : "_dailyQuestContent") +
                                " is missing on " + GetSceneObject().Name());
        return;
    }
    // Set only after the references are checked, so a call that failed on a missing one can be
    // repeated.
    built_ = true;
    // Copies: a row keeps its quest, and the asset stays as the designer made it.
    const std::vector<DailyQuestInfor> quests = asset->dailyQuests;
    const std::vector<std::string> maps = asset->maps;
    // Points into the local copy above, which outlives both loops. With several PlayInMap quests
    // the last one is used.
    const DailyQuestInfor* buildingQuest = nullptr;
    for (const DailyQuestInfor& quest : quests) {
        // Three targets with two rewards are refused; two targets with three rewards pass. A
        // PlayInMap quest refused here leaves buildingQuest null, so each listed map then logs its
        // own error.
        if (quest.reward.size() < quest.questTarget.size()) {
            engine::Debug::LogError("DailyQuestSystem: the quest asset '" + AssetName() +
                                    "' gives " + engine::EnumText(quest.questType) +
                                    " fewer rewards than targets; it has no row");
            continue;
        }
        // Held back because it needs one row per map: two other quests and three maps give five
        // rows, the building rows made last.
        if (quest.questType == QuestType::PlayInMap) {
            buildingQuest = &quest;
            continue;
        }
        DailyQuestRow* row = MakeRow(quest, "");
        if (quest.questType == QuestType::Online)
            _onlineQuest = row;
    }
    for (const std::string& map : maps) {
        if (!buildingQuest) {
            engine::Debug::LogError("DailyQuestSystem: the quest asset '" + AssetName() +
                                    "' has no PlayInMap quest for the building '" + map +
                                    "'; it has no row");
            continue;
        }
        MakeRow(*buildingQuest, map);
    }
    CheckNotif();
}

// Moves claimable rows to sibling places 0, 1 and so on, in creation order. With rows 1 2 3 4
// where 2 and 4 are claimable, the result is 2 4 1 3. A row that stops being claimable is not put
// back in its creation place.
void DailyQuestSystem::CheckNotif() {
    int next = 0;
    for (const engine::Ref<DailyQuestRow>& ref : _dailyQuestRows) {
        DailyQuestRow* row = ref.Get();
        if (!row || !row->canClaim())
            continue;
        row->GetSceneObject().GetTransform().SetSiblingIndex(next++);
    }
    // The next free place equals the number of claimable rows found, so zero turns the badge off.
    if (engine::SceneObject* badge = _notiIcon.Get())
        badge->SetActive(next > 0);
    // Has to follow the moves, as positions are worked out from sibling order.
    Arrange();
}

void DailyQuestSystem::Arrange() {
    const engine::Transform* content = _dailyQuestContent.Get();
    const DailyQuestRow* source = _dailyQuestRowTemplate.Get();
    if (!content || !source)
        return;
    auto templateRect = source->GetSceneObject().GetComponent<engine::UiTransform>();
    if (!templateRect)
        return;
    // The template marks the first slot: with start.y -50 and height 100, the third shown row
    // lands at -250.
    const engine::Vector2 start = templateRect->AnchoredPosition();
    const float height = templateRect->SizeDelta().y;
    int shown = 0;
    for (const auto& child : content->GetSceneObject().Children()) {
        // Inactive children, such as finished rows, and children that are not rows use up no slot.
        if (!child->ActiveSelf() || !child->GetComponent<DailyQuestRow>())
            continue;
        if (auto rect = child->GetComponent<engine::UiTransform>())
            rect->SetAnchoredPosition({start.x, start.y - height * static_cast<float>(shown)});
        ++shown;
    }
}

void DailyQuestSystem::UpdateQuest() {
    // The online row is left out because OnlineQuestCaculate refreshes it on its own tick.
    for (const engine::Ref<DailyQuestRow>& ref : _dailyQuestRows)
        if (DailyQuestRow* row = ref.Get(); row && ref != _onlineQuest)
            row->UpdateUI();
}

void DailyQuestSystem::OnlineQuestCaculate() {
    // The time must be stored before it is converted into progress, and both must precede the
    // row's refresh.
    UserDataService::UpdateDailyQuestTime(QuestType::Online, kOnlinePeriod, "");
    UserDataService::UpdateQuestProgressByTime(QuestType::Online, "");
    if (DailyQuestRow* online = _onlineQuest.Get()) {
        online->UpdateUI();
        // Only lights the badge; the row moves to the top at the next CheckNotif.
        if (online->canClaim())
            if (engine::SceneObject* badge = _notiIcon.Get())
                badge->SetActive(true);
    }
    // Tested after the tick's minute is added, so a run that begins above the cap still makes one
    // tick before stopping.
    if (UserDataService::GetDailyQuestProgress(QuestType::Online, "")->currentProgress >
        kOnlineMinutesCap)
        CancelCalls(&DailyQuestSystem::OnlineQuestCaculate);
}

void DailyQuestSystem::StartPlayBuilding(const std::string& mapName) {
    // A non-empty name is what marks a visit as running; TimesVisit and StopPlayBuilding both rely
    // on it.
    _mapName = mapName;
    _startTime = static_cast<float>(engine::Time::GameTime());
}

void DailyQuestSystem::StopPlayBuilding() {
    if (!_mapName.empty()) {
        const float seconds = static_cast<float>(engine::Time::GameTime()) - _startTime;
        UserDataService::UpdateDailyQuestTime(QuestType::PlayInMap, seconds, _mapName);
        UserDataService::UpdateQuestProgressByTime(QuestType::PlayInMap, _mapName);
        // Ends the visit, so a second Back click credits nothing and only refreshes the rows.
        _mapName.clear();
    }
    UpdateQuest();
    CheckNotif();
}
