/*
 * Downloads the content labelled "remote" and only then builds the two example lists. The first
 * frame starts one routine that queries the size, polls the download and calls both fill methods
 * in turn. These share MakeRow, which clones the template and places the copy by its index.
 */
#include "services/examples/UIManager.h"

#include <cmath>

#include "services/examples/ItemList.h"
#include "services/examples/UIItem.h"

namespace Orvik::Examples {

using engine::Debug;

namespace {
constexpr const char* kLabel = "remote";
constexpr float kProgressLogPeriod = 2.0f;
constexpr int kRepeats = 10;
}  // namespace

void UIManager::OnFirstFrame() {
    StartRoutine(DownloadThenFill());
}

engine::Routine UIManager::DownloadThenFill() {
    Debug::Log("UIManager: GetDownloadSizeAsync " + std::string(kLabel));
    engine::DownloadSizeHandle size = engine::AddressedAssets::GetDownloadSizeAsync(kLabel);
    // Polled once per frame; the result is read only after completion and before the handle is
    // released.
    while (!size.IsDone())
        co_await engine::NextFrame{};
    Debug::Log("Downloading size: " + std::to_string(size.Result()));
    engine::AddressedAssets::Release(size);

    engine::DownloadHandle download = engine::AddressedAssets::DownloadDependenciesAsync(kLabel);
    while (!download.IsDone()) {
        // The fraction is scaled and rounded down: 0.376 becomes 37.6 and is logged as 37.
        const float percent = download.GetDownloadStatus().Percent() * 100.0f;
        Debug::Log("Downloading Scene: " + std::to_string(static_cast<int>(std::floor(percent))));
        // Completion is checked again only after this wait, so the lists can appear up to about
        // two seconds after the download ends.
        co_await engine::WaitSeconds{kProgressLogPeriod};
    }
    engine::AddressedAssets::Release(download);
    LoadNormalItems();
    LoadOnlyNameItems();
}

UIItem* UIManager::MakeRow(const engine::Ref<engine::Transform>& content, int index) {
    const UIItem* original = itemPref.Get();
    engine::Transform* parent = content.Get();
    if (!original || !parent) {
        Debug::LogWarning("UIManager: no row template or list content; the list stays empty");
        return nullptr;
    }
    UIItem* row = engine::Instantiate(*original, parent, std::nullopt, std::nullopt);
    if (!row)
        return nullptr;
    row->GetSceneObject().SetActive(true);
    // One row per line, downwards from the top, as tall as the template.
    auto& rect = engine::UiTransform::Ensure(row->GetSceneObject());
    // Y grows upwards, hence the minus: with a template 80 high, row 0 sits at 0 and row 3 at
    // -240.
    rect.SetAnchoredPosition(engine::Vector2(0, -rect.SizeDelta().y * static_cast<float>(index)));
    return row;
}

void UIManager::LoadNormalItems() {
    const auto& items = ItemList::Instance()->itemList;
    const int count = static_cast<int>(items.size());
    // The modulo cycles through the entries: three items give 30 rows, and row 4 shows item 1. An
    // empty list gives zero passes, so i % count never divides by zero.
    for (int i = 0; i < kRepeats * count; ++i)
        if (UIItem* row = MakeRow(normalScrollContent, i))
            row->SetData(items[i % count].name, items[i % count].icon);
}

void UIManager::LoadOnlyNameItems() {
    const auto& items = ItemList::Instance()->onlyNameItemList;
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < kRepeats * count; ++i)
        if (UIItem* row = MakeRow(onlyNameScrollContent, i))
            row->SetData(items[i % count]);
}

}  // namespace Orvik::Examples
