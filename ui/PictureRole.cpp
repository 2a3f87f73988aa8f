/*
 * Makes assistive tools see widgets of registered classes as graphics. readAsPicture adds a class
 * name to a shared set, which the accessibility factory looks up.
 */
#include "ui/PictureRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QSet>
#include <QWidget>

namespace {

QSet<QString> &pictureClasses() {
    static QSet<QString> classes;
    return classes;
}

QAccessibleInterface *accessiblePicture(const QString &className, QObject *object) {
    if (object->isWidgetType() && pictureClasses().contains(className))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

} // namespace

void readAsPicture(const QString &className) {
    // A static's initialiser runs once, so repeated calls install the factory only once.
    static const bool installed = (QAccessible::installFactory(accessiblePicture), true);
    Q_UNUSED(installed);
    pictureClasses().insert(className);
}
