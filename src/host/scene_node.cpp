/*
 * Copies scene objects into values that QML can bind to, and carries input the other way. Each
 * SceneNode listens to the one SceneBridge: when a frame is published, it reads its object again
 * and signals if the copy differs. Input goes to the current Runtime under the node's name, and
 * the bridge then announces that something is queued.
 */
#include "host/scene_node.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "platform/runtime.h"

namespace bublina {
namespace {

QColor toQColor(Color color) {
    return QColor::fromRgbF(color.red, color.green, color.blue, color.alpha);
}

// Each comparison counts as 0 or 1, so Left gives (-1, 0), Below gives (0, 1) since y grows
// downwards in QML, and InView gives (0, 0).
QPointF offsetOf(Place place) {
    return QPointF((place == Place::Right) - (place == Place::Left),
                   (place == Place::Below) - (place == Place::Above));
}

}  // namespace

SceneBridge& SceneBridge::instance() {
    static SceneBridge bridge;
    return bridge;
}

SceneNode::SceneNode(QObject* parent) : QObject(parent) {
    connect(&SceneBridge::instance(), &SceneBridge::framePublished, this, &SceneNode::refresh);
}

// Reads the object at once, so that bindings need not wait for the next frame.
void SceneNode::setName(const QString& name) {
    m_name = name.toStdString();
    m_object = Scene::current().find(m_name);
    m_state = read();
    emit changed();
}

QString SceneNode::text() const {
    return QString::fromStdU16String(replaceAll(m_state.text, kLineBreak, u"\n"));
}

QColor SceneNode::textColor() const {
    return toQColor(m_state.textColor);
}

QString SceneNode::fieldText() const {
    return QString::fromStdU16String(m_state.fieldText);
}

QString SceneNode::sprite() const {
    return QString::fromStdString(m_state.sprite);
}

QColor SceneNode::tint() const {
    return toQColor(m_state.tint);
}

QColor SceneNode::buttonColor() const {
    return toQColor(m_state.buttonColor);
}

QPointF SceneNode::from() const {
    return offsetOf(m_state.from);
}

QPointF SceneNode::to() const {
    return offsetOf(m_state.to);
}

// Counts up to the first gap: with "list/0", "list/1" and "list/3" the answer for "list" is 2.
int SceneNode::itemCount() const {
    int count = 0;
    while (Scene::current().find(m_name + "/" + std::to_string(count))) ++count;
    return count;
}

void SceneNode::press() {
    QGuiApplication::inputMethod()->commit();  // A word still being composed belongs to the answer.
    Runtime::current().press(m_name);
    emit SceneBridge::instance().inputQueued();
}

void SceneNode::move(float value) {
    Runtime::current().move(m_name, value);
    emit SceneBridge::instance().inputQueued();
}

void SceneNode::edit(const QString& text) {
    // The copy now matches what was typed, so refresh() stays quiet if the scene accepts the text
    // as it is.
    m_state.fieldText = text.toStdU16String();  // If the scene ends up with another, that shows.
    Runtime::current().edit(m_name, m_state.fieldText);
    emit SceneBridge::instance().inputQueued();
}

void SceneNode::refresh() {
    // An empty reference is looked up by name in each frame, so an object that appears later is
    // still found.
    if (!m_object) m_object = Scene::current().find(m_name);
    State state = read();
    if (state == m_state) return;
    // Only a rising count is a new slide. If the object goes away, its count falls back to 0, say
    // from 3, and that must not look like one.
    const bool wasPlayed = state.timesPlayed > m_state.timesPlayed;
    // Replaced before the signals, because handlers read the new values through the getters.
    m_state = std::move(state);
    if (wasPlayed) emit played();  // First, so that a leaving panel never stops being visible.
    emit changed();
}

SceneNode::State SceneNode::read() const {
    State state;
    // The default state is not shown and not usable, which is how a missing object appears in QML.
    if (!m_object) return state;

    state.shown = m_object->isShown();
    if (const auto label = m_object->find<Label>()) {
        state.shown &= label->enabled;
        state.text = label->text;
        state.textColor = label->color;
    }
    if (const auto image = m_object->find<Image>()) {
        // An object with both a label and an image is shown only if both are enabled.
        state.shown &= image->enabled;
        state.tint = image->color;
        if (image->sprite) state.sprite = image->sprite->name;
    }
    if (const auto control = m_object->find<Control>()) state.usable = control->isUsable();
    if (const auto button = m_object->find<Button>()) state.buttonColor = button->colors.normal;
    if (const auto slider = m_object->find<Slider>()) state.value = slider->value();
    if (const auto field = m_object->find<InputField>()) state.fieldText = field->text();
    if (const auto animator = m_object->find<Animator>()) {
        state.from = animator->slide().from;
        state.to = animator->slide().to;
        state.timesPlayed = animator->timesPlayed();
    }
    return state;
}

}  // namespace bublina
