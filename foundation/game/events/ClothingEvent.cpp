/*
 * Keeps a list of lookup functions that is never altered once published. Adding and removing build
 * a changed copy and swap it in, while a lookup works on the list it loaded, so a function removed
 * meanwhile may still be called.
 */
#include "foundation/game/events/ClothingEvent.h"

std::atomic<std::shared_ptr<const ClothingEventRS::List>> ClothingEventRS::getAssetReference;
std::atomic<std::uint64_t> ClothingEventRS::nextId{0};

std::uint64_t ClothingEventRS::AddGetAssetReference(Function fn) {
    // The increment comes first, so ids start at 1.
    const std::uint64_t id = ++nextId;
    std::shared_ptr<const List> current = getAssetReference.load();
    std::shared_ptr<const List> next;
    do {
        auto list = current ? std::make_shared<List>(*current) : std::make_shared<List>();
        // fn is copied, not moved, because a failed swap reloads current and runs this body again.
        list->push_back({id, fn});
        next = std::move(list);
    } while (!getAssetReference.compare_exchange_weak(current, next));
    return id;
}

void ClothingEventRS::RemoveGetAssetReference(std::uint64_t id) {
    std::shared_ptr<const List> current = getAssetReference.load();
    std::shared_ptr<const List> next;
    do {
        if (!current)
            return;
        auto list = std::make_shared<List>(*current);
        std::erase_if(*list, [id](const Entry& e) { return e.id == id; });
        // An emptied list is stored as null, the same state as before the first add.
        next = list->empty() ? nullptr : std::shared_ptr<const List>(std::move(list));
    } while (!getAssetReference.compare_exchange_weak(current, next));
}

std::optional<Tessik::AssetReference> ClothingEventRS::GetAssetReference(
    const std::string& clothingName) {
    std::shared_ptr<const List> list = getAssetReference.load();
    if (!list)
        return std::nullopt;
    std::optional<Tessik::AssetReference> result;
    for (const Entry& e : *list)  // every function runs; the last one's answer counts
        if (e.fn)
            result = e.fn(clothingName);
    return result;
}
