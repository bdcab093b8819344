#include "platform/component.h"

#include "platform/scene.h"

namespace bublina {
namespace {

/// A waiting routine is a delayed call of its next step, under this name.
constexpr std::string_view kRoutineStep = "(routine)";

}  // namespace

void Component::destroy() {
    endLife();
    object().scene().retire(*this);
}

void Behaviour::callAfter(float delaySeconds, std::string_view name, std::function<void()> call) {
    object().scene().scheduler().schedule(*this, name, delaySeconds, std::move(call));
}

void Behaviour::cancelCalls(std::string_view name) {
    object().scene().scheduler().cancel(*this, name);
}

void Behaviour::startRoutine(Routine routine) {
    stepRoutine(std::make_shared<Routine>(std::move(routine)));
}

void Behaviour::stopRoutines() {
    cancelCalls(kRoutineStep);
}

void Behaviour::stepRoutine(const std::shared_ptr<Routine>& routine) {
    if (const auto wait = routine->step()) {
        callAfter(wait->seconds, kRoutineStep, [this, routine] { stepRoutine(routine); });
    }
}

}  // namespace bublina
