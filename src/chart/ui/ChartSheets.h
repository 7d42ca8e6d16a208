#pragma once

#include "core/ChartSettings.h"
#include "core/LifeYears.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TextField;

// A card over the dimmed window, as a phone shows a sheet: a title, its controls and
// its buttons. It holds the screen beneath (the backdrop takes every click) until it
// closes; Esc closes it as its cancelling button does.
class ChartSheet : public QWidget {
    Q_OBJECT
public:
    void dismiss();

protected:
    ChartSheet(QWidget* window, const QString& title);
    // Covers the window and puts the keyboard on `first`.
    void present(QWidget* first);
    QVBoxLayout* content() const { return m_content; }
    QPushButton* addButton(const QString& title, bool primary);
    virtual void cancel() { dismiss(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* m_card = nullptr;
    QVBoxLayout* m_content = nullptr;
    QLayout* m_buttons = nullptr;
};

// "Chart settings": three switches that change the chart at once.
class ChartSettingsSheet : public ChartSheet {
    Q_OBJECT
public:
    static ChartSettingsSheet* show(
        QWidget* over, const ChartSettings& settings, std::function<void(const ChartSettings&)> changed);

    QCheckBox* fullNames() const { return m_fullNames; }
    QCheckBox* lifeYears() const { return m_lifeYears; }
    QCheckBox* photoButtons() const { return m_photoButtons; }

private:
    ChartSettingsSheet(
        QWidget* window, const ChartSettings& settings, std::function<void(const ChartSettings&)> changed);
    ChartSettings current() const;

    QCheckBox* m_fullNames = nullptr;
    QCheckBox* m_lifeYears = nullptr;
    QCheckBox* m_photoButtons = nullptr;
};

// "Life years…" of one person: born and died, each a year or a GEDCOM date. Save
// keeps them when they are plausible (else says why and stays); Cancel changes nothing.
class LifeYearsSheet : public ChartSheet {
    Q_OBJECT
public:
    static LifeYearsSheet* show(QWidget* over, const QString& name, const LifeDates& dates,
        std::function<void(const LifeDates&)> saved);

    TextField* born() const { return m_born; }
    TextField* died() const { return m_died; }
    QLabel* problem() const { return m_problem; }
    void save();

private:
    LifeYearsSheet(QWidget* window, const QString& name, const LifeDates& dates,
        std::function<void(const LifeDates&)> saved);

    TextField* m_born = nullptr;
    TextField* m_died = nullptr;
    QLabel* m_problem = nullptr;
    std::function<void(const LifeDates&)> m_saved;
};
