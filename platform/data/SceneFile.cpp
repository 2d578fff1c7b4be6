/*
 * Turns scene and prefab JSON into live object trees, and either hands back a complete set of
 * roots or destroys what it built and returns the problems found. A build first walks the nodes,
 * creating objects and components, filling id tables and queuing component fields. ReadAllFields
 * then reads the queue, when the ids of the whole tree are known, and the collected messages move
 * into the result last. An ActivationBatch stays open around all of this, so a failed build is
 * torn down before its objects can wake. Prefab instances recurse through the same node code, with
 * an id table of their own.
 */
#include "platform/data/SceneFile.h"

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/data/AssetStore.h"
#include "platform/data/JsonSerializer.h"
#include "platform/data/Prefab.h"
#include "platform/data/TypeRegistry.h"
#include "platform/data/detail/DataReadContext.h"

namespace engine {

namespace {

using IdTable = std::unordered_map<std::int64_t, Object*>;

// Builds node trees in two passes: first every object and component (so references may point
// forward), then every component's fields. All problems are collected; the caller discards
// everything when there is one.
class NodeBuilder {
  public:
    NodeBuilder() : registry_(TypeRegistry::Current()) {}

    SceneObject* BuildNode(const Json& node, Transform* parent, Scene* scene,
                           const std::string& file, IdTable& ids, const std::string& parentPath);
    void ReadAllFields();
    bool Ok() const { return errors_.empty(); }
    // Replaces both lists in result and leaves the builder's own lists moved from, so call it
    // last: after ReadAllFields, and with no use of Ok() afterwards. Messages already in result
    // must be put aside first, as LoadInto does with its warnings.
    void MoveProblemsTo(SceneBuildResult& result) {
        result.errors = std::move(errors_);
        result.warnings = std::move(warnings_);
    }
    void AddError(std::string e) { errors_.push_back(std::move(e)); }
    IdTable& NewIdTable() { return tables_.emplace_back(); }

  private:
    // One component's fields, held back until the whole tree exists. The entry, fields and ids are
    // plain pointers: the JSON they come from (the caller's file or a prefab's root) has to stay
    // alive and unchanged until ReadAllFields has run.
    struct PendingFields {
        Component* component;
        const ComponentTypeEntry* entry;
        const Json* fields;
        // The table that ids inside these fields are looked up in: that of the file the fields are
        // written in. For an override this is the outer file's table, although the component
        // itself belongs to the prefab.
        IdTable* ids;
        std::string file;
        std::string place;
    };

    SceneObject* BuildInstance(const Json& node, Transform* parent, Scene* scene,
                               const std::string& file, IdTable& ids, const std::string& path);
    void ApplyNodeProperties(SceneObject& object, const Json& node, const std::string& file,
                             const std::string& path, IdTable& ids);
    void BuildComponents(SceneObject& object, const Json& list, const std::string& file,
                         IdTable& ids, const std::string& path);
    void BuildChildren(SceneObject& object, const Json& list, const std::string& file, IdTable& ids,
                       const std::string& path);
    void ApplyOverrides(const Json& list, const std::string& file, IdTable& outer, IdTable& inner,
                        const std::string& path);
    void RegisterId(const Json& node, Object& target, const std::string& file, IdTable& ids,
                    const std::string& place);
    void WarnUnknownKeys(const Json& node, std::initializer_list<const char*> known,
                         const std::string& file, const std::string& place);
    // Copies the messages of one read context into the build's lists. A single error here makes
    // Ok() false and fails the build, while warnings let it succeed.
    void Merge(DataReadContext& ctx) {
        for (auto& e : ctx.Errors())
            errors_.push_back(e);
        for (auto& w : ctx.Warnings())
            warnings_.push_back(w);
    }
    static std::string Place(const std::string& path) { return "object '" + path + "'"; }

    TypeRegistry& registry_;
    // In the order the walk met them, and read in that order. A prefab's own fields are queued
    // before the overrides of its instance, so the override is applied second.
    std::vector<PendingFields> pending_;
    // Objects whose transform a file already listed: a second listing (a plain transform and a
    // rect, or a rect twice) would free the first while its fields and ids still point at it.
    std::unordered_set<const SceneObject*> transformListed_;
    std::vector<Component*> built_;  // every component built, for OnFieldsApplied
    // Names of the prefabs being expanded right now, outermost first. BuildInstance pushes before
    // it descends and pops on return, also when the descent failed.
    std::vector<std::string> prefabStack_;
    // One table for the file being built and one for each prefab instance. It is a deque because
    // adding at its end leaves references to existing elements valid: pending_ and the running
    // recursion both hold on to tables while nested instances add more.
    std::deque<IdTable> tables_;
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
};

// Builds one node and everything below it, under parent when given, else as a root of scene; scene
// may be null only when there is a parent. Null means the node was refused and its error recorded.
// Other problems are recorded too, but the object is still built, so one run reports as many
// mistakes as it can.
SceneObject* NodeBuilder::BuildNode(const Json& node, Transform* parent, Scene* scene,
                                    const std::string& file, IdTable& ids,
                                    const std::string& parentPath) {
    if (!node.is_object()) {
        errors_.push_back(file + ": " +
                          (parentPath.empty() ? "a node" : "a child of '" + parentPath + "'") +
                          " must be a JSON object, found " + JsonKindName(node));
        return nullptr;
    }
    // The name is settled before anything is created, because messages need the path. An instance
    // without its own "name" goes by its prefab's name, and a plain node by "Object".
    std::string name = "Object";
    if (auto p = node.find("prefab"); p != node.end() && p->is_string())
        name = p->get<std::string>();
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            errors_.push_back(file + ": object under '" + parentPath +
                              "': \"name\" must be text, found " + JsonKindName(*it));
    }
    // The path serves messages only. A node "Lamp" under "Room/Desk" gives "Room/Desk/Lamp", and a
    // root gives just its name.
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // The presence of the key decides, whatever its kind, so a "prefab" that is not text ends in
    // BuildInstance's error and is not built as a plain object.
    if (node.contains("prefab"))
        return BuildInstance(node, parent, scene, file, ids, path);

    SceneObject* object =
        parent ? SceneObject::Create(name, parent) : SceneObject::CreateIn(name, *scene);
    RegisterId(node, *object, file, ids, Place(path));
    ApplyNodeProperties(*object, node, file, path, ids);
    if (auto it = node.find("components"); it != node.end())
        BuildComponents(*object, *it, file, ids, path);
    if (auto it = node.find("children"); it != node.end())
        BuildChildren(*object, *it, file, ids, path);
    WarnUnknownKeys(node,
                    {"name", "id", "active", "layer", "tag", "transform", "components", "children"},
                    file, Place(path));
    return object;
}

// Expands a prefab in place, then layers the instance node over it: name, id, properties,
// overrides, extra components, extra children. The order matters: an override aimed at the
// prefab's root is applied after the instance's own properties and so has the last word on
// "active", "layer", "tag" and the transform.
SceneObject* NodeBuilder::BuildInstance(const Json& node, Transform* parent, Scene* scene,
                                        const std::string& file, IdTable& ids,
                                        const std::string& path) {
    const Json& ref = node["prefab"];
    if (!ref.is_string()) {
        errors_.push_back(file + ": " + Place(path) + ": \"prefab\" must be a prefab name, found " +
                          JsonKindName(ref));
        return nullptr;
    }
    const std::string prefabName = ref.get<std::string>();
    // Walks the prefabs still open around this one. If A holds B and B holds A, the stack is A, B
    // when A comes up again, and the message reads "A -> B -> A". Without this check the expansion
    // would recurse without end.
    for (const std::string& open : prefabStack_) {
        if (open != prefabName)
            continue;
        std::string chain;
        for (const std::string& p : prefabStack_)
            chain += p + " -> ";
        errors_.push_back(file + ": " + Place(path) + ": prefab cycle: " + chain + prefabName);
        return nullptr;
    }
    std::string why;
    auto* prefab =
        dynamic_cast<Prefab*>(AssetStore::Current().Load(typeid(Prefab), prefabName, why));
    if (!prefab) {
        errors_.push_back(file + ": " + Place(path) + ": prefab '" + prefabName + "' " +
                          (why.empty() ? "not found" : "cannot be loaded: " + why));
        return nullptr;
    }
    prefabStack_.push_back(prefabName);
    // Each instance gets a fresh table, so id 3 in the prefab, id 3 in the outer file and id 3 in
    // a second instance of the same prefab do not collide.
    IdTable& inner = NewIdTable();
    // BuildNode appends the prefab root's own name, so the last part is cut off first:
    // "Room/Desk/Lamp" passes on "Room/Desk", and "Lamp", having no slash, passes on an empty
    // path.
    std::string parentPath =
        path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    SceneObject* root = BuildNode(prefab->Root(), parent, scene, prefab->File(), inner, parentPath);
    // Popped before the extra children below are built. Those belong to the outer file, so an
    // instance may hold another instance of the same prefab as a child without this counting as a
    // cycle.
    prefabStack_.pop_back();
    if (!root)
        return nullptr;
    if (auto it = node.find("name"); it != node.end() && it->is_string())
        root->SetName(it->get<std::string>());
    // The root can now be found in two tables: in inner under the id the prefab gives it, and here
    // under the id the instance node gives it. The latter is how the outer file refers to it.
    RegisterId(node, *root, file, ids, Place(path));
    ApplyNodeProperties(*root, node, file, path, ids);
    if (auto it = node.find("overrides"); it != node.end())
        ApplyOverrides(*it, file, ids, inner, path);
    if (auto it = node.find("components"); it != node.end())
        BuildComponents(*root, *it, file, ids, path);
    if (auto it = node.find("children"); it != node.end())
        BuildChildren(*root, *it, file, ids, path);
    WarnUnknownKeys(node,
                    {"prefab", "name", "id", "active", "layer", "tag", "transform", "overrides",
                     "components", "children"},
                    file, Place(path));
    return root;
}

// Objects and components of a file share one table, so an id may not be used by both. A node
// without "id" is fine; it just cannot be referred to. On a duplicate, emplace keeps the first
// holder and the error fails the build.
void NodeBuilder::RegisterId(const Json& node, Object& target, const std::string& file,
                             IdTable& ids, const std::string& place) {
    auto it = node.find("id");
    if (it == node.end())
        return;
    if (!it->is_number_integer()) {
        errors_.push_back(file + ": " + place + ": \"id\" must be an integer, found " +
                          JsonKindName(*it));
        return;
    }
    std::int64_t id = it->get<std::int64_t>();
    if (!ids.emplace(id, &target).second)
        errors_.push_back(file + ": " + place + ": duplicate id " + std::to_string(id));
}

// Shared by plain nodes, instances and object overrides. A key that is absent leaves the object as
// it is, which is how an instance keeps what its prefab set. PushField and PopTo bracket each read
// so that a message names the field it came from.
void NodeBuilder::ApplyNodeProperties(SceneObject& object, const Json& node,
                                      const std::string& file, const std::string& path,
                                      IdTable& ids) {
    DataReadContext ctx(file);
    ctx.SetPlace(Place(path));
    if (auto it = node.find("active"); it != node.end()) {
        bool active = true;
        std::size_t mark = ctx.PushField("active");
        if (ReadValue(*it, active, ctx))
            object.SetActive(active);
        ctx.PopTo(mark);
    }
    if (auto it = node.find("layer"); it != node.end()) {
        int layer = 0;
        std::size_t mark = ctx.PushField("layer");
        if (detail::ReadLayerIndex(*it, layer, ctx))  // a number or a layer name
            object.SetLayer(layer);
        ctx.PopTo(mark);
    }
    if (auto it = node.find("tag"); it != node.end()) {
        std::string tag;
        std::size_t mark = ctx.PushField("tag");
        if (ReadValue(*it, tag, ctx))
            object.SetTag(tag);
        ctx.PopTo(mark);
    }
    if (auto it = node.find("transform"); it != node.end()) {
        std::size_t mark = ctx.PushField("transform");
        if (!it->is_object()) {
            ctx.Problem("expected object, found " + JsonKindName(*it));
        } else {
            Transform& t = object.GetTransform();
            // Starts from the transform's current values, since on an instance or an override
            // these are the prefab's.
            Vector3 position = t.LocalPosition(), scale = t.LocalScale(), euler;
            Quaternion rotation = t.LocalRotation();
            // Gives false both when the key is absent and when its value could not be read, so the
            // setters below run only with a value that was read. A failed read has left its
            // message in ctx.
            auto read = [&](const char* key, auto& value) {
                auto f = it->find(key);
                if (f == it->end())
                    return false;
                std::size_t inner = ctx.PushField(key);
                bool ok = ReadValue(*f, value, ctx);
                ctx.PopTo(inner);
                return ok;
            };
            if (read("position", position))
                t.SetLocalPosition(position);
            // Normalized because the file may hold a quaternion of any length: one of length 2 is
            // scaled down to 1. When both "rotation" and "euler" are given, "euler" is set second
            // and wins.
            if (read("rotation", rotation))
                t.SetLocalRotation(rotation.Normalized());
            if (read("euler", euler))
                t.SetLocalEulerAngles(euler);
            if (read("scale", scale))
                t.SetLocalScale(scale);
            for (auto k = it->begin(); k != it->end(); ++k) {
                if (k.key() != "position" && k.key() != "rotation" && k.key() != "euler" &&
                    k.key() != "scale") {
                    std::size_t inner = ctx.PushField(k.key());
                    ctx.Warning("unknown field");
                    ctx.PopTo(inner);
                }
            }
        }
        ctx.PopTo(mark);
    }
    (void)ids;
    Merge(ctx);
}

// Adds the listed components in list order and queues their fields. A faulty entry is recorded and
// skipped, and the loop goes on to the next one.
void NodeBuilder::BuildComponents(SceneObject& object, const Json& list, const std::string& file,
                                  IdTable& ids, const std::string& path) {
    if (!list.is_array()) {
        errors_.push_back(file + ": " + Place(path) + ": \"components\" must be a list, found " +
                          JsonKindName(list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& c = list[i];
        // Messages use the index until the type is known, then switch to the type name further
        // down.
        std::string where = Place(path) + ", component " + std::to_string(i);
        auto type = c.is_object() ? c.find("type") : c.end();
        if (!c.is_object() || type == c.end() || !type->is_string()) {
            errors_.push_back(file + ": " + where + ": a component needs \"type\" (text)");
            continue;
        }
        const std::string typeName = type->get<std::string>();
        const ComponentTypeEntry* entry = registry_.FindComponent(typeName);
        if (!entry) {
            errors_.push_back(file + ": " + Place(path) + ": unknown component type '" + typeName +
                              "'");
            continue;
        }
        where = Place(path) + ", component " + typeName;
        // The insert does the test and the marking in one step: the first transform listed for an
        // object goes in and passes, a second finds the object already there and is refused. The
        // set lasts for the whole build, so an instance that lists a transform its prefab already
        // listed is caught as well.
        if (entry->info && entry->info->isTransform && !transformListed_.insert(&object).second) {
            errors_.push_back(file + ": " + where + ": the object already holds a " +
                              ReadableTypeName(typeid(object.GetTransform())) +
                              " listed earlier; an object holds one transform, this one is "
                              "refused");
            continue;
        }
        Component* component = nullptr;
        // An object has its Transform from creation, so listing a plain one configures the
        // existing component and adds nothing. Other types, including other kinds of transform, go
        // through the entry's add function.
        if (entry->type == typeid(Transform)) {
            component = &object.GetTransform();
        } else {
            component = entry->add(object);
        }
        if (!component) {
            errors_.push_back(file + ": " + where + ": the component could not be added");
            continue;
        }
        RegisterId(c, *component, file, ids, where);
        built_.push_back(component);
        if (auto e = c.find("enabled"); e != c.end()) {
            if (e->is_boolean())
                component->SetEnabled(e->get<bool>());
            else
                errors_.push_back(file + ": " + where + ", field 'enabled': expected bool, found " +
                                  JsonKindName(*e));
        }
        if (auto f = c.find("fields"); f != c.end()) {
            if (!f->is_object()) {
                errors_.push_back(file + ": " + where + ": \"fields\" must be an object, found " +
                                  JsonKindName(*f));
            } else {
                // Queued, not read here: a field may refer to an id that a later component, child
                // or sibling has yet to register.
                pending_.push_back({component, entry, &*f, &ids, file, where});
            }
        }
        WarnUnknownKeys(c, {"type", "id", "enabled", "fields"}, file, where);
    }
}

void NodeBuilder::BuildChildren(SceneObject& object, const Json& list, const std::string& file,
                                IdTable& ids, const std::string& path) {
    if (!list.is_array()) {
        errors_.push_back(file + ": " + Place(path) + ": \"children\" must be a list, found " +
                          JsonKindName(list));
        return;
    }
    // The scene is null because the parent decides where a child lives. The returned pointer can
    // be dropped: a refused child has recorded its error, and a built one hangs under this object.
    for (const Json& child : list)
        BuildNode(child, &object.GetTransform(), nullptr, file, ids, path);
}

// Changes objects and components inside a freshly expanded prefab. Targets are looked up in inner,
// while ids within the overriding fields are resolved in outer, so an override can point a
// prefab's component at an object of the surrounding file.
void NodeBuilder::ApplyOverrides(const Json& list, const std::string& file, IdTable& outer,
                                 IdTable& inner, const std::string& path) {
    if (!list.is_array()) {
        errors_.push_back(file + ": " + Place(path) + ": \"overrides\" must be a list, found " +
                          JsonKindName(list));
        return;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& o = list[i];
        const std::string where = Place(path) + ", override " + std::to_string(i);
        auto target = o.is_object() ? o.find("target") : o.end();
        if (target == o.end() || !target->is_number_integer()) {
            errors_.push_back(file + ": " + where +
                              ": an override needs \"target\" (an id inside the prefab)");
            continue;
        }
        // Inner holds the ids of this one prefab file. Objects within a prefab nested in it sit in
        // a table of their own and are not found here, except the nested root when its instance
        // node carries an id.
        auto found = inner.find(target->get<std::int64_t>());
        if (found == inner.end()) {
            errors_.push_back(file + ": " + where +
                              ": the prefab has no object or component with id " +
                              std::to_string(target->get<std::int64_t>()));
            continue;
        }
        // An object's overrides are applied at once, whereas a component's are queued further
        // down, behind the prefab's own fields.
        if (auto* object = dynamic_cast<SceneObject*>(found->second)) {
            if (auto n = o.find("name"); n != o.end() && n->is_string())
                object->SetName(n->get<std::string>());
            ApplyNodeProperties(*object, o, file, path, outer);
            WarnUnknownKeys(o, {"target", "name", "active", "layer", "tag", "transform"}, file,
                            where);
            continue;
        }
        // RegisterId is called with scene objects and components and nothing else, so a target
        // that is not a SceneObject is a Component and the static cast holds.
        auto* component = static_cast<Component*>(found->second);
        const ComponentTypeEntry* entry = registry_.EntryOf(*component);
        auto fields = o.find("fields");
        if (fields == o.end() || !fields->is_object() || !entry) {
            errors_.push_back(file + ": " + where +
                              ": a component override needs \"fields\" (an object)");
            continue;
        }
        pending_.push_back(
            {component, entry, &*fields, &outer, file, where + ", component " + entry->name});
        WarnUnknownKeys(o, {"target", "fields"}, file, where);
    }
}

void NodeBuilder::WarnUnknownKeys(const Json& node, std::initializer_list<const char*> known,
                                  const std::string& file, const std::string& place) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        bool ok = false;
        for (const char* k : known)
            ok = ok || it.key() == k;
        if (!ok)
            warnings_.push_back(file + ": " + place + ": unknown key '" + it.key() + "'");
    }
}

// The second pass. Call it once, after the last BuildNode, when the tables are complete. It runs
// even when the first pass had errors, so that field problems are reported in the same go.
void NodeBuilder::ReadAllFields() {
    for (PendingFields& p : pending_) {
        DataReadContext ctx(p.file);
        ctx.SetPlace(p.place);
        IdTable* ids = p.ids;
        // An id missing from the table gives null to the field reader.
        ctx.SetIds([ids](std::int64_t id) -> Object* {
            auto it = ids->find(id);
            return it == ids->end() ? nullptr : it->second;
        });
        p.entry->read(*p.component, *p.fields, ctx);
        Merge(ctx);
    }
    if (!Ok())
        return;  // nothing of a failed build is kept
    // A separate loop after all reads, so a component's OnFieldsApplied can rely on the other
    // components having their fields too. A transform takes part only if the file lists it as a
    // component.
    for (Component* component : built_)
        CallGuarded(component, "OnFieldsApplied", [component] { component->OnFieldsApplied(); });
}

void DestroyBuilt(const std::vector<SceneObject*>& roots) {
    for (SceneObject* root : roots)
        DestroyNow(root);
}

}  // namespace

// Either all roots of the file end up in scene or none do. The "objects" list is required; other
// top-level keys only earn a warning.
SceneBuildResult SceneFile::LoadInto(Scene& scene, const Json& file, const std::string& label) {
    SceneBuildResult result;
    auto objects = file.is_object() ? file.find("objects") : file.end();
    if (!file.is_object() || objects == file.end() || !objects->is_array()) {
        result.errors.push_back(label + ": a scene file is an object with \"objects\": [ ... ]");
        return result;
    }
    ActivationBatch batch;
    NodeBuilder builder;
    // One table for the whole file, so a node under one root can refer to a node under another.
    IdTable& ids = builder.NewIdTable();
    for (const Json& node : *objects) {
        if (SceneObject* root = builder.BuildNode(node, nullptr, &scene, label, ids, ""))
            result.roots.push_back(root);
    }
    builder.ReadAllFields();
    for (auto it = file.begin(); it != file.end(); ++it)
        if (it.key() != "objects")
            result.warnings.push_back(label + ": unknown key '" + it.key() + "'");
    // MoveProblemsTo overwrites the result's warnings, so the file-level ones are put aside and
    // then inserted in front of the builder's.
    std::vector<std::string> warnings = std::move(result.warnings);
    builder.MoveProblemsTo(result);
    result.warnings.insert(result.warnings.begin(), warnings.begin(), warnings.end());
    result.ok = result.errors.empty();
    if (!result.ok) {
        // Done while the batch is still open, so objects of a failed load are gone before it
        // closes.
        DestroyBuilt(result.roots);
        result.roots.clear();
    }
    return result;
}

// The parsed JSON stays in this frame until LoadInto returns, which the queued field pointers rely
// on.
SceneBuildResult SceneFile::LoadTextInto(Scene& scene, std::string_view text,
                                         const std::string& label) {
    JsonParseResult parsed = ParseJson(text);
    if (!parsed.ok) {
        SceneBuildResult result;
        result.errors.push_back(label + ": " + parsed.error);
        return result;
    }
    return LoadInto(scene, parsed.value, label);
}

// With a parent the scene is left null, since the parent decides it; without one the prefab
// becomes a root of the active scene.
SceneBuildResult SceneFile::BuildPrefab(const Prefab& prefab, Transform* parent) {
    return BuildPrefabInto(prefab, parent, parent ? nullptr : &Engine::Current().ActiveScene(),
                           false);
}

SceneBuildResult SceneFile::BuildPrefabTemplate(const Prefab& prefab) {
    return BuildPrefabInto(prefab, nullptr, &Engine::Current().TemplateScene(), true);
}

SceneBuildResult SceneFile::BuildPrefabInto(const Prefab& prefab, Transform* parent, Scene* scene,
                                            bool asTemplate) {
    SceneBuildResult result;
    ActivationBatch batch;
    NodeBuilder builder;
    IdTable& ids = builder.NewIdTable();
    // Instances inside the prefab must not expand the prefab itself again.
    Json wrapper = Json::object();
    wrapper["prefab"] = prefab.Name();
    SceneObject* root = nullptr;
    // When the store holds this very prefab under its name, it is built as an instance through the
    // wrapper. That puts its name on the prefab stack, so a prefab "Lamp" containing "Lamp" is
    // reported as a cycle. Otherwise the name would lead to another asset or to none, and the root
    // node is built directly.
    if (AssetStore::Current().Find(typeid(Prefab), prefab.Name()) == &prefab) {
        root = builder.BuildNode(wrapper, parent, scene, prefab.File(), ids, "");
    } else {
        root = builder.BuildNode(prefab.Root(), parent, scene, prefab.File(), ids, "");
    }
    if (root)
        result.roots.push_back(root);
    builder.ReadAllFields();
    builder.MoveProblemsTo(result);
    result.ok = result.errors.empty() && root;
    if (!result.ok) {
        DestroyBuilt(result.roots);
        result.roots.clear();
    } else if (asTemplate) {
        root->SetActive(false);  // before the batch closes: a template never wakes
    }
    return result;
}

// Checks a file by really building it in a scratch scene, with field reads and OnFieldsApplied
// included, then throws the objects away and keeps the messages and the ok flag.
SceneBuildResult SceneFile::Validate(const Json& file, const std::string& label, bool isPrefab) {
    Engine& engine = Engine::Current();
    Scene& scratch = engine.CreateScene("<validation>");
    SceneBuildResult result;
    {
        // This outer batch spans both the build and the destruction below, so the batch opened
        // inside the build is not the last to close. The block ends before the scratch scene is
        // unloaded.
        ActivationBatch batch;
        if (isPrefab) {
            Prefab prefab("<validation>", label, file);
            Scene& previous = engine.ActiveScene();
            // BuildPrefab without a parent builds into the active scene, so the scratch scene
            // takes that role for the call and the previous one is put back right after.
            engine.SetActiveScene(scratch);
            result = BuildPrefab(prefab, nullptr);
            engine.SetActiveScene(previous);
        } else {
            result = LoadInto(scratch, file, label);
        }
        for (SceneObject* root : result.roots)
            DestroyNow(root);
        // The roots were just destroyed, so the caller must not receive their pointers.
        result.roots.clear();
    }
    engine.UnloadSceneNow(scratch);
    return result;
}

// Independent of the ok flag: a build that succeeded may still carry warnings worth logging.
void SceneFile::Report(const SceneBuildResult& result) {
    for (auto& w : result.warnings)
        Debug::LogWarning(w);
    for (auto& e : result.errors)
        Debug::LogError(e);
}

}  // namespace engine
