/*
 * Turns anchors, pivot, anchored position and size delta into a local position, and turns direct
 * position writes back into an anchored position. Sizes are not stored: Size asks the parent's
 * rect, which asks its own parent, up to the first parent that is not a UiTransform. ApplyLayout
 * writes the result and remembers it in appliedLocal_, and a later mismatch means someone else
 * moved the transform. Setters therefore adopt such a move first, change their field, then lay out
 * again. Rects driven by a canvas skip both steps.
 */
#include "platform/ui/UiTransform.h"

#include "platform/ui/Canvas.h"

namespace engine {

namespace {
// Compares exactly on purpose: a tolerance would make the layout overwrite small direct moves
// instead of adopting them.
bool SameXY(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

UiTransform& UiTransform::Ensure(SceneObject& object) {
    if (auto* rect = dynamic_cast<UiTransform*>(&object.GetTransform()))
        return *rect;
    return *object.AddComponent<UiTransform>();
}

UiTransform* UiTransform::Create(std::string name, Transform* parent) {
    SceneObject* object = SceneObject::Create(std::move(name), parent);
    UiTransform& rect = Ensure(*object);
    rect.ApplyLayout();
    return &rect;
}

Rect UiTransform::ParentRect() const {
    Transform* parent = Parent();
    if (auto* rect = dynamic_cast<UiTransform*>(parent))
        return rect->GetRect();
    return Rect();
}

// In a parent 800 wide, anchors 0.25 to 0.75 span 400, so a size delta of 20 gives a width of 420.
// With coinciding anchors the span is zero and the size delta is the size.
Vector2 UiTransform::Size() const {
    Rect parent = ParentRect();
    Vector2 span = anchorMax_ - anchorMin_;
    return Vector2(parent.width * span.x, parent.height * span.y) + sizeDelta_;
}

Rect UiTransform::GetRect() const {
    Vector2 size = Size();
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

// The pivot picks the point between the two anchors. In a parent rect from x -400 to 400 with
// anchors 0.25 to 0.75, pivot 0.5 gives fraction 0.5 and reference 0, while pivot 0 gives fraction
// 0.25 and reference -200.
Vector2 UiTransform::AnchorReference() const {
    Rect parent = ParentRect();
    Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return Vector2(parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y);
}

// Reports a direct move that no layout has adopted yet, without storing it, so readers see the
// current place even between layouts.
Vector2 UiTransform::AnchoredPosition() const {
    Vector2 local(LocalPosition());
    if (!drivenByCanvas_ && !SameXY(local, appliedLocal_))
        return local - AnchorReference();
    return anchoredPosition_;
}

// Must run before anchors, pivot or size delta change: the move is measured from the current
// reference point, and a changed anchor or pivot would shift that point and distort the result.
void UiTransform::AdoptExternalMove() {
    if (drivenByCanvas_)
        return;
    Vector2 local(LocalPosition());
    if (!SameXY(local, appliedLocal_)) {
        anchoredPosition_ = local - AnchorReference();
        appliedLocal_ = local;
    }
}

void UiTransform::ApplyLayout() {
    if (drivenByCanvas_)
        return;
    AdoptExternalMove();
    Vector2 target = AnchorReference() + anchoredPosition_;
    Vector3 local = LocalPosition();
    // Recorded even when no write follows, so the next comparison starts from what the layout
    // wanted.
    appliedLocal_ = target;
    // A rect already in place is not written again, which leaves its transform untouched.
    if (!SameXY(Vector2(local), target))
        SetLocalPosition(Vector3(target.x, target.y, local.z));
}

void UiTransform::ApplyLayoutToSubtree() {
    ApplyLayout();
    RelayoutChildren();
}

void UiTransform::OnActivate() {
    ApplyLayout();  // the descendants activated with it get their own call
}

void UiTransform::RelayoutChildren(bool includeInactive) {
    GetSceneObject().VisitSubtree(includeInactive, [this](const SceneObject& object) {
        // The visit includes this object itself, which the callers lay out on their own.
        if (&object == &GetSceneObject())
            return true;
        if (auto* rect = dynamic_cast<UiTransform*>(&object.GetTransform()))
            rect->ApplyLayout();
        return true;
    });
}

void UiTransform::ApplyLayoutUpwards() {
    std::vector<UiTransform*> chain;
    for (Transform* t = Parent(); t; t = t->Parent())
        if (auto* rect = dynamic_cast<UiTransform*>(t))
            chain.push_back(rect);
    // The chain was gathered from the nearest ancestor outwards, so it is walked backwards to
    // start at the top.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->ApplyLayout();
    ApplyLayout();
}

void UiTransform::ForceUpdateUiTransforms() {
    ApplyLayoutUpwards();
    RelayoutChildren();
}

void UiTransform::SetAnchorMin(Vector2 anchor) {
    SetAnchors(anchor, anchorMax_);
}
void UiTransform::SetAnchorMax(Vector2 anchor) {
    SetAnchors(anchorMin_, anchor);
}

void UiTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    ++layoutEpoch_;
    AdoptExternalMove();
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    ApplyLayoutToSubtree();
}

void UiTransform::SetPivot(Vector2 pivot) {
    ++layoutEpoch_;
    AdoptExternalMove();
    pivot_ = pivot;
    ApplyLayoutToSubtree();
}

void UiTransform::SetAnchoredPosition(Vector2 position) {
    AdoptExternalMove();
    anchoredPosition_ = position;
    ApplyLayout();  // a move does not change the children's reference points
}

void UiTransform::SetSizeDelta(Vector2 size) {
    ++layoutEpoch_;
    AdoptExternalMove();
    sizeDelta_ = size;
    ApplyLayoutToSubtree();
}

Vector2 UiTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 UiTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

// With pivot 0.5, size delta 100 and anchored position 0, the offsets are -50 and 50. Setting the
// minimum to -30 is a change of 20: the size delta becomes 80 and the position 10, so the offsets
// are -30 and 50. The adoption comes first because the additions work on the stored fields.
void UiTransform::SetOffsetMin(Vector2 offset) {
    ++layoutEpoch_;
    AdoptExternalMove();
    Vector2 change = offset - OffsetMin();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::One() - pivot_);
    ApplyLayoutToSubtree();
}

// Mirrors SetOffsetMin, but the size grows with the change and the position moves by the pivot's
// share, which holds the lower-left corner still.
void UiTransform::SetOffsetMax(Vector2 offset) {
    ++layoutEpoch_;
    AdoptExternalMove();
    Vector2 change = offset - OffsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    ApplyLayoutToSubtree();
}

void UiTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    ++layoutEpoch_;
    AdoptExternalMove();
    int i = static_cast<int>(axis);
    Rect parent = ParentRect();
    float parentSize = i == 0 ? parent.width : parent.height;
    // Solves Size for the size delta: for a width of 500 in a parent 800 wide with an anchor span
    // of 0.5, it is 500 - 400 = 100.
    sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    ApplyLayoutToSubtree();
}

std::array<Vector3, 4> UiTransform::GetLocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0),
            Vector3(r.x + r.width, r.y + r.height, 0), Vector3(r.x + r.width, r.y, 0)};
}

std::array<Vector3, 4> UiTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& c : corners)
        c = TransformPoint(c);
    return corners;
}

Ref<Canvas> UiTransform::FindCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

}  // namespace engine
