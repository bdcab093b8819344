/// The bridge between the scene and QML.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointF>

#include "platform/scene.h"
#include "platform/widgets.h"

namespace bublina {

/// Where the frame loop and the nodes meet, without knowing each other.
class SceneBridge : public QObject {
    Q_OBJECT

public:
    static SceneBridge& instance();

signals:
    void framePublished();
    void inputQueued();
};

/// One scene object as QML sees it: `SceneNode { name: "player/pause" }`. It takes a copy of the
/// object's widgets once a frame, and follows the name across a reload of the scene. A name that
/// the scene does not have is a node that is not shown.
class SceneNode : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool usable READ usable NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY changed)
    Q_PROPERTY(QString sprite READ sprite NOTIFY changed)
    Q_PROPERTY(QColor tint READ tint NOTIFY changed)
    Q_PROPERTY(QColor buttonColor READ buttonColor NOTIFY changed)
    Q_PROPERTY(float value READ value NOTIFY changed)
    Q_PROPERTY(QPointF from READ from NOTIFY changed)
    Q_PROPERTY(QPointF to READ to NOTIFY changed)
    Q_PROPERTY(int timesPlayed READ timesPlayed NOTIFY changed)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY changed)

public:
    explicit SceneNode(QObject* parent = nullptr);

    QString name() const { return QString::fromStdString(m_name); }
    void setName(const QString& name);

    /// The object is shown, and its label or image is enabled.
    bool shown() const { return m_state.shown; }
    bool usable() const { return m_state.usable; }
    QString text() const;  ///< Plain text, with real line breaks.
    QColor textColor() const;
    QString fieldText() const;
    QString sprite() const;
    QColor tint() const;
    QColor buttonColor() const;
    float value() const { return m_state.value; }
    /// The ends of the last slide, in widths and heights of the panel. (0, 0) is in view.
    QPointF from() const;
    QPointF to() const;
    int timesPlayed() const { return m_state.timesPlayed; }
    /// How many objects "<name>/0", "<name>/1" and so on there are.
    int itemCount() const;

    Q_INVOKABLE void press();
    Q_INVOKABLE void move(float value);
    Q_INVOKABLE void edit(const QString& text);

signals:
    void changed();
    void played();  ///< A slide begins, which may be the same one again.

private:
    struct State {
        bool shown = false, usable = false;
        String text, fieldText;
        std::string sprite;
        Color textColor, tint, buttonColor;
        float value = 0;
        Place from = Place::InView, to = Place::InView;
        int timesPlayed = 0;

        bool operator==(const State&) const = default;
    };

    void refresh();
    State read() const;

    std::string m_name;
    Ref<SceneObject> m_object;
    State m_state;
};

}  // namespace bublina
