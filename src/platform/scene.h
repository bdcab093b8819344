/// A scene owns a flat set of named objects, and each object owns its components.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/scheduler.h"

namespace bublina {

class AudioSource;
class Scene;

/// The keys the course listens to. Escape, which is also Android's back key, counts when it is
/// released, and Enter when it is pressed.
enum class Key { Escape, Enter };

class SceneObject : public Referable {
public:
    SceneObject(Scene& scene, std::string name) : m_scene(scene), m_name(std::move(name)) {}

    Scene& scene() const { return m_scene; }
    const std::string& name() const { return m_name; }

    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    void show() { m_shown = true; }
    void hide() { m_shown = false; }

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The object's first live component of that type, or an empty reference.
    template <class T>
    Ref<T> find() const {
        for (const auto& component : m_components) {
            auto* const match = dynamic_cast<T*>(component.get());
            if (match && match->isAlive()) return *match;
        }
        return {};
    }

private:
    friend class Scene;

    Component& adopt(std::unique_ptr<Component> component);

    Scene& m_scene;
    std::string m_name;
    bool m_shown = true;
    std::vector<std::unique_ptr<Component>> m_components;
};

class Scene {
public:
    /// The scene of the live Runtime.
    static Scene& current();

    /// The object of that name, created on first use.
    SceneObject& object(const std::string& name);
    /// The object of that name, or an empty reference.
    Ref<SceneObject> find(const std::string& name);

    /// Every live component of that type, in the order in which they were added.
    template <class T>
    std::vector<Ref<T>> findAll() const {
        std::vector<Ref<T>> matches;
        for (Component* const component : m_components) {
            auto* const match = dynamic_cast<T*>(component);
            if (match && match->isAlive()) matches.emplace_back(*match);
        }
        return matches;
    }

    /// Makes `handler` the scene's answer to a key. It runs with the frame's presses.
    void onKey(Key key, std::function<void()> handler) { m_keyHandlers[key] = std::move(handler); }

    Scheduler& scheduler() { return m_scheduler; }

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    void enrol(Component& component);
    void retire(Component& component);

    void handleKey(Key key);
    void takeAudioPositions();
    void runStartSteps();
    void runUpdateSteps();
    void freeRetiredComponents();
    double quietSeconds() const;

    std::map<std::string, SceneObject> m_objects;
    std::vector<Component*> m_components;  ///< In scene order: the order of adding.
    std::vector<Behaviour*> m_behaviours;
    std::vector<Ref<AudioSource>> m_audioSources;
    std::vector<Component*> m_retired;
    std::map<Key, std::function<void()>> m_keyHandlers;
    Scheduler m_scheduler;
};

}  // namespace bublina
