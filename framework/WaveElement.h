// A wave record for games that send waves along roads (nothing in the framework creates one).
#pragma once

namespace Ostrevane {

struct WaveElement {
    WaveElement(int type, int count, float startTime, float deltaTime, int road)
        : type(type), count(count), startTime(startTime), deltaTime(deltaTime), road(road) {}
    int type;
    int count;
    float startTime;
    float deltaTime;
    int road;
    bool used = false;
    float timeForNext = 0;
};

}  // namespace Ostrevane
