/*
 * Carries out the platform seams with Qt's widgets, QTimer, the application beep and a Mersenne
 * Twister. Each box or dialog lives on the stack of one call and runs in a nested event loop, so
 * the call returns only once the user has answered, while timers and repaints go on. A CentredOver
 * acts as its dialog is shown and so must be attached before exec(). A timer's tick passes from
 * QTimer through Timer::fire to the handler set on it.
 */
#include "ui/RealPlatform.h"

#include "ui/Icon.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <csignal>

namespace {

// A modal box with the program's title, icon and plain text; lines of `text`
// are separated by CR LF.
void prepareBox(QMessageBox &box, const QString &title, const QString &text) {
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(title);
    box.setWindowIcon(programIcon());
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// A dialog stands centred over the window it belongs to, kept on that
// window's screen. Qt places a dialog by its size before it has laid itself
// out, and without a window manager's frame it stands too high: the dialog
// is placed again once its size is known, as it is shown.
class CentredOver : public QObject {
public:
    // The dialog is the QObject parent and deletes this filter with itself, so callers can drop
    // the pointer `new` returns. Without a parent widget m_window is null and the dialog stays
    // where Qt puts it.
    CentredOver(QDialog &dialog, const QWidget *parent)
        : QObject(&dialog), m_dialog(dialog), m_window(parent ? parent->window() : nullptr) {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == &m_dialog && event->type() == QEvent::Show && m_window)
            place();
        // The event is only looked at: the dialog still has to handle its own Show.
        return false;
    }

private:
    void place() {
        QRect frame(QPoint(0, 0), m_dialog.frameGeometry().size());
        frame.moveCenter(m_window->frameGeometry().center());
        if (const QScreen *screen = m_window->screen()) {
            const QRect area = screen->availableGeometry();
            // QRect::right() is left + width - 1, hence the + 1: on an area from 0 to 1919 a frame
            // 600 wide may start at 1320 at most, so one centred to start at 1500 moves back to
            // 1320. For a frame wider than the area, std::max keeps the upper bound from falling
            // below the lower, which std::clamp requires; the frame then starts at the left edge.
            frame.moveLeft(std::clamp(frame.left(), area.left(),
                                      std::max(area.left(), area.right() + 1 - frame.width())));
            frame.moveTop(std::clamp(frame.top(), area.top(),
                                     std::max(area.top(), area.bottom() + 1 - frame.height())));
        }
        m_dialog.move(frame.topLeft());
    }

    QDialog &m_dialog;
    const QWidget *m_window;
};

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

void QtMessageBoxes::show(const QString &title, const QString &text, MessageIcon icon) {
    QMessageBox box;
    prepareBox(box, title, text);
    box.setIcon(boxIcon(icon));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool QtMessageBoxes::ask(const QString &title, const QString &text) {
    QMessageBox box;
    prepareBox(box, title, text);
    box.setIcon(QMessageBox::Question);
    QPushButton *yes =
        box.addButton(QCoreApplication::translate("MessageBoxes", "はい"), QMessageBox::YesRole);
    QPushButton *no =
        box.addButton(QCoreApplication::translate("MessageBoxes", "いいえ"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Buttons added with their own labels have no standard code to compare, so the button itself
    // is. Escape and the title bar count as the escape button, thus as false.
    return box.clickedButton() == yes;
}

void ignoreWriteSignals() {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

ClockRandom::ClockRandom()
    : m_generator(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

// The shift leaves 0 to 16777215, which a float holds exactly; an unshifted draw near 2^32 could
// round up and yield 1. A draw of 0x80000000 gives 8388608 / 16777216 = 0.5.
float ClockRandom::next() {
    // 24 random bits: every value is a float strictly below 1.
    return static_cast<float>(m_generator() >> 8) * (1.0f / 16777216.0f);
}

namespace {
class QtTimer : public Timer {
public:
    QtTimer() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }
    // While enabled, a new interval starts the wait afresh: 400 ms into a wait, setInterval(500)
    // puts the next tick a full 500 ms ahead.
    void setInterval(int milliseconds) override {
        m_interval = milliseconds;
        m_timer.setInterval(milliseconds);
        if (m_enabled)
            restart();
    }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override {
        m_enabled = enabled;
        restart();
    }
    bool isEnabled() const override { return m_enabled; }

private:
    // An interval of zero or less never ticks, though isEnabled() still says true; QTimer itself
    // would fire a zero interval on every pass of the event loop.
    void restart() {
        m_timer.stop();
        if (m_enabled && m_interval > 0)
            m_timer.start(m_interval);
    }
    QTimer m_timer;
    int m_interval = 0;
    bool m_enabled = false;
};
} // namespace

std::unique_ptr<Timer> QtTimerFactory::create() {
    return std::make_unique<QtTimer>();
}

void QtBeeper::beep() {
    QApplication::beep();
}

QString QtOutputDialogs::saveFileName(QWidget *parent, const QString &title,
                                      const QString &suggested, const QString &filter,
                                      const QString &suffix) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    // The type chosen gives its extension to a name typed without one.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &f) {
        // Takes the first extension in the filter: "Images (*.png *.jpg)" gives "png". A filter
        // without one, such as "All (*)", leaves the suffix as it was.
        static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = pattern.match(f);
        if (match.hasMatch())
            dialog.setDefaultSuffix(match.captured(1));
    });
    dialog.selectFile(suggested);
    new CentredOver(dialog, parent);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtOutputDialogs::openFileName(QWidget *parent, const QString &title,
                                      const QString &filter) {
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool QtOutputDialogs::choosePrinter(QWidget *parent, QPrinter &printer) {
    // The dialog works on the caller's printer, so the accepted settings are already in `printer`
    // on return.
    QPrintDialog dialog(&printer, parent);
    new CentredOver(dialog, parent);
    return dialog.exec() == QDialog::Accepted;
}

int QtOutputDialogs::chooseItem(QWidget *parent, const QString &title, const QString &label,
                                const QStringList &items, int current) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setTextValue(items.value(current));
    new CentredOver(dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    // The choice comes back as text and is looked up again, so the items must differ: of two equal
    // ones the first index is returned. The list is not editable, which keeps the text one of
    // `items`.
    return static_cast<int>(items.indexOf(dialog.textValue()));
}

std::optional<QString> QtOutputDialogs::askText(QWidget *parent, const QString &title,
                                                const QString &label, const QString &text) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(text);
    new CentredOver(dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // An empty line that was accepted is an empty string, distinct from the none of a cancel.
    return dialog.textValue();
}
