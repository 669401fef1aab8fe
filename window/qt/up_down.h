// SPDX-License-Identifier: MIT
// An up-down control attached to a read-only edit: two arrow buttons that
// step a position within a range, without wrapping, and show it in the edit.
// The Up and Down keys step it while the edit has the focus (the control
// itself takes none, so the pair is one Tab stop);
// typing into the edit changes nothing. A screen reader sees a spin box.
#pragma once

#include <QLineEdit>
#include <QWidget>

class QToolButton;

namespace digitwin {

class UpDown;

// The read-only edit that an up-down is attached to. A screen reader sees
// it as a spin box too, whose value is the up-down's position, so each step
// by the Up and Down keys in the edit is spoken.
class UpDownEdit : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

    // The up-down attached to the edit, or null before Associate.
    UpDown* Control() const { return upDown_; }

  private:
    friend class UpDown;
    UpDown* upDown_ = nullptr;
};

class UpDown : public QWidget {
    Q_OBJECT

  public:
    UpDown(int minimum, int maximum, int position, QWidget* parent = nullptr);

    // The edit that shows the position and passes the arrow keys on.
    void Associate(QLineEdit* edit);

    int Position() const { return position_; }
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    // Moves by step within the range; the ends hold.
    void Step(int step);

    // Names the control and its arrows for a screen reader after the label
    // that stands beside its edit.
    void SetAccessibleNames(const QString& label);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool StepByKey(int key);
    void ShowPosition();

    int minimum_;
    int maximum_;
    int position_;
    QLineEdit* edit_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
};

// Lets a screen reader see every UpDown and UpDownEdit as a spin box with
// its value and range. Call once after the application object exists.
void InstallUpDownAccessibility();

}  // namespace digitwin
