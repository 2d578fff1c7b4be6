/*
 * Turns each frame's touches into pointer events on UI objects, and keeps the canvas layout and
 * draw order that hit testing relies on. OnInput drops the pointers released earlier, refreshes
 * layout and draw list, then takes each touch through hit test, press, and either release or hover
 * and drag. The draw list runs from back to front and is searched from its end. Layout and list
 * are cached against the scene's structure epoch, so they are rebuilt only after a structure
 * change. Handlers are game code and may destroy objects or switch the system off, so state is
 * read again after calls.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/Camera.h"
#include "platform/input/InputModule.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiTransform.h"

namespace engine {

EventSystem::EventSystem(Engine& engine) : input_(engine.GetModule<InputModule>()) {
    engine.Frame().Add(FrameStep::Input, FramePriority::kUiEvents, "EventSystem",
                       [this] { OnInput(); });
}

EventSystem& EventSystem::Current() {
    return Engine::Current().GetModule<EventSystem>();
}

float EventSystem::DragThresholdPixels() const {
    // The threshold is stated for a screen 1920 pixels wide: a value of 10 becomes 5 pixels on a
    // screen 960 wide.
    return dragThreshold_ * static_cast<float>(Screen::Width()) / 1920.0f;
}

void EventSystem::SetEnabled(bool enabled) {
    // Only the change from on to off cancels pointers; they get their release events while the
    // flag is still on.
    if (enabled_ && !enabled)
        CancelAll();
    enabled_ = enabled;
}

void EventSystem::AddCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    // Adding a canvas twice keeps a single entry, so its graphics are not collected twice.
    if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end())
        canvases_.push_back(ref);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    Ref<Canvas> ref(&canvas);
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), ref), canvases_.end());
}

std::vector<Canvas*> EventSystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && c->IsRootCanvas())
            out.push_back(c);
    }
    return out;
}

void EventSystem::UpdateCanvases() {
    // The epoch is read before any layout runs, so a change made during layout leaves
    // laidOutEpoch_ behind and shows up as a difference next time.
    const std::uint64_t epoch = SceneObject::StructureEpoch();
    const bool changed = epoch != laidOutEpoch_;
    if (changed) {
        canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                       [](const Ref<Canvas>& c) { return !c; }),
                        canvases_.end());
        roots_.clear();
        for (Canvas* c : RootCanvases())
            roots_.emplace_back(c);
    }
    laidOutEpoch_ = epoch;  // a layout that changes the hierarchy is redone next time
    for (const Ref<Canvas>& ref : roots_)
        if (Canvas* c = ref.Get())
            c->UpdateLayout(changed);
}

// Returns the graphic's rect geometry for hit tests, computed again only when the rect object, the
// global layout epoch or the rect's change count differs from the last call.
const RectPlacement& DrawEntry::Placement() const {
    Graphic* g = graphic.Get();
    UiTransform* rect = g ? g->GetUiTransform() : nullptr;
    if (!rect) {
        placement_.valid = false;
        // Forgetting the rect makes the next call with a live graphic compute everything afresh.
        placedRect_ = nullptr;
        return placement_;
    }
    const std::uint64_t layout = UiTransform::LayoutEpoch();
    if (placedRect_ == rect && placedLayout_ == layout && placedChange_ == rect->ChangeCount())
        return placement_;
    placement_.rect = rect->GetRect();
    placement_.corners = rect->GetWorldCorners();
    placement_.worldToLocal = rect->LocalToWorldMatrix().Inverse();
    placement_.position = rect->Position();
    placement_.forward = rect->Forward();
    placement_.valid = true;
    placedRect_ = rect;
    placedLayout_ = layout;
    placedChange_ = rect->ChangeCount();
    return placement_;
}

namespace {

// A run of entries that is sorted as one block, keeping the hierarchy order inside it.
struct Group {
    bool overlay;
    int sortingOrder;
    std::vector<DrawEntry> entries;
};

// Collects the graphics of a subtree in draw order; nested canvases with their own sorting open
// a group of their own.
void Collect(const SceneObject& object, Canvas& root, std::size_t group,
             std::vector<Group>& groups) {
    if (!object.ActiveInHierarchy())
        return;
    if (auto* canvas = object.FindComponent<Canvas>()) {
        if (!canvas->Enabled())
            return;  // a disabled canvas hides its whole subtree
        if (canvas != &root && canvas->OverrideSorting()) {
            // The new group inherits the overlay flag, so a nested canvas is reordered only among
            // groups of the same kind. Groups are addressed by index because this push may move
            // the vector's storage.
            groups.push_back({groups[group].overlay, canvas->SortingOrder(), {}});
            // The parameter is a local copy: this object's graphics and descendants go to the new
            // group, while its siblings stay in the caller's.
            group = groups.size() - 1;
        }
    }
    for (const Ref<Graphic>& g : object.GetComponents<Graphic>()) {
        if (!g->Enabled())
            continue;
        DrawEntry e;
        e.graphic = g;
        // Entries carry the root canvas even below a nested one, so the root's raycaster and
        // camera decide their hits.
        e.canvas = Ref<Canvas>(&root);
        e.overlay = groups[group].overlay;
        e.sortingOrder = groups[group].sortingOrder;
        groups[group].entries.push_back(e);
    }
    // Children come after their parent's graphics, and later siblings after earlier ones, so they
    // draw on top.
    for (auto& child : object.Children())
        Collect(*child, root, group, groups);
}

}  // namespace

const std::vector<DrawEntry>& EventSystem::DrawOrder() {
    UpdateCanvases();
    // The list is reused only if it was built at the epoch just laid out and nothing has changed
    // since. If a layout raises the epoch from 7 to 8, the list is rebuilt and marked 8; the next
    // call lays out at 8 and can then reuse it.
    if (drawEpoch_ == laidOutEpoch_ && laidOutEpoch_ == SceneObject::StructureEpoch())
        return draw_;
    drawEpoch_ = SceneObject::StructureEpoch();
    std::vector<Group> groups;
    for (Canvas* root : RootCanvases()) {
        groups.push_back({root->IsOverlay(), root->SortingOrder(), {}});
        Collect(root->GetSceneObject(), *root, groups.size() - 1, groups);
    }
    // The sort must be stable: groups with equal orders keep the order of collection, which puts a
    // nested canvas above the group that was opened before it.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (a.overlay != b.overlay)
            return !a.overlay;  // overlay draws over the rest
        return a.sortingOrder < b.sortingOrder;
    });
    draw_.clear();
    for (Group& g : groups)
        for (DrawEntry& e : g.entries) {
            // Depth is the index in the whole list, and RaycastAll depends on that.
            e.depth = static_cast<int>(draw_.size());
            draw_.push_back(e);
        }
    return draw_;
}

namespace {

// The placement test of Graphic::Raycast without its layout catch-up (the caller's layout pass
// is current): the screen point's ray meets the rect's plane inside the rect.
bool PlacementContains(const RectPlacement& placed, Vector2 screenPoint, const Camera* camera) {
    if (!placed.valid)
        return false;
    // Without a camera, world space equals screen pixels, so the ray starts at the pixel and runs
    // straight forward.
    Vector3 origin(screenPoint.x, screenPoint.y, 0);
    Vector3 direction = Vector3::Forward();
    if (camera) {
        Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0));
        origin = ray.origin;
        direction = ray.direction;
    }
    float facing = Vector3::Dot(direction, placed.forward);
    // A ray almost parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::fabs(facing) < 1e-6f)
        return false;
    // Distance along the ray to the plane: from z 0 looking along +z at a plane at z 100, facing
    // is 1 and t is 100.
    float t = Vector3::Dot(placed.position - origin, placed.forward) / facing;
    // Rejects planes behind the camera. Overlay rects have no such limit, so one at a negative z
    // can still be hit.
    if (camera && t < 0)
        return false;
    Vector3 world = origin + direction * t;
    // The hit point is brought into the rect's own space, where rotation and scale drop out and x
    // and y are enough.
    return placed.rect.Contains(Vector2(placed.worldToLocal.MultiplyPoint3x4(world)));
}

}  // namespace

RaycastResult EventSystem::FirstHit(const std::vector<DrawEntry>& draw, Vector2 screenPoint) const {
    // Placements are trusted only while the layout pass is current (a handler may have
    // re-parented something since).
    const bool current = laidOutEpoch_ == SceneObject::StructureEpoch();
    const Canvas* lastCanvas = nullptr;
    bool lastHittable = false;
    const Camera* lastCamera = nullptr;
    // By index, re-checked: a raycast filter is game code and may refresh the list.
    for (std::size_t i = draw.size(); i-- > 0;) {
        if (i >= draw.size())
            continue;
        const DrawEntry& entry = draw[i];
        Graphic* g = entry.graphic.Get();
        Canvas* canvas = entry.canvas.Get();
        if (!g || !canvas || !g->IsActiveAndEnabled() || !g->RaycastTarget())
            continue;
        // Neighbouring entries mostly share a canvas, so its raycaster and camera are looked up
        // once per run. A canvas without an enabled raycaster takes no hits.
        if (canvas != lastCanvas) {
            auto* raycaster = canvas->GetSceneObject().FindComponent<UiRaycaster>();
            lastCanvas = canvas;
            lastHittable = raycaster && raycaster->Enabled();
            lastCamera = lastHittable ? canvas->EventCamera() : nullptr;
        }
        if (!lastHittable)
            continue;
        RaycastResult hit;
        // The hit takes its own copies before filters run, because a filter may refresh the list
        // and leave entry dangling.
        hit.graphic = entry.graphic;
        hit.canvas = entry.canvas;
        hit.sortingOrder = entry.sortingOrder;
        hit.depth = entry.depth;
        // The cheap geometry test comes first, so filters run only for rects under the point. When
        // the layout is out of date, Raycast does its own catch-up instead.
        bool inside = current ? PlacementContains(entry.Placement(), screenPoint, lastCamera) &&
                                    g->FiltersAllow(screenPoint, lastCamera)
                              : g->Raycast(screenPoint, lastCamera);
        // A filter may have destroyed the graphic it was asked about, so the reference is tested
        // again.
        if (!inside || !hit.graphic)
            continue;
        hit.object = Ref<SceneObject>(&hit.graphic->GetSceneObject());
        hit.screenPosition = screenPoint;
        return hit;
    }
    RaycastResult miss;
    miss.screenPosition = screenPoint;
    return miss;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<DrawEntry> draw = DrawOrder();  // a copy: cut below each hit
    std::vector<RaycastResult> out;
    while (true) {
        RaycastResult hit = FirstHit(draw, screenPoint);
        if (!hit.IsValid())
            break;
        out.push_back(hit);
        // A hit at depth 5 leaves entries 0 to 4, so the next search starts just beneath it and
        // the loop must end.
        draw.resize(static_cast<std::size_t>(hit.depth));  // continue below this one
    }
    return out;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    for (const auto& [id, p] : pointers_)
        if ((pointerId < 0 || id == pointerId) && p.pointerCurrentRaycast.IsValid())
            return true;
    return false;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::OnInput() {
    // Released pointers are erased one step late, so code running after the release can still read
    // them.
    for (int id : released_)
        pointers_.erase(id);
    released_.clear();
    const std::vector<Touch>& touches = input_.Touches();
    if (!enabled_) {
        // Canvases are laid out even when no events are sent, as drawing needs them; building the
        // draw list is skipped.
        UpdateCanvases();
        return;
    }
    if (touches.empty() && pointers_.empty()) {
        UpdateCanvases();
        return;
    }
    // The kept list itself: a handler that asks for the draw order again refreshes it in place,
    // and the next finger sees that.
    const std::vector<DrawEntry>& draw = DrawOrder();
    // Iterates over a copy, so handlers cannot disturb the loop by changing the touch list.
    for (const Touch& touch : std::vector<Touch>(touches)) {
        if (!enabled_)
            break;  // a handler switched the event system off
        ProcessTouch(touch, draw);
    }
}

void EventSystem::ProcessTouch(const Touch& touch, const std::vector<DrawEntry>& draw) {
    // A finger without an entry counts as just pressed even in mid-touch, for example when the
    // system is switched on while it is down.
    bool began = touch.phase == TouchPhase::Began || !pointers_.count(touch.fingerId);
    PointerEventData& p = pointers_[touch.fingerId];
    if (began) {
        p = PointerEventData();
        p.pointerId = touch.fingerId;
        // Setting the position first makes the delta below zero for a new pointer.
        p.position = touch.position;
    }
    p.delta = touch.position - p.position;
    p.position = touch.position;
    p.pointerCurrentRaycast = FirstHit(draw, touch.position);
    Canvas* canvas = p.pointerCurrentRaycast.canvas.Get();
    p.enterEventCamera = Ref<Camera>(canvas ? canvas->EventCamera() : nullptr);
    bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // Press runs before the end check, so a touch that is first seen as ended still gets both its
    // press and its release.
    if (began)
        Press(p);
    if (ended) {
        Release(p, touch.phase == TouchPhase::Canceled);
        released_.push_back(touch.fingerId);
        return;
    }
    HandleEnterExit(p, p.CurrentObject());
    ProcessDrag(p);
}

void EventSystem::Press(PointerEventData& p) {
    SceneObject* over = p.CurrentObject();
    p.eligibleForClick = true;
    p.delta = Vector2::Zero();
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    p.pressEventCamera = p.enterEventCamera;
    // Enter events go out before the press, so a handler sees the pointer inside the element
    // first.
    HandleEnterExit(p, over);
    SceneObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, &IPointerDownHandler::OnPointerDown, p, "OnPointerDown");
    if (!pressed)
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    p.pointerPress = Ref<SceneObject>(pressed);
    p.rawPointerPress = Ref<SceneObject>(over);
    p.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (SceneObject* drag = p.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, p,
            "OnInitializePotentialDrag");
}

void EventSystem::ProcessDrag(PointerEventData& p) {
    if (!p.IsPointerMoving() || !p.pointerDrag)
        return;
    if (!p.dragging) {
        float threshold = DragThresholdPixels();
        // Squared lengths avoid a square root: with a threshold of 10, a move of (6, 8) gives 100
        // >= 100 and starts the drag.
        bool past = !p.useDragThreshold ||
                    (p.pressPosition - p.position).SqrMagnitude() >= threshold * threshold;
        if (!past)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            p.pointerDrag.Get(), &IBeginDragHandler::OnBeginDrag, p, "OnBeginDrag");
        // Set after the call, so OnBeginDrag itself still sees dragging as false.
        p.dragging = true;
        p.eligibleForClick = false;  // a click never follows a drag
        if (!p.pointerDrag)
            return;  // a begin-drag handler refused the drag
    }
    SceneObject* drag = p.pointerDrag.Get();
    // When the drag belongs to another object, such as a list around a pressed button, the pressed
    // one gets its release now. Clearing pointerPress keeps Release from sending a second one.
    if (p.pointerPress && p.pointerPress.Get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            p.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, p, "OnPointerUp");
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, &IDragHandler::OnDrag, p, "OnDrag");
}

void EventSystem::Release(PointerEventData& p, bool canceled) {
    SceneObject* over = p.CurrentObject();
    SceneObject* pressed = p.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, p,
                                              "OnPointerUp");
    // The click goes through only if the element now under the finger resolves to the same handler
    // that was pressed; sliding onto another element gives no click.
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    bool dragging = p.dragging && p.pointerDrag;
    // pointerPress is tested again because the OnPointerUp handler may have destroyed or cleared
    // it. A canceled touch gets neither click nor drop, yet still ends its press and drag.
    if (!canceled && pressed && p.pointerPress && pressed == clickHandler && p.eligibleForClick) {
        p.clickCount = 1;
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, &IPointerClickHandler::OnPointerClick,
                                                     p, "OnPointerClick");
    } else if (!canceled && dragging) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, &IDropHandler::OnDrop, p, "OnDrop");
    }
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    // The drop handler may have destroyed the dragged object, so the reference is checked once
    // more.
    if (dragging && p.pointerDrag)
        ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, p,
                                                "OnEndDrag");
    p.dragging = false;
    p.pointerDrag = nullptr;
    HandleEnterExit(p, nullptr);  // a lifted finger is over nothing
}

void EventSystem::HandleEnterExit(PointerEventData& p, SceneObject* newEnter) {
    SceneObject* old = p.pointerEnter.Get();
    if (old == newEnter)
        return;
    // The nearest object that is both an ancestor (or self) of old and of newEnter stays entered.
    SceneObject* common = nullptr;
    // Climbs from the old object and stops at the first ancestor also found above the new one.
    // With no shared ancestor, common stays null and both whole chains are notified.
    for (SceneObject* a = old; a && !common; a = a->Parent())
        for (SceneObject* b = newEnter; b; b = b->Parent())
            if (a == b) {
                common = a;
                break;
            }
    // Both chains are stored as references before any handler runs, since handlers may destroy or
    // re-parent objects on the way.
    std::vector<Ref<SceneObject>> exits, enters;
    for (SceneObject* a = old; a && a != common; a = a->Parent())
        exits.emplace_back(a);
    for (SceneObject* b = newEnter; b && b != common; b = b->Parent())
        enters.emplace_back(b);
    // Exits run from the innermost object outwards, enters from the outermost inwards. Moving from
    // Root/A/B to Root/C/D sends exit to B and A, then enter to C and D; Root gets neither.
    for (auto& e : exits)
        ExecuteEvents::Execute<IPointerExitHandler>(e.Get(), &IPointerExitHandler::OnPointerExit, p,
                                                    "OnPointerExit");
    // Changed between the two loops: exit handlers still read the old object, enter handlers the
    // new one.
    p.pointerEnter = Ref<SceneObject>(newEnter);
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        ExecuteEvents::Execute<IPointerEnterHandler>(
            it->Get(), &IPointerEnterHandler::OnPointerEnter, p, "OnPointerEnter");
}

void EventSystem::CancelAll() {
    // Pointers stay readable until the next input phase; handlers may run while this iterates
    // but never add pointers.
    for (auto& [id, p] : pointers_) {
        if (std::find(released_.begin(), released_.end(), id) != released_.end())
            continue;
        // Listed before its handlers run, so a handler that switches the system off again does not
        // release this pointer twice.
        released_.push_back(id);
        Release(p, true);
    }
}

}  // namespace engine
