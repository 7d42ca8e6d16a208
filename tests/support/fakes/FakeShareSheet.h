/*
 * Stands in for the share sheet, keeping each request's source view, items and presentation
 * options for tests to inspect.
 */
#pragma once

#include "platform/ShareSheet.h"

// Records every presentation instead of showing it; installs itself while it lives.
class FakeShareSheet : public ShareSheet {
public:
    struct Presentation {
        // Turns null if the source widget is destroyed after the sheet was presented.
        QPointer<QWidget> sourceView;
        QVariantList items;
        SharePresentation presentation;
    };

    FakeShareSheet() { setCurrent(this); }
    ~FakeShareSheet() override { setCurrent(nullptr); }

    void present(QWidget* sourceView, const QVariantList& activityItems,
        const SharePresentation& presentation) override
    {
        m_presentations.append({ sourceView, activityItems, presentation });
    }
    const QList<Presentation>& presentations() const { return m_presentations; }

private:
    QList<Presentation> m_presentations;
};
