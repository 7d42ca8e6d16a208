#pragma once

#include "platform/ShareSheet.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

class QVBoxLayout;

// The desktop's share sheet, drawn inside the window: what this desktop can do
// with the items (copy the picture or the text, save the picture as a file, open
// it in the image viewer, mail it where a mail program is registered) and Cancel.
// As a sheet it rises from the bottom; as a popover it is a card of the preferred
// size next to its anchor, made smaller where the window is.
class ShareSheetView : public QWidget {
    Q_OBJECT
public:
    static ShareSheetView* show(
        QWidget* sourceView, const QVariantList& items, const SharePresentation& presentation);

    // Asks where to save the picture; the file dialog unless a test answers instead.
    using FileNameChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    static void setFileNameChooser(FileNameChooser chooser);

    // The card's place in the window.
    QRect cardGeometry() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ShareSheetView(QWidget* window, QWidget* sourceView, const QVariantList& items,
        const SharePresentation& presentation);
    void addEntry(QVBoxLayout* layout, const QString& title, std::function<void()> action);
    void placeCard();
    void close();

    void copyImage();
    void copyText();
    void saveImageAs();
    void openInImageViewer();
    void mailImage();
    void reportFailure(const QString& title, const QString& message);

    QWidget* m_card = nullptr;
    SharePresentation m_presentation;
    QPoint m_anchor; // popover: the source rectangle's centre, in the window
    QString m_text;
    QImage m_image;
};
