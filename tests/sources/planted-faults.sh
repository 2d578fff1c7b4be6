#!/usr/bin/env bash
# Plants each fault the source checks look for in a scratch tree and expects the check to name it.
set -uo pipefail
check=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/town/hud"
printf '#include "platform/core/Core.h"\n' > "$scratch/town/hud/Clean.cpp"
bash "$check" "$scratch" > /dev/null || { echo "a clean tree was reported"; exit 1; }

printf '#include "platform/core/detail/Lifecycle.h"\n' > "$scratch/town/hud/Planted.cpp"
out=$(bash "$check" "$scratch") && { echo "the planted detail include passed"; exit 1; }
grep -q 'town/hud/Planted.cpp:1:' <<< "$out" || { echo "the report does not name the file: $out"; exit 1; }
rm "$scratch/town/hud/Planted.cpp"

# Raw engine-object pointers in a component's fields; pointers in parameters, locals and in
# classes that are no components are fine.
cat > "$scratch/town/hud/Holder.h" <<'CODE'
#include "platform/core/Core.h"
class Slot : public engine::Component {};
class Tray {
    engine::SceneObject* notAComponent_ = nullptr;
};
class Holder : public Slot {
  public:
    void Hold(engine::SceneObject* item) {
        engine::SceneObject* local = item;
    }
  private:
    engine::Ref<engine::SceneObject> kept_;
    struct Nested {
        int count = 0;
    };
    engine::SceneObject* held_ = nullptr;
    std::vector<Slot*> slots_;
};
CODE
out=$(bash "$check" "$scratch") && { echo "the planted raw pointer fields passed"; exit 1; }
grep -q 'town/hud/Holder.h:16:' <<< "$out" || { echo "the report misses the object pointer: $out"; exit 1; }
grep -q 'town/hud/Holder.h:17:' <<< "$out" || { echo "the report misses the pointer list: $out"; exit 1; }
[ "$(grep -c 'town/hud/Holder.h:' <<< "$out")" -eq 2 ] || { echo "the report names more: $out"; exit 1; }
echo "2 passed, 0 failed"
