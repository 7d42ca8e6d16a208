#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for a file to open or a place to save. The app uses the system's
// dialogs; tests install a fake that answers from a queue.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    // The chosen file, or empty when the user cancelled.
    virtual QString openFile(QWidget* over, const QString& title, const QString& filter) = 0;
    virtual QString saveFile(
        QWidget* over, const QString& title, const QString& suggestedName, const QString& filter)
        = 0;

    static FilePicker& current();
    // Replaces the picker (tests); nullptr restores the app's own.
    static void setCurrent(FilePicker* picker);
};

// Answers each question with the next queued path ("" = cancelled) and records the titles asked.
class FakeFilePicker : public FilePicker {
public:
    FakeFilePicker() { setCurrent(this); }
    ~FakeFilePicker() override { setCurrent(nullptr); }

    void answer(const QString& path) { m_answers.append(path); }
    const QStringList& questions() const { return m_questions; }

    QString openFile(QWidget*, const QString& title, const QString&) override { return next(title); }
    QString saveFile(QWidget*, const QString& title, const QString&, const QString&) override
    {
        return next(title);
    }

private:
    QString next(const QString& title)
    {
        m_questions.append(title);
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    }

    QStringList m_answers;
    QStringList m_questions;
};
