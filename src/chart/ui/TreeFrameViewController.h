#pragma once

#include "chart/ChartModel.h"
#include "core/ChartCapture.h"
#include "core/ChartScene.h"
#include "core/FamilyDocument.h"
#include "platform/CollectionView.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>

class ChartView;
class PhotoImport;

// The chart screen. The app flow hands it the family (setFamily), then pushes it;
// the whole chart is built once, when the view loads. Its options menu restyles
// the background from two palettes and captures the chart for the preview.
class TreeFrameViewController : public ViewController,
                                public TableViewDataSource,
                                public TableViewDelegate,
                                public CollectionViewDataSource,
                                public CollectionViewDelegate {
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

    // The palettes and the background choice: a background picture's name or a hex colour.
    const QStringList colorArray;
    const QStringList backgroundArrayT;
    const QStringList backgroundArray;
    const QStringList OptionArr;
    // An Options row's text in the language shown now.
    QString optionTitle(int row) const;
    QString selectimageName = BackgroundCatalog::initialChoice;
    qint64 selectIndex = 0; // the strip's mode: 0 pictures, otherwise colours

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    bool shouldAutorotate() const override { return true; }

    const ChartScene& scene() const { return m_scene; }
    const ChartModel& model() const { return m_model; }
    ChartView* chartView() const { return m_chartView; }
    TableView* Hidetable() const { return m_hidetable; }
    CollectionView* collectionView() const { return m_collectionView; }
    // The picture shown behind the chart (empty for none) and the root view's colour.
    QString paperImage() const;
    QColor rootBackgroundColor() const { return m_rootColor; }
    qint64 buttontag() const;
    PhotoImport* photoImport() const { return m_photoImport; }

    void goBack();
    void didTapBack();
    void didTapOption();
    void didTapCapture();
    bool pressEscapeButton() override;
    void buttonPressed(qint64 tag);
    // "Chart settings": the sheet of switches; each change is drawn at once and kept.
    void showChartSettings();
    void applySettings(const ChartSettings& settings);
    // A box's menu ("Life years…") and the sheet it opens for the box's person.
    void showButtonMenu(qint64 buttonTag, const QPoint& globalPos);
    void editLifeYears(const QString& person);
    void setLifeDates(const QString& person, const LifeDates& dates);

    // Options menu.
    int numberOfRowsInSection(TableView* table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* table, IndexPath indexPath) override;

    // Swatch strip.
    int numberOfItemsInSection(CollectionView* view, int section) override;
    CollectionViewCell* cellForItemAtIndex(CollectionView* view, int item) override;
    void didSelectItemAtIndex(CollectionView* view, int item) override;

signals:
    void photoRequested(qint64 buttonTag);
    // "Preview": the chart's scene and background choice, for the preview screen.
    void previewRequested(const ChartCapture& capture);
    // Ctrl+P: the chart as pictures show it, for the print dialog.
    void printRequested(const ChartScene& scene);
    // The family's photos, background, settings or life dates changed here; the app keeps it.
    void familyChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showStrip(qint64 mode);
    void capture();
    void setPaperImage(const QString& pictureName);
    void setRootColor(const QColor& color);
    void layoutOverlays();
    // Ctrl++ / Ctrl+= zoom in, Ctrl+- zooms out, Ctrl+0 shows the chart at its own size,
    // Ctrl+9 or F fits it to the window.
    void addZoomShortcuts();
    void resetModel();

    std::shared_ptr<FamilyDocument> m_family;
    ChartScene m_scene;
    ChartModel m_model;
    ChartView* m_chartView = nullptr;
    QPointer<TableView> m_hidetable;
    QPointer<CollectionView> m_collectionView;
    QColor m_rootColor;
    PhotoImport* m_photoImport = nullptr;
    // A capture is being drawn: a second Preview waits for it rather than drawing twice.
    bool m_capturing = false;
};
