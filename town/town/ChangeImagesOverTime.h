#pragma once
// ChangeImagesOverTime: a picture that cycles through its sprites, one step every 5 s from its
// first frame (first change 5 s after it), forwards with _isNext, else backwards with
// _isPrevious, else never. Until the first change it shows the sprite the scene gave it; the
// cycle counts from index 0. An empty sprite list or a missing image logs an error at the first
// frame naming the object and the field, and the picture then never changes.

#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/ui/Ui.h"

/// A picture cycling through sprites.
class ChangeImagesOverTime : public engine::Component {
  public:
    /// Shows the next sprite (wrapping).
    void NextObject();
    /// Shows the previous sprite (wrapping).
    void PreviousObject();

    /// The index of the sprite shown by the last change (0 before any).
    int CurrentIndex() const { return _currentIndex; }

    void OnFirstFrame() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_listObjects", _listObjects);
        v("_isNext", _isNext);
        v("_isPrevious", _isPrevious);
        v("_image", _image);
    }
    /// Methods callable by name.
    template <class V>
    void VisitMethods(V& v) {
        v("NextObject", &ChangeImagesOverTime::NextObject);
        v("PreviousObject", &ChangeImagesOverTime::PreviousObject);
    }

  private:
    void Show(int index);

    std::vector<engine::Ref<engine::Sprite>> _listObjects;
    bool _isNext = true;
    bool _isPrevious = false;
    engine::Ref<engine::Image> _image;
    int _currentIndex = 0;
};
