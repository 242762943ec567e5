// In the running program the summary icon of a calculation's row in the
// browse list opens the summary window of that calculation; the window reads
// the stored calculation and leaves it unlocked, so it can still be opened.

#include "core/base/Dates.h"
#include "core/model/DataValue.h"
#include "persistence/SQLResultSet.h"
#include "shell/browse/Samenvatting.h"
#include "tests/shell/startup/ProgramWizardTest.h"
#include "ui/controls/FormRunner.h"

#include <QLabel>

namespace program_samenvatting_test {

class ProgramSamenvatting : public ProgramWizardTest
{
public:
    ProgramSamenvatting() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    // The grid column of the summary (column number 35).
    int samenvattingKolom() const
    {
        for (int c = 0; c < browse->model().columnCount(); ++c)
            if (browse->model().columnNumberAt(c) == 35)
                return c;
        return -1;
    }
};

TEST_F(ProgramSamenvatting, TheSummaryIconOfARowOpensTheWindowWithoutLockingIt)
{
    startMetDossier(QStringLiteral("Aankoop woning"), QStringLiteral("Vries"), [](NewDossierDataT &d) {
        DataObjectT &a = d.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getObject();
        dynamic_cast<DataSimpleFieldT &>(*a.getFieldForPath(QStringLiteral("ClientGegevens.Voornaam"))).setValue(DataValueT::fromText(QStringLiteral("Jan")));
        dynamic_cast<DataSimpleFieldT &>(*a.getFieldForPath(QStringLiteral("ClientGegevens.Achternaam"))).setValue(DataValueT::fromText(QStringLiteral("Vries")));
    });
    const int kolom = samenvattingKolom();
    ASSERT_GE(kolom, 0) << "the summary column is shown by default";

    QStringList teksten;
    ScopedFormRunnerT runner([&](QDialog &aForm) {
        auto *form = dynamic_cast<TfrmSamenvatting *>(&aForm);
        if (form)
            for (int i = 1; i <= form->rowCount(); ++i)
                teksten << form->item(i)->lblMain()->text() + form->item(i)->lblSub()->text();
        return int(QDialog::Accepted);
    });
    QTableView *grid = browse->form()->grid();
    const QModelIndex cel = browse->model().index(0, kolom);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cel).center());

    EXPECT_EQ(runner.shown(), QStringList{QStringLiteral("frmSamenvatting")});
    EXPECT_TRUE(teksten.contains(QStringLiteral("Cliënt informatie"))) << teksten.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(teksten.contains(QStringLiteral("Jan Vries")));
    EXPECT_TRUE(teksten.contains(QStringLiteral("Er is geen klantprofiel ingevoerd in deze berekening.")));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    auto rijen = HypotheekDatabaseT::getInstance().directeVerbinding().selectSQL(
        QStringLiteral("SELECT LockedBy FROM Hypotheek"), {});
    ASSERT_FALSE(rijen->isEof());
    EXPECT_TRUE(rijen->getFieldValues(0).toString().isEmpty()) << "the summary takes no lock";

    // The calculation still opens for the adviser.
    openFromBrowse();
    EXPECT_TRUE(wizard);
}

} // namespace
