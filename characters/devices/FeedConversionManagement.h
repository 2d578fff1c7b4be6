#pragma once
// FeedConversionManagement: the scene table of feed conversions. An object of one id dropped on
// a target of another id is replaced, together with the target, by the result template listed
// for the pair (the first entry of a repeated key wins). The result is made under the target at
// the given offset, then moved under the map's own transform (the root of loose objects) where
// it stands, upright; the conversion particles play at the target. Without a map the result
// stays a root object of the scene.

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/framework/Singleton.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

class InteractiveObjects;

/// The scene's conversion table.
class FeedConversionManagement : public Tessik::Singleton<FeedConversionManagement> {
  public:
    using TargetTable = Tessik::SerializableDictionary<int, engine::Ref<engine::SceneObject>>;

    /// Whether the table lists a result for object dropped on target (warnings name what is
    /// missing); false when either is missing.
    bool CanDropConversion(InteractiveObjects* object, InteractiveObjects* target);
    /// Creates the pair's result under target at local position offset, plays the particles at
    /// the target, moves the result under the map root and hides object and target; an error
    /// naming both ids when the table has no result for them.
    void InstanceObject(InteractiveObjects& object, InteractiveObjects& target,
                        engine::Vector3 offset);

    /// Object id to (target id to result template).
    Tessik::SerializableDictionary<int, TargetTable> feedConversionDict;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        Tessik::Singleton<FeedConversionManagement>::VisitFields(v);
        v("feedConversionDict", feedConversionDict);
        v("_particleSystem", _particleSystem);
    }

  private:
    /// The result template of the pair, or none.
    engine::Ref<engine::SceneObject> Template(int objectID, int targetID);

    engine::Ref<engine::ParticleSystem> _particleSystem;
};
