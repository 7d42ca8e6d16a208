/*
 * Shows the father's siblings as a sheet over the dimmed main form and edits them there, with
 * every data rule kept in the FatherSiblingForm m_form; the table reads its sections and rows from
 * it as data source. viewWillAppear loads FinalFatherSib into the form. Each button's tag is
 * decoded by FatherSiblingTag into an action on one section or row, and the table is reloaded
 * afterwards. Names are capitalized and stored when a field's edit ends. Done ends open edits,
 * validates, packs the sections into FinalFatherSib and hands them to the delegate; Cancel hands
 * back the form's cancel() copy. Both then dismiss the sheet.
 */
#include "entry/ui/FatherSiblingViewController.h"
#include "core/AssetImages.h"
#include "entry/FamilyValidation.h"
#include "entry/FatherSiblingTag.h"
#include "entry/MainFormRows.h"
#include "entry/NameCapitalization.h"
#include "entry/ui/RemovableTableCell.h"
#include "entry/ui/TableMarriedCell.h"
#include "entry/ui/tableViewCell.h"
#include "platform/Button.h"
#include "platform/FittingLabel.h"
#include "platform/Theme.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

//: The title of the forms' alerts
const char* const alertTitle = QT_TRANSLATE_NOOP("FatherSiblingViewController", "Alert");
//: An alert's button that closes it
const char* const limitAction = QT_TRANSLATE_NOOP("FatherSiblingViewController", "OK");
//: An alert's button that closes it
const char* const validationAction = QT_TRANSLATE_NOOP("FatherSiblingViewController", "ok");

constexpr int sheetTop = 44; // the dimmed main form shows above the sheet
constexpr int cornerRadius = 16;
constexpr int sectionHeaderHeight = 40;

// A flat text button for the sheet's title bar; bold picks DemiBold (Done) over Normal (Cancel).
Button* makeBarButton(const QString& text, const QColor& color, bool bold, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setText(text);
    button->setFont(Theme::font(16, bold ? QFont::DemiBold : QFont::Normal));
    button->setMinimumHeight(Theme::touchTarget);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Like a bar button on a phone: tapping it leaves the keyboard where it is; Tab reaches it.
    button->setFocusPolicy(Qt::TabFocus);
    // The colour fills the %1 after Theme::sheet has processed the style text.
    button->setStyleSheet(
        Theme::sheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                                    " padding: 0 10px; }"
                                    "QPushButton:pressed { background: @pressed; border-radius: 8px; }"))
            .arg(color.name()));
    return button;
}

} // namespace

FatherSiblingViewController::FatherSiblingViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("FatherSiblingViewController"));
}

// Builds the widget tree once. The sheet holds the grabber, the bar (Cancel, title, Done) and the
// table, stacked top to bottom, and the sheet sits in this view's layout.
void FatherSiblingViewController::viewDidLoad()
{
    auto* sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("SiblingSheet"));
    // A plain QWidget paints its style-sheet background only with this attribute set.
    sheet->setAttribute(Qt::WA_StyledBackground);
    sheet->setMaximumWidth(Theme::readableColumnWidth);
    // The #SiblingSheet selector matches this widget alone, so the background and rounded corners
    // do not reach its children.
    sheet->setStyleSheet(QStringLiteral("#SiblingSheet { background: %1; border-top-left-radius: %2px;"
                                        " border-top-right-radius: %2px; }")
                             .arg(Theme::surface.name())
                             .arg(cornerRadius));

    // A grabber and a title bar, as a phone draws a sheet.
    auto* grabber = new QWidget(sheet);
    grabber->setObjectName(QStringLiteral("SheetGrabber"));
    grabber->setAttribute(Qt::WA_StyledBackground);
    grabber->setFixedSize(36, 5);
    grabber->setStyleSheet(
        Theme::sheet(QStringLiteral("#SheetGrabber { background: @grabber; border-radius: 2px; }")));

    btnCancel = makeBarButton(tr("Cancel"), Theme::primary, false, sheet);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAccessibleName(btnCancel->text());
    setEscapeButton(btnCancel);
    btnCancel->setAction([this](Button*) { didTapCancel(); });
    btnDone = makeBarButton(tr("Done"), Theme::accent, true, sheet);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    btnDone->setAccessibleName(btnDone->text());
    btnDone->setAction([this](Button*) { didTapDoneBtn(); });

    auto* title = new FittingLabel(tr("Father's Siblings"), sheet);
    title->setObjectName(QStringLiteral("SheetTitle"));
    title->setFont(Theme::font(18, QFont::DemiBold));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::text.name()));
    // The title gives way to the buttons on a narrow screen.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* bar = new QWidget(sheet);
    bar->setObjectName(QStringLiteral("SheetBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(Theme::navigationBarHeight);
    bar->setStyleSheet(
        QStringLiteral("#SheetBar { border-bottom: 1px solid %1; }").arg(Theme::hairline.name()));
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(6, 0, 6, 0);
    barLayout->setSpacing(4);
    barLayout->addWidget(btnCancel);
    // Stretch 1 gives the title all the width between the two buttons.
    barLayout->addWidget(title, 1);
    barLayout->addWidget(btnDone);

    SiblingTable = new TableView(sheet);
    SiblingTable->setObjectName(QStringLiteral("SiblingTable"));
    // cellForRowAtIndexPath dequeues by the row's reuseIdentifier, so each identifier the form's
    // rows use needs a factory registered here.
    SiblingTable->registerCell(tableViewCell::reuseIdentifier, [] { return new tableViewCell; });
    SiblingTable->registerCell(TableMarriedCell::reuseIdentifier, [] { return new TableMarriedCell; });
    SiblingTable->registerCell(RemovableTableCell::reuseIdentifier, [] { return new RemovableTableCell; });
    SiblingTable->setTableFooterView(new QWidget(SiblingTable));
    SiblingTable->setSectionHeaderHeight(sectionHeaderHeight);
    SiblingTable->setDelegate(this);
    SiblingTable->setDataSource(this);

    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 6, 0, 0);
    sheetLayout->setSpacing(0);
    sheetLayout->addWidget(grabber, 0, Qt::AlignHCenter);
    sheetLayout->addWidget(bar);
    sheetLayout->addWidget(SiblingTable, 1);

    auto* layout = new QHBoxLayout(this);
    // The top margin leaves the sheetTop strip for the dimmed overlay that paintEvent draws.
    layout->setContentsMargins(0, sheetTop, 0, 0);
    layout->addWidget(sheet);
}

void FatherSiblingViewController::viewWillAppear(bool)
{
    // The form is rebuilt from FinalFatherSib on every appearance, so nothing of an earlier visit
    // survives in m_form.
    m_form.setFinalFatherSib(FinalFatherSib);
    m_form.loadFinalFatherSib();
    reload();
}

void FatherSiblingViewController::paintEvent(QPaintEvent*)
{
    // The main form stays visible, dimmed, beneath the sheet.
    QPainter painter(this);
    // The whole view is filled, and the sheet child paints over it, leaving the overlay visible
    // only above and beside the sheet.
    painter.fillRect(rect(), Theme::dimOverlay);
}

int FatherSiblingViewController::numberOfSections(TableView*)
{
    qDebug() << "father's sibling sections" << m_form.Nofathersib();
    // Each uncle or aunt is one table section.
    return static_cast<int>(m_form.Nofathersib());
}

int FatherSiblingViewController::numberOfRowsInSection(TableView*, int section)
{
    return m_form.rowCount(section);
}

QString FatherSiblingViewController::titleForHeaderInSection(TableView*, int section)
{
    // Headers count from 1: section 0 shows "Uncle/Aunt 1".
    return tr("Uncle/Aunt %1").arg(section + 1);
}

// Tag and delegate are set again on every call, because a reused cell's field may have belonged to
// another row.
void FatherSiblingViewController::configureField(TextField* field, const FatherSiblingRow& row)
{
    field->setTag(row.fieldTag);
    field->setDelegate(this);
    field->setReadOnly(false);
    field->setFocusPolicy(Qt::StrongFocus);
    // The field being typed in keeps its text; it is stored when the edit ends.
    if (!field->isEditing())
        field->setText(row.text);
    field->setPlaceholder(row.placeholder);
    if (!field->isEditing())
        field->setCursorPosition(0);
}

void FatherSiblingViewController::configureButton(Button* button, const FatherSiblingRow& row)
{
    // A negative buttonTag means the row has no button: it is hidden and its action cleared, so a
    // reused cell cannot fire another row's action.
    button->setVisible(row.buttonTag >= 0);
    button->setTag(row.buttonTag);
    button->setAccessibleName(row.buttonName);
    button->setAction(row.buttonTag >= 0
            ? Button::Action([this](Button* sender) { buttonTapped(sender->tag()); })
            : Button::Action());
}

// The cell's class, found by qobject_cast on the dequeued cell, decides which controls are filled
// from the row. A cell of another class is returned unconfigured, and a null cell is passed
// through.
TableViewCell* FatherSiblingViewController::cellForRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    using Kind = FatherSiblingRow::Kind;
    const FatherSiblingRow row = m_form.row(indexPath.section, indexPath.row);
    TableViewCell* cell = table->dequeueReusableCell(row.reuseIdentifier, indexPath);
    if (auto* nameCell = qobject_cast<tableViewCell*>(cell)) {
        configureField(nameCell->txtFieldValue, row);
        configureButton(nameCell->btnExpendCell, row);
        // On an UncleName row the button adds an uncle or aunt; on any other row it adds a cousin.
        nameCell->btnExpendCell->setToolTip(
            row.kind == Kind::UncleName ? tr("Add uncle or aunt") : tr("Add cousin"));
    } else if (auto* removable = qobject_cast<RemovableTableCell*>(cell)) {
        configureField(removable->txtFieldVal, row);
        configureButton(removable->RemoveCell, row);
        removable->RemoveCell->setToolTip(
            row.kind == Kind::UncleName ? tr("Remove uncle or aunt") : tr("Remove cousin"));
    } else if (auto* married = qobject_cast<TableMarriedCell*>(cell)) {
        // The married state chooses the same image name for the icon and for the imageName
        // property.
        const QString image = row.married ? QStringLiteral("check1") : QStringLiteral("uncheck1");
        married->MarriedText->setText(MainFormText::translated(MainFormText::married));
        configureButton(married->areYouMarried, row);
        married->areYouMarried->setIcon(AssetImages::icon(image));
        married->areYouMarried->setProperty("imageName", image);
    }
    if (cell) {
        // Married rows show no selection highlight; every other row keeps the default style.
        cell->setSelectionStyle(row.kind == Kind::Married ? TableViewCell::SelectionStyle::None
                                                          : TableViewCell::SelectionStyle::Default);
    }
    return cell;
}

// Tags that do not decode are ignored. Each kind goes to its handler, which decodes the tag again,
// and text-field tags do nothing here.
void FatherSiblingViewController::buttonTapped(qint64 tag)
{
    using Kind = FatherSiblingTag::Kind;
    const auto target = FatherSiblingTag::decode(tag);
    if (!target)
        return;
    switch (target->kind) {
    case Kind::AddUncle:
        AddSiblingCellWithSender(tag);
        break;
    case Kind::RemoveUncle:
        removeCellWithSender(tag);
        break;
    case Kind::Married:
        AddMarriedCellWithSender(tag);
        break;
    case Kind::AddCousin:
        addChildCellWithSender(tag);
        break;
    case Kind::RemoveCousin:
        ChildremoveCellWithSender(tag);
        break;
    case Kind::TextField:
        break;
    }
}

void FatherSiblingViewController::reload()
{
    if (SiblingTable)
        SiblingTable->reloadData();
}

void FatherSiblingViewController::AddSiblingCellWithSender(qint64 tag)
{
    // Only the single addUncle tag adds a section. When addSection returns false, the limit alert
    // is shown, and the table reloads in both cases.
    if (tag != FatherSiblingTag::addUncle)
        return;
    if (!m_form.addSection())
        presentAlert(
            tr(alertTitle), ValidationMessage::translated(ValidationMessage::uncleLimit), tr(limitAction));
    reload();
}

void FatherSiblingViewController::removeCellWithSender(qint64 tag)
{
    qDebug() << "Tag value" << tag;
    const auto target = FatherSiblingTag::decode(tag);
    // The section comes from the decoded tag, not from the button's current cell.
    if (target && target->kind == FatherSiblingTag::Kind::RemoveUncle)
        m_form.removeSection(target->section);
    reload();
}

void FatherSiblingViewController::AddMarriedCellWithSender(qint64 tag)
{
    qDebug() << "married" << tag;
    const auto target = FatherSiblingTag::decode(tag);
    if (target && target->kind == FatherSiblingTag::Kind::Married)
        m_form.toggleMarried(target->section);
    reload();
}

void FatherSiblingViewController::addChildCellWithSender(qint64 tag)
{
    const auto target = FatherSiblingTag::decode(tag);
    // Only LimitReached brings up the alert; any other result just reloads.
    if (target && target->kind == FatherSiblingTag::Kind::AddCousin
        && m_form.addCousin(target->section) == FatherSiblingForm::CousinResult::LimitReached)
        presentAlert(
            tr(alertTitle), ValidationMessage::translated(ValidationMessage::cousinLimit), tr(limitAction));
    reload();
}

void FatherSiblingViewController::ChildremoveCellWithSender(qint64 tag)
{
    const auto target = FatherSiblingTag::decode(tag);
    if (target && target->kind == FatherSiblingTag::Kind::RemoveCousin)
        m_form.removeCousin(target->section, target->row);
    reload();
}

// Every keystroke is accepted as typed; capitalization happens once, when the edit ends.
bool FatherSiblingViewController::textFieldShouldChange(TextField*, const QString&)
{
    return true;
}

void FatherSiblingViewController::textFieldDidEndEditing(TextField* field)
{
    // The row comes from the tag, which still names it when the field's cell has just
    // scrolled out of view (the edit ends as the cell is hidden).
    const auto target = FatherSiblingTag::decode(field->tag());
    if (!target || target->kind != FatherSiblingTag::Kind::TextField)
        return;
    // When the form refuses the name (a married row or a row that no longer exists), nothing
    // changed and no reload is queued.
    if (!m_form.setName(target->section, target->row, capitalized(field->text())))
        return;
    // Later, not now: the edit may end inside the table's own layout pass.
    QMetaObject::invokeMethod(
        this, [this] { reload(); }, Qt::QueuedConnection);
}

bool FatherSiblingViewController::textFieldShouldReturn(TextField* field)
{
    qDebug() << "return" << field->tag();
    // Return moves the focus on to the next field instead of only closing the keyboard.
    field->moveToNextField();
    return true;
}

void FatherSiblingViewController::finishEditing()
{
    // What the user sees in a field being typed in is what Done validates and returns.
    if (!SiblingTable)
        return;
    // Only visible cells are scanned; ending each open edit brings its text into m_form before
    // valid() runs.
    for (TableViewCell* cell : SiblingTable->visibleCells()) {
        for (TextField* field : cell->findChildren<TextField*>()) {
            if (field->isEditing()) {
                field->clearFocus();
                field->endEditing();
            }
        }
    }
}

void FatherSiblingViewController::didTapDoneBtn()
{
    finishEditing();
    // A failing rule shows its message and keeps the sheet open with the edits intact.
    if (const auto message = m_form.valid()) {
        presentAlert(tr(alertTitle), ValidationMessage::translated(*message), tr(validationAction));
        return;
    }
    // FinalFatherSib is overwritten only once every rule holds.
    FinalFatherSib = m_form.packSections();
    // The delegate is optional; the sheet is dismissed whether or not one is set.
    if (delegate)
        delegate->finishpassingWithArray(FinalFatherSib);
    dismissViewController(true);
}

void FatherSiblingViewController::didTapCancel()
{
    // The list goes back exactly as it came: nothing of this visit is kept.
    FinalFatherSib = m_form.cancel();
    // Cancel still notifies the delegate, passing it the list as it came in.
    if (delegate)
        delegate->finishpassingWithArray(FinalFatherSib);
    dismissViewController(true);
}
