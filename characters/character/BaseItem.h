#pragma once
// BaseItem: the component on every wearable item template: the slot it fills, its clothing id,
// its own armature, its renderers and how it is taken off. When the item is put on, its skinned
// renderers are rebound to the character's bones by name (SetupSkinned) and its own armature is
// destroyed (at the end of the frame). A bound item cannot be bound again usefully: its armature
// is gone.
//
// Binding never shifts bones: a bone whose name the character lacks keeps its index and takes
// the character rig's own transform (the bone map's first entry), and a root bone whose name is
// missing becomes none; each renderer with missing names logs one warning naming the item, the
// renderer and the names.

#include <string>
#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/game/GameEnums.h"
#include "platform/core/Core.h"
#include "platform/media/Media.h"

/// A wearable item template.
class BaseItem : public engine::Component {
  public:
    /// Bone name to transform.
    using BoneMap = Tessik::SerializableDictionary<std::string, engine::Ref<engine::Transform>>;

    /// Binds every skinned renderer to bones by name, then destroys the own armature; nothing
    /// (the armature stays) when there is no skinned renderer.
    void SetupSkinned(BoneMap& bones);
    /// Gives every skinned renderer this material array, slot by slot: a slot the array leaves
    /// out or holds none in keeps the renderer's own material; an empty array changes nothing.
    void SetMaterial(const std::vector<engine::Ref<engine::Material>>& materials);
    /// Sets "_BaseColor" of material slot 1 of every mesh renderer.
    void SwicthColor(const engine::Color& color);

    /// Editor: refills both renderer lists from the item's own hierarchy (inactive included).
    void GetMesh();
    /// Editor: the clothing id from the digits of the object's name.
    void LoadID();
    /// Editor: rebuilds the own bone map from _targetGroup's hierarchy (first name wins).
    void EditorInitializeBoneMap();
    /// Editor: EditorInitializeBoneMap, then SetupSkinned with the own bone map.
    void EditorSwicthBone();

    bool dontDestroy() const { return _dontDestroy; }
    CustomType itemType() const { return _itemType; }
    int id() const { return _id; }
    bool unequipByAnim() const { return _unequipByAnim; }
    int unequipAnimID() const { return _unequipAnimID; }
    bool hideBottomMesh() const { return _hideBottomMesh; }
    /// The own armature (none once bound).
    const engine::Ref<engine::SceneObject>& group() const { return _group; }
    const std::vector<engine::Ref<engine::SkinnedMeshRenderer>>& skinnedMeshRenderers() const {
        return _skinnedMeshRenderers;
    }
    const std::vector<engine::Ref<engine::MeshRenderer>>& meshRenderers() const {
        return _meshRenderers;
    }

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("_dontDestroy", _dontDestroy);
        v("_itemType", _itemType);
        v("_id", _id);
        v("_group", _group);
        v("_unequipByAnim", _unequipByAnim);
        v("_unequipAnimID", _unequipAnimID);
        v("_skinnedMeshRenderers", _skinnedMeshRenderers);
        v("_meshRenderers", _meshRenderers);
        v("_hideBottomMesh", _hideBottomMesh);
        v("_editor", _editor);
        v("_targetGroup", _targetGroup);
        v("_boneMap", _boneMap);
    }

  private:
    /// Rebinds one renderer; returns the names that were missing.
    std::vector<std::string> Bind(engine::SkinnedMeshRenderer& renderer, BoneMap& bones);

    bool _dontDestroy = false;
    CustomType _itemType = CustomType::Backpack;
    int _id = 0;
    engine::Ref<engine::SceneObject> _group;
    bool _unequipByAnim = false;
    int _unequipAnimID = 0;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _skinnedMeshRenderers;
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
    bool _hideBottomMesh = false;
    bool _editor = false;
    engine::Ref<engine::Transform> _targetGroup;
    BoneMap _boneMap;
};
