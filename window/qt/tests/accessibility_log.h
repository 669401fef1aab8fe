// SPDX-License-Identifier: MIT
// What the window tells a screen reader, recorded: while an AccessibilityLog
// lives, every accessibility event goes to it instead of the platform's
// bridge, with what the event's object said at that moment.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace digitwin::test {

struct AccessibilityRecord {
    QAccessible::Event type;
    QObject* object;         // the widget the event is about
    QAccessible::Role role;  // of the event's object, or of its child
    QString name;            // the same one's name when the event came
    QVariant value;          // the new value of a value change
};

class AccessibilityLog {
  public:
    AccessibilityLog();
    ~AccessibilityLog();
    AccessibilityLog(const AccessibilityLog&) = delete;
    AccessibilityLog& operator=(const AccessibilityLog&) = delete;

    // The texts the window announced, in order: the notifications shown.
    QStringList Announcements() const;
    // The names of the objects that got the focus, in order.
    QStringList FocusNames() const;

    QList<AccessibilityRecord> records;

  private:
    static void Record(QAccessibleEvent* event);

    QAccessible::UpdateHandler previous_;
};

}  // namespace digitwin::test
