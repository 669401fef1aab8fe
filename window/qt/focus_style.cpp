// SPDX-License-Identifier: MIT
#include "focus_style.h"

#include <QApplication>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace digitwin {

// Passes focus frames to the base style with State_KeyboardFocusChange set on a copy of their
// option, and gives a focused push button such a frame over its finished drawing by the same path.
void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect && option != nullptr) {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFocusRect*>(option)) {
            QStyleOptionFocusRect shown(*frame);
            shown.state |= State_KeyboardFocusChange;
            QProxyStyle::drawPrimitive(element, &shown, painter, widget);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || button == nullptr || !(button->state & State_HasFocus)) {
        return;
    }
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(*button);
    // Must follow the assignment, which fills rect with the whole button's.
    frame.rect = subElementRect(SE_PushButtonFocusRect, button, widget);
    // Goes through the override above, which adds the flag; calling QProxyStyle's version here
    // would leave it out.
    drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
}

void InstallFocusFrameStyle() {
    // The proxy makes its own base style from the name, since setStyle may delete the current
    // style object; the application owns the new one.
    QApplication::setStyle(new FocusFrameStyle(QApplication::style()->name()));
}

}  // namespace digitwin
