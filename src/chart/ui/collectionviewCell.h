#pragma once

#include "platform/CollectionView.h"

class ImageView;

// A swatch of the background strip: the swatch itself (`imageCell`), an overlay
// the screen keeps clear (`imageBackground`), and a ring when it is the current choice.
class collectionviewCell : public CollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("collectioncell");
    static constexpr int side = 56;

    explicit collectionviewCell(QWidget* parent = nullptr);

    ImageView* imageCell;
    ImageView* imageBackground;

    bool isChosen() const { return m_chosen; }
    void setChosen(bool chosen);
    // What a screen reader adds after the name (a colour's hex code); "Selected" follows it when chosen.
    void setSpokenDetail(const QString& detail);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    bool m_chosen = false;
    QString m_detail;
};
