#pragma once

#include "core/ChartCapture.h"
#include "core/ChartScene.h"
#include "core/FamilyDocument.h"
#include "platform/ViewController.h"

#include <QList>
#include <QStringList>

#include <memory>

class ChartView;

// The chart screen. The app flow hands it the family (setFamily), then pushes it;
// the whole chart is built once, when the view loads.
class TreeFrameViewController : public ViewController {
    Q_OBJECT
public:
    explicit TreeFrameViewController(QWidget* parent = nullptr);

    // The family to draw: its record becomes the four inputs below, its background
    // the initial choice, and the photos people were given go into their boxes.
    void setFamily(std::shared_ptr<FamilyDocument> family);
    const std::shared_ptr<FamilyDocument>& family() const { return m_family; }

    // The record's four values.
    QStringList kinvoraArr;
    QList<QStringList> fatherSibling;
    qint64 sibling = 0;
    qint64 child = 0;

    // The background choice: a background picture's name or a hex colour.
    QString selectimageName = QStringLiteral("90A4AE");

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return true; }

    const ChartScene& scene() const { return m_scene; }
    ChartView* chartView() const { return m_chartView; }
    qint64 buttontag() const { return m_buttontag; }

    void goBack();
    void didTapCapture();
    void buttonPressed(qint64 tag);

signals:
    void photoRequested(qint64 buttonTag);
    void optionsRequested();
    // "Preview": the chart was captured for the preview screen.
    void previewRequested(const ChartCapture& capture);

private:
    std::shared_ptr<FamilyDocument> m_family;
    ChartScene m_scene;
    ChartView* m_chartView = nullptr;
    qint64 m_buttontag = 0;
};
