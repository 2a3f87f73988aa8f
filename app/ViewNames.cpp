/*
 * Looks the names up at each call, so they follow language changes.
 */
#include "app/ViewNames.h"

#include <QCoreApplication>

QString planSideViewName() {
    return QCoreApplication::translate("Program", "平面図・側面図");
}

QString frontViewName() {
    return QCoreApplication::translate("Program", "正面図");
}
