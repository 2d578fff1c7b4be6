/*
 * Keeps one shared remote-configuration client per engine and turns default values into text.
 * Current creates the local client on demand, when the holder is empty, and later calls return the
 * same one until SetCurrent replaces it.
 */
#include "services/framework/firebase/RemoteConfigClient.h"

#include <utility>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/firebase/RemoteConfigLocalClient.h"

namespace Orvik::Firebase::RemoteConfig {

namespace {

// Per engine, so a fresh engine (a new run, a new test) starts with a fresh client.
class ClientHolder : public engine::EngineModule {
  public:
    explicit ClientHolder(engine::Engine&) {}
    std::shared_ptr<RemoteConfigClient> client;
};

}  // namespace

std::shared_ptr<RemoteConfigClient> RemoteConfigClient::Current() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    if (!engine)
        return nullptr;
    ClientHolder& holder = engine->GetModule<ClientHolder>();
    if (!holder.client)
        holder.client = std::make_shared<RemoteConfigLocalClient>(
            engine::Files::Resolve(RemoteConfigLocalClient::kServerFile));
    return holder.client;
}

// Null empties the holder, so the next Current builds a new local client. Callers that kept the
// former pointer go on using the former client, which their share keeps alive.
void RemoteConfigClient::SetCurrent(std::shared_ptr<RemoteConfigClient> client) {
    if (engine::Engine* engine = engine::Engine::TryCurrent())
        engine->GetModule<ClientHolder>().client = std::move(client);
}

std::string DefaultValueText(const DefaultValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return std::to_string(*number);
    // JSON output keeps 0.5 as "0.5", where std::to_string would give "0.500000".
    if (const double* number = std::get_if<double>(&value))
        return engine::DumpJson(engine::Json(*number));
    return std::get<std::string>(value);
}

}  // namespace Orvik::Firebase::RemoteConfig
