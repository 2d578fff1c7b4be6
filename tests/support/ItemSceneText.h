#pragma once
// Scene-file text of the components the test scenes' carried items are made of.

#include <string>

namespace engine::testing {

/// A box collider (id) of the same size on every axis.
inline std::string BoxColliderText(int id, float size) {
    const std::string s = std::to_string(size);
    return R"({"type": "BoxCollider", "id": )" + std::to_string(id) +
           R"(, "fields": {"size": {"x": )" + s + R"(, "y": )" + s + R"(, "z": )" + s + "}}}";
}

/// A rigid body (id) without gravity, kinematic or not.
inline std::string RigidBodyText(int id, bool kinematic) {
    return R"({"type": "RigidBody", "id": )" + std::to_string(id) +
           R"(, "fields": {"isKinematic": )" + (kinematic ? "true" : "false") +
           R"(, "useGravity": false}})";
}

/// InteractiveObjects (id) of kind objectID whose actions are the InteractiveAction of id action,
/// with fields added.
inline std::string InteractiveObjectsText(int id, int objectID, int action,
                                          const std::string& fields = "") {
    return R"({"type": "InteractiveObjects", "id": )" + std::to_string(id) +
           R"(, "fields": {"_objectID": )" + std::to_string(objectID) +
           R"(, "_interactiveAction": )" + std::to_string(action) +
           (fields.empty() ? "" : ", " + fields) + "}}";
}

/// The seating kit of a carried item as scene-file components: O_SetParent (id setParent) with
/// its rigid body, collider switch and rotation (and setParentFields added), O_ToggleCollider (id
/// toggle) switching the collider of id collider off while seated, and ObjectRotate (id rotate).
inline std::string SeatingKit(int setParent, int body, int toggle, int rotate, int collider,
                              const std::string& setParentFields = "") {
    const auto n = [](int id) { return std::to_string(id); };
    return R"({"type": "O_SetParent", "id": )" + n(setParent) + R"(, "fields": {"rb": )" + n(body) +
           R"(, "_toggleColl": )" + n(toggle) + R"(, "_rotate": )" + n(rotate) +
           (setParentFields.empty() ? "" : ", " + setParentFields) + R"(}},
        {"type": "O_ToggleCollider", "id": )" +
           n(toggle) + R"(, "fields": {"_originColliderState": {"dicts": [{"Key": )" + n(collider) +
           R"(, "Value": false}]}}},
        {"type": "ObjectRotate", "id": )" +
           n(rotate) + "}";
}

}  // namespace engine::testing
