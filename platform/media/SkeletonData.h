#pragma once
// SkeletonData: a 2D skeleton's animation list (name and duration in seconds), as exported by
// the skeletal animation tool. Headless there are no bones or attachments to pose.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Asset.h"

namespace engine {

/// One animation of a skeleton.
struct SkeletonAnimationInfo {
    std::string name;    ///< The animation's name.
    float duration = 0;  ///< Seconds (0 or more).
};

/// A 2D skeleton's data asset.
class SkeletonData : public Asset {
  public:
    /// An empty skeleton with no animations.
    explicit SkeletonData(std::string name = "") : Asset(std::move(name)) {}

    /// Reads {"name", "animations": [{"name", "duration"}]}; null and error text otherwise.
    static std::unique_ptr<SkeletonData> FromJson(const nlohmann::json& json, std::string& error);

    /// Adds an animation; false when the name is empty or taken, or the duration is negative.
    bool AddAnimation(const std::string& name, float duration);
    /// The animation of this name, or null.
    const SkeletonAnimationInfo* FindAnimation(const std::string& name) const;
    /// Every animation, in file order.
    const std::vector<SkeletonAnimationInfo>& Animations() const { return animations_; }

  private:
    std::vector<SkeletonAnimationInfo> animations_;
};

}  // namespace engine
