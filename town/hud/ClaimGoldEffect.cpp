/*
 * Two routines make coins from the template and hand each to a tween sequence that ends in Land,
 * which plays the sound and destroys the coin. SpawnGold spreads its coins over time, while
 * SpawnGoldWithWorldPos makes a single one after moving startPoint3d to the projected point. The
 * sequences run on their own, so a routine can finish while its coins are still flying.
 */
#include "town/hud/ClaimGoldEffect.h"

#include <cmath>
#include <string>

#include "foundation/game/QuickAudio.h"
#include "platform/data/Data.h"
#include "platform/input/InputSystem.h"
#include "platform/tween/Tween.h"

using engine::Ease;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Tween;
using engine::Vector3;

namespace {

constexpr float kPauseBeforeFlight = 0.1f;
constexpr float kSquashSeconds = 0.15f;

// Plays the landing sound and removes the coin; a coin already gone stays silent.
void Land(const Ref<SceneObject>& coin) {
    if (!coin)
        return;
    QuickAudio::PlaySFX(AudioClipType::ClaimCoin);
    engine::Destroy(coin);
}

}  // namespace

// Collects the missing names first, so one warning lists them together.
bool ClaimGoldEffect::CheckReferences(const Ref<Transform>& from, const char* fromName) const {
    std::string missing;
    if (!goldTemplate)
        missing += " goldTemplate";
    if (!from)
        missing += std::string(" ") + fromName;
    if (!targetPoint)
        missing += " targetPoint";
    // When from is startPoint itself, the test above has already reported it; this keeps the name
    // from appearing twice.
    if (from != startPoint && !startPoint)
        missing += " startPoint";
    if (missing.empty())
        return true;
    engine::Debug::LogWarning("ClaimGoldEffect: missing" + missing + " on " +
                              GetSceneObject().Name());
    return false;
}

Vector3 ClaimGoldEffect::CanvasOffset(const Transform& point, Vector3 offset) {
    // The parent's scale and rotation apply: under a parent scaled to 0.5, an offset of 100
    // becomes 50 in world space. Without a parent the offset already is a world offset.
    const Transform* parent = point.Parent();
    return parent ? parent->TransformVector(offset) : offset;
}

SceneObject* ClaimGoldEffect::MakeCoin(Transform* parent, Vector3 position) const {
    const SceneObject* source = goldTemplate.Get();
    if (!source)
        return nullptr;
    SceneObject* coin =
        engine::Instantiate(*source, parent, position, engine::Quaternion::Identity());
    // The template usually sleeps in the scene so that it is never seen itself.
    coin->SetActive(true);
    return coin;
}

engine::Routine ClaimGoldEffect::SpawnGold() {
    if (!CheckReferences(startPoint, "startPoint"))
        co_return;
    // Copied so that a change of goldCount during the waits does not alter a running burst.
    const int count = goldCount;
    for (int i = 0; i < count; ++i) {
        // References are checked per coin: the HUD may lose them while the routine waits.
        Transform* from = startPoint.Get();
        Transform* to = targetPoint.Get();
        if (!from || !to || !goldTemplate) {
            // Called again only to log which reference went missing.
            CheckReferences(startPoint, "startPoint");
            co_return;
        }
        SceneObject* coin = MakeCoin(from->Parent(), from->Position());
        const engine::Vector2 r = engine::Random::InsideUnitCircle();
        const Vector3 scatter =
            from->Position() +
            CanvasOffset(*from, Vector3(r.x * scatterRadius, r.y * scatterRadius, 0));
        Transform& t = coin->GetTransform();
        Ref<SceneObject> coinRef(coin);
        // The target position is read here, so a coin flies to where the target stood when the
        // coin appeared. With the defaults a coin lands after 0.3 + 0.1 + 0.5 = 0.9 s, and the
        // last of ten, started at 0.45 s, at about 1.35 s.
        Tween::Sequence(*this)
            .Append(Tween::Move(*this, t, scatter, scatterDuration).SetEase(Ease::OutQuad))
            .AppendInterval(kPauseBeforeFlight)
            .Append(Tween::Move(*this, t, to->Position(), flyDuration).SetEase(Ease::InQuad))
            .OnComplete([coinRef] { Land(coinRef); });
        co_await engine::WaitSeconds{delayBetweenCoins};
    }
}

engine::Routine ClaimGoldEffect::SpawnGoldWithWorldPos(Vector3 worldPos) {
    co_await engine::NextFrame{};
    if (!CheckReferences(startPoint3d, "startPoint3d"))
        co_return;
    engine::Camera* camera = engine::Camera::Main().Get();
    if (!camera) {
        engine::Debug::LogWarning("ClaimGoldEffect: no main camera for " + GetSceneObject().Name());
        co_return;
    }
    // The references were checked after the wait and no further wait follows, so they can be used
    // directly from here on.
    Transform& from = *startPoint3d.Get();
    const Vector3 screen = camera->WorldToScreenPoint(worldPos);
    // Only the screen x and y: the distance in front of the camera means nothing on the canvas.
    from.SetPosition(Vector3(screen.x, screen.y, from.Position().z));

    SceneObject* coin = MakeCoin(from.Parent(), from.Position());
    Transform& t = coin->GetTransform();
    const engine::Vector2 r = engine::Random::InsideUnitCircle();
    const Transform& start = *startPoint.Get();
    // The absolute value keeps the end height from dropping below startPoint in the canvas's up
    // direction: a random y of -0.4 with radius 100 gives 40 units.
    const float rise = CanvasOffset(start, Vector3(0, std::fabs(r.y * scatterRadius), 0)).y;
    // Runs beside the sequence below, not in it. The flight starts after 0.15 + 0.15 + 0.1 = 0.4
    // s, so a scatterDuration above that would have both tweens moving y at once.
    Tween::MoveY(*this, t, start.Position().y + rise, scatterDuration).SetEase(Ease::OutQuad);

    Ref<SceneObject> coinRef(coin);
    Tween::Sequence(*this)
        .Append(Tween::Scale(*this, t, Vector3(0.5f, 1.2f, 1), kSquashSeconds))
        .Append(Tween::Scale(*this, t, Vector3(1, 1, 1), kSquashSeconds))
        .AppendInterval(kPauseBeforeFlight)
        .Append(Tween::Move(*this, t, targetPoint->Position(), flyDuration).SetEase(Ease::InQuad))
        .OnComplete([coinRef] { Land(coinRef); });
}
