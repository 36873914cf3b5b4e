/*
 * Moves the scenery against the player and the camera, and fits a few sprites to the view or to
 * the body. Decor sprites are driven by the hop event: a hop starts two drifts, and the end of the
 * sideways one decides whether the sprite stays or is switched off and replaced. Background layers
 * work from frame to frame instead, comparing the camera's position with the one stored earlier,
 * so that position is seeded at start and refreshed last. The remaining components copy a colour
 * or a rotation every frame, or derive a scale from a sprite's size.
 */
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/stair-hop/CameraShake.h"
#include "games/stair-hop/GameManager.h"
#include "games/stair-hop/ParallaxSprite.h"
#include "games/stair-hop/Parallaxing.h"
#include "games/stair-hop/PlayerManager.h"
#include "games/stair-hop/SpriteHelpers.h"

namespace Torvanel::Plimsor {

using namespace engine;

// ---- ParallaxSprite ----

void ParallaxSprite::Describe(TypeBuilder<ParallaxSprite>& t) { t.Field("rend", &ParallaxSprite::rend); }

void ParallaxSprite::EngineEnable() {
    // A tween left from an earlier use would drag a sprite that has just been placed again.
    Tweens::Kill(object());
    PlayerManager::OnPlayerJump.Add(this, &ParallaxSprite::OnPlayerJump);
}

void ParallaxSprite::EngineDisable() {
    Tweens::Kill(object());
    PlayerManager::OnPlayerJump.Remove(this, &ParallaxSprite::OnPlayerJump);
}

bool ParallaxSprite::IsVisibleByCam() {
    auto camera = cam();
    return rend && camera && RendererExtensions::IsVisibleFrom(*rend, *camera);
}

// Distance and time are both multiplied by the scale, so small sprites travel less but also stop
// sooner. With scale 0.5 and a hop of 3 across and 2 up in 0.12 s, the sprite goes 1.5 left and 1
// down in 0.06 s. The extra dip of jumpHeight is not scaled.
void ParallaxSprite::OnPlayerJump(float animTime, float distX, float distY, float jumpHeight) {
    const float s = smoothing();
    const Vec3 p = transform().Position();
    const float finalY = p.y - s * distY;
    const float half = animTime * 0.5f;
    Ref<ParallaxSprite> self(this);
    Tweens::MoveY(object(), finalY - jumpHeight, s * half).SetLink(this).OnComplete([self, finalY, s, half] {
        Tweens::MoveY(self->object(), finalY, s * half).SetEase(Ease::Linear).SetLink(self.Get());
    });
    Tweens::MoveX(object(), p.x - s * distX, s * animTime).SetLink(this).OnComplete([self] {
        if (self->IsVisibleByCam()) return;
        self->object().SetActive(false);
        if (auto gm = self->gameManager()) gm->AddNewParallax();
    });
}

// ---- Parallaxing ----

void Parallaxing::Describe(TypeBuilder<Parallaxing>& t) {
    t.Field("isLooping", &Parallaxing::isLooping);
    t.Field("smoothing", &Parallaxing::smoothing);
}

void Parallaxing::EngineStart() {
    if (auto camera = cam()) previousCamPos = camera->transform().Position();
    if (!isLooping) return;
    backgroundPart.clear();
    for (Object* child : object().Children())
        if (child->GetComponent<Renderer>()) backgroundPart.emplace_back(child);
    // EngineUpdate takes the front as the leftmost part and the back as the rightmost, which the
    // order of the children does not promise.
    std::stable_sort(backgroundPart.begin(), backgroundPart.end(), [](const Ref<Object>& a, const Ref<Object>& b) {
        return a->transform().Position().x < b->transform().Position().x;
    });
}

void Parallaxing::EngineUpdate() {
    auto camera = cam();
    if (!camera) return;
    const Vec3 c = camera->transform().Position();
    // Negative when the camera moves right, so the layer slides left. A camera step of 0.1 gives
    // -10; with smoothing 1 and a frame of 0.02 s the layer moves by -0.2.
    const float dx = (previousCamPos.x - c.x) * 100;
    Vec3 p = transform().Position();
    transform().SetPosition({p.x + dx * Clamp01(smoothing * Time::DeltaTime()), p.y, p.z});

    if (isLooping && !backgroundPart.empty()) {
        Ref<Object> first = backgroundPart.front();
        Ref<Object> last = backgroundPart.back();
        auto firstRend = first ? first->GetComponent<Renderer>() : Ref<Renderer>();
        auto lastRend = last ? last->GetComponent<Renderer>() : Ref<Renderer>();
        // A part still waiting on the right is out of view too; the x test keeps it from being
        // moved.
        if (firstRend && lastRend && first->transform().Position().x < c.x &&
            !RendererExtensions::IsVisibleFrom(*firstRend, *camera)) {
            Bounds b = lastRend->WorldBounds();
            float width = b.Max().x - b.Min().x;
            Vec3 f = first->transform().Position();
            // The last part's width is the step between positions: with the last at x 20 and 10
            // wide, this one lands at 30. Its y becomes the lower edge of the view.
            first->transform().SetPosition({last->transform().Position().x + width, c.y - camera->orthographicSize, f.z});
            // Moving the entry from front to back keeps the list sorted without another sort.
            backgroundPart.erase(backgroundPart.begin());
            backgroundPart.push_back(first);
        }
    }
    previousCamPos = c;
}

// ---- UpdateSpriteColor, ResizeBackgroundSize, FixeSpritePlayerSize, RotateShadow ----

void UpdateSpriteColor::Describe(TypeBuilder<UpdateSpriteColor>& t) {
    t.Field("image", &UpdateSpriteColor::image);
    t.Method("Follow", &UpdateSpriteColor::Follow);
}

void UpdateSpriteColor::EngineStart() { engine::StartRoutine(this, Follow(), "Follow"); }

Routine UpdateSpriteColor::Follow() {
    for (;;) {
        auto camera = cam();
        // Both are tested on every pass, so the loop idles while either is absent and resumes once
        // both exist.
        if (image && camera) image->color = FromColor32(ToColor32(camera->backgroundColor));
        co_await NextFrame();
    }
}

void ResizeBackgroundSize::EngineStart() {
    auto sr = object().GetComponent<SpriteRenderer>();
    auto camera = Camera::Main();
    if (!sr || !sr->sprite || !camera) return;
    transform().SetLocalScale({1, 1, 1});
    Vec3 size = sr->sprite->LocalBounds().Size();
    if (size.x <= 0 || size.y <= 0) return;
    float ortho = camera->orthographicSize;
    float w = float(Screen::Width()), h = float(Screen::Height());
    // Stretches the sprite over the whole view, each axis on its own. With size 5 on a 1000 by
    // 2000 screen the view is 5 by 10 units, so a 2 by 4 sprite gets the scale (2.5, 2.5).
    transform().SetLocalScale({(2 * ortho / h) * w / size.x, 2 * ortho / size.y, 1});
}

void FixeSpritePlayerSize::Describe(TypeBuilder<FixeSpritePlayerSize>& t) {
    t.Field("sprite", &FixeSpritePlayerSize::sprite);
    t.Field("shadow", &FixeSpritePlayerSize::shadow);
    t.Method("FixSize", &FixeSpritePlayerSize::FixSize);
}

void FixeSpritePlayerSize::FixSize() {
    if (!sprite || !shadow || !sprite->sprite) return;
    Vec3 size = sprite->sprite->LocalBounds().Size();
    Log::Info("size = (" + std::to_string(size.x) + ", " + std::to_string(size.y) + ", " + std::to_string(size.z) + ")");
    if (size.x <= 0) return;
    // Dividing both axes by the width makes the sprite one unit wide and keeps its proportions: 4
    // by 2 is scaled by 0.25 to 1 by 0.5.
    Vec3 scale{1 / size.x, 1 / size.x, 0};
    sprite->transform().SetLocalScale(scale);
    shadow->transform().SetLocalScale(scale);
}

void RotateShadow::Describe(TypeBuilder<RotateShadow>& t) { t.Field("playerTransform", &RotateShadow::playerTransform); }

void RotateShadow::EngineUpdate() {
    if (playerTransform) transform().SetRotation(playerTransform->transform().Rotation());
}

}  // namespace Torvanel::Plimsor
