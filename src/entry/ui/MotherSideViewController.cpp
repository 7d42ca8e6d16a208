/*
 * The mother's family sheet: a dimmed overlay with a rounded panel holding a Cancel/Done bar above
 * a sectioned table. Every value lives in m_form, which viewWillAppear reloads from the public
 * motherSide each time the sheet appears. One section holds her parents; the others are her
 * brothers and sisters, edited through m_form.siblings(). Buttons carry tags that FatherSiblingTag
 * decodes into an action and a section or row; names are stored only when a field's edit ends.
 * Done closes open edits, validates, packs m_form and hands it to the delegate; Cancel hands back
 * what m_form.cancel() returns; both then close the sheet.
 */
#include "entry/ui/MotherSideViewController.h"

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

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

//: The title of the forms' alerts
const char* const alertTitle = QT_TRANSLATE_NOOP("MotherSideViewController", "Alert");
//: An alert's button that closes it
const char* const limitAction = QT_TRANSLATE_NOOP("MotherSideViewController", "OK");
//: An alert's button that closes it
const char* const validationAction = QT_TRANSLATE_NOOP("MotherSideViewController", "ok");

// The father's-siblings sheet's measures, so the two sheets look alike.
constexpr int sheetTop = 44;
constexpr int cornerRadius = 16;
constexpr int sectionHeaderHeight = 40;

// A text-only bar button. The fixed size policy keeps it at its text's width so the title takes
// the rest of the bar, and it takes focus only by Tab.
Button* makeBarButton(const QString& text, const QColor& color, bool bold, QWidget* parent)
{
    auto* button = new Button(parent);
    button->setText(text);
    button->setAccessibleName(text);
    button->setFont(Theme::font(16, bold ? QFont::DemiBold : QFont::Normal));
    button->setMinimumHeight(Theme::touchTarget);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(
        Theme::sheet(QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                                    " padding: 0 10px; }"
                                    "QPushButton:pressed { background: @pressed; border-radius: 8px; }"))
            .arg(color.name()));
    return button;
}

} // namespace

MotherSideViewController::MotherSideViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("MotherSideViewController"));
}

void MotherSideViewController::viewDidLoad()
{
    auto* sheet = new QWidget(this);
    sheet->setObjectName(QStringLiteral("SiblingSheet"));
    sheet->setAttribute(Qt::WA_StyledBackground);
    sheet->setMaximumWidth(Theme::readableColumnWidth);
    sheet->setStyleSheet(QStringLiteral("#SiblingSheet { background: %1; border-top-left-radius: %2px;"
                                        " border-top-right-radius: %2px; }")
                             .arg(Theme::surface.name())
                             .arg(cornerRadius));

    auto* grabber = new QWidget(sheet);
    grabber->setObjectName(QStringLiteral("SheetGrabber"));
    grabber->setAttribute(Qt::WA_StyledBackground);
    grabber->setFixedSize(36, 5);
    grabber->setStyleSheet(
        Theme::sheet(QStringLiteral("#SheetGrabber { background: @grabber; border-radius: 2px; }")));

    btnCancel = makeBarButton(tr("Cancel"), Theme::primary, false, sheet);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    setEscapeButton(btnCancel);
    btnCancel->setAction([this](Button*) { didTapCancel(); });
    btnDone = makeBarButton(tr("Done"), Theme::accent, true, sheet);
    btnDone->setObjectName(QStringLiteral("btnDone"));
    btnDone->setAction([this](Button*) { didTapDoneBtn(); });

    auto* title = new FittingLabel(tr("Mother's family"), sheet);
    title->setObjectName(QStringLiteral("SheetTitle"));
    title->setFont(Theme::font(18, QFont::DemiBold));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::text.name()));
    // Ignored lets the layout give the title only the width the two buttons leave, instead of
    // widening the bar to fit the text.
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
    barLayout->addWidget(title, 1);
    barLayout->addWidget(btnDone);

    SiblingTable = new TableView(sheet);
    SiblingTable->setObjectName(QStringLiteral("SiblingTable"));
    SiblingTable->setAccessibleName(tr("Mother's family"));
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
    // The top margin leaves sheetTop pixels of the dimmed main form showing above the sheet.
    layout->setContentsMargins(0, sheetTop, 0, 0);
    layout->addWidget(sheet);
}

void MotherSideViewController::viewWillAppear(bool)
{
    // The form is loaded afresh from motherSide on every appearance, before the table reads it, so
    // nothing from an earlier visit survives.
    m_form.setMotherSide(motherSide);
    m_form.load();
    reload();
}

void MotherSideViewController::paintEvent(QPaintEvent*)
{
    // The main form stays visible, dimmed, beneath the sheet.
    QPainter painter(this);
    // Covers the whole widget; the sheet then paints over it, leaving the dim only around the
    // sheet.
    painter.fillRect(rect(), Theme::dimOverlay);
}

int MotherSideViewController::numberOfSections(TableView*)
{
    return m_form.sectionCount();
}

int MotherSideViewController::numberOfRowsInSection(TableView*, int section)
{
    return m_form.rowCount(section);
}

QString MotherSideViewController::titleForHeaderInSection(TableView*, int section)
{
    if (section == MotherSideForm::parentsSection)
        return tr("Her parents");
    // The section index is shown as is, so section 2 reads "Uncle/Aunt 2".
    return tr("Uncle/Aunt %1").arg(section);
}

void MotherSideViewController::configureField(TextField* field, const FatherSiblingRow& row)
{
    field->setTag(row.fieldTag);
    field->setDelegate(this);
    field->setReadOnly(false);
    field->setFocusPolicy(Qt::StrongFocus);
    // A reload can come while the user is typing; leaving the text and cursor of an edited field
    // alone keeps it from being overwritten mid-edit.
    if (!field->isEditing())
        field->setText(row.text);
    field->setPlaceholder(row.placeholder);
    field->setAccessibleName(row.placeholder);
    if (!field->isEditing())
        field->setCursorPosition(0);
}

void MotherSideViewController::configureButton(Button* button, const FatherSiblingRow& row)
{
    // A negative tag means the row has no button: it is hidden and its action cleared, so a reused
    // cell cannot fire an old one.
    button->setVisible(row.buttonTag >= 0);
    button->setTag(row.buttonTag);
    button->setAccessibleName(row.buttonName);
    button->setAction(row.buttonTag >= 0
            ? Button::Action([this](Button* sender) { buttonTapped(sender->tag()); })
            : Button::Action());
}

TableViewCell* MotherSideViewController::cellForRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    using Kind = FatherSiblingRow::Kind;
    const FatherSiblingRow row = m_form.row(indexPath.section, indexPath.row);
    TableViewCell* cell = table->dequeueReusableCell(row.reuseIdentifier, indexPath);
    if (auto* nameCell = qobject_cast<tableViewCell*>(cell)) {
        configureField(nameCell->txtFieldValue, row);
        configureButton(nameCell->btnExpendCell, row);
        nameCell->btnExpendCell->setToolTip(
            row.kind == Kind::UncleName ? tr("Add uncle or aunt") : tr("Add cousin"));
    } else if (auto* removable = qobject_cast<RemovableTableCell*>(cell)) {
        configureField(removable->txtFieldVal, row);
        configureButton(removable->RemoveCell, row);
        removable->RemoveCell->setToolTip(
            row.kind == Kind::UncleName ? tr("Remove uncle or aunt") : tr("Remove cousin"));
    } else if (auto* married = qobject_cast<TableMarriedCell*>(cell)) {
        // The married row's box shows the checked or unchecked image; the image name is also kept
        // as a property on the button.
        const QString image = row.married ? QStringLiteral("check1") : QStringLiteral("uncheck1");
        married->MarriedText->setText(MainFormText::translated(MainFormText::married));
        configureButton(married->areYouMarried, row);
        married->areYouMarried->setIcon(AssetImages::icon(image));
        married->areYouMarried->setProperty("imageName", image);
    }
    if (cell)
        cell->setSelectionStyle(row.kind == Kind::Married ? TableViewCell::SelectionStyle::None
                                                          : TableViewCell::SelectionStyle::Default);
    return cell;
}

void MotherSideViewController::buttonTapped(qint64 tag)
{
    using Kind = FatherSiblingTag::Kind;
    const auto target = FatherSiblingTag::decode(tag);
    // A tag that does not decode is ignored.
    if (!target)
        return;
    FatherSiblingForm& siblings = m_form.siblings();
    switch (target->kind) {
    case Kind::AddUncle:
        // When addSection refuses, the limit alert is shown and nothing is added; the reload below
        // still runs.
        if (!siblings.addSection())
            presentAlert(tr(alertTitle), ValidationMessage::translated(ValidationMessage::uncleLimit),
                tr(limitAction));
        break;
    case Kind::RemoveUncle:
        // Sections here are in the sibling form's numbering, as decoded from the tag.
        siblings.removeSection(target->section);
        break;
    case Kind::Married:
        siblings.toggleMarried(target->section);
        break;
    case Kind::AddCousin:
        if (siblings.addCousin(target->section) == FatherSiblingForm::CousinResult::LimitReached)
            presentAlert(tr(alertTitle), ValidationMessage::translated(ValidationMessage::cousinLimit),
                tr(limitAction));
        break;
    case Kind::RemoveCousin:
        siblings.removeCousin(target->section, target->row);
        break;
    case Kind::TextField:
        // Field tags are handled by textFieldDidEndEditing, so there is nothing to do and no
        // reload.
        return;
    }
    reload();
}

void MotherSideViewController::reload()
{
    if (SiblingTable)
        SiblingTable->reloadData();
}

bool MotherSideViewController::textFieldShouldChange(TextField*, const QString&)
{
    // Keystrokes are not stored; a name reaches m_form only when its edit ends, which is why Done
    // closes open edits first.
    return true;
}

void MotherSideViewController::textFieldDidEndEditing(TextField* field)
{
    // The row comes from the tag, which still names it when the field's cell has just
    // scrolled out of view.
    const QString name = capitalized(field->text());
    bool stored = false;
    // A parent row's tag is tried first; otherwise a sibling field's tag is decoded. m_form
    // numbers sibling sections one higher than the tag does, hence the + 1.
    if (const int parent = MotherSideForm::parentRowOf(field->tag()); parent >= 0) {
        stored = m_form.setName(MotherSideForm::parentsSection, parent, name);
    } else if (const auto target = FatherSiblingTag::decode(field->tag());
               target && target->kind == FatherSiblingTag::Kind::TextField) {
        stored = m_form.setName(target->section + 1, target->row, name);
    }
    // An unrecognised tag or a refused name causes no reload.
    if (!stored)
        return;
    // Later, not now: the edit may end inside the table's own layout pass.
    QMetaObject::invokeMethod(
        this, [this] { reload(); }, Qt::QueuedConnection);
}

bool MotherSideViewController::textFieldShouldReturn(TextField* field)
{
    field->moveToNextField();
    return true;
}

void MotherSideViewController::finishEditing()
{
    // What the user sees in a field being typed in is what Done validates and returns.
    if (!SiblingTable)
        return;
    // Only visible cells are searched for a field still being edited.
    for (TableViewCell* cell : SiblingTable->visibleCells()) {
        for (TextField* field : cell->findChildren<TextField*>()) {
            if (field->isEditing()) {
                field->clearFocus();
                field->endEditing();
            }
        }
    }
}

void MotherSideViewController::didTapDoneBtn()
{
    finishEditing();
    // valid() returns a message only when a rule fails; the sheet then stays open with the user's
    // entries kept.
    if (const auto message = m_form.valid()) {
        presentAlert(tr(alertTitle), ValidationMessage::translated(*message), tr(validationAction));
        return;
    }
    // motherSide is updated before the delegate is called, so the public field and the delegate
    // both hold the packed result.
    motherSide = m_form.pack();
    if (delegate)
        delegate->finishPassingMotherSide(motherSide);
    dismissViewController(true);
}

void MotherSideViewController::didTapCancel()
{
    // The side goes back exactly as it came: nothing of this visit is kept.
    motherSide = m_form.cancel();
    if (delegate)
        delegate->finishPassingMotherSide(motherSide);
    dismissViewController(true);
}
