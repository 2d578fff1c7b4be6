#pragma once
// Shared fixture of the UI tests: canvases and rects built in code, and a handler component that
// records every pointer event it receives as "<event> <object>" (plus " #<finger>" for fingers
// other than 0).

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"
#include "support/UiScene.h"

namespace engine::testing {

/// Records pointer events into a shared list.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
  public:
    std::vector<std::string>* log = nullptr;
    bool recordHover = true;  // enter/exit lines

    void OnPointerDown(PointerEventData& e) override { Add("down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("click", e); }
    void OnPointerEnter(PointerEventData& e) override {
        if (recordHover)
            Add("enter", e);
    }
    void OnPointerExit(PointerEventData& e) override {
        if (recordHover)
            Add("exit", e);
    }
    void OnBeginDrag(PointerEventData& e) override { Add("beginDrag", e); }
    void OnDrag(PointerEventData& e) override { Add("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Add("endDrag", e); }
    void OnDrop(PointerEventData& e) override { Add("drop", e); }

  private:
    void Add(const char* what, const PointerEventData& e) {
        if (!log)
            return;
        std::string line = std::string(what) + " " + GetSceneObject().Name();
        if (e.pointerId != 0)
            line += " #" + std::to_string(e.pointerId);
        log->push_back(line);
    }
};

/// Takes only presses and clicks (a button-like element).
class PressOnly : public Component, public IPointerDownHandler, public IPointerClickHandler {
  public:
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override {
        log->push_back("down " + GetSceneObject().Name());
    }
    void OnPointerClick(PointerEventData&) override {
        log->push_back("click " + GetSceneObject().Name());
    }
};

class UiTest : public EngineTest {
  protected:
    /// A root overlay canvas with a 1920-wide scaler and a raycaster.
    UiTransform* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        return MakeOverlayCanvas(name, sortingOrder);
    }
    /// A rect under parent.
    UiTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin,
                          Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
        return testing::MakeRect(name, parent, anchorMin, anchorMax, pivot, position, size);
    }
    /// A centred fixed-size rect with an image.
    Image* MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        UiTransform* rect =
            MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rect->GetSceneObject().AddComponent<Image>();
    }
    /// Adds a recorder writing into events_.
    Recorder* Record(Component* on) {
        auto* r = on->GetSceneObject().AddComponent<Recorder>();
        r->log = &events_;
        return r;
    }
    /// Screen centre of a canvas of the default 1920 x 1080 screen.
    static Vector2 Centre() { return {960, 540}; }
    /// Name of the top-most UI object at a screen point ("" for none).
    std::string TopAt(Vector2 point) {
        auto hits = EventSystem::Current().RaycastAll(point);
        return hits.empty() ? std::string() : hits.front().object->Name();
    }

    std::vector<std::string> events_;
};

}  // namespace engine::testing
