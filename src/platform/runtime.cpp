#include "platform/runtime.h"

#include <algorithm>

#include "platform/widgets.h"

namespace bublina {
namespace {

Runtime* g_runtime = nullptr;

template <class T>
T& control(const std::string& name) {
    return *Scene::current().find(name)->find<T>();
}

}  // namespace

Runtime::Runtime(Ports ports, SceneBuilder buildScene)
    : m_ports(ports), m_buildScene(std::move(buildScene)) {
    g_runtime = this;
    loadScene();
}

Runtime::~Runtime() {
    m_scene.reset();  // First: components use the ports as they go.
    g_runtime = nullptr;
}

Runtime& Runtime::current() {
    if (!g_runtime) throw PlatformError("no runtime is live");
    return *g_runtime;
}

void Runtime::press(std::string button) {
    m_input.emplace_back([=] { control<Button>(button).press(); });
}

void Runtime::move(std::string slider, float value) {
    m_input.emplace_back([=] { control<Slider>(slider).moveTo(value); });
}

void Runtime::edit(std::string field, String text) {
    m_input.emplace_back([=] { control<InputField>(field).edit(text); });
}

void Runtime::sendKey(Key key) {
    m_input.emplace_back([this, key] {
        m_frameKeys.push_back(key);
        m_scene->handleKey(key);
    });
}

bool Runtime::receivedKey(Key key) const {
    return std::ranges::count(m_frameKeys, key) > 0;
}

void Runtime::runFrame(double elapsedSeconds, const std::function<void()>& publish) {
    m_scene->scheduler().beginFrame(elapsedSeconds);
    m_frameKeys.clear();

    // Input comes before the positions. The other way round, a pause would race the bubble or the
    // lesson end that falls due in the same frame.
    for (const auto& deliver : std::exchange(m_input, {})) runGuarded(deliver);
    m_scene->takeAudioPositions();
    m_scene->runStartSteps();
    m_scene->runUpdateSteps();
    m_scene->scheduler().runDueCalls();
    m_scene->freeRetiredComponents();
    m_ports.preferences.commit();
    publish();

    if (std::exchange(m_reloadRequested, false)) loadScene();
    if (std::exchange(m_quitRequested, false)) m_ports.device.quit();
}

void Runtime::loadScene() {
    m_scene = std::make_unique<Scene>();
    m_buildScene(*m_scene);
    m_scene->runStartSteps();
}

const Ports& ports() {
    return Runtime::current().ports();
}

Scene& Scene::current() {
    return Runtime::current().scene();
}

bool wasAndroidBackKeyReleased() {
    return ports().device.isAndroid() && Runtime::current().receivedKey(Key::Escape);
}

}  // namespace bublina
