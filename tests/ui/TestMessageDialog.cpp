#include "ui/controls/TarvoShowMessage.h"
#include "ui/controls/MessageBoxStandaardKnop.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <QInputDialog>

#include <gtest/gtest.h>

namespace {

struct FlagsRowT
{
    int flags;
    bool ok, cancel, yes, no;
    DialogPictureT picture;
    int enterResult;
};

const FlagsRowT kFlagsTable[] = {
    {0, true, false, false, false, DialogPictureT::None, IDOK},
    {1, true, true, false, false, DialogPictureT::None, IDOK},
    {3, true, true, false, false, DialogPictureT::None, IDOK}, // the Windows "yes/no/cancel" value
    {4, false, false, true, true, DialogPictureT::None, IDYES},
    {5, false, true, true, true, DialogPictureT::None, IDYES},
    {MB_YESNO | MB_ICONWARNING, false, false, true, true, DialogPictureT::Warning, IDYES}, // 52
    {MB_ICONERROR, true, false, false, false, DialogPictureT::Error, IDOK},
    {MB_ICONQUESTION | MB_OKCANCEL, true, true, false, false, DialogPictureT::Question, IDOK},
    {MB_ICONINFORMATION, true, false, false, false, DialogPictureT::Information, IDOK},
    {2, true, false, false, false, DialogPictureT::None, IDOK}, // selects nothing: still closable
    // "Nee" or "Annuleren" the default: Enter does not confirm.
    {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, false, false, true, true, DialogPictureT::Warning, IDNO},
    {MB_OKCANCEL | MB_DEFBUTTON2, true, true, false, false, DialogPictureT::None, IDCANCEL},
};

QList<QPushButton *> shownButtons(const TformTarvoDialogbox &aForm)
{
    QList<QPushButton *> shown;
    for (QPushButton *b : {aForm.btnOK(), aForm.btnJa(), aForm.btnCancel(), aForm.btnNee()}) {
        if (b->isVisibleTo(&aForm))
            shown.append(b);
    }
    return shown;
}

int visiblePictures(const TformTarvoDialogbox &aForm)
{
    int count = 0;
    for (const QLabel *picture : aForm.pictures())
        count += picture->isVisibleTo(&aForm) ? 1 : 0;
    return count;
}

DialogRequestT boxRequest(int aFlags, const QString &aText = QStringLiteral("Doorgaan?"))
{
    DialogRequestT request;
    request.caption = QStringLiteral("Bevestiging");
    request.text = aText;
    request.flags = aFlags;
    return request;
}

} // namespace

TEST(MessageDialogTest, FlagsGiveButtonsPictureAndEnterResult)
{
    for (const FlagsRowT &row : kFlagsTable) {
        SCOPED_TRACE(row.flags);
        const DialogButtonsT buttons = DialogButtonsForFlags(row.flags);
        EXPECT_EQ(buttons.ok, row.ok);
        EXPECT_EQ(buttons.cancel, row.cancel);
        EXPECT_EQ(buttons.yes, row.yes);
        EXPECT_EQ(buttons.no, row.no);
        EXPECT_EQ(DialogPictureForFlags(row.flags), row.picture);
        EXPECT_EQ(DefaultAnswerFor(boxRequest(row.flags)), row.enterResult);

        const TformTarvoDialogbox form(boxRequest(row.flags));
        EXPECT_EQ(form.btnOK()->isVisibleTo(&form), row.ok);
        EXPECT_EQ(form.btnCancel()->isVisibleTo(&form), row.cancel);
        EXPECT_EQ(form.btnJa()->isVisibleTo(&form), row.yes);
        EXPECT_EQ(form.btnNee()->isVisibleTo(&form), row.no);
        EXPECT_EQ(visiblePictures(form), row.picture == DialogPictureT::None ? 0 : 1);
    }
}

TEST(MessageDialogTest, MessageDlgMapsTypeAndButtonsOntoFlags)
{
    struct RowT
    {
        TMsgDlgType type;
        TMsgDlgButtons buttons;
        int flags;
    };
    const RowT table[] = {
        {TMsgDlgType::mtConfirmation, mbYes | mbNo, 36},
        {TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel, 37},
        {TMsgDlgType::mtWarning, mbOK, 48},
        {TMsgDlgType::mtError, mbOK | mbCancel, 17},
        {TMsgDlgType::mtInformation, mbOK | mbHelp | mbRetry, 64},
        {TMsgDlgType::mtCustom, mbAbort, 1},
        {TMsgDlgType::mtCustom, mbNo, 4},
    };
    for (const RowT &row : table)
        EXPECT_EQ(FlagsForMessageDlg(row.type, row.buttons), row.flags);

    ScriptedDialogServiceT dialogs;
    dialogs.addAnswer(IDNO);
    EXPECT_EQ(MessageDlgEx(QStringLiteral("Opslaan?"), TMsgDlgType::mtConfirmation, mbYes | mbNo), IDNO);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.requests().first().caption, QStringLiteral("Tarvo"));
    EXPECT_EQ(dialogs.requests().first().flags, 36);
}

TEST(MessageDialogTest, EntryPointsGiveCaptionsAndRecordTexts)
{
    ScriptedDialogServiceT dialogs;
    ShowMessageEx(QStringLiteral("\r\n  Klaar.\r\n"));
    ShowMelding(QStringLiteral("Let op"));
    dialogs.addAnswer(IDCANCEL);
    EXPECT_EQ(MessageBoxEx(QStringLiteral("Weet u zeker dat u deze gegevens wilt verwijderen?"),
                           QStringLiteral("Bevestiging"), MB_OKCANCEL | MB_ICONQUESTION),
              IDCANCEL);
    EXPECT_EQ(MessageBoxEx(QStringLiteral("Geen titel"), QString(), MB_OK), IDOK);

    ASSERT_EQ(dialogs.count(), 4);
    EXPECT_EQ(dialogs.texts(),
              QStringList({QStringLiteral("Klaar."), QStringLiteral("Let op"),
                           QStringLiteral("Weet u zeker dat u deze gegevens wilt verwijderen?"),
                           QStringLiteral("Geen titel")}));
    EXPECT_EQ(dialogs.requests().at(0).kind, DialogKindT::ShowMessage);
    EXPECT_EQ(dialogs.requests().at(0).caption, QStringLiteral("Tarvo"));
    EXPECT_EQ(dialogs.requests().at(1).caption, QStringLiteral("Melding"));
    EXPECT_EQ(dialogs.requests().at(2).caption, QStringLiteral("Bevestiging"));
    EXPECT_EQ(dialogs.requests().at(3).caption, QStringLiteral("Tarvo"));
}

TEST(MessageDialogTest, ScriptedServiceRestoresThePreviousOne)
{
    DialogServiceT *before = &GetDialogService();
    {
        ScriptedDialogServiceT outer;
        {
            ScriptedDialogServiceT inner;
            EXPECT_EQ(&GetDialogService(), &inner);
        }
        EXPECT_EQ(&GetDialogService(), &outer);
    }
    EXPECT_EQ(&GetDialogService(), before);
}

TEST(MessageDialogTest, TimedBoxCountsTheTimeOutAsYes)
{
    ScriptedDialogServiceT dialogs;
    EXPECT_TRUE(ConfirmTimed(QStringLiteral("Tarvo wordt herstart."), QStringLiteral("Herstart")));
    dialogs.addAnswer(IDNO);
    EXPECT_FALSE(ConfirmTimed(QStringLiteral("Nogmaals?"), QStringLiteral("Herstart")));
    dialogs.addAnswer(IDYES);
    EXPECT_TRUE(ConfirmTimed(QStringLiteral("En nu?"), QStringLiteral("Herstart")));
    const DialogRequestT &first = dialogs.requests().first();
    EXPECT_EQ(first.kind, DialogKindT::TimedBox);
    EXPECT_EQ(first.timeoutMs, 10000);
    EXPECT_EQ(first.flags, MB_YESNO | MB_ICONINFORMATION);
}

TEST(MessageDialogTest, TimedBoxesTakeTheCallersButtonsAndTimeOut)
{
    ScriptedDialogServiceT dialogs;
    // Left alone, the box closes itself with the time-out code.
    EXPECT_EQ(TimedMessageBox(QStringLiteral("Doorgaan?"), QStringLiteral("Bevestig"), 10000, MB_YESNO), IDTIMEOUT);
    EXPECT_EQ(IDTIMEOUT, 32000);
    dialogs.addAnswer(IDCANCEL);
    EXPECT_EQ(TimedMessageBox(QStringLiteral("Opnieuw?"), QStringLiteral("Vraag"), 2500, MB_OKCANCEL), IDCANCEL);
    ShowTimedMessage(QStringLiteral("Tarvo start zo."), QStringLiteral("Waarschuwing"), 15000);
    ASSERT_EQ(dialogs.count(), 3);
    const DialogRequestT &vraag = dialogs.requests().at(1);
    EXPECT_EQ(vraag.kind, DialogKindT::TimedBox);
    EXPECT_EQ(vraag.timeoutMs, 2500);
    EXPECT_EQ(vraag.flags, MB_OKCANCEL | MB_ICONINFORMATION);
    const DialogRequestT &melding = dialogs.requests().at(2);
    EXPECT_EQ(melding.kind, DialogKindT::TimedBox);
    EXPECT_EQ(melding.caption, QStringLiteral("Waarschuwing"));
    EXPECT_EQ(melding.timeoutMs, 15000);
    EXPECT_EQ(melding.flags, MB_OK | MB_ICONINFORMATION);

    // The box itself shows the buttons asked for, with the information picture.
    const TformTarvoDialogbox form(melding);
    EXPECT_TRUE(form.btnOK()->isVisibleTo(&form));
    EXPECT_FALSE(form.btnJa()->isVisibleTo(&form));
    EXPECT_FALSE(form.btnNee()->isVisibleTo(&form));
    EXPECT_EQ(form.picture(), DialogPictureT::Information);
}

TEST(MessageDialogTest, TimedFormClosesItselfWithTheTimeOutResult)
{
    // The real dialog, driven without blocking: a short time-out and a
    // non-modal open.
    DialogRequestT request = boxRequest(MB_YESNO | MB_ICONINFORMATION);
    request.kind = DialogKindT::TimedBox;
    TformTarvoDialogbox form(request);
    QTimer::singleShot(20, &form, [&form] { form.done(IDTIMEOUT); });
    form.open();
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 2000);
    EXPECT_EQ(form.result(), IDTIMEOUT);
}

TEST(MessageDialogTest, ButtonsArePlacedAroundTheMiddle)
{
    {
        const TformTarvoDialogbox form(boxRequest(MB_YESNO | MB_ICONQUESTION));
        const int mid = form.btnJa()->parentWidget()->width() / 2;
        EXPECT_EQ(form.btnJa()->x(), mid - form.btnJa()->width() - 5);
        EXPECT_EQ(form.btnNee()->x(), mid + 5);
        EXPECT_EQ(form.picture(), DialogPictureT::Question);
    }
    {
        const TformTarvoDialogbox form(boxRequest(MB_OK | MB_ICONWARNING));
        const int width = form.btnOK()->parentWidget()->width();
        EXPECT_EQ(form.btnOK()->x(), (width - form.btnOK()->width()) / 2);
        EXPECT_EQ(shownButtons(form).size(), 1);
        EXPECT_EQ(form.picture(), DialogPictureT::Warning);
    }
    {
        const TformTarvoDialogbox form(boxRequest(MB_YESNO_CANCEL));
        const int mid = form.btnJa()->parentWidget()->width() / 2;
        EXPECT_EQ(form.btnJa()->x(), mid - form.btnJa()->width() - 5);
        EXPECT_EQ(form.btnNee()->x(), mid + 5);
        EXPECT_EQ(form.btnCancel()->x(), mid + form.btnNee()->width() + 10);
    }
}

TEST(MessageDialogTest, KeysAnswerWithTheShownButtons)
{
    struct RowT
    {
        int flags;
        Qt::Key key;
        int result; // 0: still open
    };
    const RowT table[] = {
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_Escape, IDNO},
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_Return, IDYES},
        {MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, Qt::Key_Return, IDNO},
        {MB_OKCANCEL, Qt::Key_Escape, IDCANCEL},
        {MB_YESNO_CANCEL, Qt::Key_Escape, IDCANCEL},
        {MB_OK, Qt::Key_Return, IDOK},
        {MB_OK, Qt::Key_Escape, 0},
    };
    for (const RowT &row : table) {
        SCOPED_TRACE(row.flags);
        TformTarvoDialogbox form(boxRequest(row.flags));
        form.open();
        QTest::keyClick(&form, row.key);
        EXPECT_EQ(form.isVisible(), row.result == 0);
        if (row.result != 0) {
            EXPECT_EQ(form.result(), row.result);
        }
        form.done(0);
    }
}

TEST(MessageDialogTest, ClickingAButtonGivesItsResult)
{
    TformTarvoDialogbox form(boxRequest(MB_YESNO_CANCEL | MB_ICONWARNING));
    form.open();
    QTest::mouseClick(form.btnNee(), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), IDNO);
}

TEST(MessageDialogTest, OverlongTextMakesTheDialogScreenWide)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QString text;
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("Een zeer lange regel tekst die niet op het scherm past. ");
    const TformTarvoDialogbox form(boxRequest(MB_OK, text));
    EXPECT_EQ(form.width(), screen.width() - 50);
    EXPECT_LE(form.height(), screen.height());

    const TformTarvoDialogbox small(boxRequest(MB_OK, QStringLiteral("Kort.")));
    EXPECT_LT(small.width(), screen.width() - 50);
    EXPECT_EQ(small.windowTitle(), ApplicationTitle());
    EXPECT_EQ(small.groupBox()->title(), QStringLiteral("Bevestiging"));
}

// The window manager draws the box's title bar (it was drawn without one,
// "Tarvo" inside its body only), with no close button that would answer
// outside the box's buttons; the window it belongs to keeps it above.
TEST(MessageDialogTest, TheWindowManagerDecoratesTheBoxOverItsWindow)
{
    QWidget venster;
    const TformTarvoDialogbox form(boxRequest(MB_YESNO | MB_ICONQUESTION), &venster);
    const Qt::WindowFlags vlaggen = form.windowFlags();
    EXPECT_FALSE(vlaggen.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(vlaggen.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(vlaggen.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.parentWidget(), &venster);
    EXPECT_FALSE(form.windowTitle().isEmpty());
}

// The input box is as wide as its title needs beside the title bar's
// buttons: "Versturen van de berekening" read "Verstu… ening" on a box as
// narrow as its question.
TEST(MessageDialogTest, AnInputBoxIsWideEnoughForItsWholeTitle)
{
    DialogRequestT request;
    request.kind = DialogKindT::InputBox;
    request.caption = QStringLiteral("Versturen van de berekening naar de helpdesk");
    request.text = QStringLiteral("Geef a.u.b. uw e-mailadres");
    const std::unique_ptr<QInputDialog> box = MaakInvoerVenster(request, nullptr);
    box->show();
    const int titel = box->fontMetrics().horizontalAdvance(request.caption);
    EXPECT_GT(box->width(), titel + 100);
    EXPECT_EQ(box->windowTitle(), request.caption);
    EXPECT_EQ(box->labelText(), request.text);
    EXPECT_EQ(box->okButtonText(), QStringLiteral("Ok"));
    EXPECT_EQ(box->cancelButtonText(), QStringLiteral("Annuleren"));
    box->hide();
    // A short title leaves the box its own size.
    request.caption = QStringLiteral("Tarvo");
    const std::unique_ptr<QInputDialog> kort = MaakInvoerVenster(request, nullptr);
    EXPECT_LT(kort->sizeHint().width(), box->width());
}

TEST(MessageDialogTest, ShowMessageShowsTheTrimmedTextWithOkOnly)
{
    DialogRequestT request;
    request.kind = DialogKindT::ShowMessage;
    request.caption = QStringLiteral("Tarvo");
    request.text = QStringLiteral("Opgeslagen.");
    request.flags = MB_YESNO | MB_ICONERROR; // ignored for a plain message
    const TformTarvoDialogbox form(request);
    EXPECT_EQ(shownButtons(form), QList<QPushButton *>{form.btnOK()});
    EXPECT_EQ(visiblePictures(form), 0);
    EXPECT_EQ(form.messageLabel()->text(), QStringLiteral("Opgeslagen."));
}

TEST(MessageDialogTest, RealServiceWithoutDisplayAnswersByDefault)
{
    // Offscreen there is nobody to answer: the real service must not block.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_EQ(MessageBoxEx(QStringLiteral("Vraag"), QStringLiteral("Test"), MB_YESNO), IDYES);
    EXPECT_EQ(TimedMessageBox(QStringLiteral("Vraag"), QStringLiteral("Test")), IDTIMEOUT);
}

TEST(MessageDialogTest, TheLeftButtonDragsTheDialog)
{
    TformTarvoDialogbox form(boxRequest(MB_OK));
    form.open();
    QWidget *body = form.groupBox();
    const QPoint start = form.pos();
    QTest::mousePress(body, Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseMove(body, QPoint(60, 50));
    QTest::mouseRelease(body, Qt::RightButton, {}, QPoint(60, 50));
    EXPECT_EQ(form.pos(), start); // only the left button drags

    QTest::mousePress(body, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(body, QPoint(60, 50));
    QTest::mouseRelease(body, Qt::LeftButton, {}, QPoint(60, 50));
    EXPECT_EQ(form.pos(), start + QPoint(40, 30));
    form.done(0);
}

// The messages end their lines with "\r"; the box shows them as lines.
TEST(MessageDialogTest, LinesBreakAtCarriageReturns)
{
    DialogRequestT r;
    r.text = QStringLiteral("Een\rTwee\r\nDrie\n\rWilt u dit nu aanpassen? Druk Ja\r  - U komt in het eerste scherm");
    r.flags = 4;
    TformTarvoDialogbox form(r);
    EXPECT_EQ(form.messageLabel()->text(),
              QStringLiteral("Een\nTwee\nDrie\n\nWilt u dit nu aanpassen? Druk Ja\n  - U komt in het eerste scherm"));
}
