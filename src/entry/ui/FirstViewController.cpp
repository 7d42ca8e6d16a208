/*
 * The main entry form: a table whose rows are built from the family record by mainFormRow, each
 * row's text field and button wired back to this controller. Typing and button taps change
 * m_record, then reload() redraws the table and emits recordChanged, so anything listening sees
 * each change. The father's-siblings button, the mother row's button and Get Tree open nothing
 * themselves: they check a required name or run validation, then emit a signal for the caller to
 * act on. Results from the two sheets come back through finishpassingWithArray and
 * finishPassingMotherSide, which store them and reload.
 */
#include "entry/ui/FirstViewController.h"
#include "core/AssetImages.h"
#include "entry/FamilyValidation.h"
#include "entry/MainFormRows.h"
#include "entry/NameCapitalization.h"
#include "entry/ui/ButtonTableViewCell.h"
#include "entry/ui/FamilyMenu.h"
#include "entry/ui/FatherSiblingViewController.h"
#include "entry/ui/RemovableTableCell.h"
#include "entry/ui/TableMarriedCell.h"
#include "entry/ui/tableViewCell.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/ReadingSide.h"
#include "platform/Theme.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {

//: The title of the forms' alerts
const char* const alertTitle = QT_TRANSLATE_NOOP("FirstViewController", "Alert");
//: An alert's button that closes it
const char* const alertAction = QT_TRANSLATE_NOOP("FirstViewController", "ok");

// Returns the header and hands the menu back through menu, since the caller also needs the menu.
// The menu is parented to the inner column, so it goes away with the header.
QWidget* makeHeader(QWidget* parent, FamilyMenu** menu)
{
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("FormHeader"));
    // A plain QWidget paints no style sheet background without this attribute, so the coloured bar
    // would not show.
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#FormHeader { background: %1; }").arg(Theme::primary.name()));
    auto* title = new QLabel(QObject::tr("Kinvora Tree"), header);
    title->setFont(Theme::titleFont());
    title->setStyleSheet(QStringLiteral("color: white;"));
    auto* subtitle = new QLabel(QObject::tr("Enter your family, then create the tree"), header);
    subtitle->setFont(Theme::secondaryFont());
    subtitle->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 0.8);"));
    subtitle->setWordWrap(true); // a longer language takes a second line rather than being cut
    ReadingSide::follow(title);
    ReadingSide::follow(subtitle);
    // The menu sits beside the title; the subtitle has the column's full width. The bar
    // spans the window; its contents keep to the form's column.
    auto* column = new QWidget(header);
    column->setObjectName(QStringLiteral("FormHeaderColumn"));
    column->setMaximumWidth(Theme::readableColumnWidth);
    auto* bar = new QHBoxLayout(header);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(column);
    *menu = new FamilyMenu(column);
    auto* layout = new QGridLayout(column);
    // The right margin is small because the menu button sits there; the mirror call below swaps
    // the sides for right-to-left languages.
    layout->setContentsMargins(Theme::sideMargin, 14, 4, 14);
    ReadingSide::mirrorMargins(layout); // the title keeps its margin on the reading side
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(2);
    layout->addWidget(title, 0, 0, Qt::AlignVCenter);
    layout->addWidget((*menu)->button(), 0, 1);
    layout->addWidget(subtitle, 1, 0, 1, 2);
    // Stretching only column 0 gives the title all spare width, which pushes the menu button to
    // the far edge of the column.
    layout->setColumnStretch(0, 1);
    return header;
}

} // namespace

FirstViewController::FirstViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("FirstViewController"));
}

void FirstViewController::viewDidLoad()
{
    setNavigationBarHidden(true);

    // cellForRowAtIndexPath dequeues by each row's reuseIdentifier, so all four cell kinds it can
    // ask for are registered here before the first reloadData.
    m_tableView = new TableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    m_tableView->registerCell(tableViewCell::reuseIdentifier, [] { return new tableViewCell; });
    m_tableView->registerCell(TableMarriedCell::reuseIdentifier, [] { return new TableMarriedCell; });
    m_tableView->registerCell(ButtonTableViewCell::reuseIdentifier, [] { return new ButtonTableViewCell; });
    m_tableView->registerCell(RemovableTableCell::reuseIdentifier, [] { return new RemovableTableCell; });
    m_tableView->setTableFooterView(new QWidget(m_tableView));
    m_tableView->setDelegate(this);
    m_tableView->setDataSource(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FamilyMenu* menu = nullptr;
    layout->addWidget(makeHeader(this, &menu));
    // Kept in a QPointer, so familyMenu() returns null rather than a dangling pointer once the
    // header is destroyed.
    m_familyMenu = menu;
    // A readable column in a wide window, centred by its row (a row shares out the width
    // its widgets cannot take on both sides).
    m_tableView->setMaximumWidth(Theme::readableColumnWidth);
    auto* column = new QHBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tableView);
    layout->addLayout(column, 1);
    m_tableView->reloadData();
}

// The section is ignored: there is one row per entry of kinvoraVal, and mainFormRow decides what
// each index shows.
int FirstViewController::numberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(m_record.kinvoraVal.size());
}

void FirstViewController::configureField(TextField* field, const MainFormRow& row)
{
    // The tag is the record index that the text field callbacks write back to.
    field->setTag(row.tag);
    field->setDelegate(this);
    field->setText(row.text);
    field->setReadOnly(!row.editable);
    // Read-only rows also refuse focus, so tabbing and moveToNextField skip them.
    field->setFocusPolicy(row.editable ? Qt::StrongFocus : Qt::NoFocus);
    field->setPlaceholder(row.placeholder, row.placeholderInSystemBlue ? Theme::systemBlue : QColor());
    field->setAccessibleName(row.fieldName);
    // Starting at position 0 shows a long name from its beginning rather than its end.
    field->setCursorPosition(0);
}

void FirstViewController::configureButton(Button* button, const MainFormRow& row)
{
    button->setVisible(row.buttonVisible);
    button->setTag(row.tag);
    button->setAccessibleName(row.buttonName);
    // Cells are reused, so every action is set again here; None clears whatever a previous row
    // left on the button. Remove and ToggleMarried read the tag at tap time, so they act on the
    // row the button shows now.
    switch (row.action) {
    case MainRowAction::OpenFatherSiblings:
        button->setAction([this](Button*) { fathersibling(); });
        break;
    case MainRowAction::OpenMotherSide:
        button->setAction([this](Button*) { motherFamily(); });
        break;
    case MainRowAction::AddSibling:
        button->setAction([this](Button*) { addSiblingCell(); });
        break;
    case MainRowAction::AddChild:
        button->setAction([this](Button*) { addChildCell(); });
        break;
    case MainRowAction::Remove:
        button->setAction([this](Button* sender) { removeCellWithSender(sender->tag()); });
        break;
    case MainRowAction::ToggleMarried:
        button->setAction([this](Button* sender) { AddMarriedCellWithSender(sender->tag()); });
        break;
    case MainRowAction::GetTree:
        button->setAction([this](Button*) { FormValidation(); });
        break;
    case MainRowAction::None:
        button->setAction({});
        break;
    }
}

TableViewCell* FirstViewController::cellForRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    // The row is rebuilt from the record on every call, so a reused cell never keeps an earlier
    // row's text, tag or action.
    const MainFormRow row = mainFormRow(m_record, indexPath.row, m_motherSide);
    TableViewCell* cell = table->dequeueReusableCell(row.reuseIdentifier, indexPath);
    if (auto* nameCell = qobject_cast<tableViewCell*>(cell)) {
        configureField(nameCell->txtFieldValue, row);
        configureButton(nameCell->btnExpendCell, row);
        nameCell->btnExpendCell->setToolTip(row.action == MainRowAction::OpenFatherSiblings
                ? tr("Father's brothers and sisters")
                : tr("Add"));
        // Overrides the generic tooltip just set, because the mother row's button opens her sheet
        // rather than adding a row.
        if (row.action == MainRowAction::OpenMotherSide)
            nameCell->btnExpendCell->setToolTip(row.buttonName);
        nameCell->setDetail(row.detail);
    } else if (auto* removable = qobject_cast<RemovableTableCell*>(cell)) {
        configureField(removable->txtFieldVal, row);
        configureButton(removable->RemoveCell, row);
    } else if (auto* married = qobject_cast<TableMarriedCell*>(cell)) {
        configureButton(married->areYouMarried, row);
        married->areYouMarried->setIcon(AssetImages::icon(row.checkImage));
        married->areYouMarried->setProperty("imageName", row.checkImage);
    } else if (auto* buttonCell = qobject_cast<ButtonTableViewCell*>(cell)) {
        configureButton(buttonCell->btnGetTree, row);
    }
    if (cell)
        cell->setSelectionStyle(
            row.selectable ? TableViewCell::SelectionStyle::Default : TableViewCell::SelectionStyle::None);
    return cell;
}

bool FirstViewController::textFieldShouldChange(TextField* field, const QString& newText)
{
    qDebug() << "text field" << field->tag();
    // Each keystroke is stored at once, so the record and recordChanged follow the text without
    // waiting for the edit to end.
    m_record.setName(field->tag(), newText);
    emit recordChanged();
    return true;
}

void FirstViewController::textFieldDidEndEditing(TextField* field)
{
    qDebug() << "end editing" << field->tag();
    const qint64 tag = field->tag();
    // The tag comes from the field, so it is checked against the record before use; an empty name
    // is left as it is.
    if (tag < 0 || tag >= m_record.kinvoraVal.size() || m_record.kinvoraVal[tag].isEmpty())
        return;
    // The stored name is capitalized and shown again in the field, then stored and announced like
    // any other edit.
    const QString name = capitalized(m_record.kinvoraVal[tag]);
    field->setText(name);
    m_record.setName(tag, name);
    emit recordChanged();
}

bool FirstViewController::textFieldShouldReturn(TextField* field)
{
    qDebug() << "return" << field->tag();
    field->moveToNextField();
    return true;
}

void FirstViewController::reload()
{
    // The table is null before viewDidLoad or after it is destroyed; the signal is still emitted
    // so record changes are never missed.
    if (m_tableView)
        m_tableView->reloadData();
    emit recordChanged();
}

void FirstViewController::setRecord(const FamilyRecord& record)
{
    m_record = record;
    reload();
}

void FirstViewController::addSiblingCell()
{
    m_record.addSiblingCell();
    reload();
}

void FirstViewController::addChildCell()
{
    m_record.addChildCell();
    reload();
}

// The tag is not used: toggleMarried takes no row.
void FirstViewController::AddMarriedCellWithSender(qint64)
{
    m_record.toggleMarried();
    reload();
}

void FirstViewController::removeCellWithSender(qint64 tag)
{
    m_record.removeCell(tag);
    reload();
}

void FirstViewController::finishpassingWithArray(const QList<QStringList>& array)
{
    // The sheet's list replaces the stored one whole.
    m_record.finalArraySibling = array;
    qDebug() << "father's siblings" << array.size();
    reload();
}

void FirstViewController::setMotherSide(const MotherSide& side)
{
    m_motherSide = side;
    reload();
}

void FirstViewController::finishPassingMotherSide(const MotherSide& side)
{
    setMotherSide(side);
}

void FirstViewController::motherFamily()
{
    // value() gives an empty string for an index past the end, so a short list counts as an
    // unnamed mother.
    if (m_record.kinvoraVal.value(FamilyRecord::motherRow).isEmpty()) {
        presentAlert(tr(alertTitle), ValidationMessage::translated(ValidationMessage::motherNameRequired),
            tr(alertAction));
        return;
    }
    emit motherSideRequested();
}

void FirstViewController::validation()
{
    // Reset first, so any failing run leaves the flag false. The main form is checked before the
    // mother side, and only the first message found is shown.
    m_validaForm = false;
    std::optional<QString> message = validateMainForm(m_record);
    if (!message)
        message = validateMotherSide(m_record, m_motherSide);
    if (message) {
        presentAlert(tr(alertTitle), ValidationMessage::translated(*message), tr(alertAction));
        return;
    }
    m_validaForm = true;
}

void FirstViewController::FormValidation()
{
    validation();
    // Reads the flag validation() just set; the chart is requested only when no rule failed.
    if (m_validaForm)
        emit chartRequested();
}

void FirstViewController::fathersibling()
{
    // The father must be named before his brothers and sisters can be entered.
    if (m_record.kinvoraVal.value(FamilyRecord::fatherRow).isEmpty()) {
        presentAlert(tr(alertTitle), ValidationMessage::translated(ValidationMessage::fatherNameRequired),
            tr(alertAction));
        return;
    }
    emit fatherSiblingsRequested();
}
