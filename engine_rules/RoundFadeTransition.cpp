/*
 * Plays the change as one action sequence on a mask sprite: shrink, swap which scene is visible,
 * grow, finish. The sequence, not elapsed(), decides when the transition ends.
 */
#include "RoundFadeTransition.h"

#include "action/Actions.h"
#include "scene/Sprite.h"
#include "time/Director.h"

eng::Ptr<RoundFadeTransition>
RoundFadeTransition::create(float duration, eng::Ptr<eng::Scene> incoming, eng::Color3 color) {
    return eng::Ptr<RoundFadeTransition>(
        new RoundFadeTransition(duration, std::move(incoming), color));
}

RoundFadeTransition::RoundFadeTransition(float duration, eng::Ptr<eng::Scene> incoming,
                                         eng::Color3 color)
    : TransitionScene(kKind, duration, std::move(incoming)), color_(color) {}

void RoundFadeTransition::onEnter() {
    TransitionScene::onEnter();
    if (incoming()) {
        // Hidden because it lies at z 1, above the outgoing scene, and would cover it before the
        // swap.
        incoming()->setVisible(false);
    }
    const eng::Size win = eng::Director::instance().winSize();
    eng::Ptr<eng::Sprite> mask = eng::Sprite::create(kMaskImage);
    mask->setPosition(win.width * 0.5f, win.height * 0.5f);
    mask->setScale(kMaskFarScale);
    addChild(mask.get(), 2, kMaskTag);

    // For a duration of 1 s the mask shrinks from 17 to 1 in 0.5 s, the scenes swap, and it grows
    // back in 0.5 s.
    const float half = duration() / 2;
    mask->runAction(eng::act::sequence({
        eng::act::scaleTo(half, 1.0f),
        eng::act::call([this] { swapScenes(); }),
        eng::act::scaleTo(half, kMaskFarScale),
        eng::act::call([this] { finish(); }),
    }));
}

void RoundFadeTransition::onExit() {
    // Each entry adds a mask, so leaving takes this one away; otherwise a re-entry would add a
    // second.
    removeChildByTag(kMaskTag);
    TransitionScene::onExit();
}

void RoundFadeTransition::swapScenes() {
    if (outgoing()) {
        outgoing()->setVisible(false);
    }
    if (incoming()) {
        incoming()->setVisible(true);
    }
    swapped_ = true;
}
