/// What scene objects are made of: components, and behaviours, which the loop calls.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/checked.h"
#include "platform/routine.h"

namespace bublina {

class SceneObject;

class Component : public Referable {
public:
    /// A disabled widget is not drawn or takes no input. A disabled behaviour gets no update
    /// step, while its delayed calls and routines go on.
    bool enabled = true;

    SceneObject& object() const { return *m_object; }

    /// Empties every Ref to the component and drops its pending calls. Its memory lasts until the
    /// frame ends.
    void destroy();

protected:
    /// Runs once, as soon as the component is on its object.
    virtual void wake() {}

private:
    friend class SceneObject;

    SceneObject* m_object = nullptr;
};

class Behaviour : public Component {
public:
    /// Runs `call` once, later. Calls of one name do not replace each other.
    void callAfter(float delaySeconds, std::string_view name, std::function<void()> call);
    /// Drops this behaviour's pending calls of that name, and no other behaviour's.
    void cancelCalls(std::string_view name);

    /// Runs the routine's first step at once.
    void startRoutine(Routine routine);
    void stopRoutines();

protected:
    /// Runs once, after the whole scene is built and before the first update step.
    virtual void start() {}
    /// Runs in every frame.
    virtual void update() {}

private:
    friend class Scene;

    void stepRoutine(const std::shared_ptr<Routine>& routine);

    bool m_started = false;
};

}  // namespace bublina
