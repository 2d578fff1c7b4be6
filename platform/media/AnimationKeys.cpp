/*
 * Reads a clip's key poses from JSON and works out a bone's local rotation or position at a given
 * time. Reading checks that the keys of a list do not go back in time, and sampling relies on that
 * order to find the two keys around a time. Both samplers share one search and differ only in the
 * blend they pass in. A bone without keys of one kind yields no value for it.
 */
#include "platform/media/AnimationKeys.h"

#include <cmath>

namespace engine {

namespace {

/// The two keys around time and the blend between them (both the same key outside the range).
template <class F>
auto Sample(const std::vector<AnimationKey>& keys, float time, F blend) {
    if (time <= keys.front().time || keys.size() == 1)
        return blend(keys.front().value, keys.front().value, 0.0f);
    if (time >= keys.back().time)
        return blend(keys.back().value, keys.back().value, 0.0f);
    // A time that gets here lies between the first and last key, so next stops inside the list.
    // Keys at 0, 1 and 3 s sampled at 2 s give next = 2 and a blend of (2 - 1) / 2 = 0.5.
    std::size_t next = 1;
    while (next < keys.size() && keys[next].time < time)
        ++next;
    const AnimationKey& a = keys[next - 1];
    const AnimationKey& b = keys[next];
    const float span = b.time - a.time;
    return blend(a.value, b.value, span > 0 ? (time - a.time) / span : 1.0f);
}

// A missing member keeps its default 0, so {"t": 0.5, "z": -120} reads as (0, 0, -120) at 0.5 s; a
// non-number or non-finite one fails the key.
bool ReadKey(const nlohmann::json& value, AnimationKey& key) {
    if (!value.is_object())
        return false;
    const auto number = [&](const char* name, float& out) {
        auto it = value.find(name);
        if (it == value.end())
            return true;
        if (!it->is_number())
            return false;
        out = it->get<float>();
        return std::isfinite(out);
    };
    return number("t", key.time) && number("x", key.value.x) && number("y", key.value.y) &&
           number("z", key.value.z);
}

bool ReadKeyList(const nlohmann::json& bone, const char* name, std::vector<AnimationKey>& out,
                 const std::string& where, std::string& error) {
    auto it = bone.find(name);
    if (it == bone.end())
        return true;
    if (!it->is_array()) {
        error = where + ": \"" + name + "\" must be an array";
        return false;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        AnimationKey key;
        if (!ReadKey((*it)[i], key)) {
            error = where + ", " + name + "[" + std::to_string(i) +
                    "]: a key is {\"t\", \"x\", \"y\", \"z\"} with finite numbers";
            return false;
        }
        // Equal times pass: 0, 0.5, 0.5 is accepted and makes a jump at 0.5 s, while 0, 0.5, 0.4
        // fails at index 2.
        if (!out.empty() && key.time < out.back().time) {
            error = where + ", " + name + "[" + std::to_string(i) + "]: keys must rise in time";
            return false;
        }
        out.push_back(key);
    }
    return true;
}

}  // namespace

std::optional<Quaternion> AnimationBoneKeys::RotationAt(float time) const {
    if (rotation.empty())
        return std::nullopt;
    return Sample(rotation, time, [](const Vector3& a, const Vector3& b, float t) {
        return Quaternion::Slerp(Quaternion::Euler(a), Quaternion::Euler(b), t);
    });
}

std::optional<Vector3> AnimationBoneKeys::PositionAt(float time) const {
    if (position.empty())
        return std::nullopt;
    return Sample(position, time, [](const Vector3& a, const Vector3& b, float t) {
        return Vector3::Lerp(a, b, t);
    });
}

// Bones are appended as they are read, so after a false return keys may hold the entries before
// the faulty one.
bool ReadAnimationKeys(const nlohmann::json& value, AnimationKeys& keys, std::string& error) {
    if (!value.is_array()) {
        error = "\"keys\" must be an array";
        return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& entry = value[i];
        const std::string where = "keys[" + std::to_string(i) + "]";
        AnimationBoneKeys bone;
        auto name = entry.is_object() ? entry.find("bone") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() ||
            name->get<std::string>().empty()) {
            error = where + ": needs a non-empty \"bone\"";
            return false;
        }
        bone.bone = name->get<std::string>();
        if (!ReadKeyList(entry, "rotation", bone.rotation, where, error) ||
            !ReadKeyList(entry, "position", bone.position, where, error))
            return false;
        keys.bones.push_back(std::move(bone));
    }
    return true;
}

}  // namespace engine
