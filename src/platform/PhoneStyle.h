#pragma once

#include <QProxyStyle>

// The desktop style with a phone's scroll bars: thin, without arrows, laid over the
// content and shown only while it scrolls (or the pointer is on them), so a phone-wide
// screen keeps its whole width.
class PhoneStyle : public QProxyStyle {
    Q_OBJECT
public:
    PhoneStyle();

    static constexpr int scrollBarWidth = 8;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};
