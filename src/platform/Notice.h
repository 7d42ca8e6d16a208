#pragma once

#include <QLabel>
#include <QPointer>
#include <QStringList>

// A short non-modal message at the bottom of the window ("Image copied", "Saved to
// …/asha.json", a family that could not be kept): it takes no focus and no taps,
// fades away by itself, and a newer notice replaces the one showing. Screen readers
// are told as for an alert, so the message is spoken without moving the user.
class Notice : public QLabel {
    Q_OBJECT
public:
    // Shows `text` over the window `over` is in; nullptr when `over` is in none.
    static Notice* show(QWidget* over, const QString& text);

    // How long a notice stays before it fades.
    static constexpr int showMilliseconds = 3500;
    static constexpr int fadeMilliseconds = 400;

    // Starts the fade at once (a tap elsewhere, tests).
    void fadeAway();

    // Test seam: while one lives, every text shown is recorded, in order.
    class Recorder {
    public:
        Recorder();
        ~Recorder();
        Recorder(const Recorder&) = delete;
        Recorder& operator=(const Recorder&) = delete;
        const QStringList& texts() const { return m_texts; }
        QString last() const { return m_texts.value(m_texts.size() - 1); }

    private:
        friend class Notice;
        QStringList m_texts;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Notice(QWidget* window, const QString& text);
    void place();

    QString m_text;
    bool m_fading = false;
};
