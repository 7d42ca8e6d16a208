/*
 * Shows modal sheets over a window. Each sheet is a child of the top-level window that covers it,
 * keeps covering it as the window resizes, dims it, and centres a white card. The card holds a
 * heading, a content column and a row of buttons. A subclass fills the column through content()
 * and addButton(), then calls present(). ChartSettingsSheet reports the settings again on every
 * switch toggle. LifeYearsSheet checks its two dates when saved, and either shows the problem or
 * closes and passes the dates on.
 */
#include "chart/ui/ChartSheets.h"

#include "core/AssetImages.h"
#include "platform/ModalLayer.h"
#include "platform/TextField.h"
#include "platform/Theme.h"

#include <QCheckBox>
#include <QDate>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

ChartSheet::ChartSheet(QWidget* window, const QString& title)
    : QWidget(window)
{
    setObjectName(QStringLiteral("ChartSheet"));
    setAccessibleName(title);
    // The sheet starts at the window's size; the event filter installed next resizes it whenever
    // the window resizes.
    setGeometry(window->rect());
    window->installEventFilter(this);

    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("ChartSheetCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(QStringLiteral("#ChartSheetCard { background: white; border-radius: 14px; }"));
    // The card is 344 px wide but leaves 12 px on each side of a narrow window: a 300 px window
    // gives a 276 px card.
    m_card->setFixedWidth(std::min(344, window->width() - 24));
    auto* shadow = new QGraphicsDropShadowEffect(m_card);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    m_card->setGraphicsEffect(shadow);

    auto* heading = new QLabel(title, m_card);
    heading->setFont(Theme::font(17, QFont::DemiBold));
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);

    // Both layouts are created without a parent; adding them to the card's layout below takes them
    // in.
    m_content = new QVBoxLayout;
    m_content->setSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_buttons = buttons;

    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(20, 20, 20, 8);
    cardLayout->setSpacing(8);
    cardLayout->addWidget(heading);
    cardLayout->addLayout(m_content);
    cardLayout->addLayout(buttons);

    // Equal stretches above and below centre the card vertically, and the alignment centres it
    // horizontally.
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_card, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void ChartSheet::present(QWidget* first)
{
    ModalLayer::cover(this);
    QWidget::show();
    raise();
    // A null `first` leaves keyboard focus where it was.
    if (first)
        first->setFocus(Qt::TabFocusReason);
}

QPushButton* ChartSheet::addButton(const QString& title, bool primary)
{
    auto* button = new QPushButton(title, m_card);
    button->setAccessibleName(title);
    button->setMinimumHeight(Theme::touchTarget);
    button->setCursor(Qt::PointingHandCursor);
    // The primary button differs only in weight, 700 against 500; both are flat text in the
    // theme's primary colour.
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                       " font-size: 16pt; font-weight: %2; }"
                       "QPushButton:pressed { background: #ECEFF1; border-radius: 8px; }")
            .arg(Theme::primary.name(), primary ? QStringLiteral("700") : QStringLiteral("500")));
    m_buttons->addWidget(button);
    return button;
}

void ChartSheet::dismiss()
{
    hide();
    // Deleted later, not at once, because dismiss is called from the sheet's own button signals
    // and slots, which are still running.
    deleteLater();
}

bool ChartSheet::eventFilter(QObject* watched, QEvent* event)
{
    // Only the parent window's resizes are acted on; the base call still lets the event through,
    // so the window handles it as well.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void ChartSheet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The dimming is black at an alpha of 110 out of 255 over the whole window. This fill also
    // hides whatever the card does not cover.
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
}

void ChartSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Esc goes through the virtual cancel(), so a subclass's cancelling behaviour applies to
        // the key as well.
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

// Builds one switch: the detail text serves as both the accessible description and the tooltip,
// and the row is at least a touch target tall.
QCheckBox* switchRow(QWidget* parent, const QString& title, const QString& detail, bool on)
{
    auto* box = new QCheckBox(title, parent);
    box->setAccessibleName(title);
    box->setAccessibleDescription(detail);
    box->setToolTip(detail);
    box->setChecked(on);
    box->setFont(Theme::fieldFont());
    box->setMinimumHeight(Theme::touchTarget);
    box->setCursor(Qt::PointingHandCursor);
    // The forms' own check box pictures, at their size.
    box->setStyleSheet(QStringLiteral("QCheckBox { spacing: 10px; color: %1; }"
                                      "QCheckBox::indicator { width: 28px; height: 28px; }"
                                      "QCheckBox::indicator:checked { image: url(%2); }"
                                      "QCheckBox::indicator:unchecked { image: url(%3); }")
                           .arg(Theme::text.name(), AssetImages::resourcePath(QStringLiteral("check1")),
                               AssetImages::resourcePath(QStringLiteral("uncheck1"))));
    return box;
}

} // namespace

ChartSettingsSheet* ChartSettingsSheet::show(
    QWidget* over, const ChartSettings& settings, std::function<void(const ChartSettings&)> changed)
{
    // Without a widget or its window nothing is created and null is returned; otherwise the window
    // owns the sheet as its parent.
    QWidget* window = over ? over->window() : nullptr;
    if (!window)
        return nullptr;
    auto* sheet = new ChartSettingsSheet(window, settings, std::move(changed));
    // The keyboard starts on the first switch.
    sheet->present(sheet->m_fullNames);
    return sheet;
}

ChartSettingsSheet::ChartSettingsSheet(
    QWidget* window, const ChartSettings& settings, std::function<void(const ChartSettings&)> changed)
    : ChartSheet(window, tr("Chart settings"))
{
    setObjectName(QStringLiteral("ChartSettingsSheet"));
    m_fullNames = switchRow(
        this, tr("Full names"), tr("Captions wrap to two lines before they are cut"), settings.fullNames);
    m_lifeYears = switchRow(
        this, tr("Life years"), tr("Birth and death years under the names, where known"), settings.lifeYears);
    m_photoButtons = switchRow(this, tr("Photo buttons in pictures"),
        tr("Empty boxes show the add-photo icon in the preview, saved and shared pictures"),
        settings.photoButtonsInPictures);
    for (QCheckBox* box : { m_fullNames, m_lifeYears, m_photoButtons }) {
        content()->addWidget(box);
        // Each switch changes the chart at once; the sheet only closes.
        connect(box, &QCheckBox::toggled, this, [this, changed] {
            if (changed)
                changed(current());
        });
    }
    QPushButton* done = addButton(tr("Done"), true);
    connect(done, &QPushButton::clicked, this, &ChartSheet::dismiss);
}

ChartSettings ChartSettingsSheet::current() const
{
    // The values are given in brace order, so this order must match the order of ChartSettings'
    // members.
    return { m_fullNames->isChecked(), m_lifeYears->isChecked(), m_photoButtons->isChecked() };
}

LifeYearsSheet* LifeYearsSheet::show(
    QWidget* over, const QString& name, const LifeDates& dates, std::function<void(const LifeDates&)> saved)
{
    QWidget* window = over ? over->window() : nullptr;
    if (!window)
        return nullptr;
    auto* sheet = new LifeYearsSheet(window, name, dates, std::move(saved));
    sheet->present(sheet->m_born);
    return sheet;
}

LifeYearsSheet::LifeYearsSheet(
    QWidget* window, const QString& name, const LifeDates& dates, std::function<void(const LifeDates&)> saved)
    : ChartSheet(
        window, name.trimmed().isEmpty() ? tr("Life years") : tr("Life years of %1").arg(name.trimmed()))
    , m_saved(std::move(saved))
{
    setObjectName(QStringLiteral("LifeYearsSheet"));
    auto field = [this](const QString& placeholder, const QString& text) {
        auto* f = new TextField(this);
        f->setPlaceholder(placeholder);
        f->setText(text);
        f->setFont(Theme::fieldFont());
        f->setMinimumHeight(Theme::touchTarget);
        content()->addWidget(f);
        // Return in either field saves, just as the Save button does.
        connect(f, &QLineEdit::returnPressed, this, &LifeYearsSheet::save);
        return f;
    };
    m_born = field(tr("Born"), dates.born);
    m_died = field(tr("Died"), dates.died);
    auto* hint = new QLabel(tr("A year such as 1901, or a date such as 12 MAR 1901"), this);
    hint->setFont(Theme::secondaryFont());
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::secondaryText.name()));
    hint->setWordWrap(true);
    content()->addWidget(hint);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("LifeYearsProblem"));
    m_problem->setFont(Theme::secondaryFont());
    m_problem->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::danger.name()));
    m_problem->setWordWrap(true);
    m_problem->hide();
    content()->addWidget(m_problem);

    QPushButton* cancelButton = addButton(tr("Cancel"), false);
    // A lambda is used here so the call goes through the virtual cancel().
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    QPushButton* saveButton = addButton(tr("Save"), true);
    connect(saveButton, &QPushButton::clicked, this, &LifeYearsSheet::save);
}

void LifeYearsSheet::save()
{
    // The text is trimmed before it is checked, and the trimmed text is what gets saved.
    const LifeDates dates { m_born->text().trimmed(), m_died->text().trimmed() };
    // The current year is passed so the check can judge the dates against today. Any message
    // returned blocks the save.
    if (const std::optional<QString> problem = LifeYears::problem(dates, QDate::currentDate().year())) {
        // The typed text stays for the user to correct.
        m_problem->setText(*problem);
        m_problem->setAccessibleName(*problem);
        m_problem->show();
        return;
    }
    // The sheet is dismissed before the callback runs. Because deletion is deferred, the sheet and
    // m_saved are still alive during the call.
    dismiss();
    if (m_saved)
        m_saved(dates);
}
