// A ray reads a moved collider from its object as the object is now, whatever happened to it after
// the move was logged: its transform no longer reports moves, so these cases are the ones the
// kept records could get wrong.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsScene.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class MovedColliderTest : public EngineTest {
  protected:
    PhysicsWorld& World() { return engine_->GetModule<PhysicsWorld>(); }
    static Ray DownAt(float x) { return Ray({x, 10, 0}, {0, -1, 0}); }

    // The nearest hit by a single ray, checked against testing every current shape.
    std::string HitAgreeingWithBruteForce(const Ray& ray) {
        const std::string name = FirstHit(ray);
        auto brute = World().RaycastBruteForce(ray);
        EXPECT_EQ(name, brute ? brute->sceneObject->Name() : std::string()) << "brute force";
        return name;
    }
};

struct OtherTransform : Transform {};

// Each change comes after the move was logged and a ray has looked at the moved collider (and
// missed it), so the collider waits as a stale one: the ray after the change must find it where
// the change put it, and so must a ray after a full re-sync.
TEST_F(MovedColliderTest, AStaleColliderIsHitWhereItsObjectIsNow) {
    struct Case {
        const char* name;
        Vector3 size;
        std::function<void(SceneObject&)> change;  // brings the box back over the origin
    };
    const Case cases[] = {
        {"scaled",
         {1, 1, 1},
         [](SceneObject& o) {
             o.GetTransform().SetLocalScale({70, 1, 1});
         }},
        {"turned",
         {1, 1, 70},
         [](SceneObject& o) {
             o.GetTransform().SetEulerAngles({0, 90, 0});
         }},
        {"re-parented",
         {1, 1, 1},
         [](SceneObject& o) {
             SceneObject* parent = Place("parent", {-30, 0, 0});
             o.GetTransform().SetParent(&parent->GetTransform(), false);
         }},
        {"its parent moved",
         {1, 1, 1},
         [](SceneObject& o) {
             o.GetTransform().Parent()->SetPosition({-30, 0, 0});
         }},
        {"its transform replaced",
         {1, 1, 1},
         [](SceneObject& o) {
             o.AddComponent<OtherTransform>();
             o.GetTransform().SetPosition({0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* holder = Place("holder", {0, 0, 0});
        SceneObject* o =
            Place("box", {0, 0, 0}, {}, Vector3::One(),
                  std::string(c.name) == "its parent moved" ? &holder->GetTransform() : nullptr);
        AddBox(o, c.size);
        EXPECT_EQ(FirstHit(DownAt(0)), "box");
        o->GetTransform().SetPosition({30, 0, 0});
        EXPECT_EQ(FirstHit(DownAt(0)), "");  // marks it stale
        c.change(*o);
        EXPECT_EQ(HitAgreeingWithBruteForce(DownAt(0)), "box");
        EXPECT_EQ(FirstHit(DownAt(0)), "box");  // refreshed by the first look
        World().SyncNow();
        EXPECT_EQ(FirstHit(DownAt(0)), "box");
        EXPECT_EQ(Physics::RaycastAll(DownAt(0)).size(), 1u);
        DestroyNow(o);
        DestroyNow(holder);
        EXPECT_EQ(FirstHit(DownAt(0)), "");
    }
}

// A collider moved away and back, then destroyed, all between two frames: it is never found
// again, and a collider made afterwards (which may take its slot, and hear of the same log) is
// found where it is, by single rays, after a sync and after the next frame.
TEST_F(MovedColliderTest, MovedThenMovedBackThenDestroyedWithinOneFrame) {
    struct Case {
        bool rayWhileAway;  // a ray looks while it is away (it waits as a stale one)
        bool rayAfterReturn;
        bool destroyNow;  // otherwise destroyed at the end of the frame
    };
    const Case cases[] = {{false, false, true},
                          {true, false, true},
                          {true, true, true},
                          {false, true, false},
                          {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rayWhileAway) + std::to_string(c.rayAfterReturn) +
                     std::to_string(c.destroyNow));
        SceneObject* o = Place("mover", {0, 0, 0});
        AddSphere(o);
        EXPECT_EQ(FirstHit(DownAt(0)), "mover");
        o->GetTransform().SetPosition({30, 0, 0});
        if (c.rayWhileAway) {
            EXPECT_EQ(FirstHit(DownAt(-30)), "");
        }
        o->GetTransform().SetPosition({0, 0, 0});
        if (c.rayAfterReturn) {
            EXPECT_EQ(FirstHit(DownAt(30)), "");
        }
        if (c.destroyNow)
            DestroyNow(o);
        else
            Destroy(o);
        SceneObject* next = Place("next", {30, 0, 0});
        AddSphere(next);
        next->GetTransform().SetPosition({-30, 0, 0});  // logged before any look
        if (!c.destroyNow) {
            EXPECT_EQ(HitAgreeingWithBruteForce(DownAt(0)), "mover");  // not destroyed yet
            Step();
        }
        EXPECT_EQ(HitAgreeingWithBruteForce(DownAt(0)), "");
        EXPECT_EQ(HitAgreeingWithBruteForce(DownAt(30)), "");
        EXPECT_EQ(HitAgreeingWithBruteForce(DownAt(-30)), "next");
        World().SyncNow();
        EXPECT_EQ(FirstHit(DownAt(0)), "");
        EXPECT_EQ(FirstHit(DownAt(-30)), "next");
        Step();
        EXPECT_EQ(FirstHit(DownAt(0)), "");
        EXPECT_EQ(FirstHit(DownAt(-30)), "next");
        EXPECT_EQ(World().ColliderCount(), 1);
        DestroyNow(next);
    }
}

// While the engine ends, objects are freed without OnDeactivate. A component that casts rays as
// it dies, after colliders that were waiting as stale ones are gone, must not read them (the
// address sanitizer of the test build reports any read of freed memory).
struct CastsWhenFreed : Component {
    ~CastsWhenFreed() override {
        if (!Engine::TryCurrent())
            return;
        for (int i = 0; i < 8; ++i) {
            const Ray ray({30.0f + i, 10, 0}, {0, -1, 0});
            if (auto hit = Physics::Raycast(ray))
                hits += hit->sceneObject ? 1 : 0;
            ++casts;
        }
    }
    static inline int casts = 0;
    static inline int hits = 0;
};

TEST_F(MovedColliderTest, RaysCastWhileTheEngineEndsSkipFreedColliders) {
    CastsWhenFreed::casts = CastsWhenFreed::hits = 0;
    Place("first caster", {0, 0, 0})->AddComponent<CastsWhenFreed>();
    for (int i = 0; i < 8; ++i) {
        SceneObject* o = Place("c" + std::to_string(i), {static_cast<float>(i), 0, 0});
        AddSphere(o, 0.4f);
    }
    EXPECT_EQ(FirstHit(DownAt(3)), "c3");
    for (int i = 0; i < 8; ++i)
        FindObjectByName("c" + std::to_string(i))->GetTransform().SetPosition({30.0f + i, 0, 0});
    EXPECT_EQ(FirstHit(DownAt(3)), "");  // every one waits as a stale one now
    Place("last caster", {0, 0, 0})->AddComponent<CastsWhenFreed>();
    engine_.reset();
    EXPECT_EQ(CastsWhenFreed::casts, 16);
    EXPECT_LE(CastsWhenFreed::hits, 8);  // the first caster may still see them alive
}

}  // namespace
}  // namespace engine::testing
