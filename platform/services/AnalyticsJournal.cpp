/*
 * Writes analytics records as JSON lines and reads such lines back. AnalyticsRecordLine and
 * ParseAnalyticsRecordLine are the two directions of one format, so a changed key must change in
 * both. Append writes the file and the in-memory list under one mutex, which keeps them in the
 * same order. Records returns this run's list, while ReadAnalyticsJournal works on a given file
 * and does not touch a journal object.
 */
#include "platform/services/AnalyticsJournal.h"

#include <fstream>
#include <utility>

#include "platform/core/Core.h"
#include "platform/services/ServiceHub.h"

namespace engine::services {

const char* AnalyticsRecordKindName(AnalyticsRecordKind kind) {
    switch (kind) {
        case AnalyticsRecordKind::Event:
            return "event";
        case AnalyticsRecordKind::UserProperty:
            return "user_property";
        case AnalyticsRecordKind::AdRevenue:
            return "ad_revenue";
    }
    // A value outside the enum is written as "event" and so reads back as Event.
    return "event";
}

std::string AnalyticsRecordLine(const AnalyticsRecord& record) {
    Json parameters = Json::object();
    // Assigning the held alternative keeps its type: the integer 3 is written as 3, the text "3"
    // in quotes. Names become object keys, so of two parameters with one name the line holds the
    // last value.
    for (const AnalyticsParameter& p : record.parameters)
        std::visit([&](const auto& v) { parameters[p.name] = v; }, p.value);
    Json line = Json::object();
    line["service"] = record.service;
    line["kind"] = AnalyticsRecordKindName(record.kind);
    line["name"] = record.name;
    line["parameters"] = std::move(parameters);
    return DumpJson(line);
}

bool ParseAnalyticsRecordLine(std::string_view line, AnalyticsRecord& record, std::string& error) {
    const JsonParseResult parsed = ParseJson(line);
    if (!parsed.ok) {
        error = parsed.error;
        return false;
    }
    const Json& json = parsed.value;
    // A line that is valid JSON but no object, such as 5, finds no key here and ends as "not a
    // record".
    auto text = [&](const char* key, std::string& out) {
        auto it = json.is_object() ? json.find(key) : json.end();
        if (it == json.end() || !it->is_string())
            return false;
        out = it->get<std::string>();
        return true;
    };
    // Filled locally and moved out at the very end, so a rejected line leaves the caller's record
    // unchanged.
    AnalyticsRecord read;
    std::string kind;
    if (!text("service", read.service) || !text("kind", kind) || !text("name", read.name)) {
        error = "not a record: " + std::string(line);
        return false;
    }
    bool known = false;
    // A new kind must be listed here too, or its lines are rejected as unknown.
    for (auto k : {AnalyticsRecordKind::Event, AnalyticsRecordKind::UserProperty,
                   AnalyticsRecordKind::AdRevenue})
        if (kind == AnalyticsRecordKindName(k)) {
            read.kind = k;
            known = true;
        }
    if (!known) {
        error = "unknown kind \"" + kind + "\"";
        return false;
    }
    // A missing "parameters" key is accepted and gives an empty list.
    if (auto it = json.find("parameters"); it != json.end()) {
        if (!it->is_object()) {
            error = "parameters is not an object";
            return false;
        }
        for (auto p = it->begin(); p != it->end(); ++p) {
            // The JSON type picks the alternative: 3 becomes std::int64_t, 2.5 a double. A
            // boolean, null, array or object rejects the whole line.
            if (p->is_string())
                read.parameters.push_back({p.key(), p->get<std::string>()});
            else if (p->is_number_integer())
                read.parameters.push_back({p.key(), p->get<std::int64_t>()});
            else if (p->is_number_float())
                read.parameters.push_back({p.key(), p->get<double>()});
            else {
                error = "parameter \"" + p.key() + "\" is not a text or a number";
                return false;
            }
        }
    }
    record = std::move(read);
    return true;
}

std::vector<AnalyticsRecord> ReadAnalyticsJournal(const std::filesystem::path& file,
                                                  std::vector<std::string>* errors) {
    std::vector<AnalyticsRecord> records;
    // A file that cannot be opened yields no records and no entry in errors.
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty())
            continue;
        AnalyticsRecord record;
        std::string error;
        if (ParseAnalyticsRecordLine(line, record, error))
            records.push_back(std::move(record));
        else if (errors)
            errors->push_back("line " + std::to_string(number) + ": " + error);
    }
    return records;
}

AnalyticsJournal::AnalyticsJournal(ServiceHub&)
    : file_(Application::PersistentDataPath() / kFile) {}

AnalyticsJournal& AnalyticsJournal::Instance() {
    return ServiceHub::Current().Client<AnalyticsJournal>();
}

void AnalyticsJournal::Append(AnalyticsRecord record) {
    // Built before record is moved into records_ below.
    const std::string line = AnalyticsRecordLine(record) + "\n";
    std::lock_guard lock(mutex_);
    // Append mode keeps the lines of earlier runs; binary mode keeps "\n" from being translated on
    // Windows.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line;
    // The stream buffers, so a failed write may show only after this flush; the test below relies
    // on it.
    out.flush();
    if (!out && !writeFailed_) {
        writeFailed_ = true;  // once per run: a full disk would otherwise log every event
        Debug::LogError("AnalyticsJournal: could not append to '" + file_.string() +
                        "'; records are kept in memory only");
    }
    // Runs after a failed write too, so Records stays complete.
    records_.push_back(std::move(record));
}

std::vector<AnalyticsRecord> AnalyticsJournal::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

}  // namespace engine::services
