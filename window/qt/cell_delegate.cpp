// SPDX-License-Identifier: MIT
#include "cell_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace digitwin {

namespace {
constexpr int TextOffset = 2;
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    // Header cells carry no item flags and would otherwise be painted with
    // the disabled palette; every cell here takes the active one.
    const QPalette& palette = option.palette;
    const bool fixed = index.row() == 0 || index.column() == 0;
    const bool selected = !fixed && option.state.testFlag(QStyle::State_Selected);

    QColor background = palette.color(QPalette::Active, QPalette::Base);
    QColor foreground = palette.color(QPalette::Active, QPalette::Text);
    if (fixed) {
        background = palette.color(QPalette::Active, QPalette::Button);
        foreground = palette.color(QPalette::Active, QPalette::ButtonText);
    } else if (selected) {
        background = palette.color(QPalette::Active, QPalette::Highlight);
        foreground = palette.color(QPalette::Active, QPalette::HighlightedText);
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    const bool blank = std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
    const bool focused = !fixed && option.state.testFlag(QStyle::State_HasFocus);
    // Most cells show no text, or only spaces, and have no focus: the
    // background is all there is to paint.
    if (blank && !focused) {
        painter->fillRect(option.rect, background);
        return;
    }

    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, background);
    if (!blank) {
        painter->setPen(foreground);
        painter->setFont(option.font);
        const QRect textRect = option.rect.adjusted(TextOffset, TextOffset, 0, 0);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    if (focused) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.backgroundColor = background;

        const QWidget* widget = option.widget;
        QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        // The style's frame is a shade of the selection the cell is filled
        // with; a line in the text's colour inside it makes it plain.
        painter->setPen(foreground);
        painter->drawRect(option.rect.adjusted(2, 2, -3, -3));
    }
    painter->restore();
}

}  // namespace digitwin
