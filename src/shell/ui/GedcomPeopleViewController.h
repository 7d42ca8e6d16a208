#pragma once

#include "gedcom/GedcomData.h"
#include "platform/ViewController.h"

#include <QLineEdit>
#include <QListView>
#include <QPointer>

#include <memory>

class QSortFilterProxyModel;
class GedcomPeopleModel;

// The people of an imported GEDCOM file, searchable by name or years; the person
// chosen is the one whose family fills the forms. It opens at once, showing that
// the file is being read, and lists the people when they arrive.
class QProgressBar;

class GedcomPeopleViewController : public ViewController {
    Q_OBJECT
public:
    explicit GedcomPeopleViewController(const QString& fileName, QWidget* parent = nullptr);

    void viewDidLoad() override;
    void setPeople(std::shared_ptr<const GedcomData> data);
    bool isReading() const { return !m_data; }
    // How much of the file is read, 0 to 100 (-1 before the first report); the bar
    // shows it as a percentage.
    void setProgress(int percent);
    int progress() const;

    QLineEdit* searchField() const { return m_search; }
    QListView* list() const { return m_list; }
    // Rows shown after the search (for tests and screen readers).
    int visibleCount() const;

signals:
    void personChosen(qsizetype individual);
    void cancelled();

private:
    void chooseCurrent();

    QString m_fileName;
    std::shared_ptr<const GedcomData> m_data;
    QPointer<QWidget> m_reading;
    QPointer<QProgressBar> m_progress;
    int m_percent = -1;
    QPointer<QLineEdit> m_search;
    QPointer<QListView> m_list;
    GedcomPeopleModel* m_model = nullptr;
    QSortFilterProxyModel* m_filter = nullptr;
};
