#pragma once
// Downloadable content by label, for AddressedAssets. A label names a folder of content beside
// the assets ("remote" is AssetStore::Root()/remote); downloading a label copies its files into
// the content cache, Application::PersistentDataPath()/AddressedCache/<label>/, a share of the
// bytes each frame (ContentDownloadRate, per real second), so a download spans several frames.
// No network is involved. Each file is written under "<file>.part" and renamed when whole, so the
// cache never holds half a file. Once a file is in the cache, LoadAssetAsync finds it by its path
// inside the label ("Items/Apple.png") through the file loader of the asked type (see
// AssetStore::RegisterFileLoader).
//
// The download size of a label is the size of its files that the cache does not yet hold with the
// same size: 0 once downloaded. Both operations finish on a later frame, like loads; an unknown
// label or a failed copy finishes them as failed, with the reason logged and in Error().

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/AsyncOperation.h"

namespace engine {

/// Progress of a download, in bytes.
struct DownloadStatus {
    std::int64_t totalBytes = 0;       ///< Bytes the download copies.
    std::int64_t downloadedBytes = 0;  ///< Bytes copied so far.
    /// Share copied, 0..1 (1 when there is nothing to copy).
    float Percent() const {
        return totalBytes <= 0
                   ? 1.0f
                   : static_cast<float>(downloadedBytes) / static_cast<float>(totalBytes);
    }
};

/// The download-size request of a label.
class DownloadSizeOperation : public AsyncOperation {
  public:
    /// A request for a label.
    explicit DownloadSizeOperation(std::string label) : label_(std::move(label)) {}
    /// The label asked about.
    const std::string& Label() const { return label_; }
    /// Bytes still to download (0 until succeeded).
    std::int64_t Bytes() const { return bytes_; }
    /// Sets the answer (the downloader does this before completing).
    void SetBytes(std::int64_t bytes) { bytes_ = bytes; }

  private:
    std::string label_;
    std::int64_t bytes_ = 0;
};

/// The download of a label's content into the cache.
class DownloadOperation : public AsyncOperation {
  public:
    /// A download of a label.
    explicit DownloadOperation(std::string label) : label_(std::move(label)) {}
    /// The label downloaded.
    const std::string& Label() const { return label_; }
    /// Bytes copied and to copy.
    const DownloadStatus& Status() const { return status_; }
    /// Updates the progress (the downloader does this each frame).
    void SetStatus(DownloadStatus status) {
        status_ = status;
        SetProgress(status.Percent());
    }

  private:
    std::string label_;
    DownloadStatus status_;
};

/// A handle to a download-size request; cheap to copy.
class DownloadSizeHandle {
  public:
    /// A handle to no request.
    DownloadSizeHandle() = default;
    /// A handle to a request.
    explicit DownloadSizeHandle(std::shared_ptr<DownloadSizeOperation> op) : op_(std::move(op)) {}
    /// True when the handle refers to a request.
    bool IsValid() const { return op_ != nullptr; }
    /// True once answered (or failed).
    bool IsDone() const { return op_ && op_->IsDone(); }
    /// True when it finished with an error.
    bool Failed() const { return op_ && op_->Failed(); }
    /// Bytes still to download (0 until done, or when invalid).
    std::int64_t Result() const { return op_ ? op_->Bytes() : 0; }
    /// Why it failed.
    std::string Error() const { return op_ ? op_->Error() : std::string("invalid handle"); }
    /// The operation, for co_await.
    operator std::shared_ptr<YieldInstruction>() const { return op_; }

  private:
    std::shared_ptr<DownloadSizeOperation> op_;
};

/// A handle to a download; cheap to copy.
class DownloadHandle {
  public:
    /// A handle to no download.
    DownloadHandle() = default;
    /// A handle to a download.
    explicit DownloadHandle(std::shared_ptr<DownloadOperation> op) : op_(std::move(op)) {}
    /// True when the handle refers to a download.
    bool IsValid() const { return op_ != nullptr; }
    /// True once finished (or failed).
    bool IsDone() const { return op_ && op_->IsDone(); }
    /// True when it finished with an error.
    bool Failed() const { return op_ && op_->Failed(); }
    /// Bytes copied and to copy (zeros when invalid).
    DownloadStatus GetDownloadStatus() const { return op_ ? op_->Status() : DownloadStatus{}; }
    /// Why it failed.
    std::string Error() const { return op_ ? op_->Error() : std::string("invalid handle"); }
    /// The operation, for co_await.
    operator std::shared_ptr<YieldInstruction>() const { return op_; }

  private:
    std::shared_ptr<DownloadOperation> op_;
};

}  // namespace engine
