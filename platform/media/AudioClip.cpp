/*
 * Builds sound clips from a name and a length, either directly or from JSON, where a failure
 * returns null with the error text set.
 */
#include "platform/media/AudioClip.h"

#include <algorithm>

#include "platform/media/detail/JsonRead.h"

namespace engine {

AudioClip::AudioClip(std::string name, float lengthSeconds) : Asset(std::move(name)) {
    SetLength(lengthSeconds);
}

void AudioClip::SetLength(float seconds) {
    length_ = std::max(seconds, 0.0f);
}

std::unique_ptr<AudioClip> AudioClip::FromJson(const nlohmann::json& json, std::string& error) {
    if (!json.is_object()) {
        error = "an audio clip must be a JSON object";
        return nullptr;
    }
    std::string name;
    float length = 0;
    if (!mediajson::ReadText(json, "name", name, error) ||
        !mediajson::ReadNumber(json, "length", length, error))
        return nullptr;
    // Checked here because the constructor would quietly turn a negative length into 0 instead of
    // reporting it.
    if (length < 0) {
        error = "\"length\" must not be negative";
        return nullptr;
    }
    return std::make_unique<AudioClip>(std::move(name), length);
}

}  // namespace engine
