// SPDX-License-Identifier: MIT
#include "accessibility_log.h"

namespace digitwin::test {

namespace {
// The log events go to; the handler Qt calls is a plain function.
AccessibilityLog* current = nullptr;
}  // namespace

// Installing a handler returns the one it replaces, kept for the destructor to put back. One log
// at a time, since current is a single pointer.
AccessibilityLog::AccessibilityLog() : previous_(QAccessible::installUpdateHandler(Record)) {
    current = this;
    // Qt passes on no updates while accessibility is inactive.
    QAccessible::setActive(true);
}

AccessibilityLog::~AccessibilityLog() {
    current = nullptr;
    QAccessible::installUpdateHandler(previous_);
}

void AccessibilityLog::Record(QAccessibleEvent* event) {
    if (current == nullptr) {
        return;
    }
    // Role and name are copied now, as the object may change or be gone when a test reads the
    // record; without an interface they stay NoRole and empty.
    AccessibilityRecord record{event->type(), event->object(), QAccessible::NoRole, {}, {}};
    if (QAccessibleInterface* about = event->accessibleInterface()) {
        record.role = about->role();
        record.name = about->text(QAccessible::Name);
    }
    // Only this event type has the class that carries a value.
    if (event->type() == QAccessible::ValueChanged) {
        record.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    current->records.append(record);
}

QStringList AccessibilityLog::Announcements() const {
    QStringList said;
    for (const AccessibilityRecord& record : records) {
        // An announcement shows up as a notification object being shown; repeats are kept, in
        // order.
        if (record.type == QAccessible::ObjectShow && record.role == QAccessible::Notification) {
            said.append(record.name);
        }
    }
    return said;
}

QStringList AccessibilityLog::FocusNames() const {
    QStringList names;
    for (const AccessibilityRecord& record : records) {
        if (record.type == QAccessible::Focus) {
            names.append(record.name);
        }
    }
    return names;
}

}  // namespace digitwin::test
