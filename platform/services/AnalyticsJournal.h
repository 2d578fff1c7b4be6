#pragma once
// AnalyticsJournal: where the simulated analytics and attribution services put what the game
// sends, one per engine on its ServiceHub. Every record is appended to kFile in the persistent
// data folder as one JSON object on one line,
//   {"service": "Analytics", "kind": "event", "name": "open_building",
//    "parameters": {"building_name": "MapHome", "value": 2.5, "count": 3}}
// (kind "event", "user_property" or "ad_revenue"; parameters in the order sent, texts as JSON
// strings, integers as JSON integers, doubles as JSON numbers with a fraction), and kept in
// memory for the run. A line that cannot be written is logged as an error once per run and the
// record is still kept in memory. No network.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "platform/data/Data.h"

namespace engine::services {

class ServiceHub;

/// A typed parameter value: text, 64-bit integer or double.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

/// One named, typed parameter.
struct AnalyticsParameter {
    std::string name;      ///< The parameter's name.
    AnalyticsValue value;  ///< Its value.
    bool operator==(const AnalyticsParameter&) const = default;
};

/// What a record is.
enum class AnalyticsRecordKind : int {
    Event = 0,         ///< An event with parameters.
    UserProperty = 1,  ///< A user property (one parameter "value", text).
    AdRevenue = 2,     ///< An advertising-revenue record of the attribution service.
};

/// One record sent to a simulated analytics or attribution service.
struct AnalyticsRecord {
    std::string service;                                    ///< "Analytics" or "Attribution".
    AnalyticsRecordKind kind = AnalyticsRecordKind::Event;  ///< What it is.
    std::string name;                                       ///< Event, property or record name.
    std::vector<AnalyticsParameter> parameters;             ///< In the order sent.
    bool operator==(const AnalyticsRecord&) const = default;
};

/// The journal line's name of a kind ("event", "user_property", "ad_revenue").
const char* AnalyticsRecordKindName(AnalyticsRecordKind kind);
/// The record as its journal line (without the line break).
std::string AnalyticsRecordLine(const AnalyticsRecord& record);
/// The record of one journal line; false (with why in error) when it is not one.
bool ParseAnalyticsRecordLine(std::string_view line, AnalyticsRecord& record, std::string& error);
/// Every record of a journal file, in order; lines that are not records go to errors.
std::vector<AnalyticsRecord> ReadAnalyticsJournal(const std::filesystem::path& file,
                                                  std::vector<std::string>* errors = nullptr);

/// The per-engine journal of the simulated analytics and attribution services.
class AnalyticsJournal {
  public:
    /// The journal file, in the persistent data folder.
    static constexpr const char* kFile = "analytics.jsonl";

    /// A journal on hub (nothing is read or written until the first record).
    explicit AnalyticsJournal(ServiceHub& hub);
    /// The current engine's journal (main thread); throws std::logic_error without an engine.
    static AnalyticsJournal& Instance();

    /// Appends record to the file and keeps it (any thread).
    void Append(AnalyticsRecord record);
    /// The records appended in this run, in order (any thread; a copy).
    std::vector<AnalyticsRecord> Records() const;

  private:
    std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::vector<AnalyticsRecord> records_;
    bool writeFailed_ = false;
};

}  // namespace engine::services
