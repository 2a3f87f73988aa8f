// The one window of a kind the program opens on demand: built once while it
// is open, gone the moment it closes whichever way, built afresh after, and
// opened over the host window.
#include "ui/OnDemandWindow.h"
#include "tests/support/CaseName.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Setting the geometry in the constructor gives the frame a size, which the centring test halves.
class SmallWindow : public Form {
public:
    SmallWindow() { setLayoutGeometry(0, 0, 3000, 2000); }
};

struct ClosingCase {
    std::string name;
    std::function<void(OnDemandWindow<SmallWindow> &, SmallWindow &)> close;
};

const ClosingCase closingCases[] = {
    {"the window closes itself", [](auto &, SmallWindow &w) { w.close(); }},
    {"the holder closes it", [](auto &holder, SmallWindow &) { holder.close(); }},
};

class Closing : public testing::TestWithParam<ClosingCase> {};

TEST_P(Closing, OneWindowUntilItClosesThenAFreshOne) {
    OnDemandWindow<SmallWindow> holder;
    // Counts calls of the builder, so a second open that built a window and dropped it would show.
    int built = 0;
    const auto build = [&] {
        ++built;
        return new SmallWindow;
    };
    EXPECT_EQ(holder.window(), nullptr);
    // QPointer turns null when its object is destroyed, which lets the test witness the deletion
    // without touching a dangling pointer.
    QPointer<SmallWindow> first = holder.open(build);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(holder.window(), first.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(holder.open(build), first.data());
    EXPECT_EQ(built, 1);

    GetParam().close(holder, *first);
    EXPECT_EQ(holder.window(), nullptr);
    // Closing only schedules the deletion, and no event loop runs here, so the deferred delete is
    // delivered by hand. The holder must already have let go before that, as the check above
    // shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    SmallWindow *second = holder.open(build);
    // The count proves a fresh build; the address could not, since the allocator may hand out the
    // first window's memory again.
    EXPECT_EQ(built, 2);
    EXPECT_EQ(holder.window(), second);
}

INSTANTIATE_TEST_SUITE_P(OnDemandWindow, Closing, testing::ValuesIn(closingCases),
                         caseName<testing::TestParamInfo<ClosingCase>>);

TEST(OnDemandWindow, ABuildThatGivesNothingOpensNothing) {
    OnDemandWindow<SmallWindow> holder;
    EXPECT_EQ(holder.open([]() -> SmallWindow * { return nullptr; }), nullptr);
    EXPECT_EQ(holder.window(), nullptr);
}

TEST(OnDemandWindow, TheOpenWindowGoesWithItsHolder) {
    QPointer<SmallWindow> window;
    {
        OnDemandWindow<SmallWindow> holder;
        window = holder.open([] { return new SmallWindow; });
        ASSERT_FALSE(window.isNull());
    }
    // No posted events are delivered before this check, so the holder's destructor has to delete
    // the window directly.
    EXPECT_TRUE(window.isNull());
}

TEST(OnDemandWindow, OpensCentredOverTheHostWindow) {
    SmallWindow host;
    host.setLayoutGeometry(1500, 1500, 9000, 6000);
    host.show();
    Form::setHostWindow(&host);
    OnDemandWindow<SmallWindow> holder;
    SmallWindow *window = holder.open([] { return new SmallWindow; });
    // Put back before the assertion below, which may leave the test early and would keep a pointer
    // to the local host.
    Form::setHostWindow(nullptr);
    ASSERT_NE(window, nullptr);
    const QSize frame = window->frameGeometry().size();
    EXPECT_EQ(window->frameGeometry().topLeft(),
              host.frameGeometry().center() - QPoint(frame.width(), frame.height()) / 2);
}

} // namespace
