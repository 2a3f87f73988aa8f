// The real save and print dialogs: where they stand and where they start.
#include "ui/RealPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Once the dialog is open, its place and (for the file dialog) its folder
// are kept for the test and it is cancelled.
struct OpenDialog {
    QRect place;
    QString folder;

    void arm() {
        QTimer::singleShot(0, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            place = dialog->geometry();
            if (auto *files = qobject_cast<QFileDialog *>(dialog))
                folder = files->directory().absolutePath();
            dialog->reject();
        });
    }
};

// The file dialog and the print dialog stand centred over the window they
// belong to, wherever that window stands (on the offscreen platform and
// under X); the file dialog opens in the folder of the path it offers.
TEST(OutputDialogs, StandCentredOverTheirWindowAndStartInTheOfferedFolder) {
    const QTemporaryDir dir;
    QWidget window;
    window.setGeometry(120, 90, 700, 560);
    window.show();
    QWidget *control = new QWidget(&window);
    QtOutputDialogs dialogs;

    OpenDialog save;
    save.arm();
    EXPECT_TRUE(dialogs
                    .saveFileName(control, QStringLiteral("SVG保存"),
                                  dir.filePath(QStringLiteral("tobrane-net.svg")),
                                  QStringLiteral("SVG (*.svg)"), QStringLiteral("svg"))
                    .isEmpty());
    EXPECT_LE((save.place.center() - window.geometry().center()).manhattanLength(), 2);
    EXPECT_EQ(save.folder, dir.path());

    OpenDialog print;
    print.arm();
    QPrinter printer;
    EXPECT_FALSE(dialogs.choosePrinter(&window, printer));
    EXPECT_LE((print.place.center() - window.geometry().center()).manhattanLength(), 2);
}

} // namespace
