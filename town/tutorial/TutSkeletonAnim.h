#pragma once
// TutSkeletonAnim: plays, one per call, the clips of a list of 2D skeleton graphics (a tutorial
// hand's press at each waypoint). Each pair plays once, in list order; the list never wraps.

#include <string>

#include "foundation/framework/SerializableDictionary.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

/// Plays the next skeleton clip of its list.
class TutSkeletonAnim : public engine::Component {
  public:
    /// Plays pair index's clip once on track 0 of its graphic and moves to the next pair; does
    /// nothing once every pair has played.
    void PlayAnim();
    /// The next pair to play.
    int Index() const { return index; }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("skeletonDict", skeletonDict);
        v("index", index);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("PlayAnim", &TutSkeletonAnim::PlayAnim);
    }

  private:
    Tessik::SerializableDictionary<engine::Ref<engine::SkeletonAnimation2D>, std::string>
        skeletonDict;
    int index = 0;
};
