#include "platform/scene.h"

#include <algorithm>

#include "platform/audio_source.h"
#include "platform/ports.h"

namespace bublina {

Component& SceneObject::adopt(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_object = this;
    m_scene.enrol(added);
    added.wake();
    return added;
}

SceneObject& Scene::object(const std::string& name) {
    return m_objects.try_emplace(name, *this, name).first->second;
}

Ref<SceneObject> Scene::find(const std::string& name) {
    const auto found = m_objects.find(name);
    if (found == m_objects.end()) return {};
    return found->second;
}

void Scene::enrol(Component& component) {
    m_components.push_back(&component);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) m_behaviours.push_back(behaviour);
    if (auto* source = dynamic_cast<AudioSource*>(&component)) m_audioSources.emplace_back(*source);
}

void Scene::retire(Component& component) {
    m_retired.push_back(&component);
    m_scheduler.cancelAll(component);
}

void Scene::handleKey(Key key) {
    if (const auto& handler = m_keyHandlers[key]) handler();
}

void Scene::takeAudioPositions() {
    for (const auto& source : m_audioSources) runGuarded([&] { source->takePosition(); });
}

// The two loops below count, because a step may add behaviours.

void Scene::runStartSteps() {
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        Behaviour& behaviour = *m_behaviours[i];
        if (behaviour.m_started || !behaviour.isAlive()) continue;
        behaviour.m_started = true;
        runGuarded([&] { behaviour.start(); });
    }
}

void Scene::runUpdateSteps() {
    for (std::size_t i = 0; i < m_behaviours.size(); ++i) {
        Behaviour& behaviour = *m_behaviours[i];
        if (behaviour.m_started && behaviour.enabled && behaviour.isAlive()) {
            runGuarded([&] { behaviour.update(); });
        }
    }
}

void Scene::freeRetiredComponents() {
    for (Component* const retired : std::exchange(m_retired, {})) {
        std::erase(m_components, retired);
        std::erase(m_behaviours, retired);
        std::erase_if(m_audioSources, [](const auto& source) { return !source; });
        std::erase_if(retired->object().m_components,
                      [&](const auto& owned) { return owned.get() == retired; });
    }
}

double Scene::quietSeconds() const {
    const auto isPlaying = [](const auto& source) { return source->isPlaying(); };
    return std::ranges::any_of(m_audioSources, isPlaying) ? 0 : m_scheduler.secondsUntilNextCall();
}

}  // namespace bublina
