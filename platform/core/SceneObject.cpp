/*
 * Builds, re-homes and tears down the nodes of a scene tree. Ownership runs downward through
 * unique_ptr: a scene holds its roots, a node its children and components. Detach and Attach carry
 * a node between those lists, both here and for Transform's reparenting. Creation, activity
 * changes and destruction hand their callback side to the engine's Lifecycle. Detach, Attach,
 * SetActive and AddComponentOf also raise the shared structure epoch.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/detail/Lifecycle.h"

namespace engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then own components (the transform last, as it was added first).
    children_.clear();
    // Popped one by one from the back because vector's own clear promises no order.
    while (!components_.empty())
        components_.pop_back();
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    return Make(std::move(name), parent ? &parent->GetSceneObject() : nullptr,
                parent ? nullptr : &Engine::Current().ActiveScene());
}

SceneObject* SceneObject::CreateIn(std::string name, Scene& scene) {
    return Make(std::move(name), nullptr, &scene);
}

// The callers set exactly one of parent and scene. The transform is wired by hand, since
// AddComponentOf would copy a pose from transform_, still null here.
SceneObject* SceneObject::Make(std::string name, SceneObject* parent, Scene* scene) {
    // make_unique cannot reach the private constructor.
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    raw->components_.push_back(std::make_unique<Transform>());
    Transform* t = static_cast<Transform*>(raw->components_.back().get());
    t->owner_ = raw;
    t->typeInfo_ = &TypeInfoOf<Transform>();
    t->created_ = t->started_ = true;  // transforms take no callbacks
    raw->transform_ = t;
    Attach(std::move(object), parent, scene);
    Lifecycle& life = Engine::Current().Life();
    // activeSelf_ starts true, so the parent alone decides; under an inactive parent the new
    // object starts inactive.
    raw->activeInHierarchy_ = !raw->parent_ || raw->parent_->activeInHierarchy_;
    if (life.BatchOpen())
        life.Attached(*t);
    return raw;
}

// Only roots store scene_, so this climbs to the root; a tree between Detach and Attach yields
// null.
Scene* SceneObject::GetScene() const {
    const SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o->scene_;
}

bool SceneObject::SurvivesSceneLoads() const {
    return GetScene() == &Engine::Current().PersistentScene();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    ++structureEpoch_;
    Lifecycle& life = Engine::Current().Life();
    bool parentActive = !parent_ || parent_->activeInHierarchy_;
    // Under an inactive parent only the flag changes; SetParent reads it when the object moves to
    // an active one.
    if (!parentActive)
        return;
    if (active)
        life.Activate(*this);
    else
        life.Deactivate(*this);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogWarning("A layer must be in the range 0 to 31; '" + Name() + "' keeps layer " +
                          std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

Component* SceneObject::AddComponentOf(std::unique_ptr<Component> component,
                                       const ComponentTypeInfo& info) {
    if (!component)
        return nullptr;
    Component* raw = component.get();
    raw->owner_ = this;
    raw->typeInfo_ = &info;
    ++structureEpoch_;
    if (info.isTransform) {
        // A derived transform (a UI rect) takes the place of the plain one, keeping the pose and
        // the hierarchy; handles to the old transform read as none.
        auto* replacement = static_cast<Transform*>(raw);
        // The pose must be read first: filling slot 0 below frees the old transform that
        // transform_ still points to.
        replacement->CopyPoseFrom(*transform_);
        replacement->created_ = replacement->started_ = true;
        components_[0]->InvalidateHandles();
        components_[0] = std::move(component);
        transform_ = replacement;
        transform_->MarkDirty();
        return raw;
    }
    components_.push_back(std::move(component));
    Engine::Current().Life().Attached(*raw);
    return raw;
}

// Both marks must be set before the lookups skip a component; one alone leaves it visible.
bool SceneObject::IsDestroyedComponent(const Component& c) {
    return c.destroyed_ && !c.Token()->target;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<SceneObject>& p) { return p.get() == this; });
    if (it == list.end())
        return nullptr;
    // Taken out before the erase, which would otherwise free the object and its whole subtree.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    ++structureEpoch_;
    parent_ = nullptr;
    scene_ = nullptr;
    return owned;
}

void SceneObject::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    SceneObject* raw = object.get();
    ++structureEpoch_;
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = nullptr;
        parent->children_.push_back(std::move(object));
    } else {
        raw->parent_ = nullptr;
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
}

void Destroy(Object* obj, float delay) {
    if (!obj || !obj->Token()->target)
        return;
    Engine::Current().Life().ScheduleDestroy(*obj, delay);
}

void DestroyNow(Object* obj) {
    if (!obj || !obj->Token()->target)
        return;
    Engine::Current().Life().DestroyNow(*obj);
}

void KeepAcrossSceneLoads(SceneObject* obj) {
    if (!obj)
        return;
    SceneObject* root = obj;
    if (root->Parent()) {
        Debug::LogWarning("KeepAcrossSceneLoads only works for root objects; moving the root of '" +
                          obj->Name() + "'");
        while (root->Parent())
            root = root->Parent();
    }
    Scene& target = Engine::Current().PersistentScene();
    // Returning here also keeps the root's place in the order, as Attach would append it at the
    // end.
    if (root->GetScene() == &target)
        return;
    // Descendants move along, because their root owns them and answers GetScene for them.
    SceneObject::Attach(root->Detach(), nullptr, &target);
}

}  // namespace engine
