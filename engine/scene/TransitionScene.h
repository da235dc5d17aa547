#pragma once

#include "scene/Scene.h"

#include <string>

namespace eng {

// A scene that shows the change from the running scene to an incoming one. While it runs it
// holds both as children (outgoing at z 0, incoming at z 1; overlays go above). It takes no
// input. finish() hands the incoming scene, already entered, to the director; the outgoing
// scene exits and is cleaned up with the transition.
class TransitionScene : public Scene {
  public:
    static Ptr<TransitionScene> create(std::string kind, float duration, Ptr<Scene> incoming);

    // A name for diagnostics, e.g. "round-fade".
    const std::string& kind() const { return kind_; }
    float duration() const { return duration_; }
    // Seconds since the transition became the running scene.
    float elapsed() const { return elapsed_; }
    Scene* incoming() const { return incoming_.get(); }
    // Null until the director hands the running scene over.
    Scene* outgoing() const { return outgoing_.get(); }
    bool isFinished() const { return finished_; }

    // Ends the transition; a second call does nothing.
    void finish();

    void onEnter() override;
    void update(float dt) override;

  protected:
    TransitionScene(std::string kind, float duration, Ptr<Scene> incoming);

  private:
    friend class Director;
    // The director gives the scene that was running; it stays running under the transition.
    void adoptOutgoing(Ptr<Scene> outgoing);
    // The director takes the incoming scene out, still running, to make it the running scene.
    Ptr<Scene> releaseIncoming();

    std::string kind_;
    float duration_;
    float elapsed_ = 0;
    bool finished_ = false;
    Ptr<Scene> incoming_;
    Ptr<Scene> outgoing_;
};

} // namespace eng
