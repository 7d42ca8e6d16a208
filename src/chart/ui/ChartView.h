#pragma once

#include "core/ChartScene.h"

#include <QAbstractScrollArea>
#include <QColor>
#include <QElapsedTimer>
#include <QPixmap>

// Shows a chart scene over its background, scrolled by drag (kinetic) or wheel.
// Only the part on screen is painted. A click on a photo button reports its tag.
class ChartView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    void setScene(const ChartScene* scene);
    const ChartScene* scene() const { return m_scene; }
    // Changes whenever another scene is set, so views of it can tell they are stale.
    quint64 sceneRevision() const { return m_sceneRevision; }
    // The scene's settings or captions changed (not its views): drawn again where it is.
    void sceneRestyled();
    // What lies behind the chart: the root view's colour and, over it, a picture
    // (empty for none) scaled to fill keeping its aspect ratio.
    void setBackdrop(const QColor& rootColor, const QString& pictureName);
    QString backdropPicture() const { return m_pictureName; }
    // The size (in points) the backdrop on screen was drawn for. After a zoom or resize
    // the one at hand is stretched while the new size is drawn in the background.
    QSize backdropSize() const { return m_backgroundSize; }
    // Prepares the pictures for the current size in the background, so choosing
    // one of them shows at once.
    void warmPictures(const QStringList& pictureNames);
    // The chart's area in content coordinates: what it draws (boxes, captions,
    // connectors) with a margin around. The scroll range covers it.
    QRectF contentRect() const;
    static constexpr double margin = 20;
    // Content point shown at a viewport point.
    QPointF toContent(const QPointF& viewportPoint) const;
    // Viewport point showing a content point.
    QPointF toViewport(const QPointF& contentPoint) const;
    // The tag of the topmost photo button at a viewport point.
    std::optional<qint64> buttonAt(const QPointF& viewportPoint) const;

    // Zoom: 1 shows the chart at its own size. Only the view changes; the scene is
    // never touched, so captures and saved pictures stay as they are.
    //
    // The first view of a chart is fitted to the window when the whole chart fits with
    // captions readable; otherwise it is at the smallest readable zoom, centred on the
    // user's box. Resizing keeps a fitted view fitted and a zoomed view on its centre.
    // A double tap or click on empty space fits the chart; on the fitted chart it zooms in.
    double zoom() const { return m_zoom; }
    // The user's zoom around a viewport point (the middle by default).
    void setZoom(double zoom, const QPointF& anchor = QPointF(-1, -1));
    void zoomIn();
    void zoomOut();
    void zoomToActualSize();
    void zoomToFit();
    // The zoom that shows the whole chart, never above its own size.
    double fittedZoom() const;
    // The smallest zoom at which captions are `minimumCaptionPixels` high on screen.
    static double readableZoom();
    // Follows the window's size as the fitted view.
    bool isFitted() const
    {
        return m_follow == Follow::Fit || (m_follow == Follow::FirstView && m_firstViewFitted);
    }
    static constexpr double minimumZoom = 0.1;
    static constexpr double maximumZoom = 3.0;
    static constexpr double zoomStep = 1.25;
    static constexpr double minimumCaptionPixels = 9;
    // Backdrops up to this side scroll with the chart; larger charts keep it still.
    static constexpr int maxScrollingBackdrop = 4096;

    // The keyboard: Tab and Shift+Tab go through the photo buttons in reading order
    // (top to bottom, then left to right), each scrolled into view with a ring around
    // it; Return or Space presses it; the arrow keys scroll.
    QList<qint64> buttonsInReadingOrder() const;
    // The tag of the button the keyboard is on; nullopt when none.
    std::optional<qint64> focusedButton() const;
    void focusButton(qint64 tag);

signals:
    void buttonPressed(qint64 tag);
    // A right-click or long press on a photo button, or the menu key on the one the
    // keyboard is on: what the person's box offers (at `globalPos`).
    void buttonMenuRequested(qint64 tag, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QRectF buttonRect(qint64 tag) const;
    void ensureVisible(const QRectF& contentRect);
    void announceFocus();
    void updateScrollRanges();
    const QPixmap& background(const QSize& size);
    void requestBackdrop(const QSize& size);
    void backdropArrived(quint64 generation, const QSize& size, QImage backdrop);
    static QImage drawBackdrop(const QSize& size, qreal ratio, const QColor& rootColor,
        const QString& pictureName, const QSize& pictureSize, bool apart);
    QSize backgroundSize() const;
    QSize pictureSize(const QString& pictureName, const QSize& area) const;
    QPointF contentOrigin() const;
    QPointF viewportCentre() const;
    void applyFollow();
    void applyFollowOnce();
    void doubleTap(const QPointF& at);
    void showFitted();
    void centreOn(const QPointF& contentPoint);
    void rememberCentre();
    QRectF measureBounds() const;

    const ChartScene* m_scene = nullptr;
    quint64 m_sceneRevision = 0;
    QPointF m_pressPosition;
    bool m_pressHeld = false; // the press became a long press: its release is no tap
    QElapsedTimer m_lastTap; // the last tap on empty space, for double taps
    QPointF m_lastTapPosition;
    double m_zoom = 1.0;
    // Pictures take tens of milliseconds to draw: kept until the choice or size changes.
    QPixmap m_background;
    QColor m_rootColor = Qt::white;
    QString m_pictureName;
    bool m_backgroundStale = true;
    QSize m_backgroundSize; // what m_background was drawn for, in points
    QSize m_wantedBackgroundSize;
    bool m_backdropInFlight = false;
    quint64 m_backdropGeneration = 0; // a new choice makes pictures being drawn for the old one stale
    // What a resize keeps: the first view's rule until the user zooms or scrolls, then
    // the fitted view, or the content point in the middle of the screen.
    enum class Follow { FirstView, Fit, Centre };
    Follow m_follow = Follow::FirstView;
    bool m_firstViewFitted = true;
    bool m_placing = false; // scrolling done here, not by the user
    bool m_layingOut = false;
    QPointF m_centre; // content point in the middle of the viewport
    QRectF m_bounds;
    QSize m_areaSize; // the widget's own size, apart from its scroll bars
    int m_focusIndex = -1; // into buttonsInReadingOrder()
};
