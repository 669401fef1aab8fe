// SPDX-License-Identifier: MIT
// The platform's style with the focus always shown: a control that has the
// focus draws the style's own focus frame, however the focus came to it.
// The style itself shows it only after a Tab, so a grid focused by a load
// or the move button, which the style draws like a default button whether
// it has the focus or not, showed nothing.
#pragma once

#include <QProxyStyle>

namespace digitwin {

class FocusFrameStyle : public QProxyStyle {
    Q_OBJECT

  public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Gives the application the FocusFrameStyle over its current style.
void InstallFocusFrameStyle();

}  // namespace digitwin
