#pragma once

#include "entry/MotherSideDelegate.h"
#include "entry/MotherSideForm.h"
#include "platform/TableView.h"
#include "platform/TextField.h"
#include "platform/ViewController.h"

class Button;

// "Mother's family": her father and mother, then her brothers and sisters as sections
// with married, spouse and cousins, shown as a sheet over the main form in the look of
// the father's-siblings sheet. The main form sets motherSide and delegate before
// presenting it; Done or Cancel hands a side back through the delegate and closes it.
class MotherSideViewController : public ViewController,
                                 public TableViewDataSource,
                                 public TableViewDelegate,
                                 public TextFieldDelegate {
    Q_OBJECT
public:
    explicit MotherSideViewController(QWidget* parent = nullptr);

    // The side handed in (shown on appearing) and, after Done, the side handed back.
    MotherSide motherSide;
    MotherSideDelegate* delegate = nullptr;

    TableView* SiblingTable = nullptr;
    Button* btnCancel = nullptr;
    Button* btnDone = nullptr;

    const MotherSideForm& form() const { return m_form; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    int numberOfSections(TableView* table) override;
    int numberOfRowsInSection(TableView* table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath indexPath) override;
    QString titleForHeaderInSection(TableView* table, int section) override;
    void didSelectRowAtIndexPath(TableView*, IndexPath) override { }

    bool textFieldShouldChange(TextField* field, const QString& newText) override;
    void textFieldDidEndEditing(TextField* field) override;
    bool textFieldShouldReturn(TextField* field) override;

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

    MotherSideForm m_form;
};
