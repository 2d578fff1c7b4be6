#pragma once
// AddressedAssets: asynchronous asset loads by address, with handles. The address is the asset's
// name as the typed loaders know it (see AssetStore.h). A load completes on the main thread on a
// later frame (in the input phase of the next frame, before OnFrame), then its completion
// callbacks run; a callback added after completion runs at once. A failed load (no such asset,
// or a broken file) finishes with Status() Failed and the reason in Error(), and logs an error.
//
// Tests choose how loads complete with SetLoadMode:
//   NextFrame  the default, as above
//   Immediate  inside LoadAssetAsync
//   Manual     only when the test calls Complete(address) / CompleteAll(), in the order it wants
//   Fail       every load fails on the next frame with "forced failure"
//
// Content of a label can be sized and downloaded into a cache first (ContentDownload.h); an
// address found in the cache loads from there.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Ref.h"
#include "platform/data/Asset.h"
#include "platform/data/AsyncOperation.h"
#include "platform/data/ContentDownload.h"

namespace engine {

class Engine;

/// Status of an asset load.
enum class AsyncOperationStatus : int {
    None = 0,       ///< Still running.
    Succeeded = 1,  ///< Finished with a result.
    Failed = 2      ///< Finished with an error.
};

/// How loads complete (tests).
enum class AddressedAssetLoadMode : int {
    NextFrame = 0,  ///< Loads complete in the next frame's input phase (the default).
    Immediate = 1,  ///< Loads complete inside the request.
    Manual = 2,     ///< Loads complete only through Complete or CompleteAll.
    Fail = 3        ///< Loads fail on the next frame with "forced failure".
};

/// One asset load.
class AssetLoadOperation : public AsyncOperation {
  public:
    /// A running load of an address as a type, asked in a frame.
    AssetLoadOperation(std::type_index type, std::string address, int requestFrame)
        : type_(type), address_(std::move(address)), requestFrame_(requestFrame) {}
    /// The requested address.
    const std::string& Address() const { return address_; }
    /// The requested type.
    std::type_index Type() const { return type_; }
    /// The frame the load was asked in.
    int RequestFrame() const { return requestFrame_; }
    /// None while running, then Succeeded or Failed.
    AsyncOperationStatus Status() const {
        return !IsDone()
                   ? AsyncOperationStatus::None
                   : (Failed() ? AsyncOperationStatus::Failed : AsyncOperationStatus::Succeeded);
    }
    /// The loaded asset (none until succeeded).
    const Ref<Asset>& Result() const { return result_; }
    /// Sets the result (the loader does this before completing).
    void SetResult(Ref<Asset> result) { result_ = std::move(result); }

  private:
    std::type_index type_;
    std::string address_;
    int requestFrame_;
    Ref<Asset> result_;
};

/// A typed handle to an asset load; cheap to copy.
template <class T>
class AssetHandle {
  public:
    /// A handle to no load.
    AssetHandle() = default;
    /// A handle to a load.
    explicit AssetHandle(std::shared_ptr<AssetLoadOperation> op) : op_(std::move(op)) {}
    /// True when the handle refers to a load.
    bool IsValid() const { return op_ != nullptr; }
    /// True once finished.
    bool IsDone() const { return op_ && op_->IsDone(); }
    /// None, Succeeded or Failed.
    AsyncOperationStatus Status() const { return op_ ? op_->Status() : AsyncOperationStatus::None; }
    /// The asset (none unless succeeded).
    Ref<T> Result() const { return op_ ? op_->Result().template As<T>() : Ref<T>(); }
    /// Why it failed.
    std::string Error() const { return op_ ? op_->Error() : std::string("invalid handle"); }
    /// Adds a completion callback (runs at once when already done).
    void Completed(std::function<void(const AssetHandle<T>&)> callback) const {
        if (!op_ || !callback)
            return;
        // The load holds its callbacks, so they hold the load only weakly (a load still
        // pending when the engine ends is freed with it).
        std::weak_ptr<AssetLoadOperation> weak = op_;
        op_->OnCompleted([weak, callback](AsyncOperation&) {
            if (auto op = weak.lock())
                callback(AssetHandle<T>(std::move(op)));
        });
    }
    /// The operation, for co_await.
    std::shared_ptr<AsyncOperation> Operation() const { return op_; }
    /// Lets routines `co_await handle`.
    operator std::shared_ptr<YieldInstruction>() const { return op_; }

  private:
    std::shared_ptr<AssetLoadOperation> op_;
};

/// Loading assets by address (static facade over the current engine's AddressedAssetLoader).
class AddressedAssets {
  public:
    /// Starts loading the asset of type T at address.
    template <class T>
    static AssetHandle<T> LoadAssetAsync(const std::string& address) {
        return AssetHandle<T>(Start(typeid(T), address));
    }
    /// Sets how loads complete (tests); affects loads started afterwards.
    static void SetLoadMode(AddressedAssetLoadMode mode);
    /// Addresses of loads still waiting, in request order.
    static std::vector<std::string> PendingAddresses();
    /// Manual mode: completes the oldest pending load of address now; false when none.
    static bool Complete(const std::string& address);
    /// Manual mode: completes every pending load now, in request order.
    static void CompleteAll();
    /// Releases a handle: it reads as invalid afterwards (the asset stays in the store for
    /// other holders). Releasing an invalid handle does nothing.
    template <class T>
    static void Release(AssetHandle<T>& handle) {
        handle = AssetHandle<T>();
    }

    /// Starts asking how many bytes the label's content still needs to download.
    static DownloadSizeHandle GetDownloadSizeAsync(const std::string& label);
    /// Starts downloading the label's content into the cache (a share each frame).
    static DownloadHandle DownloadDependenciesAsync(const std::string& label);
    /// Releases a size handle; it reads as invalid afterwards.
    static void Release(DownloadSizeHandle& handle) { handle = DownloadSizeHandle(); }
    /// Releases a download handle; the download itself goes on.
    static void Release(DownloadHandle& handle) { handle = DownloadHandle(); }
    /// Download speed in bytes per real second (default 4096; at least 1).
    static void SetContentDownloadRate(std::int64_t bytesPerSecond);
    /// The cache folder of a label's downloaded content.
    static std::filesystem::path ContentCacheFolder(const std::string& label);

  private:
    static std::shared_ptr<AssetLoadOperation> Start(std::type_index type,
                                                     const std::string& address);
};

/// The engine module behind AddressedAssets.
class AddressedAssetLoader : public EngineModule {
  public:
    /// Creates the loader of an engine, completing loads on the next frame.
    explicit AddressedAssetLoader(Engine& engine);
    /// Completes the loads that are due (frame step Input, after the UI events).
    void CompleteDue();

    /// Starts a load as the current mode says.
    std::shared_ptr<AssetLoadOperation> Start(std::type_index type, const std::string& address);
    /// Sets how later loads complete.
    void SetMode(AddressedAssetLoadMode mode) { mode_ = mode; }
    /// Addresses of the loads not yet completed, oldest first.
    std::vector<std::string> PendingAddresses() const;
    /// Completes the oldest pending load of an address; false when there is none.
    bool Complete(const std::string& address);
    /// Completes every pending load, oldest first.
    void CompleteAll();

    /// Starts a download-size request (answered next frame).
    std::shared_ptr<DownloadSizeOperation> StartSize(const std::string& label);
    /// Starts a download (copies from next frame on).
    std::shared_ptr<DownloadOperation> StartDownload(const std::string& label);
    /// Sets the download speed in bytes per real second.
    void SetDownloadRate(std::int64_t bytesPerSecond);
    /// Answers due size requests and moves every running download on (frame step Input).
    void AdvanceDownloads();

  private:
    struct PendingLoad {
        std::shared_ptr<AssetLoadOperation> op;
        AddressedAssetLoadMode mode;
    };
    struct PendingSize {
        std::shared_ptr<DownloadSizeOperation> op;
        int requestFrame;
    };
    struct ContentFile {
        std::filesystem::path relative;
        std::int64_t bytes = 0;
    };
    struct RunningDownload {
        std::shared_ptr<DownloadOperation> op;
        int requestFrame;
        bool listed = false;
        std::vector<ContentFile> files;  // still to copy, in path order
        std::size_t next = 0;            // file being copied
        std::int64_t copiedOfNext = 0;   // bytes of it already in its .part file
        DownloadStatus status;
    };
    void Finish(AssetLoadOperation& op, bool forceFail);
    // The cached file of an address, when some downloaded label holds it.
    std::optional<std::filesystem::path> CachedFile(const std::string& address) const;
    // The label's files the cache lacks (or holds with another size); false with why.
    static bool MissingFiles(const std::string& label, std::vector<ContentFile>& out,
                             std::string& why);
    // Copies up to budget bytes; false with why on an I/O failure.
    static bool CopySome(RunningDownload& d, std::int64_t& budget, std::string& why);

    Engine& engine_;
    AddressedAssetLoadMode mode_ = AddressedAssetLoadMode::NextFrame;
    std::vector<PendingLoad> pending_;
    std::vector<PendingSize> sizes_;
    std::vector<RunningDownload> downloads_;
    std::int64_t rate_ = 4096;
    double carry_ = 0;  // fraction of a byte left over from the last frame's budget
};

}  // namespace engine
