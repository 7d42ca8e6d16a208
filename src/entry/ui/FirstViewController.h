#pragma once

#include "core/FamilyRecord.h"
#include "entry/FatherSiblingDelegate.h"
#include "entry/MotherSideDelegate.h"
#include "entry/ui/FamilyMenu.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/ViewController.h"

#include <QPointer>

struct MainFormRow;
class Button;

// The entry form the app starts on: one table whose rows are the family record.
// It owns the record, opens the father's-siblings form from row 2 and hands a
// valid record to the chart screen.
class FirstViewController : public ViewController,
                            public TableViewDataSource,
                            public TableViewDelegate,
                            public TextFieldDelegate,
                            public FatherSiblingDelegate,
                            public MotherSideDelegate {
    Q_OBJECT
public:
    explicit FirstViewController(QWidget* parent = nullptr);

    // The record (read by tests and the chart hand-off).
    const FamilyRecord& record() const { return m_record; }
    bool validaForm() const { return m_validaForm; }
    TableView* tableView() const { return m_tableView; }
    // The header's family actions (new, open, save, import, export).
    FamilyMenu* familyMenu() const { return m_familyMenu; }
    // Fills both forms with a family that passed the forms' rules.
    void setRecord(const FamilyRecord& record);
    // The mother's parents and her brothers and sisters (her sheet fills them).
    const MotherSide& motherSide() const { return m_motherSide; }
    void setMotherSide(const MotherSide& side);

    void viewDidLoad() override;
    bool shouldAutorotate() const override { return false; }

    // Table.
    int numberOfRowsInSection(TableView* table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView*, IndexPath) override { }

    // Text fields.
    bool textFieldShouldChange(TextField* field, const QString& newText) override;
    void textFieldDidEndEditing(TextField* field) override;
    bool textFieldShouldReturn(TextField* field) override;

    void finishpassingWithArray(const QList<QStringList>& array) override;
    void finishPassingMotherSide(const MotherSide& side) override;

    // Button actions.
    void addSiblingCell();
    void addChildCell();
    void AddMarriedCellWithSender(qint64 tag);
    void removeCellWithSender(qint64 tag);
    void fathersibling();
    // The mother row's button: her sheet opens once she is named.
    void motherFamily();
    void FormValidation();
    void validation();

signals:
    // The record passed the rules: the chart should be created from it.
    void chartRequested();
    // Row 2: the father's-siblings form should open over this form.
    void fatherSiblingsRequested();
    // The mother row's button: the "Mother's family" sheet should open over this form.
    void motherSideRequested();
    // A name, row or the father's siblings changed (the family is kept after each change).
    void recordChanged();

private:
    void configureButton(Button* button, const MainFormRow& row);
    void configureField(TextField* field, const MainFormRow& row);
    void reload();

    FamilyRecord m_record;
    MotherSide m_motherSide;
    bool m_validaForm = false;
    QPointer<TableView> m_tableView;
    QPointer<FamilyMenu> m_familyMenu;
};
