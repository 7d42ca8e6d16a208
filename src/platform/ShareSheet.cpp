/*
 * Chooses the share sheet to present with. A sheet installed through setCurrent is used when there
 * is one; otherwise a process-wide desktop sheet opens ShareSheetView inside the source view's
 * window.
 */
#include "platform/ShareSheet.h"
#include "platform/ShareSheetView.h"

namespace {

class DesktopShareSheet : public ShareSheet {
public:
    void present(QWidget* sourceView, const QVariantList& activityItems,
        const SharePresentation& presentation) override
    {
        ShareSheetView::show(sourceView, activityItems, presentation);
    }
};

// Not owned here: the caller of setCurrent keeps the sheet alive.
ShareSheet* installedSheet = nullptr;

} // namespace

ShareSheet& ShareSheet::current()
{
    static DesktopShareSheet desktop;
    return installedSheet ? *installedSheet : desktop;
}

void ShareSheet::setCurrent(ShareSheet* sheet)
{
    installedSheet = sheet;
}
