// A new display scale reaches every window there is, also when a window made
// again at the new scale takes another one with it.
#include "ui/DisplayScale.h"
#include "ui/Form.h"

#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

// A window that, laid out at a new scale, makes a part of it anew: the old
// part goes with its popup menu, a window of its own, wherever that stands
// among the windows.
class RemadeWindow : public Form {
public:
    RemadeWindow() {
        setLayoutGeometry(0, 0, 3000, 2000);
        makePart();
    }
    QPointer<QWidget> part;
    int scaled = 0;

protected:
    void displayScaleChanged() override {
        ++scaled;
        delete part;
        makePart();
    }

private:
    void makePart() {
        part = new QWidget(this);
        auto *menu = new QMenu(part);
        menu->addAction(QStringLiteral("画像として保存…"));
    }
};

} // namespace

TEST(DisplayScale, AWindowRemadeAtTheNewScaleTakesItsMenusAlong) {
    // Several, so that some of their old menus stand after them among the
    // windows the scale goes through.
    std::vector<std::unique_ptr<RemadeWindow>> windows;
    for (int i = 0; i < 8; ++i)
        windows.push_back(std::make_unique<RemadeWindow>());
    setDisplayScale(1.5);
    setDisplayScale(1);
    for (const auto &window : windows)
        EXPECT_EQ(window->scaled, 2);
}
