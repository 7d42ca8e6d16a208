#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class ChartView;

// What a screen reader finds on the chart: the photo buttons ChartView paints are not
// widgets, so this interface lists them as its children, each named "Photo of " and
// the name in its caption. Pressing one reports it as a click does.
class ChartViewAccessible : public QAccessibleWidget {
public:
    explicit ChartViewAccessible(ChartView* view);
    ~ChartViewAccessible() override;

    // Makes Qt's accessibility use this interface for every ChartView (once per process).
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    struct PhotoButton {
        qint64 tag = 0;
        QRectF rect; // in chart coordinates
        QString name;
    };
    ChartView* chartView() const;
    // The photo buttons as a click finds them: the topmost one at each place.
    const QList<PhotoButton>& photoButtons() const;

private:
    void refresh() const;
    void dropChildren() const;

    mutable quint64 m_revision = 0;
    mutable bool m_known = false;
    mutable QList<PhotoButton> m_buttons;
    mutable QList<QAccessible::Id> m_children;
};
