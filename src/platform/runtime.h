/// The frame loop. It owns the scene, and it has no clock: whoever runs a frame says how much time
/// has passed. One Runtime is live at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ports.h"
#include "platform/scene.h"

namespace bublina {

class Runtime {
public:
    using SceneBuilder = std::function<void(Scene&)>;

    /// Builds the scene and runs its start steps.
    Runtime(Ports ports, SceneBuilder buildScene);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    const Ports& ports() const { return m_ports; }
    Scene& scene() const { return *m_scene; }

    /// Input names the object that holds the control, and waits for the next frame.
    void press(std::string button);
    void move(std::string slider, float value);
    void edit(std::string field, String text);
    void sendKey(Key key);

    /// Runs one frame. `publish` is the view's turn: whatever it shows is already stored.
    void runFrame(
        double elapsedSeconds, const std::function<void()>& publish = [] {});

    /// For how long nothing will happen without new input. Until then frames may come seldom.
    double quietSeconds() const { return m_input.empty() ? m_scene->quietSeconds() : 0; }

    bool receivedKey(Key key) const;  ///< In this frame.

    /// Both happen when the frame ends, never inside a callback.
    void requestReload() { m_reloadRequested = true; }
    void requestQuit() { m_quitRequested = true; }

private:
    void loadScene();

    Ports m_ports;
    SceneBuilder m_buildScene;
    std::unique_ptr<Scene> m_scene;
    std::vector<std::function<void()>> m_input;
    std::vector<Key> m_frameKeys;
    bool m_reloadRequested = false;
    bool m_quitRequested = false;
};

/// True in the one frame in which an Android device's back key was released.
bool wasAndroidBackKeyReleased();

}  // namespace bublina
