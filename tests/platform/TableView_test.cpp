/*
 * Tests TableView, a scrolling list that asks a data source for one cell per row and recycles
 * cells by identifier. The fixture builds a 390 by 600 table of 60-point rows and registers a
 * factory for LabelCell. It attaches a CountingSource, shows the table and loads it. Tests read
 * cells back through cellForRow and compare the label text, which the source sets to
 * "section/row". The source's counter shows how many rows an action configured, so the tests can
 * tell loading only what is on screen from loading every row. The last test builds its own hidden
 * window to check layout and painting across repeated hide and show.
 */
#include "platform/TableView.h"
#include "platform/TableViewCell.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A cell with one label in a vertical layout; the identifier it passes to the base is the same
// string the fixture registers and the source dequeues.
class LabelCell : public TableViewCell {
public:
    LabelCell()
        : TableViewCell(QStringLiteral("LabelCell"))
        , label(new QLabel(this))
    {
        (new QVBoxLayout(this))->addWidget(label);
    }
    // Parented to the cell, so Qt destroys it with the cell; tests reach it through a static_cast
    // from TableViewCell.
    QLabel* label;
};

// A data source that counts how many rows it was asked to configure.
class CountingSource : public TableViewDataSource {
public:
    // Holds one entry per section, giving that section's row count. The default single section of
    // 10000 rows is far more than fit on screen, so only a small window of rows should ever get
    // cells.
    QList<int> rowsPerSection { 10000 };
    // Incremented on every cellForRowAtIndexPath call; tests set it to 0 before an action and then
    // read how many rows that action configured.
    int configured = 0;
    int numberOfSections(TableView*) override { return static_cast<int>(rowsPerSection.size()); }
    // Indexes rowsPerSection directly, so it relies on the table asking only for sections below
    // numberOfSections.
    int numberOfRowsInSection(TableView*, int section) override { return rowsPerSection[section]; }
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath path) override
    {
        ++configured;
        // The cast holds because only LabelCell is ever registered under this identifier here; row
        // 9999 of section 0 gets the text "0/9999".
        auto* cell = static_cast<LabelCell*>(table->dequeueReusableCell(QStringLiteral("LabelCell"), path));
        cell->label->setText(QStringLiteral("%1/%2").arg(path.section).arg(path.row));
        return cell;
    }
};

class TableViewTest : public ::testing::Test {
protected:
    // Row height and factory are set before the data source and reloadData, so the first load
    // already uses 60-point rows. The table is shown before loading, so the tests can divide the
    // viewport's height by 60.
    void SetUp() override
    {
        table.resize(390, 600);
        table.setRowHeight(60);
        table.registerCell(QStringLiteral("LabelCell"), [] { return new LabelCell; });
        table.setDataSource(&source);
        table.show();
        table.reloadData();
    }
    // Gives an empty string when the row has no cell, so a comparison against expected text also
    // fails for a row left without a cell.
    QString textOf(IndexPath path) const
    {
        auto* cell = static_cast<LabelCell*>(table.cellForRow(path));
        return cell ? cell->label->text() : QString();
    }
    // Declared before table, so it is destroyed after it and outlives every use the table makes of
    // it.
    CountingSource source;
    TableView table;
};

TEST_F(TableViewTest, OnlyVisibleRowsOwnCellsAndAReloadConfiguresOnlyThem)
{
    // Gives one screenful of whole rows plus one for a row cut at an edge; with a 600-point
    // viewport that is 600 / 60 + 1 = 11, and 10 is also accepted.
    const int visibleRows = table.viewport()->height() / 60 + 1;
    EXPECT_LE(table.visibleCells().size(), visibleRows);
    EXPECT_GE(table.visibleCells().size(), visibleRows - 1);
    source.configured = 0;
    table.reloadData();
    // A reload of 10000 rows reconfigures only the rows that currently hold cells.
    EXPECT_LE(source.configured, visibleRows);
    EXPECT_EQ(textOf({ 0, 0 }), "0/0");
    // With no headers the content height is rows times row height: 10000 * 60 = 600000.
    EXPECT_EQ(table.contentHeight(), 10000 * 60);
}

TEST_F(TableViewTest, ScrollingReusesCellsAndShowsTheRightRows)
{
    table.scrollToRow({ 0, 9999 });
    EXPECT_EQ(textOf({ 0, 9999 }), "0/9999");
    // After jumping to the last row, row 0 is far off screen and must hold no cell.
    EXPECT_EQ(table.cellForRow({ 0, 0 }), nullptr);
    // 60 * 5000 = 300000 puts the top of row 5000 at the top of the viewport.
    table.verticalScrollBar()->setValue(60 * 5000);
    EXPECT_EQ(textOf({ 0, 5000 }), "0/5000");
    // findChildren counts every LabelCell ever parented to the viewport, including idle recycled
    // ones. The bound of two screenfuls allows a reuse pool but not one cell per row passed on the
    // way to row 9999.
    const auto created = table.viewport()->findChildren<LabelCell*>().size();
    EXPECT_LE(created, 2 * (table.viewport()->height() / 60 + 2)) << "cells are recycled";
}

// Records the rows the user tapped.
class TapRecorder : public TableViewDelegate {
public:
    QList<int> rows;
    // Records only the row, as the fixture's source has a single section.
    void didSelectRowAtIndexPath(TableView*, IndexPath path) override { rows.append(path.row); }
};

TEST_F(TableViewTest, ATapOnAScrolledTableSelectsTheRowUnderTheFinger)
{
    TapRecorder taps;
    table.setDelegate(&taps);
    table.verticalScrollBar()->setValue(60 * 5000 + 20); // row 5000 shows its lower 40 points at the top
    // If the scroll range stopped short, the row arithmetic of the clicks below would not hold.
    ASSERT_EQ(table.verticalScrollBar()->value(), 60 * 5000 + 20) << "the table scrolls that far";
    // With an offset of 20, y 10 falls 30 points into row 5000, y 45 is at 65 and falls in row
    // 5001 (60 to 120), and y 100 is at 120, the top edge of row 5002.
    for (int y : { 10, 45, 100 })
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, QPoint(200, y));
    EXPECT_EQ(taps.rows, QList<int>({ 5000, 5001, 5002 }));
}

TEST_F(TableViewTest, ReloadKeepsTheSameCellOnTheSameRow)
{
    TableViewCell* before = table.cellForRow({ 0, 3 });
    table.reloadData();
    // The identity check means reloadData reconfigures the existing widget instead of replacing
    // it.
    EXPECT_EQ(table.cellForRow({ 0, 3 }), before) << "a field being edited must stay the same widget";
}

TEST_F(TableViewTest, SectionsWithHeadersAndEmptySections)
{
    // The counts change after the fixture's load; the expectations below use the new counts, with
    // a 30-point header for every section, including the empty one.
    source.rowsPerSection = { 2, 0, 3 };
    table.setSectionHeaderHeight(30);
    // Three headers and five rows: 3 * 30 + 5 * 60 = 90 + 300 = 390.
    EXPECT_EQ(table.contentHeight(), 3 * 30 + 5 * 60);
    // Section 2 starts after header 0 (30), two rows (120) and header 1 (30); its own header (30)
    // then puts row 0 at 210.
    EXPECT_EQ(table.rectForRow({ 2, 0 }).top(), 30 + 120 + 30 + 30);
    EXPECT_EQ(textOf({ 2, 2 }), "2/2");
    // The path is looked up from the label, a child of the cell, so indexPathForCell has to
    // resolve a widget nested inside a cell.
    const auto path = table.indexPathForCell(static_cast<LabelCell*>(table.cellForRow({ 2, 1 }))->label);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, (IndexPath { 2, 1 }));
    // A row in an empty section has no place in the layout and gets a null rect.
    EXPECT_TRUE(table.rectForRow({ 1, 0 }).isNull());
}

TEST_F(TableViewTest, UnregisteredIdentifierGivesNoCell)
{
    // An unregistered identifier yields nullptr rather than a default cell.
    EXPECT_EQ(table.dequeueReusableCell(QStringLiteral("Nope"), { 0, 0 }), nullptr);
}

} // namespace

namespace {

// A table inside a screen: built and filled while hidden, sized while hidden, shown
// later, hidden and shown again, as an options menu is.
TEST(TableViewShownLater, EveryRowIsLaidOutAndDrawnEachTimeTheTableIsShown)
{
    QWidget window;
    window.resize(390, 700);
    auto* screen = new QWidget(&window);
    // The parent is hidden before the table is created, so the table is built and filled under a
    // hidden parent.
    screen->hide();
    CountingSource source;
    source.rowsPerSection = { 3 };
    auto* table = new TableView(screen);
    table->setRowHeight(52);
    table->setBackgroundColor(Qt::black);
    table->registerCell(QStringLiteral("LabelCell"), [] {
        auto* cell = new LabelCell;
        cell->label->setStyleSheet(QStringLiteral("color: white; font-size: 30px;"));
        // With no background fill on the cell, the pixels checked below are the white text over
        // the table's black background.
        cell->setAutoFillBackground(false);
        return cell;
    });
    table->setDataSource(&source);
    table->reloadData();
    // Hidden explicitly before its geometry is set, so the size is applied while the table is
    // hidden; 3 * 52 + 4 = 160 leaves 4 points beyond the three rows.
    table->hide();
    table->setGeometry(100, 8, 208, 3 * 52 + 4);
    window.show();
    // Waits for the window to be exposed first, because grabbing an unexposed window would not
    // show what was painted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    screen->setGeometry(window.rect());
    // The parent is shown only after the window is up, like a screen revealed later.
    screen->show();

    // Two rounds, because a second show after a hide must lay out and draw the rows again.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        table->show();
        // Lets pending layout and paint events run before the table is inspected.
        QCoreApplication::processEvents();
        ASSERT_EQ(table->visibleCells().size(), 3);
        // What reached the window, not a fresh render of the table.
        const QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        // The parent covers the whole window from its origin, so the table's geometry, relative to
        // that parent, is also its rect within the grabbed window image.
        const QImage drawn = shown.copy(table->geometry());
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            TableViewCell* cell = table->cellForRow({ 0, row });
            ASSERT_NE(cell, nullptr);
            EXPECT_TRUE(cell->isVisible());
            // Each cell spans the viewport's width and sits at row * 52, for example y 104 for row
            // 2.
            EXPECT_EQ(cell->geometry(), QRect(0, row * 52, table->viewport()->width(), 52));
            // Some of the row's pixels are the white text on the black table.
            int light = 0;
            for (int y = row * 52; y < (row + 1) * 52; ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    light += qGray(drawn.pixel(x, y)) > 160;
            EXPECT_GT(light, 20) << "row drawn blank";
        }
        table->hide();
        QCoreApplication::processEvents();
    }
}

} // namespace
