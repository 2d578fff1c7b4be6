/*
 * Loads assets by address and downloads labelled content into a cache that those loads look in
 * first. The static functions forward to the engine's AddressedAssetLoader module, which keeps
 * separate queues for loads, size queries and downloads. A frame callback finishes due loads, then
 * answers size queries and copies files within a byte budget. MissingFiles decides what a label
 * still lacks, CopySome writes it under temporary names, and CachedFile finds the finished files.
 */
#include "platform/data/AddressedAssets.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

#include "platform/core/Application.h"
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
DownloadSizeHandle AddressedAssets::GetDownloadSizeAsync(const std::string& label) {
    return DownloadSizeHandle(Loader().StartSize(label));
}
DownloadHandle AddressedAssets::DownloadDependenciesAsync(const std::string& label) {
    return DownloadHandle(Loader().StartDownload(label));
}
void AddressedAssets::SetContentDownloadRate(std::int64_t bytesPerSecond) {
    Loader().SetDownloadRate(bytesPerSecond);
}
// Downloads write here and CachedFile searches the same tree, so both must agree on the
// "AddressedCache" folder name.
std::filesystem::path AddressedAssets::ContentCacheFolder(const std::string& label) {
    return Application::PersistentDataPath() / "AddressedCache" / label;
}

std::shared_ptr<AssetLoadOperation> AddressedAssetLoader::Start(std::type_index type,
                                                                const std::string& address) {
    auto op = std::make_shared<AssetLoadOperation>(type, address, Time::FrameCount());
    // An immediate request finishes before it is returned; otherwise the current mode is stored
    // with it, and later mode changes leave it alone.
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
    Asset* asset = nullptr;
    // A downloaded copy wins over the file in the asset store. The store is asked by address only
    // when no label folder in the cache has the file.
    if (auto cached = CachedFile(op.Address()))
        asset = AssetStore::Current().LoadFile(op.Type(), *cached, op.Address(), why);
    else
        asset = AssetStore::Current().Load(op.Type(), op.Address(), why);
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
    // The callback captures this, so the loader must outlive its registration. Due loads run
    // before downloads advance, so they see the cache as the previous frame left it, and a file
    // finished now serves later loads.
    engine.Frame().Add(FrameStep::Input, FramePriority::kAssetLoads, "AddressedAssets", [this] {
        CompleteDue();
        AdvanceDownloads();
    });
}

void AddressedAssetLoader::CompleteDue() {
    const int frame = Time::FrameCount();
    std::vector<PendingLoad> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The strict comparison delays a request by at least one frame, and Manual ones wait for
        // Complete or CompleteAll.
        if (it->mode != AddressedAssetLoadMode::Manual && it->op->RequestFrame() < frame) {
            due.push_back(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // Requests have left the list by now, so Finish may lead to new ones without disturbing the
    // scan.
    for (auto& p : due)
        Finish(*p.op, p.mode == AddressedAssetLoadMode::Fail);
}

std::vector<std::string> AddressedAssetLoader::PendingAddresses() const {
    std::vector<std::string> out;
    for (auto& p : pending_)
        out.push_back(p.op->Address());
    return out;
}

// Finishes the oldest request for the address, whatever its mode. Further requests for the same
// address need further calls.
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
    // Swapping the list out first means requests made during the loop are not finished by it.
    auto all = std::move(pending_);
    pending_.clear();
    for (auto& p : all)
        Finish(*p.op, p.mode == AddressedAssetLoadMode::Fail);
}

// --- Downloadable content ---

namespace {

// A label names one folder directly under the assets folder.
bool IsPlainLabel(const std::string& label) {
    // Separators, "." and ".." are refused because the label is appended directly to both the
    // asset root and the cache path.
    return !label.empty() && label.find('/') == std::string::npos &&
           label.find('\\') == std::string::npos && label != "." && label != "..";
}

// An address stays inside the folder it is looked up in.
bool StaysInside(const std::string& address) {
    // The check is on the text of the path alone: "a/../b" is refused although it would resolve
    // inside, while "a..b" passes because only a whole ".." part counts.
    const std::filesystem::path path = address;
    if (address.empty() || path.is_absolute())
        return false;
    for (const auto& part : path)
        if (part == "..")
            return false;
    return true;
}

// The suffix keeps a half-written file from being found under its real address or counted as
// downloaded.
std::string PartName(const std::filesystem::path& file) {
    return file.generic_string() + ".part";
}

}  // namespace

// The address is relative to a label's folder: "icons/a.png" downloaded for label "ui" is found as
// "icons/a.png", without the label in front.
std::optional<std::filesystem::path> AddressedAssetLoader::CachedFile(
    const std::string& address) const {
    if (!StaysInside(address))
        return std::nullopt;
    std::error_code ec;
    const std::filesystem::path cache = Application::PersistentDataPath() / "AddressedCache";
    // With the error_code overload a cache folder that does not exist yet is simply a miss, not an
    // exception.
    if (!std::filesystem::is_directory(cache, ec))
        return std::nullopt;
    std::vector<std::filesystem::path> labels;
    for (const auto& entry : std::filesystem::directory_iterator(cache, ec))
        if (entry.is_directory(ec))
            labels.push_back(entry.path());
    // When two labels hold the same address, the first folder in sorted order supplies it.
    std::sort(labels.begin(), labels.end());  // a fixed order whatever the file system's
    for (const auto& folder : labels)
        if (std::filesystem::is_regular_file(folder / address, ec))
            return folder / address;
    return std::nullopt;
}

// Lists the label's source files that have no cached file of equal size. An empty list with true
// means nothing is left to download. On false, why is set and out may hold a partial list.
bool AddressedAssetLoader::MissingFiles(const std::string& label, std::vector<ContentFile>& out,
                                        std::string& why) {
    out.clear();
    const std::filesystem::path source = AssetStore::Current().Root() / label;
    std::error_code ec;
    if (!IsPlainLabel(label) || !std::filesystem::is_directory(source, ec)) {
        why = "no content is labelled '" + label + "'";
        return false;
    }
    const std::filesystem::path cache = AddressedAssets::ContentCacheFolder(label);
    // A failed increment sets ec and turns the iterator into the end iterator, so the loop stops
    // either way; the check of ec after it tells an error from a normal end.
    for (auto it = std::filesystem::recursive_directory_iterator(source, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        ContentFile file;
        file.relative = std::filesystem::relative(it->path(), source, ec);
        file.bytes = static_cast<std::int64_t>(it->file_size(ec));
        // A missing cached file is the normal case here, so its error is kept apart from the
        // listing's.
        std::error_code cachedEc;
        const auto cachedSize = std::filesystem::file_size(cache / file.relative, cachedEc);
        // Size is the whole test; contents are not compared. A cached file of another size is
        // listed again and later replaced.
        if (!cachedEc && static_cast<std::int64_t>(cachedSize) == file.bytes)
            continue;  // already downloaded
        out.push_back(std::move(file));
    }
    if (ec) {
        why = "cannot list the content of '" + label + "': " + ec.message();
        return false;
    }
    // Sorting gives the copy a fixed order that does not depend on how the file system lists the
    // folder.
    std::sort(out.begin(), out.end(),
              [](const ContentFile& a, const ContentFile& b) { return a.relative < b.relative; });
    return true;
}

std::shared_ptr<DownloadSizeOperation> AddressedAssetLoader::StartSize(const std::string& label) {
    auto op = std::make_shared<DownloadSizeOperation>(label);
    // The query is only queued; AdvanceDownloads answers it in a later frame, whatever the load
    // mode.
    sizes_.push_back({op, Time::FrameCount()});
    return op;
}

std::shared_ptr<DownloadOperation> AddressedAssetLoader::StartDownload(const std::string& label) {
    auto op = std::make_shared<DownloadOperation>(label);
    // The total is known at once, so the progress reads 0 (not "nothing to do") until the first
    // bytes arrive; the copy lists the files again when it starts.
    std::vector<ContentFile> files;
    std::string why;
    // A failed listing is not reported here. The download is queued all the same, and
    // AdvanceDownloads repeats the listing and fails the operation then.
    if (MissingFiles(label, files, why)) {
        DownloadStatus status;
        for (const auto& file : files)
            status.totalBytes += file.bytes;
        op->SetStatus(status);
    }
    // The total above went to the operation only; the running download adds up its own when it
    // lists the files.
    RunningDownload download;
    download.op = op;
    download.requestFrame = Time::FrameCount();
    downloads_.push_back(std::move(download));
    return op;
}

void AddressedAssetLoader::SetDownloadRate(std::int64_t bytesPerSecond) {
    // At least 1 byte per second, so a zero or negative rate still lets downloads progress.
    rate_ = std::max<std::int64_t>(1, bytesPerSecond);
}

// Copies until the budget or the files run out, resuming from next and copiedOfNext. With files of
// 60 and 70 bytes and a budget of 100, the first is finished and 40 bytes of the second are
// written; the next call seeks to 40 and takes 30. True covers both "paused" and "done", which the
// caller tells apart by next.
bool AddressedAssetLoader::CopySome(RunningDownload& d, std::int64_t& budget, std::string& why) {
    const std::filesystem::path source = AssetStore::Current().Root() / d.op->Label();
    const std::filesystem::path cache = AddressedAssets::ContentCacheFolder(d.op->Label());
    // Even an empty file needs a positive budget to be handled, although it uses none of it.
    while (budget > 0 && d.next < d.files.size()) {
        const ContentFile& file = d.files[d.next];
        const std::filesystem::path to = cache / file.relative;
        std::error_code ec;
        std::filesystem::create_directories(to.parent_path(), ec);
        if (ec) {
            why = "cannot make " + to.parent_path().generic_string() + ": " + ec.message();
            return false;
        }
        const std::int64_t take = std::min(budget, file.bytes - d.copiedOfNext);
        // Both streams are closed when this block ends, before the rename below.
        if (take > 0) {
            std::ifstream in(source / file.relative, std::ios::binary);
            in.seekg(d.copiedOfNext);
            // The whole share is read in one piece, so memory use grows with the frame's budget.
            std::string chunk(static_cast<std::size_t>(take), '\0');
            if (!in.read(chunk.data(), take)) {
                why = "cannot read " + (source / file.relative).generic_string();
                return false;
            }
            // The first piece truncates, which discards any leftover from an earlier run; later
            // pieces append.
            std::ofstream out(PartName(to), d.copiedOfNext == 0 ? std::ios::binary | std::ios::trunc
                                                                : std::ios::binary | std::ios::app);
            // Flushing makes a write error show up here, before the bytes are counted as
            // downloaded.
            if (!out.write(chunk.data(), take) || !out.flush()) {
                why = "cannot write " + PartName(to);
                return false;
            }
            d.copiedOfNext += take;
            d.status.downloadedBytes += take;
            budget -= take;
        }
        // The budget ended inside this file; copiedOfNext remembers where to go on.
        if (d.copiedOfNext < file.bytes)
            return true;
        // An empty file skipped the copy above, so its temporary file is made here for the rename
        // to find.
        if (file.bytes == 0)
            std::ofstream(PartName(to), std::ios::binary | std::ios::trunc);
        // The final name appears only once all bytes are written, which the size test and
        // CachedFile rely on. An older file of that name is replaced.
        std::filesystem::rename(PartName(to), to, ec);
        if (ec) {
            why = "cannot finish " + to.generic_string() + ": " + ec.message();
            return false;
        }
        ++d.next;
        d.copiedOfNext = 0;
    }
    return true;
}

void AddressedAssetLoader::AdvanceDownloads() {
    const int frame = Time::FrameCount();
    std::vector<std::shared_ptr<DownloadSizeOperation>> answered;
    for (auto it = sizes_.begin(); it != sizes_.end();) {
        // Size queries, like loads, are answered no earlier than the frame after the request.
        if (it->requestFrame < frame) {
            answered.push_back(it->op);
            it = sizes_.erase(it);
        } else {
            ++it;
        }
    }
    // The answered operations are out of sizes_ already, so completing one may queue another
    // query.
    for (auto& op : answered) {
        std::vector<ContentFile> files;
        std::string why;
        if (!MissingFiles(op->Label(), files, why)) {
            const std::string error = "AddressedAssets: GetDownloadSize: " + why;
            Debug::LogError(error);
            op->Fail(error);
            continue;
        }
        std::int64_t bytes = 0;
        for (const auto& file : files)
            bytes += file.bytes;
        op->SetBytes(bytes);
        op->Complete();
    }

    // One budget per frame, shared by the running downloads in request order.
    carry_ += static_cast<double>(rate_) * Time::UnscaledDeltaTime();
    // Whole bytes are spent and the fraction is carried over. At 10 bytes per second and 0.25 s
    // frames, 2.5 gives a budget of 2 and carries 0.5; the next frame has 3.0 and spends 3.
    std::int64_t budget = static_cast<std::int64_t>(std::floor(carry_));
    carry_ -= static_cast<double>(budget);
    // An empty string marks success; this works because each failure path sets a non-empty reason.
    std::vector<std::pair<std::shared_ptr<DownloadOperation>, std::string>> finished;
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        RunningDownload& d = *it;
        if (d.requestFrame >= frame) {
            ++it;
            continue;
        }
        std::string why;
        bool ok = true;
        // The files are listed once, when the download first runs, and that list stays fixed until
        // it ends.
        if (!d.listed) {
            ok = MissingFiles(d.op->Label(), d.files, why);
            d.listed = true;
            for (const auto& file : d.files)
                d.status.totalBytes += file.bytes;
        }
        if (ok)
            ok = CopySome(d, budget, why);
        // Only the file in progress is removed. Files already renamed stay cached, so a new
        // request for the label copies just the rest.
        if (!ok && d.next < d.files.size()) {
            std::error_code ec;  // leave no half file behind
            std::filesystem::remove(PartName(AddressedAssets::ContentCacheFolder(d.op->Label()) /
                                             d.files[d.next].relative),
                                    ec);
        }
        // Published once per pass, also for a failed download, so the operation keeps its last
        // byte counts.
        d.op->SetStatus(d.status);
        // A label with nothing missing has an empty list and finishes here on its first pass, even
        // with a budget of 0.
        if (!ok || d.next >= d.files.size()) {
            finished.emplace_back(d.op, ok ? std::string() : why);
            it = downloads_.erase(it);
        } else {
            ++it;
        }
    }
    // Budget that no download used is not saved up; only the fraction stays in carry_, and it is
    // dropped when nothing is running.
    if (downloads_.empty())
        carry_ = 0;
    // Operations are finished after the loop because a StartDownload reached from here would grow
    // downloads_ and invalidate its iterator. Such a request begins next frame at the earliest.
    for (auto& [op, why] : finished) {
        if (why.empty()) {
            op->Complete();
            continue;
        }
        const std::string error = "AddressedAssets: DownloadDependencies: " + why;
        Debug::LogError(error);
        op->Fail(error);
    }
}

}  // namespace engine
