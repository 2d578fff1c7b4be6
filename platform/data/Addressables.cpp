/*
 * Loads assets by address through operations that finish at once, on a later frame, or on demand.
 * The static functions forward to the AddressableLoader module of the current engine, which holds
 * the mode and the pending list. Start either finishes a request directly or queues it; OnInput,
 * Complete and CompleteAll take requests off the queue and pass them to Finish, which sets a
 * result or an error.
 */
#include "data/Addressables.h"

#include "core/Debug.h"
#include "core/Engine.h"
#include "core/Time.h"
#include "data/AssetStore.h"

namespace engine {

namespace {
AddressableLoader& Loader() {
    return Engine::Current().GetModule<AddressableLoader>();
}
}  // namespace

std::shared_ptr<AssetLoadOperation> Addressables::Start(std::type_index type,
                                                        const std::string& address) {
    return Loader().Start(type, address);
}
void Addressables::SetLoadMode(AddressableLoadMode mode) {
    Loader().SetMode(mode);
}
std::vector<std::string> Addressables::PendingAddresses() {
    return Loader().PendingAddresses();
}
bool Addressables::Complete(const std::string& address) {
    return Loader().Complete(address);
}
void Addressables::CompleteAll() {
    Loader().CompleteAll();
}

std::shared_ptr<AssetLoadOperation> AddressableLoader::Start(std::type_index type,
                                                             const std::string& address) {
    auto op = std::make_shared<AssetLoadOperation>(type, address, Time::FrameCount());
    if (mode_ == AddressableLoadMode::Immediate) {
        // The operation is already finished when the caller receives it.
        Finish(*op, false);
    } else {
        // The mode is stored with the request, so a later SetMode does not affect it.
        pending_.push_back({op, mode_});
    }
    return op;
}

void AddressableLoader::Finish(AssetLoadOperation& op, bool forceFail) {
    if (forceFail) {
        std::string error = "Addressables: forced failure for '" + op.Address() + "'";
        Debug::LogError(error);
        op.Fail(error);
        return;
    }
    std::string why;
    Asset* asset = AssetStore::Current().Load(op.Type(), op.Address(), why);
    if (!asset) {
        std::string error = "Addressables: cannot load " + ReadableTypeIndexName(op.Type()) +
                            " at '" + op.Address() + "'" +
                            (why.empty() ? ": not found" : ": " + why);
        Debug::LogError(error);
        op.Fail(error);
        return;
    }
    // The result is set first so that it is in place once the operation counts as complete.
    op.SetResult(Ref<Asset>(asset));
    op.Complete();
}

void AddressableLoader::OnInput() {
    const int frame = Time::FrameCount();
    std::vector<PendingLoad> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // A request made in frame 10 is taken in frame 11 at the earliest. Manual requests stay
        // queued.
        if (it->mode != AddressableLoadMode::Manual && it->op->RequestFrame() < frame) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Finishing happens after the scan, so a Start reached from Finish cannot invalidate the
    // iterator.
    for (auto& p : due)
        Finish(*p.op, p.mode == AddressableLoadMode::Fail);
}

std::vector<std::string> AddressableLoader::PendingAddresses() const {
    std::vector<std::string> out;
    for (auto& p : pending_)
        out.push_back(p.op->Address());
    return out;
}

// Takes the oldest match only; duplicates stay queued. True means a request was found, not that
// its load succeeded.
bool AddressableLoader::Complete(const std::string& address) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->op->Address() != address)
            continue;
        // The copy keeps the operation alive after the erase.
        PendingLoad p = *it;
        pending_.erase(it);
        Finish(*p.op, p.mode == AddressableLoadMode::Fail);
        return true;
    }
    return false;
}

void AddressableLoader::CompleteAll() {
    // Requests added while these finish go into the emptied list and are left for later.
    auto all = std::move(pending_);
    pending_.clear();
    for (auto& p : all)
        Finish(*p.op, p.mode == AddressableLoadMode::Fail);
}

}  // namespace engine
