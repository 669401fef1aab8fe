// SPDX-License-Identifier: MIT
// Says a short text through the screen reader, whatever has the focus: an
// unseen notification, whose text is set and which is shown again for each
// announcement. It paints nothing and takes no input, so the window looks
// and works as before.
//
// The outcome of a game is to interrupt what the screen reader is reading.
// Qt 6.4 has no announcement with a politeness of its own, and Orca queues
// a notification; what it stops reading for is the window it reads losing
// the activation. The outcome's message box takes it, but Qt reports the
// box active before the window inactive, and Orca ignores news of a window
// it no longer reads. So an outcome waits until its box is active; then the
// window reports itself inactive at once, and the outcome is said, before
// the box's own text. An outcome that no box follows is said after a while.
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

namespace digitwin {

class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    // Said after what the screen reader is saying now. An outcome still
    // waiting is said first.
    void Say(const QString& text);
    // Said as soon as another window of the program, the box that follows
    // the outcome, has become active, interrupting the screen reader; or,
    // when none has within a few seconds, then.
    void SayAtOnce(const QString& text);
    // Says an outcome still waiting, now: for a box that closed without
    // ever having been active, as on a platform without activation.
    void SayWaiting();
    // The last text said; empty before the first.
    const QString& Text() const { return text_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show(const QString& text);

    QString text_;
    QString waiting_;  // an outcome not yet said; null when none waits
    QTimer noBox_;     // how long an outcome waits for its box
};

// Lets a screen reader see every Announcer as a notification that says its
// text. Call once after the application object exists.
void InstallAnnouncerAccessibility();

}  // namespace digitwin
