// SPDX-License-Identifier: MIT
// Says a short text through the screen reader, whatever has the focus: an
// unseen notification, whose text is set and which is shown again for each
// announcement. It paints nothing and takes no input, so the window looks
// and works as before.
#pragma once

#include <QString>
#include <QWidget>

namespace digitwin {

class Announcer : public QWidget {
    Q_OBJECT

  public:
    explicit Announcer(QWidget* parent);

    void Say(const QString& text);
    // The last text said; empty before the first.
    const QString& Text() const { return text_; }

  private:
    QString text_;
};

// Lets a screen reader see every Announcer as a notification that says its
// text. Call once after the application object exists.
void InstallAnnouncerAccessibility();

}  // namespace digitwin
