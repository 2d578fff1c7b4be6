/*
 * Fills a list of slots from the highest index down and reads it from index 0 up. AddChild checks
 * the item with CanAddChild, then HolderWalkDown calls Seat slot by slot until the walk ends. The
 * count and the top item are worked out from the slots at each call, not stored.
 */
#include "interaction/orther/O_StackObject.h"

#include <string>

namespace {

constexpr const char* kLog = "O_StackObject: ";
constexpr HolderSeatTexts kSeatTexts{kLog, "Cannot seat on parent ", "Child set up on parent "};

void Log(const std::string& text) {
    engine::Debug::Log(kLog + text);
}

}  // namespace

engine::Ref<InteractiveObjects> O_StackObject::GetLastChild() const {
    for (const auto& slot : _parent)
        if (slot && slot->child()) {
            Log("Last child found in parent " + HolderSlotName(slot));
            return slot->child();
        }
    return {};
}

bool O_StackObject::CheckFullStack() const {
    if (_parent.empty())
        return false;
    const int held = HolderHeldCount(_parent);
    Log("Children " + std::to_string(held) + " of " + std::to_string(_parent.size()));
    return held >= static_cast<int>(_parent.size());
}

bool O_StackObject::CanAddChild(const engine::Ref<InteractiveObjects>& item) {
    if (!HolderMayTake(CheckFullStack(), item, _parent, GetSceneObject().Name(), kLog))
        return false;
    const auto top = GetLastChild();
    // Comparing with the top is enough to keep one id, as each item that came through AddChild
    // passed the same test. An empty pile sets no id; with id 4 on top, 5 is refused.
    return !top || top->objectID() == item->objectID();
}

SeatResult O_StackObject::Seat(const engine::Ref<InteractiveObjects>& item, int index) {
    return HolderSeatLogged(_parent, index, item, false, kSeatTexts);
}

// More than a query: Seat may place the item, and false covers every result other than Occupied,
// so it does not mean failure.
bool O_StackObject::SetUpStack(const engine::Ref<InteractiveObjects>& item, int index) {
    return Seat(item, index) == SeatResult::Occupied;
}

bool O_StackObject::AddChild(const engine::Ref<InteractiveObjects>& item) {
    Log("Trying to add child");
    if (!CanAddChild(item))
        return false;
    Log("Adding child");
    const int placed = HolderWalkDown(_parent, std::string(kLog) + "Checking parent ",
                                      [&](int i) { return Seat(item, i); });
    if (placed == -1)
        return false;
    const engine::Ref<Targeted_Parent>* slot = HolderSlotAt(_parent, placed);
    Log("Child added to parent " + HolderSlotName(slot ? *slot : engine::Ref<Targeted_Parent>()));
    return true;
}

void O_StackObject::RemoveLast() {
    if (_parent.empty())
        return;
    // The entry leaves the list, so CheckFullStack counts against a smaller size afterwards: three
    // slots become two.
    HolderRemoveSlotOf(_parent, GetLastChild());
}

std::vector<engine::Ref<InteractiveObjects>> O_StackObject::GetInteractiveObjectsFromChild() const {
    std::vector<engine::Ref<InteractiveObjects>> items;
    for (const auto& slot : _parent)
        if (slot && slot->child())
            items.push_back(slot->child());
    return items;
}
