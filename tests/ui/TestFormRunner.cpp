// The form runner: modal windows and the file-open question go through the
// runner in use, so tests answer them without a person.

#include "ui/controls/FormRunner.h"
#include "ui/controls/SchermRuimte.h"

#include <QDialog>
#include <QScreen>
#include <gtest/gtest.h>

TEST(FormRunner, AScopedRunnerAnswersWindowsAndFileQuestionsAndRestoresThePrevious)
{
    FormRunnerT &program = GetFormRunner();
    {
        ScopedFormRunnerT runner([](QDialog &) { return int(QDialog::Accepted); },
                                 [](const OpenFileRequestT &aRequest) {
                                     return aRequest.folder +
                                            QStringLiteral("/mijnpensioenoverzicht.xml");
                                 });
        EXPECT_EQ(&GetFormRunner(), &runner);
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("frmVraag"));
        EXPECT_EQ(GetFormRunner().run(dialog), int(QDialog::Accepted));
        OpenFileRequestT vraag;
        vraag.caption = QStringLiteral("Pensioenoverzicht openen");
        vraag.folder = QStringLiteral("/tmp/export");
        vraag.filter = QStringLiteral("XML-bestanden (*.xml)");
        EXPECT_EQ(GetFormRunner().openFileName(vraag),
                  QStringLiteral("/tmp/export/mijnpensioenoverzicht.xml"));
        EXPECT_EQ(runner.shown(), QStringList{"frmVraag"});
        EXPECT_EQ(runner.fileQuestions(), QStringList{"Pensioenoverzicht openen"});
        {
            // Without a file handler the question counts as cancelled.
            ScopedFormRunnerT binnen({});
            EXPECT_TRUE(GetFormRunner().openFileName(vraag).isEmpty());
            EXPECT_EQ(GetFormRunner().run(dialog), int(QDialog::Rejected));
        }
        EXPECT_EQ(&GetFormRunner(), &runner);
    }
    EXPECT_EQ(&GetFormRunner(), &program);
}

// A window larger than its screen is made to fit (the solar-panel results of
// 1150 × 750 on a laptop); one that fits keeps its size, and none is made
// smaller than its minimum.
TEST(FormRunner, AWindowLargerThanTheScreenIsMadeToFit)
{
    QDialog dialog;
    const QRect gebied = dialog.screen()->availableGeometry();
    const QSize ruimte = gebied.size().shrunkBy(KaderVan(dialog));
    dialog.resize(gebied.width() + 300, gebied.height() + 200);
    PasGrootteAanScherm(dialog);
    EXPECT_EQ(dialog.size(), ruimte);
    dialog.resize(ruimte.width() - 100, ruimte.height() - 100);
    PasGrootteAanScherm(dialog);
    EXPECT_EQ(dialog.size(), QSize(ruimte.width() - 100, ruimte.height() - 100));
    dialog.setMinimumSize(ruimte.width() + 10, 10);
    dialog.resize(ruimte.width() + 50, 100);
    PasGrootteAanScherm(dialog);
    EXPECT_EQ(dialog.width(), ruimte.width() + 10);
}
