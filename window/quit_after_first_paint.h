// For the start-up benchmark only: with DIGIT_QUIT_AFTER_FIRST_PAINT set in
// the environment, the program quits as soon as its window has been painted
// once, so that the time from start to a visible window can be measured.
#pragma once

class QWidget;

namespace digitwin {

void QuitAfterFirstPaintIfAsked(QWidget& window);

}  // namespace digitwin
