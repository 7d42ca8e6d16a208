#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// Shows an image over a background colour, like a phone's image view.
class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { ScaleToFill, AspectFit, AspectFill };

    explicit ImageView(QWidget* parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color); // invalid or transparent: nothing behind the image
    ContentMode contentMode() const { return m_contentMode; }
    void setContentMode(ContentMode mode);
    // Rounds the corners; half the side makes a circle.
    void setCornerRadius(double radius);

    // Where the image lands inside `bounds` for a content mode.
    static QRectF imageRect(const QSizeF& imageSize, const QRectF& bounds, ContentMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QColor m_backgroundColor = Qt::transparent;
    ContentMode m_contentMode = ContentMode::ScaleToFill;
    double m_cornerRadius = 0;
};
