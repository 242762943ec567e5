// The difference report of two versions of a dossier: which changes make a
// row, how values read, the indentation of nested objects, and the window
// that shows the rows coloured by their kind.

#include "reports/documents/DiffReporter.h"
#include "reports/documents/DiffViewer.h"

#include "core/model/ModelObject.h"
#include "model/ModelDossier.h"
#include "model/ModelHypConstructie.h"
#include "ui/controls/FormHint.h"
#include "ui/controls/StringGridControlAdapter.h"

#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

class DiffReporterTest : public ::testing::Test
{
protected:
    void SetUp() override { registerDossierModelClasses(); }

    DiffItemListT rapport(const DataDiffListT &aLijst) { return DiffReporterT().buildReport(aLijst); }
    static DiffItemT rij(quint8 aKind, const char *aTekst, const char *aEigen, const char *aAnder)
    {
        return DiffItemT::Create(aKind, QString::fromUtf8(aTekst), QString::fromUtf8(aEigen), QString::fromUtf8(aAnder));
    }

    LeningdeelDataT hier;
    LeningdeelDataT daar;
};

} // namespace

TEST_F(DiffReporterTest, AnAmountChangeCountsFromTheSmallestAmountOnAndShowsWholeEuros)
{
    hier.BedragBox1.setValue(1000.0);
    daar.BedragBox1.setValue(1000.001);
    EXPECT_TRUE(rapport({DataDiffT::fields(DataDiffT::ValueChanged, &hier.BedragBox1, &daar.BedragBox1)}).empty());
    daar.BedragBox1.setValue(1001.0);
    EXPECT_EQ(rapport({DataDiffT::fields(DataDiffT::ValueChanged, &hier.BedragBox1, &daar.BedragBox1)}),
              DiffItemListT{rij(DiffItemT::Changed, "BedragBox1", "€ 1.000", "€ 1.001")});
}

TEST_F(DiffReporterTest, ValuesReadByTheirKind)
{
    hier.Bestaand.setValue(true);
    daar.Bestaand.setValue(false);
    hier.Rente.setValue(3.5);
    daar.Rente.setValue(4.0);
    hier.Looptijd.setValue(30);
    daar.Looptijd.setValue(20);
    hier.Arrangement.setValue(QStringLiteral("Basis"));
    daar.Arrangement.setValue(QStringLiteral("Plus"));
    hier.Soort.setValue(shAnnuiteitenHypotheek);
    daar.Soort.setValue(shLineaireHypotheek);
    DataDiffListT lijst;
    const std::pair<const DataFieldT *, const DataFieldT *> paren[] = {
        {&hier.Bestaand, &daar.Bestaand}, {&hier.Looptijd, &daar.Looptijd}, {&hier.Arrangement, &daar.Arrangement},
        {&hier.Rente, &daar.Rente},       {&hier.Soort, &daar.Soort}};
    for (const auto &[eigen, ander] : paren)
        lijst.push_back(DataDiffT::fields(DataDiffT::ValueChanged, eigen, ander));
    const DiffItemListT rijen = rapport(lijst);
    ASSERT_EQ(rijen.size(), 5u);
    EXPECT_EQ(rijen[0], rij(DiffItemT::Changed, "Bestaand", "Ja", "Nee"));
    EXPECT_EQ(rijen[1], rij(DiffItemT::Changed, "Looptijd", "30", "20"));
    EXPECT_EQ(rijen[2], rij(DiffItemT::Changed, "Arrangement", "Basis", "Plus"));
    EXPECT_EQ(rijen[3], rij(DiffItemT::Changed, "Rente", "3,5 %", "4 %"));
    EXPECT_EQ(rijen[4].ownValue, hier.Soort.getDisplayName());
    EXPECT_EQ(rijen[4].otherValue, daar.Soort.getDisplayName());
    EXPECT_NE(rijen[4].ownValue, rijen[4].otherValue);
}

TEST_F(DiffReporterTest, AValueOnOneSideOnlyGivesItsKindAndDashesOnTheEmptySide)
{
    hier.Looptijd.setValue(30);
    daar.Looptijd.setNull();
    daar.Arrangement.setValue(QStringLiteral("Plus"));
    hier.Arrangement.setNull();
    hier.Soort.setValue(shAflossingsvrijeHypotheek);
    const DiffItemListT rijen =
        rapport({DataDiffT::fields(DataDiffT::OtherNull, &hier.Looptijd, &daar.Looptijd),
                 DataDiffT::fields(DataDiffT::OwnNull, &hier.Arrangement, &daar.Arrangement),
                 DataDiffT::objects(DataDiffT::OtherNull, &hier, nullptr),
                 DataDiffT::objects(DataDiffT::OwnNull, nullptr, &hier)});
    ASSERT_EQ(rijen.size(), 4u);
    EXPECT_EQ(rijen[0], rij(DiffItemT::OnlyHere, "Looptijd", "30", "---"));
    EXPECT_EQ(rijen[1], rij(DiffItemT::OnlyOther, "Arrangement", "---", "Plus"));
    const QString soort = hier.Soort.getDisplayName();
    ASSERT_FALSE(soort.isEmpty());
    EXPECT_EQ(rijen[2], DiffItemT::Create(DiffItemT::OnlyHere, soort, QStringLiteral("---"), QStringLiteral("---")))
        << "a loan part only here: titled with its kind";
    EXPECT_EQ(rijen[3], DiffItemT::Create(DiffItemT::OnlyOther, soort, QStringLiteral("---"), QStringLiteral("---")));
}

TEST_F(DiffReporterTest, NestedEntriesAreIndentedFiveBlanksAndComeBackAfterTheLevelEnd)
{
    DataDiffT kop = DataDiffT::captionOnly(QStringLiteral("  Hypotheekberekening"));
    hier.Looptijd.setValue(30);
    daar.Looptijd.setValue(20);
    const DiffItemListT rijen = rapport({kop, DataDiffT::objects(DataDiffT::Heading, &hier, &daar),
                                         DataDiffT::levelChange(+1),
                                         DataDiffT::fields(DataDiffT::ValueChanged, &hier.Looptijd, &daar.Looptijd),
                                         DataDiffT::levelChange(+1), DataDiffT::captionOnly(QString()),
                                         DataDiffT::levelChange(-1), DataDiffT::levelChange(-1),
                                         DataDiffT::fields(DataDiffT::ValueChanged, &hier.Looptijd, &daar.Looptijd)});
    ASSERT_EQ(rijen.size(), 5u);
    EXPECT_EQ(rijen[0], DiffItemT::CreateHeading(DiffItemT::Heading, QStringLiteral("Hypotheekberekening")))
        << "leading blanks of a text go";
    EXPECT_EQ(rijen[1].description, hier.Soort.getDisplayName()) << "an object heading without caption: its title";
    EXPECT_EQ(rijen[2].description, QStringLiteral("     Looptijd"));
    EXPECT_EQ(rijen[3], DiffItemT::CreateHeading(DiffItemT::Heading, QString(10, u' '))) << "the empty separator";
    EXPECT_EQ(rijen[4].description, QStringLiteral("Looptijd"));
}

TEST_F(DiffReporterTest, TitlesAndValuesOfObjects)
{
    NewDossierDataT dossier;
    EXPECT_EQ(DiffReporterT::objectTitle(dossier), QStringLiteral("HypotheekDataT"));
    EXPECT_EQ(DiffReporterT::objectValueText(dossier), QStringLiteral("onbekende dataobject class ") + dossier.className());
    EXPECT_EQ(DiffReporterT::objectValueText(hier), QStringLiteral("---"));
}

TEST_F(DiffReporterTest, AnEmptyListGivesNoRows)
{
    EXPECT_TRUE(rapport({}).empty());
}

TEST_F(DiffReporterTest, TheWindowShowsTheRowsUnderTheirTitlesColouredByKind)
{
    DiffViewerT viewer;
    viewer.fill({rij(DiffItemT::Heading, "Leningdeel", "", ""), rij(DiffItemT::OnlyHere, "     Looptijd", "30", "---"),
                 rij(DiffItemT::OnlyOther, "     Arrangement", "---", "Plus"),
                 rij(DiffItemT::Changed, "Bedrag", "€ 1.000", "€ 1.001")},
                QStringLiteral("Huidige waarde"), QStringLiteral("Oorspronkelijke waarde"));
    TDiffForm &form = viewer.form();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vergelijkingsrapport"));
    EXPECT_EQ(form.size(), QSize(625, 522));
    EXPECT_EQ(form.btnOK()->text(), QStringLiteral("OK"));
    QTableWidget *grid = form.DiffStringGrid();
    ASSERT_EQ(grid->rowCount(), 5);
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Beschrijving"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Huidige waarde"));
    EXPECT_EQ(grid->item(0, 2)->text(), QStringLiteral("Oorspronkelijke waarde"));
    EXPECT_EQ(grid->columnWidth(0), 270);
    EXPECT_EQ(grid->columnWidth(1), 170);
    EXPECT_EQ(grid->item(4, 1)->text(), QStringLiteral("€ 1.000"));

    const auto look = [&](int aRow, int aColumn) { return viewer.adapter().LookOf(aRow, aColumn, false); };
    EXPECT_TRUE(look(1, 0).style.testFlag(FontStyleT::fsBold)) << "outer rows bold";
    EXPECT_EQ(look(1, 0).text, QColor(Qt::black));
    EXPECT_EQ(look(2, 1).text, QColor(0, 128, 0)) << "only here: green";
    EXPECT_EQ(look(2, 0).text, QColor(0, 128, 0));
    EXPECT_FALSE(look(2, 0).style.testFlag(FontStyleT::fsBold)) << "nested rows plain";
    EXPECT_EQ(look(3, 2).text, QColor(255, 0, 0)) << "only in the other version: red";
    EXPECT_EQ(look(4, 0).text, QColor(Qt::black));
    EXPECT_TRUE(look(4, 0).style.testFlag(FontStyleT::fsBold));
    EXPECT_FALSE(look(4, 1).style.testFlag(FontStyleT::fsBold));
}
