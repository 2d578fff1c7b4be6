#pragma once
// SceneObject: a named node of a scene with a Transform, an ordered list of components, an active
// flag, a layer (0..31), a tag and ordered children. The object owns its children and components;
// a scene owns its root objects.
//
// Create objects with SceneObject::Create (the engine owns them; keep a Ref, not the pointer,
// across frames). Destroy takes effect at the end of the frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace engine {

class Component;
class Transform;
class Scene;

/// A node of a scene.
class SceneObject : public Object {
  public:
    /// Creates an active object under parent (null: a root of the active scene).
    static SceneObject* Create(std::string name, Transform* parent = nullptr);
    /// Creates a root object in the given scene.
    static SceneObject* CreateIn(std::string name, Scene& scene);
    /// Frees the components and children; reached through Destroy or the scene's unload.
    ~SceneObject() override;

    /// The object's transform (always its first component).
    Transform& GetTransform() const { return *transform_; }
    /// The scene the object lives in (its root's scene).
    Scene* GetScene() const;

    /// Own active flag.
    bool ActiveSelf() const { return activeSelf_; }
    /// True when this object and every ancestor are active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Activates or deactivates; OnActivate/OnDeactivate (and first OnCreate) run inside this call.
    void SetActive(bool active);

    /// Layer index 0..31 (out-of-range values are refused with a warning).
    int Layer() const { return layer_; }
    /// Sets the layer (0..31); other values are refused with a warning.
    void SetLayer(int layer);
    /// Tag ("Untagged" by default).
    const std::string& Tag() const { return tag_; }
    /// Sets the tag.
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// True when the tag equals this one.
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    /// Adds a component of type T. A T deriving from Transform replaces the current transform,
    /// keeping pose, parent and children.
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponentOf(std::make_unique<T>(), TypeInfoOf<T>()));
    }
    /// Adds an already constructed component (the data layer's factories use this).
    Component* AddComponentOf(std::unique_ptr<Component> component, const ComponentTypeInfo& info);

    // Lookups return checked handles (Ref<T>), so that no caller keeps a raw pointer past the
    // call by accident; FindComponent is the raw form for code that uses the result at once.

    /// First component of type T (exact or derived), or none.
    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>(FindComponent<T>());
    }
    /// Every component of type T, in order.
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyedComponent(*c))
                out.emplace_back(t);
        return out;
    }
    /// First T on this object or a descendant: self first, then depth-first in child order.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            found = o.FindComponent<T>();
            return found == nullptr;
        });
        return Ref<T>(found);
    }
    /// Every T on this object and its descendants, in the same order.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            for (auto& c : o.components_)
                if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyedComponent(*c))
                    out.emplace_back(t);
            return true;
        });
        return out;
    }
    /// First T on this object or an ancestor, nearest first.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parent_) {
            if (!includeInactive && !o->activeInHierarchy_)
                continue;
            if (T* t = o->FindComponent<T>())
                return Ref<T>(t);
        }
        return {};
    }
    /// First component of type T, or null: a raw pointer for use within the calling function only
    /// (never keep it; keep GetComponent's handle instead).
    template <class T>
    T* FindComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyedComponent(*c))
                return t;
        return nullptr;
    }
    /// Every component, in order (including ones whose destroy is pending).
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Parent object, or null for a root.
    SceneObject* Parent() const { return parent_; }
    /// Children in order.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    /// True once the engine moved it to the scene that survives scene loads.
    bool SurvivesSceneLoads() const;

    /// Calls visit(object) for self and descendants, depth-first, while it returns true.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_)
            return true;
        if (!visit(*this))
            return false;
        for (auto& child : children_)
            if (!child->VisitSubtree(includeInactive, visit))
                return false;
        return true;
    }
    /// Calls visit(T&) for each live T on this object, in order, without building a list; visit
    /// must not add or remove components of this object.
    template <class T, class F>
    void VisitComponents(F&& visit) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !IsDestroyedComponent(*c))
                visit(*t);
    }

    /// True when Destroy was called and has not taken effect yet.
    bool DestroyPending() const { return destroyPending_; }

    /// Incremented whenever any object's place in a hierarchy, sibling order, activity or set of
    /// components (or a component's enabled flag) may have changed, so views cached over the
    /// hierarchy (the interface's layout and draw order) rebuild only then. Compare for equality.
    static std::uint64_t StructureEpoch() { return structureEpoch_; }
    /// Bumps StructureEpoch for a change the engine cannot see (a setting a cached view reads,
    /// such as a canvas's sorting order).
    static void NoteStructureChange() { ++structureEpoch_; }

  private:
    friend class Engine;
    friend class Lifecycle;
    friend class Transform;
    friend class Scene;
    friend void KeepAcrossSceneLoads(SceneObject* obj);
    explicit SceneObject(std::string name);
    static SceneObject* Make(std::string name, SceneObject* parent, Scene* scene);
    static bool IsDestroyedComponent(const Component& c);
    /// Takes the object out of its parent's children or its scene's roots.
    std::unique_ptr<SceneObject> Detach();
    /// Puts an owned object under parent (null: a root of scene) at the end of the order.
    static void Attach(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);

    Transform* transform_ = nullptr;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots; children ask their root
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    static inline std::uint64_t structureEpoch_ = 0;
};

/// Schedules obj (a scene object or a component) for destruction at the end of the frame, or
/// after delay game seconds. Destroying something already gone is a no-op.
void Destroy(Object* obj, float delay = 0);
/// Schedules the object a handle points to; a dead handle is a no-op.
template <class T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    Destroy(static_cast<Object*>(ref.Get()), delay);
}
/// Destroys at once, with the same callbacks; for editor-style code paths only (never from inside
/// the object's own callbacks).
void DestroyNow(Object* obj);
/// Moves a root object to the scene that survives scene loads.
void KeepAcrossSceneLoads(SceneObject* obj);

}  // namespace engine

#include "platform/core/Component.h"

namespace engine {

/// True when the component's dynamic type is exactly T.
template <class T>
bool IsExactly(const Component& c) {
    return typeid(c) == typeid(T);
}

}  // namespace engine
