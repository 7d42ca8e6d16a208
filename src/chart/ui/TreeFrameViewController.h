#pragma once

#include "core/ChartScene.h"
#include "platform/ViewController.h"

#include <QList>
#include <QStringList>

class ChartView;

// The chart screen. The entry form sets the four inputs, then pushes it; the
// whole chart is built once, when the view loads.
class TreeFrameViewController : public ViewController {
    Q_OBJECT
public:
    explicit TreeFrameViewController(QWidget* parent = nullptr);

    // Inputs from the entry form.
    QStringList kinvoraArr;
    QList<QStringList> fatherSibling;
    qint64 sibling = 0;
    qint64 child = 0;

    // The background choice: a background picture's name or a hex colour.
    QString selectimageName = QStringLiteral("90A4AE");

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }

    const ChartScene& scene() const { return m_scene; }
    ChartView* chartView() const { return m_chartView; }
    qint64 buttontag() const { return m_buttontag; }

    void goBack();
    void didTapCapture();
    void buttonPressed(qint64 tag);

signals:
    void photoRequested(qint64 buttonTag);
    void optionsRequested();

private:
    ChartScene m_scene;
    ChartView* m_chartView = nullptr;
    qint64 m_buttontag = 0;
};
