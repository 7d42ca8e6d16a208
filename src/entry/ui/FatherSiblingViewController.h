#pragma once

#include "entry/FatherSiblingDelegate.h"
#include "entry/FatherSiblingForm.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/ViewController.h"

class Button;
struct FatherSiblingRow;

// The father's brothers and sisters, one table section each, shown as a sheet over
// the main form. The main form sets FinalFatherSib and delegate before presenting
// it; Done or Cancel hands a list back through the delegate and closes the sheet.
class FatherSiblingViewController : public ViewController,
                                    public TableViewDataSource,
                                    public TableViewDelegate,
                                    public TextFieldDelegate {
    Q_OBJECT
public:
    explicit FatherSiblingViewController(QWidget* parent = nullptr);

    // The list handed in (shown on appearing) and, after Done, the list handed back.
    QList<QStringList> FinalFatherSib;
    FatherSiblingDelegate* delegate = nullptr;

    TableView* SiblingTable = nullptr;
    Button* btnCancel = nullptr;
    Button* btnDone = nullptr;

    const FatherSiblingForm& form() const { return m_form; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Table.
    int numberOfSections(TableView* table) override;
    int numberOfRowsInSection(TableView* table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView* table, int section) override;
    void didSelectRowAtIndexPath(TableView*, IndexPath) override { }

    // Text fields.
    bool textFieldShouldChange(TextField* field, const QString& newText) override;
    void textFieldDidEndEditing(TextField* field) override;
    bool textFieldShouldReturn(TextField* field) override;

    // Button actions; each recovers its section and row from the sender's tag.
    void AddSiblingCellWithSender(qint64 tag);
    void removeCellWithSender(qint64 tag);
    void AddMarriedCellWithSender(qint64 tag);
    void addChildCellWithSender(qint64 tag);
    void ChildremoveCellWithSender(qint64 tag);
    void didTapDoneBtn();
    void didTapCancel();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void configureField(TextField* field, const FatherSiblingRow& row);
    void configureButton(Button* button, const FatherSiblingRow& row);
    void buttonTapped(qint64 tag);
    void finishEditing();
    void reload();

    FatherSiblingForm m_form;
};
