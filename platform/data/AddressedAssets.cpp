#include "platform/data/AddressedAssets.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/data/AssetStore.h"

namespace engine {

namespace {
AddressedAssetLoader& Loader() {
    return Engine::Current().GetModule<AddressedAssetLoader>();
}
}  // namespace

std::shared_ptr<AssetLoadOperation> AddressedAssets::Start(std::type_index type,
                                                           const std::string& address) {
    return Loader().Start(type, address);
}
void AddressedAssets::SetLoadMode(AddressedAssetLoadMode mode) {
    Loader().SetMode(mode);
}
std::vector<std::string> AddressedAssets::PendingAddresses() {
    return Loader().PendingAddresses();
}
bool AddressedAssets::Complete(const std::string& address) {
    return Loader().Complete(address);
}
void AddressedAssets::CompleteAll() {
    Loader().CompleteAll();
}

std::shared_ptr<AssetLoadOperation> AddressedAssetLoader::Start(std::type_index type,
                                                                const std::string& address) {
    auto op = std::make_shared<AssetLoadOperation>(type, address, Time::FrameCount());
    if (mode_ == AddressedAssetLoadMode::Immediate) {
        Finish(*op, false);
    } else {
        pending_.push_back({op, mode_});
    }
    return op;
}

void AddressedAssetLoader::Finish(AssetLoadOperation& op, bool forceFail) {
    if (forceFail) {
        std::string error = "AddressedAssets: forced failure for '" + op.Address() + "'";
        Debug::LogError(error);
        op.Fail(error);
        return;
    }
    std::string why;
    Asset* asset = AssetStore::Current().Load(op.Type(), op.Address(), why);
    if (!asset) {
        std::string error = "AddressedAssets: cannot load " + ReadableTypeIndexName(op.Type()) +
                            " at '" + op.Address() + "'" +
                            (why.empty() ? ": not found" : ": " + why);
        Debug::LogError(error);
        op.Fail(error);
        return;
    }
    op.SetResult(Ref<Asset>(asset));
    op.Complete();
}

AddressedAssetLoader::AddressedAssetLoader(Engine& engine) : engine_(engine) {
    engine.Frame().Add(FrameStep::Input, FramePriority::kAssetLoads, "AddressedAssets",
                       [this] { CompleteDue(); });
}

void AddressedAssetLoader::CompleteDue() {
    const int frame = Time::FrameCount();
    std::vector<PendingLoad> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->mode != AddressedAssetLoadMode::Manual && it->op->RequestFrame() < frame) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due)
        Finish(*p.op, p.mode == AddressedAssetLoadMode::Fail);
}

std::vector<std::string> AddressedAssetLoader::PendingAddresses() const {
    std::vector<std::string> out;
    for (auto& p : pending_)
        out.push_back(p.op->Address());
    return out;
}

bool AddressedAssetLoader::Complete(const std::string& address) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
        if (it->op->Address() != address)
            continue;
        PendingLoad p = *it;
        pending_.erase(it);
        Finish(*p.op, p.mode == AddressedAssetLoadMode::Fail);
        return true;
    }
    return false;
}

void AddressedAssetLoader::CompleteAll() {
    auto all = std::move(pending_);
    pending_.clear();
    for (auto& p : all)
        Finish(*p.op, p.mode == AddressedAssetLoadMode::Fail);
}

}  // namespace engine
