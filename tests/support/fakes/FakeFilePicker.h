/*
 * Stands in for the file dialogs: each open or save request logs its title and is answered from a
 * queue the test fills in advance.
 */
#pragma once

#include "platform/FilePicker.h"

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
        // Answers are used first in, first out; once the queue runs dry, every further question
        // gets an empty path, which reads as cancelled.
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    }

    QStringList m_answers;
    QStringList m_questions;
};
