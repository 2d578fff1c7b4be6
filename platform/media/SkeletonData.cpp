/*
 * Keeps a skeleton's animations under unique names and builds them from JSON. Loading is all or
 * nothing: the first bad entry discards the asset and leaves a message saying which index failed.
 */
#include "platform/media/SkeletonData.h"

#include <cmath>

#include "platform/media/detail/JsonRead.h"

namespace engine {

bool SkeletonData::AddAnimation(const std::string& name, float duration) {
    // Written as a negated comparison so that NaN is refused along with negative durations.
    if (name.empty() || FindAnimation(name) || !(duration >= 0) || !std::isfinite(duration))
        return false;
    animations_.push_back({name, duration});
    return true;
}

const SkeletonAnimationInfo* SkeletonData::FindAnimation(const std::string& name) const {
    // The pointer returned points into the vector, so a later AddAnimation may invalidate it.
    for (const auto& a : animations_)
        if (a.name == name)
            return &a;
    return nullptr;
}

std::unique_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& json,
                                                     std::string& error) {
    if (!json.is_object()) {
        error = "skeleton data must be a JSON object";
        return nullptr;
    }
    auto data = std::make_unique<SkeletonData>();
    std::string name;
    if (!mediajson::ReadText(json, "name", name, error))
        return nullptr;
    data->SetName(name);
    auto it = json.find("animations");
    // A skeleton without an animation list is valid and simply has none.
    if (it == json.end())
        return data;
    if (!it->is_array()) {
        error = "\"animations\" must be an array";
        return nullptr;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& entry = (*it)[i];
        // Fresh values for each entry: a missing name stays empty and is refused below, while a
        // missing duration stays 0 and is accepted.
        std::string animation;
        float duration = 0;
        const std::string where = "animations[" + std::to_string(i) + "]: ";
        if (!entry.is_object() || !mediajson::ReadText(entry, "name", animation, error) ||
            !mediajson::ReadNumber(entry, "duration", duration, error)) {
            error = where + (error.empty() ? "must be an object" : error);
            return nullptr;
        }
        if (!data->AddAnimation(animation, duration)) {
            error = where + "needs a new non-empty name and a duration of 0 or more";
            return nullptr;
        }
    }
    return data;
}

}  // namespace engine
