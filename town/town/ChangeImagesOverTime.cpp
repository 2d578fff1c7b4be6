/*
 * Steps an index round the sprite list on a repeating timer; both directions meet in Show, which
 * stores the index and sets the sprite.
 */
#include "town/town/ChangeImagesOverTime.h"

namespace {

constexpr float kPeriod = 5.0f;

}  // namespace

void ChangeImagesOverTime::OnFirstFrame() {
    if (!_isNext && !_isPrevious)
        return;
    const char* missing = _listObjects.empty() ? "_listObjects" : (!_image ? "_image" : nullptr);
    if (missing) {
        engine::Debug::LogError("ChangeImagesOverTime: '" + GetSceneObject().Name() + "' has no " +
                                missing);
        return;
    }
    // Forward wins when both flags are set.
    if (_isNext)
        CallRepeating(&ChangeImagesOverTime::NextObject, kPeriod, kPeriod);
    else
        CallRepeating(&ChangeImagesOverTime::PreviousObject, kPeriod, kPeriod);
}

void ChangeImagesOverTime::NextObject() {
    const int count = static_cast<int>(_listObjects.size());
    // Guards the remainder against a zero count, as this can also be called by name.
    if (count > 0)
        Show((_currentIndex + 1) % count);
}

void ChangeImagesOverTime::PreviousObject() {
    const int count = static_cast<int>(_listObjects.size());
    // Adding count first avoids a negative remainder: with four sprites, index 0 gives (0 + 4 - 1)
    // % 4 = 3.
    if (count > 0)
        Show((_currentIndex + count - 1) % count);
}

void ChangeImagesOverTime::Show(int index) {
    _currentIndex = index;
    if (engine::Image* image = _image.Get())
        image->SetSprite(_listObjects[static_cast<std::size_t>(index)]);
}
