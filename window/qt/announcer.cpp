// SPDX-License-Identifier: MIT
#include "announcer.h"

#include <QAccessibleWidget>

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
}

void Announcer::Say(const QString& text) {
    text_ = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // Showing it again is what a screen reader speaks.
    hide();
    show();
}

}  // namespace digitwin
