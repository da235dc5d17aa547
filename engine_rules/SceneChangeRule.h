#pragma once

namespace eng {
class Scene;
}

// What happens to every scene handed to the director (run, replace, push, a transition and
// the scene a transition installs): the scene being replaced stops its actions and gets its
// full height back, and the new scene takes the stored banner ratio "Scale_Ratio".
class SceneChangeRule {
  public:
    // Puts the rule on the director's hand-over hook.
    static void install();
    static void apply(eng::Scene* incoming, eng::Scene* outgoing, bool replacing);
};
