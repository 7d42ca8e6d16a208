#pragma once

#include "core/BackgroundCatalog.h"
#include "core/ChartSettings.h"
#include "core/PhoneScreen.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

// What a chart build produces: the chart's views (person boxes, photo buttons,
// captions) back to front, and the connector rectangles in drawing order. The
// screen, the capture and the command line all draw this one structure.
enum class ViewKind { Box, Button, Label };

struct SceneView {
    ViewKind kind = ViewKind::Box;
    qint64 tag = 0; // 0 when the view has none
    QPointF center;
    QSizeF size;
    QString text; // captions only; empty for blank caption strips
    // Whom a box, photo button or caption shows: "record/<position in kinvoraArr>" or
    // "uncle/<index in fatherSibling>/<index in that entry>"; empty for decoration.
    QString person;
    QImage photo; // photo buttons only: the picture the user put into the box
    QString years; // captions only: the person's life years ("1901–1975"); empty when unknown
};

struct ChartScene {
    // Root view and content view sizes before the build; they fix where the user's box lands.
    QSizeF rootSize { PhoneScreen::size };
    QSizeF contentSize { PhoneScreen::size };

    // Scroll view frame and its two size constraints, set when the extent is measured.
    QRectF frame;
    double scrollviewHeight = 0;
    double scrollviewWidth = 0;
    // The scroll view's content size: the measured chart (the frame's size). rootSize
    // and contentSize above keep the sizes before the build.
    QSizeF scrollContentSize;

    // The background choice: a background picture's name or a hex colour.
    QString background = BackgroundCatalog::initialChoice;
    // How the family wants its chart drawn; the defaults draw the written look.
    ChartSettings settings;

    std::vector<SceneView> views;
    std::vector<QRectF> connectors; // exactly as built: negative extents stay negative

    // Tags are looked up per kind: a box tag finds a box, a button tag a button.
    SceneView* find(ViewKind kind, qint64 tag);
    const SceneView* find(ViewKind kind, qint64 tag) const;
};
