// A button's click on a page: it takes the focus first, so the exit
// handling of the control that had it runs before the click; a click whose
// exit handling keeps the focus is dropped. A window that lost the
// activation to a progress window shown over it (and gone again) still
// answers its buttons.

#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/adapters/ControlAdapters.h"

#include "AdapterTestSupport.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ButtonControlAdapterClick : public ::testing::Test
{
protected:
    ButtonControlAdapterClick()
    {
        fKnop = fVenster.add<QPushButton>(QStringLiteral("btnBereken"), 10, 40);
        fKnop->setFocusPolicy(Qt::StrongFocus);
        fAdapter = ActionControlAdapterT::make(fKnop);
        fAdapter->OnClick = [this](ControlAdapterT *) { ++fKliks; };
    }

    AdapterWindowT fVenster;
    QPushButton *fKnop = nullptr;
    std::unique_ptr<ActionControlAdapterT> fAdapter;
    int fKliks = 0;
};

TEST_F(ButtonControlAdapterClick, InTheActiveWindowTheButtonTakesTheFocusAndClicks)
{
    ASSERT_TRUE(fVenster.showActive());
    fVenster.other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(fVenster.other->hasFocus());
    fKnop->click();
    EXPECT_EQ(fKliks, 1);
    EXPECT_TRUE(fKnop->hasFocus()) << "the edit's exit ran before the click";
}

TEST_F(ButtonControlAdapterClick, AnExitThatKeepsTheFocusDropsTheClick)
{
    ASSERT_TRUE(fVenster.showActive());
    QLineEdit *edit = fVenster.other;
    edit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(edit->hasFocus());
    // The edit's exit handling refuses its value and takes the focus back.
    QObject::connect(qApp, &QApplication::focusChanged, edit, [edit](QWidget *anOld, QWidget *) {
        if (anOld == edit)
            edit->setFocus(Qt::OtherFocusReason);
    });
    fKnop->click();
    EXPECT_EQ(fKliks, 0);
    EXPECT_TRUE(edit->hasFocus());
}

TEST_F(ButtonControlAdapterClick, AWindowThatLostTheActivationToAProgressWindowStillClicks)
{
    ASSERT_TRUE(fVenster.showActive());
    fVenster.other->setFocus(Qt::TabFocusReason);
    {
        // A progress window over the active window during a long run, as
        // the program shows one, closed at the run's end.
        QDialog voortgang(&fVenster.window, Qt::Dialog | Qt::WindowStaysOnTopHint);
        voortgang.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&voortgang));
    }
    QApplication::processEvents();
    ASSERT_FALSE(fKnop->isActiveWindow()) << "the case of this test: no window took the activation back";
    fKnop->click();
    EXPECT_EQ(fKliks, 1);
}

} // namespace
