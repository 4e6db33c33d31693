#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

/// Holds a panel that is made when it is first needed. The panel is the one item declared inside, or the file `source`.
/// With `afterFirstFrame`, it is made as soon as the first frame has been shown, for what the first frame can do
/// without.
class LazyPanel : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "content")
    Q_PROPERTY(QQmlComponent* content MEMBER _content)
    Q_PROPERTY(QUrl source MEMBER _source)
    Q_PROPERTY(bool afterFirstFrame MEMBER _afterFirstFrame)
    Q_PROPERTY(QQuickItem* panel READ panel NOTIFY panelChanged)

public:
    /// Makes the panels that wait for the first frame. The stage calls it once that frame is out; code that needs one
    /// of them earlier calls it itself.
    static void LoadWaiting();
    /// Makes the panel of the holder with this object name, wherever it is on the canvas.
    static void LoadNamed(const QString& name);

    /// The panel, as its file leaves it: shown or hidden.
    Q_INVOKABLE QQuickItem* Load();
    /// Shows the panel, above the panels beside it.
    Q_INVOKABLE QQuickItem* Open();
    Q_INVOKABLE void Close();
    /// Null until the panel is made.
    QQuickItem* panel() const { return _panel; }

Q_SIGNALS:
    void panelChanged();

protected:
    void componentComplete() override;

private:
    QQmlComponent* _content = nullptr;
    QUrl _source;
    bool _afterFirstFrame = false;
    QPointer<QQuickItem> _panel;
};
