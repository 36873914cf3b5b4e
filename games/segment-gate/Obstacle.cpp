#include "games/segment-gate/Obstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tween.h"
#include "games/segment-gate/GameManager.h"
#include "games/segment-gate/Player.h"
#include "games/segment-gate/Util.h"

namespace Torvanel::Drumbeck {

using namespace engine;

void Obstacle::Describe(TypeBuilder<Obstacle>& t) {
    t.Field("srs", &Obstacle::srs);
    t.Field("isUp", &Obstacle::isUp);
    t.Field("isDown", &Obstacle::isDown);
    t.Method("DOUpOrDown", &Obstacle::DOUpOrDown);
}

void Obstacle::EngineCreate() {
    gameManager = FindObjectOfType<GameManager>();
    if (gameManager) ColorSegments(gameManager->colors);
}

void Obstacle::ColorSegments(const std::vector<Color>& colors) {
    // A list of another length than the segments colours only the indices both have.
    const size_t n = std::min(srs.size(), colors.size());
    for (size_t i = 0; i < n; ++i)
        if (srs[i]) srs[i]->color = colors[i];
}

void Obstacle::EngineStart() {
    if (!isUpOrDown()) return;
    PlaceAtBorder();
    DOUpOrDown();
}

void Obstacle::PlaceAtBorder() {
    Ref<Renderer> square;
    if (gameManager && gameManager->background) square = gameManager->background->GetComponent<Renderer>();
    if (!square || srs.empty() || !srs.front()) {
        Log::Error(LogName() + ": a border bar needs the background's sprite and a first segment");
        return;
    }
    // World bounds: the background is scaled to the play square at start (before this).
    const float b = square->WorldBounds().Size().y, s = srs.front()->WorldBounds().Size().y;
    const float y = (b + s) * 0.5f * (isUp ? 1.0f : -1.0f);
    transform().SetPosition({transform().Position().x, y, 0});
}

void Obstacle::DOUpOrDown() {
    const float step = isUp ? -1.0f : 1.0f;
    Tweens::LocalMoveX(object(), transform().LocalPosition().x + step, 1)
        .SetEase(Ease::Linear)
        .SetLink(this)
        .OnComplete([self = Ref<Obstacle>(this), step] {
            if (!self) return;
            Transform& t = self->transform();
            const Vec3 p = t.LocalPosition();
            // From the middle on to the far end; from the far end back to the near one.
            t.SetLocalPosition({std::fabs(p.x) < 0.1f ? 0.0f : -step, p.y, 0});
            self->DOUpOrDown();
        });
}

void Obstacle::DOColor(const std::vector<Color>& colors) {
    Util::Shuffle(srs);
    ColorSegments(colors);
}

void Obstacle::DOMove(float time, std::function<void()> callback) {
    const float w = Util::GetCamWidth();
    Tweens::MoveX(object(), -w * 1.05f * 0.5f, time)
        .SetEase(Ease::Linear)
        .SetLink(this)
        .OnComplete([self = Ref<Obstacle>(this), callback = std::move(callback)] {
            if (callback) callback();
            if (self && !self->isUpOrDown()) Destroy(Ref<Object>(&self->object()));
        });
}

void Obstacle::OnTestTrigger2D(Ref<Player> player, Color color) {
    if (!gameManager) return;
    if (isUpOrDown()) {
        gameManager->GameOver(true);
        return;
    }
    // The records and the pay are written at the end: a gate passed after it counts nothing.
    if (gameManager->isGameOver) return;
    if (player && Util::IsEqual(player->GetColor(), color)) {
        // The bar scores once: the ball passes the rest of it freely.
        for (auto& c : object().GetComponentsInChildren<Collider2D>(true)) c->SetEnabled(false);
        gameManager->Add1Point();
        return;
    }
    gameManager->GameOver();
}

// ---------------------------------------------------------------- Brick

void Brick::Describe(TypeBuilder<Brick>& t) { (void)t; }

void Brick::EngineCreate() {
    obstacle = object().GetComponentInParent<Obstacle>();
    sr = object().GetComponent<SpriteRenderer>();
}

void Brick::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!other || !obstacle || !sr) return;
    // A match earlier in this delivery switched the bar off: the rest of it lets the ball by.
    auto own = object().GetComponent<Collider2D>();
    if (own && !own->Enabled()) return;
    if (auto player = other->object().GetComponent<Player>()) obstacle->OnTestTrigger2D(player, sr->color);
}

void Brick::EngineCollisionEnter2D(const Collision2D& collision) {
    (void)collision;
    Ref<GameManager> gm = obstacle ? obstacle->gameManager : Ref<GameManager>();
    if (!gm) gm = FindObjectOfType<GameManager>();
    if (gm) gm->GameOver();
}

}  // namespace Torvanel::Drumbeck
