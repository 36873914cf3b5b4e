// The waves: at the run's start (without the tutorial) and after every turn of dot A,
// obstacles on random free slots of the ring, one more per turn up to ten.
#include <algorithm>
#include <cmath>

#include "games/counter-orbit/CanvasTuto.h"
#include "games/counter-orbit/GameManager.h"
#include "games/counter-orbit/ObstacleLogic.h"
#include "games/counter-orbit/Util.h"

namespace Torvanel::Kernwick {

using namespace engine;

namespace {

// Same-coloured obstacles facing each other across the line closer than this would leave
// the dot of the other colour no free side, so the later one takes the other colour.
constexpr float kPairDistance = 1.2f;

float PlanarDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a) - Vec2(b)); }

}  // namespace

void GameManager::DOInstantiateObstacle() {
    if (isPlayingTuto) return;
    // Any hint still shown goes a second after the first wave comes.
    Tweens::DelayedCall(
        this, 1,
        [self = Ref<GameManager>(this)] {
            if (!self) return;
            if (auto tuto = self->Tuto()) tuto->DOTutoAnimOut();
        },
        true);
    CreateListItem();
    Util::Shuffle(listItem);

    const int size = std::min(kMaxWave, COUNT_TURN);
    for (int i = 0; i < size && size_t(i) < listItem.size(); ++i) {
        if (!obstacleTemplate) break;
        Ref<Object> o = Instantiate(*obstacleTemplate);
        auto obstacle = o ? o->GetComponent<ObstacleLogic>() : Ref<ObstacleLogic>();
        if (!obstacle) continue;
        obstacle->item = listItem[size_t(i)];
        obstacle->Init();
    }

    // The pair rule, over every obstacle on the ring (older ones too) in creation order.
    auto all = FindObjectsOfType<ObstacleLogic>();
    for (size_t p = 0; p < all.size(); ++p)
        for (size_t q = p + 1; q < all.size(); ++q) {
            ObstacleLogic& a = *all[p];
            ObstacleLogic& b = *all[q];
            if (a.item.kqType != b.item.kqType || a.item.isDown == b.item.isDown) continue;
            if (PlanarDistance(a.spritepos, b.spritepos) >= kPairDistance) continue;
            b.item.kqType = Other(a.item.kqType);
            b.SetColor();
        }
}

void GameManager::CreateListItem() {
    listItemAlreadyCreated.clear();
    for (auto& o : FindObjectsOfType<ObstacleLogic>()) listItemAlreadyCreated.push_back(o->item);
    listItem.clear();
    if (degreeSpace <= 0) return;
    const int slots = 360 / degreeSpace;
    if (slots < 7) return;
    for (int i = 3; i <= slots - 4; ++i) {
        if (GlobalRng().NextDouble() * 100 < 50) CreateItem1(degreeSpace * i);
        else CreateItem2(degreeSpace * i);
    }
}

void GameManager::CreateItem1(int rot) { CreateItem(true, rot, "CreateItem1"); }
void GameManager::CreateItem2(int rot) { CreateItem(false, rot, "CreateItem2"); }

void GameManager::CreateItem(bool isDown, int rot, const char* caller) {
    Item it(isDown, rot);
    auto sameAngle = [&](const Item& other) { return other.rotation == it.rotation; };
    const std::string line = std::string("---- ") + caller + " ---- no adding item : isDown = " +
                             (it.isDown ? "true" : "false") + " - rotation = " + std::to_string(it.rotation);
    if (std::any_of(listItemAlreadyCreated.begin(), listItemAlreadyCreated.end(), sameAngle)) {
        Log::Debug(line);
        return;
    }
    if (std::any_of(listItem.begin(), listItem.end(), sameAngle)) {
        Log::Debug("2 " + line);
        return;
    }
    listItem.push_back(it);
}

Ref<ObstacleLogic> GameManager::SpawnObstacle(KqTYPE type, bool isDown, int rotation) {
    if (!obstacleTemplate) return {};
    Ref<Object> o = Instantiate(*obstacleTemplate);
    auto obstacle = o ? o->GetComponent<ObstacleLogic>() : Ref<ObstacleLogic>();
    if (!obstacle) return {};
    obstacle->item = Item(type, isDown, rotation);
    obstacle->Init();
    return obstacle;
}

}  // namespace Torvanel::Kernwick
