#include "SceneChangeRule.h"

#include "SceneAnchor.h"
#include "io/SettingsStore.h"
#include "scene/Scene.h"
#include "time/Director.h"

void SceneChangeRule::install() {
    eng::Director::instance().setSceneHandOverHook(&SceneChangeRule::apply);
}

void SceneChangeRule::apply(eng::Scene* incoming, eng::Scene* outgoing, bool replacing) {
    if (replacing && outgoing) {
        outgoing->stopAllActions();
        outgoing->setScaleY(1.0f);
    }
    if (!incoming) {
        return;
    }
    SceneAnchor::apply(*incoming);
    incoming->setScaleY(1.0f);
    const eng::SettingsStore& store = eng::SettingsStore::instance();
    // The launch writes the ratio before the first scene; a store without it (a host that
    // skipped the launch) must not squash the scene to nothing.
    incoming->setScaleY(store.contains("Scale_Ratio") ? store.getFloat("Scale_Ratio") : 1.0f);
}
