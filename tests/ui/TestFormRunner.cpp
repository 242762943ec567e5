// The form runner: modal windows and the file-open question go through the
// runner in use, so tests answer them without a person.

#include "ui/controls/FormRunner.h"

#include <QDialog>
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
