// A test component for scripted runs of the tween, animation and advert modules: a tween
// chain with callbacks, and a rewarded video shown through the advert stand-in.
#pragma once

#include "engine/core/Core.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Ads.h"
#include "engine/tween/Tween.h"

namespace enginetest {

class MotionProbe : public engine::Component, public engine::AdListener {
public:
    static void Describe(engine::TypeBuilder<MotionProbe>& t) {
        t.Method("StartChain", &MotionProbe::StartChain);
        t.Method("ShowAd", &MotionProbe::ShowAd);
    }
    // Rise, then grow: the second tween starts from the first one's completion.
    void StartChain() {
        using namespace engine;
        Ref<MotionProbe> self(this);
        Tweens::LocalMoveY(transform(), 2, 0.3f)
            .SetLink(this)
            .OnStart([] { Log::Info("tween chain started"); })
            .OnComplete([self] {
                Tweens::Scale(self->transform(), 1.5f, 0.2f).SetEase(Ease::OutBack).SetLink(self).OnComplete([] {
                    Prefs::SetInt("chain", 1);
                    Log::Info("tween chain done");
                });
            });
    }
    void ShowAd() {
        using namespace engine;
        if (!Ads::IsInitialized()) Ads::Initialize("test-game");
        Ads::AddListener(this);
        if (Ads::IsReady("rewardedVideo")) Ads::Show("rewardedVideo");
    }
    void OnVideoAdReady(const std::string&) override {}
    void OnVideoAdError(const std::string&) override {}
    void OnVideoAdStart(const std::string& p) override { engine::Log::Info("ad started " + p); }
    void OnVideoAdFinish(const std::string& p, engine::AdResult r) override {
        engine::Log::Info("ad finished " + p + " " + engine::AdResultName(r));
    }
    void EngineDestroy() override { engine::Ads::RemoveListener(this); }
};

}  // namespace enginetest
