// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <utility>

namespace digitwin {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification), announcer_(announcer) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return announcer_->Text();
        }
        return QAccessibleWidget::text(t);
    }

  private:
    Announcer* announcer_;
};

QAccessibleInterface* MakeAnnouncerAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className())) {
        if (auto* announcer = qobject_cast<Announcer*>(object)) {
            return new AnnouncerAccessible(announcer);
        }
    }
    return nullptr;
}

}  // namespace

void InstallAnnouncerAccessibility() {
    QAccessible::installFactory(MakeAnnouncerAccessible);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // One pixel in the top-left corner of its parent, where no control lies;
    // it draws no background, so nothing of it is seen.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Far longer than a box takes to become active, even on a loaded
    // machine; only an outcome that no box follows waits so long.
    noBox_.setSingleShot(true);
    noBox_.setInterval(3000);
    connect(&noBox_, &QTimer::timeout, this, &Announcer::SayWaiting);
}

void Announcer::Say(const QString& text) {
    SayWaiting();
    Show(text);
}

void Announcer::SayAtOnce(const QString& text) {
    SayWaiting();
    waiting_ = text;
    qApp->installEventFilter(this);
    noBox_.start();
}

void Announcer::SayWaiting() {
    if (waiting_.isNull()) {
        return;
    }
    qApp->removeEventFilter(this);
    noBox_.stop();
    Show(std::exchange(waiting_, QString()));
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    // Qt gives the newly active window this event before the window that
    // lost the activation hears of it; the filter, installed after Qt's
    // own, sees it first.
    if (event->type() != QEvent::WindowActivate || waiting_.isNull()) {
        return false;
    }
    auto* activated = qobject_cast<QWidget*>(watched);
    QWidget* own = window();
    if (activated == nullptr || !activated->isWindow() || activated == own ||
        own->isActiveWindow()) {
        return false;
    }
    // The window is no longer active: Qt reads that from it when it tells
    // the screen reader of the change.
    QAccessible::State changed;
    changed.active = true;
    QAccessibleStateChangeEvent deactivated(own, changed);
    QAccessible::updateAccessibility(&deactivated);
    SayWaiting();
    return false;
}

void Announcer::Show(const QString& text) {
    text_ = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // Showing it again is what a screen reader speaks.
    hide();
    show();
}

}  // namespace digitwin
