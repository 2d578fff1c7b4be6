/*
 * Refits a worn item to another skeleton and changes its look. SetupSkinned hands each skinned
 * renderer to Bind, which looks up the old bones' names in the given map and writes back a list of
 * the same length. SetMaterial works on the skinned renderers and SwicthColor on the plain mesh
 * renderers, both from lists that are saved with the item and can be refilled by GetMesh. The
 * editor methods build a bone map from a target hierarchy and run the same binding with it.
 */
#include "characters/character/BaseItem.h"

#include "characters/character/QuickAction.h"

namespace {

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// An empty result stands for a bone that is none; Bind counts it as missing.
std::string NameOf(const engine::Ref<engine::Transform>& bone) {
    engine::Transform* transform = bone.Get();
    return transform ? transform->GetSceneObject().Name() : std::string();
}

}  // namespace

std::vector<std::string> BaseItem::Bind(engine::SkinnedMeshRenderer& renderer, BoneMap& bones) {
    // The rig's own transform stands in for a bone the character lacks.
    engine::Ref<engine::Transform> fallback =
        bones.dicts.empty() ? engine::Ref<engine::Transform>() : bones.dicts.front().Value;
    std::vector<std::string> missing;
    // Adds one entry to missing exactly when the name is not in the map. Callers tell a miss by
    // that growth, not by the returned reference, because a name that is in the map may itself map
    // to none.
    auto lookup = [&](const engine::Ref<engine::Transform>& current) {
        const std::string name = NameOf(current);
        if (!name.empty() && bones.Contains(name))
            return bones.GetValueByKey(name);
        missing.push_back(name.empty() ? std::string("(none)") : name);
        return engine::Ref<engine::Transform>();
    };
    engine::Ref<engine::Transform> root = lookup(renderer.RootBone());
    // Only the root has been looked up so far, so an entry here is the root's. The prefix keeps it
    // apart from a bone of the same name: "root Hips, Hips" means both lookups failed.
    if (!missing.empty())
        missing.back() = "root " + missing.back();
    std::vector<engine::Ref<engine::Transform>> rebound;
    rebound.reserve(renderer.Bones().size());
    for (const engine::Ref<engine::Transform>& bone : renderer.Bones()) {
        // Skin weights refer to bones by index, so each old bone yields exactly one new entry. If
        // Tail is missing from Hips, Tail, Spine, the result is Hips, fallback, Spine.
        const std::size_t before = missing.size();
        engine::Ref<engine::Transform> found = lookup(bone);
        rebound.push_back(missing.size() == before ? found : fallback);
    }
    // Written only now, because the lookups above read names from the renderer's old bones.
    renderer.SetRootBone(root);
    renderer.SetBones(std::move(rebound));
    return missing;
}

void BaseItem::SetupSkinned(BoneMap& bones) {
    if (_skinnedMeshRenderers.empty())
        return;
    for (const engine::Ref<engine::SkinnedMeshRenderer>& ref : _skinnedMeshRenderers) {
        engine::SkinnedMeshRenderer* renderer = ref.Get();
        if (!renderer) {
            engine::Debug::LogWarning("SetupSkinned: item " + GetSceneObject().Name() +
                                      " lists a renderer that is none");
            continue;
        }
        std::vector<std::string> missing = Bind(*renderer, bones);
        if (!missing.empty())
            engine::Debug::LogWarning("SetupSkinned: item " + GetSceneObject().Name() +
                                      ", renderer " + renderer->GetSceneObject().Name() +
                                      ": missing bones " + Joined(missing));
    }
    // Must come after the loop: Bind needs the names of the old bones. Missing names do not
    // prevent it.
    engine::Destroy(_group);
}

void BaseItem::SetMaterial(const std::vector<engine::Ref<engine::Material>>& materials) {
    if (materials.empty()) {
        engine::Debug::LogWarning("SetMaterial: no materials for item " + GetSceneObject().Name() +
                                  "; it keeps its own");
        return;
    }
    for (const engine::Ref<engine::SkinnedMeshRenderer>& ref : _skinnedMeshRenderers) {
        engine::SkinnedMeshRenderer* renderer = ref.Get();
        if (!renderer)
            continue;
        // Slot by slot: a slot the given array leaves out or holds none in keeps the part's own
        // material, so a garment made without a decal leaves the decal slot empty.
        std::vector<engine::Ref<engine::Material>> merged = renderer->SharedMaterials();
        const std::size_t own = merged.size();
        if (merged.size() < materials.size())
            merged.resize(materials.size());
        // With two own materials and A, none, C given, the result is A, the own second material,
        // C.
        for (std::size_t slot = 0; slot < materials.size(); ++slot) {
            if (materials[slot]) {
                merged[slot] = materials[slot];
                continue;
            }
            engine::Debug::LogWarning("SetMaterial: item " + GetSceneObject().Name() +
                                      ", renderer " + renderer->GetSceneObject().Name() +
                                      ": the material for slot " + std::to_string(slot) +
                                      " is none; the slot keeps its own");
        }
        // Only trailing empties go. An empty slot past the own count stays if a later slot is
        // filled, so that the later material keeps its index.
        while (merged.size() > own && !merged.back())
            merged.pop_back();  // no empty slots past the renderer's own
        renderer->SetMaterials(std::move(merged));
    }
}

void BaseItem::SwicthColor(const engine::Color& color) {
    for (const engine::Ref<engine::MeshRenderer>& renderer : _meshRenderers) {
        if (!renderer)
            continue;
        std::vector<engine::Ref<engine::Material>> materials = renderer->GetMaterials();
        if (materials.size() < 2 || !materials[1]) {
            engine::Debug::LogWarning("SwicthColor: renderer " + renderer->GetSceneObject().Name() +
                                      " of item " + GetSceneObject().Name() +
                                      " has no material in slot 1");
            continue;
        }
        materials[1]->SetColor(engine::Material::kMainColorProperty, color);
    }
}

void BaseItem::GetMesh() {
    _skinnedMeshRenderers.clear();
    _meshRenderers.clear();
    for (const engine::Ref<engine::SkinnedMeshRenderer>& r :
         GetSceneObject().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        _skinnedMeshRenderers.emplace_back(r);
    for (const engine::Ref<engine::MeshRenderer>& r :
         GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        _meshRenderers.emplace_back(r);
}

void BaseItem::LoadID() {
    _id = QuickAction::FilterClothingID(GetSceneObject().Name());
}

void BaseItem::EditorInitializeBoneMap() {
    // Cleared before the target is checked, so without a target the map ends up empty.
    // EditorSwicthBone would then bind every bone to none, so set _targetGroup first.
    _boneMap.Clear();
    engine::Transform* target = _targetGroup.Get();
    if (!target)
        return;
    // Bind takes the map's first entry as its fallback, so the target itself has to be added
    // before its descendants.
    target->GetSceneObject().VisitSubtree(true, [&](const engine::SceneObject& object) {
        _boneMap.Add(object.Name(), &object.GetTransform());
        return true;
    });
}

void BaseItem::EditorSwicthBone() {
    EditorInitializeBoneMap();
    SetupSkinned(_boneMap);
}
