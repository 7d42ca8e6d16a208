#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class QWidget;

// A layer over a whole window that takes the user's attention: an alert, a sheet, a
// presented screen. While it is up, what lies beneath is out of reach of the keyboard,
// the mouse and screen readers (its widgets are hidden), yet still seen through the
// layer: a still picture of it is shown in its place. When the layer hides or goes,
// everything beneath comes back, with the keyboard focus where it was.
class ModalLayer : public QObject {
    Q_OBJECT
public:
    // `layer` must be a direct child of its window. Covering the same layer twice
    // does nothing; layers over layers nest.
    static void cover(QWidget* layer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ModalLayer(QWidget* layer);
    void paintPicture();
    void uncover();

    QPointer<QWidget> m_layer;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_picture;
    QPointer<QWidget> m_focus;
    bool m_focusRinged; // the keyboard had put it there: it gets its ring back
    QList<QPointer<QWidget>> m_beneath; // in stacking order, bottom first
    QPixmap m_seen;
};
