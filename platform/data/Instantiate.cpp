/*
 * Copies a live object tree in two passes, and builds prefab instances on top of that. The first
 * pass creates each object and component and records original-to-copy pairs; the second copies
 * declared fields, so a reference can point at a copy made later in the walk. CopyTree runs the
 * passes in order, then names and places the root and sends the fields-applied callbacks, all
 * inside one activation batch. The prefab overload builds a template on first use, keeps it on the
 * prefab and copies it like any other tree.
 */
#include "platform/data/Instantiate.h"

#include <utility>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/data/Prefab.h"
#include "platform/data/RefRemap.h"
#include "platform/data/SceneFile.h"
#include "platform/data/TypeRegistry.h"

namespace engine {

namespace {

struct CopyPair {
    const Component* source;
    Component* copy;
    // Null when the type is not registered; both later passes then skip the pair.
    const ComponentTypeEntry* entry;
};

class TreeCopier {
  public:
    explicit TreeCopier(const TypeRegistry& registry) : registry_(registry) {
        remap_.Reserve(256);
        pairs_.reserve(128);
    }

    // Recurses depth-first, an object's components before its children, which also fixes the order
    // of pairs_. No declared field is copied here, since a field may refer to an object not yet
    // created.
    SceneObject* Copy(const SceneObject& source, Transform* parent) {
        SceneObject* copy = SceneObject::Create(source.Name(), parent);
        remap_.Add(source.Token().get(), copy);
        copy->SetLayer(source.Layer());
        copy->SetTag(source.Tag());
        const Transform& sourceTransform = source.GetTransform();
        const auto& components = source.Components();
        for (std::size_t i = 0; i < components.size(); ++i) {
            const Component& c = *components[i];
            // The transform is matched by address because Create has already given the copy one;
            // AddCopy would add a second.
            if (&c == &sourceTransform) {
                CopyTransform(sourceTransform, *copy);
                continue;
            }
            AddCopy(c, *copy);
        }
        for (const auto& child : source.Children())
            Copy(*child, &copy->GetTransform());
        if (!source.ActiveSelf())
            copy->SetActive(false);
        return copy;
    }

    void CopyFields() {
        // Every Add must come before this point: the map is complete once the whole tree has been
        // walked.
        remap_.Seal();
        for (const CopyPair& p : pairs_)
            if (p.entry)
                p.entry->copy(*p.source, *p.copy, remap_);
    }

    // Runs once the copy is named and placed, before any OnCreate (the batch is still open).
    void NotifyFieldsApplied() {
        // A separate loop after CopyFields, so a hook that looks at another component of the copy
        // finds its fields already set.
        for (const CopyPair& p : pairs_) {
            Component* copy = p.copy;
            if (p.entry)
                CallGuarded(copy, "OnFieldsApplied", [copy] { copy->OnFieldsApplied(); });
        }
    }

    Object* CopyOf(const Object& original) const { return remap_.Find(original.Token().get()); }

  private:
    void CopyTransform(const Transform& source, SceneObject& copy) {
        const ComponentTypeEntry* entry = nullptr;
        // A plain Transform is fully described by its local pose, so it needs no entry and gets no
        // pair. Only a derived type has further fields to copy.
        if (typeid(source) != typeid(Transform)) {
            entry = registry_.EntryOf(source);
            if (entry)
                entry->add(copy);
            else
                Warn(source);
        }
        // Fetched after entry->add, so the pose and the remap entry go to the transform the copy
        // holds now.
        Transform& t = copy.GetTransform();
        t.SetLocalPosition(source.LocalPosition());
        t.SetLocalRotation(source.LocalRotation());
        t.SetLocalScale(source.LocalScale());
        remap_.Add(source.Token().get(), &t);
        if (entry)
            pairs_.push_back({&source, &t, entry});
    }

    void AddCopy(const Component& source, SceneObject& copy) {
        const ComponentTypeEntry* entry = registry_.EntryOf(source);
        Component* made = nullptr;
        if (entry) {
            made = entry->add(copy);
        } else if (source.TypeInfo().create) {
            Warn(source);
            // An unregistered type that can still be created keeps its place in the tree with
            // default fields, so references to it are remapped too.
            made = copy.AddComponentOf(source.TypeInfo().create(), source.TypeInfo());
        } else {
            Warn(source);
            return;
        }
        if (!made)
            return;
        if (!source.Enabled())
            made->SetEnabled(false);
        remap_.Add(source.Token().get(), made);
        pairs_.push_back({&source, made, entry});
    }

    static void Warn(const Component& c) {
        Debug::LogWarning("Instantiate: component type '" + c.TypeName() +
                          "' is not registered; its fields are not copied");
    }

    const TypeRegistry& registry_;
    RefRemap remap_;
    std::vector<CopyPair> pairs_;
};

void PlaceRoot(SceneObject& root, Transform* parent, const Transform& originalTransform,
               std::optional<Vector3> position, std::optional<Quaternion> rotation) {
    Transform& t = root.GetTransform();
    // With a parent, the local pose set by CopyTransform stands. Without one, the original's world
    // pose is used, because its local pose may be relative to a parent the copy lacks.
    if (!parent)
        t.SetPositionAndRotation(originalTransform.Position(), originalTransform.Rotation());
    // Each override stands alone: given only a position, the rotation from the step above stays.
    if (position)
        t.SetPosition(*position);
    if (rotation)
        t.SetRotation(*rotation);
}

SceneObject* CopyTree(const SceneObject& original, Transform* parent,
                      std::optional<Vector3> position, std::optional<Quaternion> rotation,
                      const Component* counterpart, Component** counterpartCopy) {
    // Declared before the copier, so it is destroyed after it, when the function returns.
    ActivationBatch batch;
    TreeCopier copier(TypeRegistry::Current());
    SceneObject* root = copier.Copy(original, parent);
    copier.CopyFields();
    root->SetName(original.Name() + " (Clone)");
    PlaceRoot(*root, parent, original.GetTransform(), position, rotation);
    copier.NotifyFieldsApplied();
    // Looked up while the copier and its map still exist; only component copies ask for it.
    if (counterpart && counterpartCopy)
        *counterpartCopy = dynamic_cast<Component*>(copier.CopyOf(*counterpart));
    return root;
}

}  // namespace

SceneObject* Instantiate(const SceneObject& original, Transform* parent,
                         std::optional<Vector3> position, std::optional<Quaternion> rotation) {
    return CopyTree(original, parent, position, rotation, nullptr, nullptr);
}

namespace detail {
Component* InstantiateComponent(const Component& original, Transform* parent,
                                std::optional<Vector3> position,
                                std::optional<Quaternion> rotation) {
    Component* copy = nullptr;
    // Copies the component's whole object with its children, not the component alone.
    CopyTree(original.GetSceneObject(), parent, position, rotation, &original, &copy);
    return copy;
}
}  // namespace detail

SceneObject* Instantiate(const Prefab& prefab, Transform* parent, std::optional<Vector3> position,
                         std::optional<Quaternion> rotation) {
    if (!prefab.Template()) {
        SceneBuildResult result = SceneFile::BuildPrefabTemplate(prefab);
        for (auto& w : result.warnings)
            Debug::LogWarning(w);
        // A failed build stores no template, so the next call tries again and logs again.
        if (!result.ok) {
            Debug::LogError("Instantiate: prefab '" + prefab.Name() + "' cannot be built");
            for (auto& e : result.errors)
                Debug::LogError(e);
            return nullptr;
        }
        const Json& root = prefab.Root();
        // Active unless the root says false outright: a missing key or a non-boolean such as 0
        // counts as true. The contains test must come first, as operator[] on a const Json
        // requires the key to exist.
        bool active = !root.is_object() || !root.contains("active") ||
                      !root["active"].is_boolean() || root["active"].get<bool>();
        prefab.SetTemplate(result.roots.front(), active);
    }
    const SceneObject& original = *prefab.Template();
    SceneObject* copy = Instantiate(original, parent, position, rotation);
    if (copy && prefab.RootActive())
        copy->SetActive(true);  // the copy of the inactive template wakes now, fields all set
    return copy;
}

}  // namespace engine
