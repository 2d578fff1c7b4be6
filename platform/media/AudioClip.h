#pragma once
// AudioClip: a sound asset. Headless there are no samples; the clip carries what timing needs
// (its length) and the name the front end plays it by.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/data/Asset.h"

namespace engine {

/// A sound asset.
class AudioClip : public Asset {
  public:
    /// A clip with a name and a length in seconds (negative lengths become 0).
    explicit AudioClip(std::string name = "", float lengthSeconds = 0);

    /// Reads {"name", "length"} (length in seconds, not negative); null and error text otherwise.
    static std::unique_ptr<AudioClip> FromJson(const nlohmann::json& json, std::string& error);

    /// Length in seconds.
    float Length() const { return length_; }
    /// Sets the length in seconds; negative values become 0.
    void SetLength(float seconds);

  private:
    float length_ = 0;
};

}  // namespace engine
