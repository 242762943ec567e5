#include "ui/view/ViewFramework.h"

#include "ui/adapters/AdapterWidgets.h"
#include "ui/controls/BaseForm.h"

#include "AdapterTestSupport.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(ViewPlane, AViewOverAnOwnedPageFormRegistersItsHeader)
{
    auto *form = new TbaseForm;
    {
        ViewPlaneT view(form, true, QStringLiteral("K.1"));
        EXPECT_EQ(view.getControlCount(), 4);
        EXPECT_EQ(form->lblFrmNummer()->text(), QStringLiteral("K.1"));
        EXPECT_EQ(view.getControls(0)->PageCode, QStringLiteral("K.1"));
        ASSERT_NE(view.TitleCaption, nullptr);
        EXPECT_TRUE(form->titleLabel()->text().isEmpty());
        EXPECT_THROW(view.getControls(4), EListError);
    }
    // The form is released after its pending events.
    QPointer<TbaseForm> watched(form);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST(ViewPlane, AViewWithoutTheFormRegistersNothingAndKeepsTheForm)
{
    AdapterWindowT w;
    w.add<QLineEdit>("edNaam")->setText(QStringLiteral("oud"));
    {
        ViewPlaneT view(&w.window, false, QStringLiteral("H.2"));
        EXPECT_EQ(view.getControlCount(), 0);
        EXPECT_TRUE(w.window.findChild<QLineEdit *>(QStringLiteral("edNaam"))->text().isEmpty())
            << "the view empties the form's plain edits";
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(w.window.findChild<QLineEdit *>(QStringLiteral("edNaam")), nullptr);
}

TEST(ViewPlane, EventsReachTheViewOnlyWhileAssignedAndPageCodesFollowTheLastView)
{
    AdapterWindowT w;
    auto *edit = w.add<QLineEdit>("edNaam");
    ASSERT_TRUE(w.showActive());
    ViewPlaneT first(&w.window, false, QStringLiteral("A.1"));
    ViewPlaneT view(&w.window, false, QStringLiteral("B.2"));
    auto *adapter = view.AddString(edit);
    EXPECT_EQ(adapter->PageCode, QStringLiteral("B.2"));

    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("a"));
    ControlAdapterT *changed = nullptr;
    int exits = 0;
    view.OnControlChange = [&changed](ControlAdapterT *aSender) { changed = aSender; };
    view.OnControlExit = [&exits](ControlAdapterT *) { ++exits; };
    QTest::keyClicks(edit, QStringLiteral("b"));
    EXPECT_EQ(changed, adapter);
    w.leaveTo();
    EXPECT_EQ(exits, 1);
}

TEST(ViewPlane, RequiredCheckIsStoredEverywhereButPaintsOnlyWhenReapplied)
{
    AdapterWindowT w;
    auto *edit = w.add<QLineEdit>("e");
    ViewPlaneT view(&w.window, false, QStringLiteral("C.3"));
    auto *adapter = view.AddString(edit);
    adapter->SetRequired(true);
    view.SetRequiredCheck(true);
    EXPECT_TRUE(adapter->GetRequiredCheck());
    EXPECT_EQ(ControlBackground(edit), AdapterColours::window());
    view.EnableAll();
    EXPECT_EQ(ControlBackground(edit), AdapterColours::required());
    view.DisableAll();
    EXPECT_FALSE(edit->isEnabled());
    adapter->SetText(QStringLiteral("x"));
    view.ClearAll();
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST(ViewPlane, FactoryErrorsPassOut)
{
    AdapterWindowT w;
    ViewPlaneT view(&w.window, false);
    EXPECT_THROW(view.AddString(nullptr), EASPControlAdapter);
    EXPECT_THROW(view.AddCaption(nullptr), EASPControlAdapter);
    EXPECT_EQ(view.getControlCount(), 0);
}

} // namespace
