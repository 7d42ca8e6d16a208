#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

// Something the app itself can do with what is shared (print it, ...).
struct ShareActivity {
    QString title; // also the entry's accessible name
    std::function<void()> perform;
};

// How a share sheet appears: from the bottom of the screen, or as a popover of a
// preferred size pointing at a rectangle of its source view; and the app's own
// activities, offered after the system's.
struct SharePresentation {
    enum class Style { Sheet, Popover };
    Style style = Style::Sheet;
    QRect sourceRect; // popover only, in the source view's coordinates
    QSize preferredContentSize; // popover only
    QList<ShareActivity> applicationActivities;
};

// The system's share sheet: offers what can be done with the items (texts as
// QString, pictures as QImage), in the order given.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void present(
        QWidget* sourceView, const QVariantList& activityItems, const SharePresentation& presentation)
        = 0;

    // The desktop's sheet, unless a test installed another.
    static ShareSheet& current();
    // Replaces the sheet (tests); nullptr restores the desktop's.
    static void setCurrent(ShareSheet* sheet);
};
