// SPDX-License-Identifier: MIT
#include "up_down.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace digitwin {

namespace {

// Steps a bounded number by arrow buttons, by keys and through the accessibility interface, and
// shows it in an attached edit. After construction the position changes only in Step, which clamps
// it and then has ShowPosition write the edit's text and send the accessibility events. Associate
// must get a non-null edit; it installs the event filter through which that edit's Up and Down
// keys arrive. The accessible object reads and steps the same up-down, whether it was made for the
// control or for the edit.
QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// An up-down, or the edit that shows its position, as a spin box. The edit
// may be asked for before its up-down is attached; until then it has no
// value and no range.
class UpDownAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit UpDownAccessible(UpDown* upDown)
        : QAccessibleWidget(upDown, QAccessible::SpinBox), upDown_(upDown) {}
    explicit UpDownAccessible(UpDownEdit* edit)
        : QAccessibleWidget(edit, QAccessible::SpinBox), edit_(edit) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return currentValue().toString();
        }
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            // The cast is needed because the value interface is a second base class, whose address
            // within the object can differ from this.
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override {
        const UpDown* upDown = Control();
        return upDown != nullptr ? QVariant(upDown->Position()) : QVariant();
    }
    void setCurrentValue(const QVariant& value) override {
        if (UpDown* upDown = Control()) {
            // Going through Step keeps the range: with range 1 to 9 and position 3, a request for
            // 12 becomes a step of 9, and 3 + 9 is clamped to 9.
            upDown->Step(value.toInt() - upDown->Position());
        }
    }
    QVariant maximumValue() const override {
        const UpDown* upDown = Control();
        return upDown != nullptr ? QVariant(upDown->Maximum()) : QVariant();
    }
    QVariant minimumValue() const override {
        const UpDown* upDown = Control();
        return upDown != nullptr ? QVariant(upDown->Minimum()) : QVariant();
    }
    QVariant minimumStepSize() const override { return 1; }

  private:
    // Looked up on each call, so an object made for an edit before Associate finds the up-down
    // afterwards.
    UpDown* Control() const { return edit_ != nullptr ? edit_->Control() : upDown_; }

    UpDown* upDown_ = nullptr;
    UpDownEdit* edit_ = nullptr;
};

QAccessibleInterface* MakeUpDownAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(UpDown::staticMetaObject.className())) {
        if (auto* upDown = qobject_cast<UpDown*>(object)) {
            return new UpDownAccessible(upDown);
        }
    }
    if (className == QLatin1String(UpDownEdit::staticMetaObject.className())) {
        if (auto* edit = qobject_cast<UpDownEdit*>(object)) {
            return new UpDownAccessible(edit);
        }
    }
    // Null declines the object, so that Qt can go on to other factories.
    return nullptr;
}

}  // namespace

void InstallUpDownAccessibility() {
    QAccessible::installFactory(MakeUpDownAccessible);
}

// The minimum must not exceed the maximum, as std::clamp requires. A start outside the range is
// moved to its nearer end.
UpDown::UpDown(int minimum, int maximum, int position, QWidget* parent)
    : QWidget(parent),
      minimum_(minimum),
      maximum_(maximum),
      position_(std::clamp(position, minimum, maximum)),
      up_(MakeArrow(Qt::UpArrow, this)),
      down_(MakeArrow(Qt::DownArrow, this)) {
    // The edit is the one stop of the pair: its Up and Down keys step this.
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDown::Associate(QLineEdit* edit) {
    edit_ = edit;
    if (auto* own = qobject_cast<UpDownEdit*>(edit)) {
        // Set before ShowPosition below, so that a query prompted by its event already finds the
        // value.
        own->upDown_ = this;
    }
    edit_->installEventFilter(this);
    ShowPosition();
}

void UpDown::SetAccessibleNames(const QString& label) {
    setAccessibleName(label);
    up_->setAccessibleName(QStringLiteral("Увеличить"));
    down_->setAccessibleName(QStringLiteral("Уменьшить"));
}

void UpDown::Step(int step) {
    position_ = std::clamp(position_ + step, minimum_, maximum_);
    ShowPosition();
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress &&
        StepByKey(static_cast<QKeyEvent*>(event)->key())) {
        // Swallows the key, so the edit does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
    if (!StepByKey(event->key())) {
        QWidget::keyPressEvent(event);
    }
}

void UpDown::resizeEvent(QResizeEvent* /*event*/) {
    const int upperHalf = height() / 2;
    up_->setGeometry(0, 0, width(), upperHalf);
    // The lower arrow takes the odd pixel: a height of 25 gives 12 and 13.
    down_->setGeometry(0, upperHalf, width(), height() - upperHalf);
}

// True means the key was an arrow key, even when the position already stood at the end and did not
// move.
bool UpDown::StepByKey(int key) {
    if (key == Qt::Key_Up) {
        Step(1);
        return true;
    }
    if (key == Qt::Key_Down) {
        Step(-1);
        return true;
    }
    return false;
}

void UpDown::ShowPosition() {
    if (edit_ != nullptr) {
        edit_->setText(QString::number(position_));
    }
    QAccessibleValueChangeEvent change(this, position_);
    QAccessible::updateAccessibility(&change);
    // The edit has its own accessible object, so it needs its own event; a plain QLineEdit or no
    // edit gets none.
    if (qobject_cast<UpDownEdit*>(edit_) != nullptr) {
        QAccessibleValueChangeEvent shown(edit_, position_);
        QAccessible::updateAccessibility(&shown);
    }
}

}  // namespace digitwin
