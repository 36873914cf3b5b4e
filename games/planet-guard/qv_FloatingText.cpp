/*
 * Shows a short-lived text over a world point: Instance places it and starts the Float routine,
 * which drifts it each frame, fades it and destroys its object. The object must already sit under
 * its canvas when Instance is called, since the canvas is looked up at the root of its hierarchy.
 */
#include "games/planet-guard/qv_FloatingText.h"

#include "engine/render/Camera.h"
#include "games/planet-guard/qv_Extensions.h"

namespace Varnholt {

using namespace engine;

void qv_FloatingText::Describe(TypeBuilder<qv_FloatingText>& t) {
    t.Field("m_Text", &qv_FloatingText::m_Text);
    t.Field("m_Canvas", &qv_FloatingText::m_Canvas);
}

void qv_FloatingText::Instance(Info info) {
    m_Canvas = object().Root().GetComponent<Canvas>();
    const auto cam = Camera::Main();
    if (!m_Canvas || !cam) {
        Destroy(Ref<Object>(&object()));
        return;
    }
    transform().SetPosition(
        planet_guard::qv_Extensions::CalculatePositionFromTransformToRectTransform(*m_Canvas, info.InitPosition, *cam));
    if (m_Text) m_Text->SetText(info.Text);
    // Comes last because the move gives info away; the routine keeps its own Info and counts Delay
    // down in it across frames.
    StartRoutine(this, Float(std::move(info)), "Float");
}

Routine qv_FloatingText::Float(Info info) {
    while (info.Delay > 0) {
        const float dt = Time::DeltaTime();
        transform().SetPosition(transform().Position() + info.FloatDirection * (dt * info.Speed));
        info.Delay -= dt;
        co_await NextFrame();
    }
    // The fade takes 1 off alpha each second, so a text at 0.5 lasts about half a second more.
    // Without a text alpha is 0 and the object goes as soon as the delay is over.
    float alpha = m_Text ? m_Text->color.a : 0;
    while (alpha > 0) {
        const float dt = Time::DeltaTime();
        transform().SetPosition(transform().Position() + info.FloatDirection * (dt * info.Speed));
        alpha -= dt;
        if (m_Text) m_Text->SetAlpha(alpha);
        co_await NextFrame();
    }
    Destroy(Ref<Object>(&object()));
}

}  // namespace Varnholt
