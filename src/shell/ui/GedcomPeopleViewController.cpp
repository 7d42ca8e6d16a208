/*
 * Builds the screen for picking one person from a read GEDCOM file. It shows a coloured header
 * with a Cancel button, a search field, and a list that reads the people model through a
 * case-insensitive filter proxy. Until people arrive, a reading panel with a progress bar fills
 * the list's place. setProgress and setPeople may be called before viewDidLoad: they keep their
 * values, and viewDidLoad replays them. A pick by activation, click, or Return in the search field
 * emits personChosen with the individual index stored in the model.
 */
#include "shell/ui/GedcomPeopleViewController.h"

#include "gedcom/GedcomPeopleModel.h"
#include "platform/Button.h"
#include "platform/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QScroller>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>
#include <algorithm>

GedcomPeopleViewController::GedcomPeopleViewController(const QString& fileName, QWidget* parent)
    : ViewController(parent)
    , m_fileName(fileName)
{
    setObjectName(QStringLiteral("GedcomPeopleViewController"));
}

void GedcomPeopleViewController::viewDidLoad()
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Theme::surface);
    setPalette(palette);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("PeopleHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    // A plain QWidget paints a style-sheet background only with WA_StyledBackground set. The
    // #PeopleHeader selector keeps that colour off the title and button inside the header.
    header->setStyleSheet(QStringLiteral("#PeopleHeader { background: %1; }").arg(Theme::primary.name()));
    auto* title = new QLabel(tr("Choose a person"), header);
    title->setFont(Theme::titleFont());
    title->setStyleSheet(QStringLiteral("color: white;"));
    auto* cancel = new Button(header);
    cancel->setText(tr("Cancel"));
    cancel->setAccessibleName(tr("Cancel"));
    cancel->setFlat(true);
    cancel->setFont(Theme::fieldFont());
    cancel->setMinimumHeight(Theme::touchTarget);
    cancel->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; }"));
    cancel->setAction([this](Button*) { emit cancelled(); });
    setEscapeButton(cancel);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(Theme::sideMargin, 12, 8, 12);
    headerLayout->addWidget(title, 1);
    headerLayout->addWidget(cancel);

    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search people"));
    m_search->setAccessibleName(tr("Search people"));
    m_search->setClearButtonEnabled(true);
    m_search->setFont(Theme::fieldFont());
    m_search->setMinimumHeight(Theme::touchTarget);

    m_model = new GedcomPeopleModel(this);
    m_filter = new QSortFilterProxyModel(this);
    m_filter->setSourceModel(m_model);
    // The proxy keeps its default filter column and display role, so matching is on each row's
    // shown text, ignoring case.
    m_filter->setFilterCaseSensitivity(Qt::CaseInsensitive);

    m_list = new QListView(this);
    m_list->setAccessibleName(tr("People"));
    m_list->setModel(m_filter);
    m_list->setUniformItemSizes(true);
    m_list->setFont(Theme::fieldFont());
    m_list->setSpacing(6);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    // Dragging with the left mouse button or a finger scrolls the list kinetically.
    QScroller::grabGesture(m_list->viewport(), QScroller::LeftMouseButtonGesture);

    // Each edit refilters with a literal substring rather than a pattern. Typing "an" keeps every
    // row whose text contains "an" in any case, and clearing the field shows every row again.
    connect(m_search, &QLineEdit::textChanged, m_filter, &QSortFilterProxyModel::setFilterFixedString);
    connect(m_list, &QListView::activated, this, [this] { chooseCurrent(); });
    connect(m_list, &QListView::clicked, this, [this] { chooseCurrent(); });
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        // Return chooses the first row still shown. For example, with three matches the top one
        // becomes current and is emitted. With no match nothing happens.
        if (m_filter->rowCount() > 0) {
            m_list->setCurrentIndex(m_filter->index(0, 0));
            chooseCurrent();
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(Theme::sideMargin, 8, Theme::sideMargin, 8);
    searchRow->addWidget(m_search);
    layout->addLayout(searchRow);

    // Until the people arrive: what is happening, with a busy bar.
    m_reading = new QWidget(this);
    auto* readingLayout = new QVBoxLayout(m_reading);
    readingLayout->setContentsMargins(Theme::sideMargin, 24, Theme::sideMargin, 24);
    auto* label = new QLabel(tr("Reading %1…").arg(m_fileName), m_reading);
    label->setFont(Theme::secondaryFont());
    label->setWordWrap(true);
    // Busy until the first report, then how much of the file is read.
    m_progress = new QProgressBar(m_reading);
    // A 0..0 range draws an indeterminate busy bar until the first setProgress switches it to
    // 0..100.
    m_progress->setRange(0, 0);
    m_progress->setAccessibleName(tr("Reading the file"));
    m_progress->setTextVisible(false);
    readingLayout->addWidget(label);
    readingLayout->addWidget(m_progress);
    readingLayout->addStretch(1);
    layout->addWidget(m_reading, 1);
    layout->addWidget(m_list, 1);
    // The list stays hidden and search disabled until setPeople supplies data, so nothing can be
    // picked from an empty list.
    m_list->hide();
    m_search->setEnabled(false);
    // Progress and people delivered before the view loaded were only stored. They are applied here
    // now that the widgets exist; -1 means no report came.
    if (m_percent >= 0)
        setProgress(m_percent);
    if (m_data)
        setPeople(m_data);
}

void GedcomPeopleViewController::setProgress(int percent)
{
    // Reports are pinned to the bar's range, e.g. 130 is kept as 100 and -5 as 0. Once set,
    // m_percent never returns to -1.
    m_percent = std::clamp(percent, 0, 100);
    if (!m_progress)
        return; // shown when the view loads
    // The first report turns the busy bar into a percentage bar showing its text.
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(true);
    m_progress->setValue(m_percent);
}

int GedcomPeopleViewController::progress() const
{
    return m_percent;
}

void GedcomPeopleViewController::setPeople(std::shared_ptr<const GedcomData> data)
{
    m_data = std::move(data);
    // Before viewDidLoad the data is only kept. A null pointer stops here as well, leaving the
    // reading panel up and isReading true.
    if (!m_model || !m_data)
        return;
    m_model->setPeople(m_data, tr("(no name)"));
    // Deleting the panel also deletes its progress bar, and both QPointers become null. Later
    // setProgress calls then only store the value, and a second setPeople deletes nothing.
    delete m_reading;
    m_list->show();
    m_search->setEnabled(true);
    m_search->setFocus();
}

int GedcomPeopleViewController::visibleCount() const
{
    // Zero before viewDidLoad, since the proxy does not exist yet.
    return m_filter ? m_filter->rowCount() : 0;
}

void GedcomPeopleViewController::chooseCurrent()
{
    // The current index belongs to the proxy. Its data() forwards to the people model, which
    // supplies individualRole.
    const QModelIndex index = m_list->currentIndex();
    if (!index.isValid())
        return;
    emit personChosen(index.data(GedcomPeopleModel::individualRole).value<qsizetype>());
}
