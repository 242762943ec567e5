// The credit obligations paragraph of the advice report: the consumer
// credits per person, the partner's section framed by blank lines, and the
// registered obligations when client or partner declared other obligations;
// a household without any reads so in one line, never a bare caption.

#include "reports/documents/OverzichtVerplichtingenComposer.h"

#include "core/base/Dates.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelVerplichtingen.h"
#include "reports/framework/ReportMedium.h"
#include "reports/generator/BaseReportGenerator.h"
#include "tests/reports/framework/RecordingDocumentController.h"

#include <gtest/gtest.h>

namespace {

class OverzichtVerplichtingenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDossierModelClasses();
        dossier.initialiseNew(false, QStringLiteral("K1"));
        algemeen().BurgerlijkeStaat.setValue(2);
        ASSERT_FALSE(situatie().getObject().heeftPartner());
    }
    HuidigeSituatieFieldT &situatie() { return dossier.HuidigeSituatie; }
    AnalyseAlgemeenDataT &algemeen() { return situatie().getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen(); }
    AnalyseInkomenDataT &inkomen() { return situatie().getHuidigeSituatie().InkomenGegevens.getObject(); }

    // Each line as "first|second".
    QStringList regels()
    {
        QStringList uit;
        for (const auto &regel : OverzichtVerplichtingenComposerT::buildLines(dossier.HuidigeSituatie, MakeDate(1, 1, 2026))) {
            EXPECT_EQ(regel->Style, 1);
            EXPECT_EQ(regel->Indent, 0);
            uit << regel->Part1 + u'|' + regel->Part2;
        }
        return uit;
    }

    NewDossierDataT dossier;
};

const QString kLeeg = QStringLiteral(" |\t");
const QString kKop = QStringLiteral("Krediet Verplichtingen:|\t");
const QString kGeen = OverzichtVerplichtingenComposerT::kGeenVerplichtingen + QStringLiteral("|\t");
const QString kDoorlopend = QStringLiteral("Duur|\tdoorlopend");

} // namespace

TEST_F(OverzichtVerplichtingenTest, ASingleClientWithoutCreditsReadsThatThereAreNone)
{
    EXPECT_EQ(regels(), (QStringList{kGeen, kLeeg, kLeeg}));
    // A credit ticked but left without a figure is no credit to show.
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    EXPECT_EQ(regels(), (QStringList{kGeen, kLeeg, kLeeg}));
}

TEST_F(OverzichtVerplichtingenTest, ACreditBlockWritesOnlyItsFilledFields)
{
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    VerplichtingFieldT &krediet = inkomen().BijAfVersClient.getObject().ConsumptiefKrediet1;
    krediet.Limiet.setValue(10000.0);
    krediet.Opgenomen.setValue(2500.0);
    EXPECT_EQ(regels(), (QStringList{kKop, QStringLiteral("\tConsumptief krediet|\t"), kDoorlopend,
                                     QStringLiteral("Limiet|\t€ 10.000"), QStringLiteral("Opgenomen|\t€ 2.500"), kLeeg,
                                     kLeeg, kLeeg}))
        << "the second credit is empty: no heading of its own";
}

TEST_F(OverzichtVerplichtingenTest, EachCreditFollowsItsOwnSwitch)
{
    // Both credits filled; which of them the table names is the income
    // specification's to say, each by its own switch.
    VerplichtingFieldT &doorlopend = inkomen().BijAfVersClient.getObject().ConsumptiefKrediet1;
    doorlopend.Limiet.setValue(5000.0);
    VerplichtingFieldT &lening = inkomen().BijAfVersClient.getObject().ConsumptiefKrediet2;
    lening.Limiet.setValue(20000.0);
    lening.Opgenomen.setValue(14500.0);
    const QString kop = QStringLiteral("\tConsumptief krediet|\t");
    const QStringList doorlopendRegels{kop, kDoorlopend, QStringLiteral("Limiet|\t€ 5.000"), kLeeg};
    const QStringList leningRegels{kop, QStringLiteral("Limiet|\t€ 20.000"), QStringLiteral("Opgenomen|\t€ 14.500"),
                                   kLeeg};
    const struct
    {
        bool dk, pl;
        QStringList blokken;
    } gevallen[] = {
        {false, true, leningRegels},
        {true, false, doorlopendRegels},
        {true, true, doorlopendRegels + leningRegels},
        {false, false, {}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(QStringLiteral("DK %1 PL %2").arg(g.dk).arg(g.pl).toStdString());
        inkomen().SpecInkomenClient.VerplichtingDK.setValue(g.dk);
        inkomen().SpecInkomenClient.VerplichtingPL.setValue(g.pl);
        const QStringList verwacht = g.blokken.isEmpty() ? QStringList{kGeen, kLeeg, kLeeg}
                                                         : QStringList{kKop} + g.blokken + QStringList{kLeeg, kLeeg};
        EXPECT_EQ(regels(), verwacht);
    }
}

TEST_F(OverzichtVerplichtingenTest, ThePartnersSectionIsFramedByBlankLines)
{
    algemeen().BurgerlijkeStaat.setValue(0);
    ASSERT_TRUE(situatie().getObject().heeftPartner());
    EXPECT_EQ(regels(), (QStringList{kGeen, kLeeg, kLeeg})) << "a couple without credits";

    const QString krediet = QStringLiteral("\tConsumptief krediet|\t");
    const QString bedrag = QStringLiteral("Bedrag|\t€ 100");
    // Each person's credits under that person's heading.
    const QString client = OverzichtVerplichtingenComposerT::kKopClient + QStringLiteral("|\t");
    const QString partner = OverzichtVerplichtingenComposerT::kKopPartner + QStringLiteral("|\t");
    inkomen().SpecInkomenPartner.VerplichtingDK.setValue(true);
    inkomen().BijAfVersPartner.getObject().ConsumptiefKrediet1.Bedrag.setValue(100.0);
    EXPECT_EQ(regels(), (QStringList{partner, krediet, bedrag, kDoorlopend, kLeeg, kLeeg, kLeeg, kLeeg}))
        << "only the partner's credit: no empty section of the client before it";

    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    inkomen().BijAfVersClient.getObject().ConsumptiefKrediet1.Bedrag.setValue(100.0);
    EXPECT_EQ(regels(), (QStringList{client, krediet, bedrag, kDoorlopend, kLeeg, kLeeg, partner, krediet, bedrag,
                                     kDoorlopend, kLeeg, kLeeg, kLeeg, kLeeg}));
}

// A revolving credit has no term: its cell reads "doorlopend", never the 0
// the field holds; an instalment loan's term is in months, and a term nobody
// typed is no line.
TEST_F(OverzichtVerplichtingenTest, ACreditsTermReadsAsTheCreditRuns)
{
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    inkomen().SpecInkomenClient.VerplichtingPL.setValue(true);
    VerplichtingFieldT &doorlopend = inkomen().BijAfVersClient.getObject().ConsumptiefKrediet1;
    VerplichtingFieldT &lening = inkomen().BijAfVersClient.getObject().ConsumptiefKrediet2;
    doorlopend.Limiet.setValue(5000.0);
    lening.Limiet.setValue(20000.0);
    const struct
    {
        int doorlopendDuur, leningDuur;
        QStringList duren;
    } gevallen[] = {
        {0, 0, {kDoorlopend}},
        {0, 60, {kDoorlopend, QStringLiteral("Duur|\t60 maanden")}},
        {24, 60, {QStringLiteral("Duur|\t24 maanden"), QStringLiteral("Duur|\t60 maanden")}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(QStringLiteral("DK %1 PL %2").arg(g.doorlopendDuur).arg(g.leningDuur).toStdString());
        doorlopend.Duur.setValue(g.doorlopendDuur);
        lening.Duur.setValue(g.leningDuur);
        EXPECT_EQ(regels().filter(QStringLiteral("Duur")), g.duren);
        EXPECT_TRUE(regels().filter(QStringLiteral("|\t0")).isEmpty()) << regels().join('\n').toStdString();
    }
}

// A rate only where the obligations page asks one (the revolving credit's):
// the instalment loan's field holds a 0 nobody typed, which is no rate.
TEST_F(OverzichtVerplichtingenTest, ACreditNamesARateOnlyWhereOneWasAsked)
{
    inkomen().SpecInkomenClient.VerplichtingDK.setValue(true);
    inkomen().SpecInkomenClient.VerplichtingPL.setValue(true);
    VerplichtingFieldT &doorlopend = inkomen().BijAfVersClient.getObject().ConsumptiefKrediet1;
    VerplichtingFieldT &lening = inkomen().BijAfVersClient.getObject().ConsumptiefKrediet2;
    doorlopend.Limiet.setValue(5000.0);
    lening.Opgenomen.setValue(9600.0);
    lening.Bedrag.setValue(300.0);
    lening.Rente.setValue(0.0);
    EXPECT_TRUE(regels().filter(QStringLiteral("Rente")).isEmpty()) << regels().join('\n').toStdString();
    doorlopend.Rente.setValue(12.5);
    EXPECT_EQ(regels().filter(QStringLiteral("Rente")), QStringList{QStringLiteral("Rente|\t12,5 %")});
}

TEST_F(OverzichtVerplichtingenTest, RegisteredObligationsFollowTheOtherObligationsFlagOfEitherPerson)
{
    auto &bkr = static_cast<VerplichtingBKRDataT &>(inkomen().Verplichtingen.addNew());
    bkr.Contractnummer.setValue(QStringLiteral("C-12"));
    bkr.Maandtermijn.setValue(150.0);
    bkr.NaamVerstrekker.setValue(QStringLiteral("Demobank"));
    inkomen().SpecInkomenClient.VerplichtingAliKind.setValue(true);
    EXPECT_EQ(regels(), (QStringList{kGeen, kLeeg, kLeeg})) << "child alimony says nothing about registered credits";

    inkomen().SpecInkomenPartner.VerplichtingenOverig.setValue(true);
    const QStringList metSoortNull = regels();
    ASSERT_GE(metSoortNull.size(), 5);
    EXPECT_EQ(metSoortNull.mid(0, 5),
              (QStringList{QStringLiteral("|\t"), QStringLiteral("|\t"), QStringLiteral("Contractnummer|\tC-12"),
                           QStringLiteral("Maandbedrag|\t€ 150"), QStringLiteral("Naam verstrekker|\tDemobank")}))
        << "a null kind: an empty heading and no \"Soort\" line";

    bkr.Soort.setValue(0);
    const QStringList metSoort = regels();
    ASSERT_GE(metSoort.size(), 4);
    EXPECT_EQ(metSoort.at(0), bkr.Soort.getDisplayName() + QStringLiteral("|\t"));
    EXPECT_EQ(metSoort.at(2), QStringLiteral("Soort krediet|\t") + bkr.Soort.getDisplayName());
}

// A student loan with every field filled: each line carries the caption the
// obligations page shows for it, never the field's stored name
// ("Contracttant", "UitstaandSaldo", "BKRCode").
TEST_F(OverzichtVerplichtingenTest, ARegisteredObligationIsWrittenUnderThePagesCaptions)
{
    auto &bkr = static_cast<VerplichtingBKRDataT &>(inkomen().Verplichtingen.addNew());
    bkr.Soort.setValue(0);
    bkr.Contractant.setValue(0);
    bkr.Contractnummer.setValue(QStringLiteral("DUO-1"));
    bkr.Limiet.setValue(30000.0);
    bkr.UitstaandSaldo.setValue(24000.0);
    bkr.Maandtermijn.setValue(120.0);
    bkr.Rente.setValue(2.57);
    bkr.Afloswijze.setValue(0);
    bkr.BKRCode.setValue(0);
    bkr.Ontstaan.setValue(0);
    bkr.Afgelost.setValue(0);
    bkr.Aflossen.setValue(0);
    bkr.AflossenTot.setValue(1000.0);
    bkr.TypeVerstrekker.setValue(QStringLiteral("Overheid"));
    bkr.NaamVerstrekker.setValue(QStringLiteral("DUO"));
    inkomen().SpecInkomenClient.VerplichtingenOverig.setValue(true);
    QStringList labels;
    const QStringList r = regels();
    // After the obligation's own heading and its blank second line.
    for (qsizetype i = 2; i < r.size() && !r[i].startsWith(QLatin1Char(' ')); ++i)
        labels << r[i].section(u'|', 0, 0);
    EXPECT_EQ(labels.join(u';').toStdString(),
              "Soort krediet;Contractant;Contractnummer;Limiet/hoofdsom;Uitstaand saldo;Maandbedrag;Rente per jaar;"
              "Maandpercentage;BKR code;Ontstaan;Afgelost/hersteld;Krediet aflossen;Aflossen tot;Type verstrekker;"
              "Naam verstrekker");
    EXPECT_TRUE(r.contains(QStringLiteral("Uitstaand saldo|\t€ 24.000"))) << r.join(u'\n').toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("Rente per jaar|\t2,57 %"))) << r.join(u'\n').toStdString();
}

// The yearly rate as the obligations page shows it, with a decimal comma
// and its sign; a rate of 0 (an interest-free loan) is a rate too.
TEST_F(OverzichtVerplichtingenTest, TheRateReadsAsADutchPercentage)
{
    auto &bkr = static_cast<VerplichtingBKRDataT &>(inkomen().Verplichtingen.addNew());
    bkr.Soort.setValue(7);
    inkomen().SpecInkomenClient.VerplichtingenOverig.setValue(true);
    for (const auto &[rente, tekst] : {std::pair{2.29, "2,29 %"}, std::pair{2.3, "2,3 %"}, std::pair{4.0, "4 %"},
                                       std::pair{0.0, "0 %"}}) {
        bkr.Rente.setValue(rente);
        EXPECT_EQ(regels().filter(QStringLiteral("Rente per jaar")),
                  QStringList{QStringLiteral("Rente per jaar|\t") + QString::fromUtf8(tekst)})
            << tekst;
    }
}

// A DUO student loan's instalment is seldom typed: the line names the one
// DUO charges (18.000 on SF15 at 2,29 %, DUO's rate of 2026: € 118,25), the
// typed one when there is one; another credit without one has no line.
TEST_F(OverzichtVerplichtingenTest, AStudentLoanNamesTheInstalmentDUOCharges)
{
    auto &duo = static_cast<VerplichtingBKRDataT &>(inkomen().Verplichtingen.addNew());
    duo.Soort.setValue(7);
    duo.Limiet.setValue(18000.0);
    duo.UitstaandSaldo.setValue(18000.0);
    duo.Rente.setValue(2.29);
    duo.StudieAflossysteem.setValue(1);
    auto &ak = static_cast<VerplichtingBKRDataT &>(inkomen().Verplichtingen.addNew());
    ak.Soort.setValue(1);
    ak.UitstaandSaldo.setValue(5000.0);
    inkomen().SpecInkomenClient.VerplichtingenOverig.setValue(true);
    EXPECT_EQ(regels().filter(QStringLiteral("Maandbedrag")), QStringList{QStringLiteral("Maandbedrag|\t€ 118,25")});
    duo.Maandtermijn.setValue(95.0);
    EXPECT_EQ(regels().filter(QStringLiteral("Maandbedrag")), QStringList{QStringLiteral("Maandbedrag|\t€ 95")});
    duo.Maandtermijn.setValue(160.95);
    EXPECT_EQ(regels().filter(QStringLiteral("Maandbedrag")), QStringList{QStringLiteral("Maandbedrag|\t€ 160,95")});
}

TEST_F(OverzichtVerplichtingenTest, ComposePlacesTheParagraphAtItsBookmark)
{
    auto log = std::make_shared<report_test::RecordingLogT>();
    auto applicatieWeg = std::make_shared<bool>(false);
    ReportMediumT::WordBackEnd() = [&](const QString &) {
        return std::make_unique<report_test::RecordingApplicationControllerT>(
            log, QStringList(OverzichtVerplichtingenComposerT::kBookmark), applicatieWeg);
    };
    {
        ReportMediumT medium(QStringLiteral("D1"));
        BaseReportGeneratorT generator(medium, QStringLiteral("advies.dotx"));
        ASSERT_TRUE(generator.Report().HasDocument());
        OverzichtVerplichtingenComposerT(dossier.HuidigeSituatie, generator, MakeDate(1, 1, 2026)).compose();
        medium.Quit();
    }
    ReportMediumT::WordBackEnd() = nullptr;
    EXPECT_TRUE(log->calls.contains(QStringLiteral("InsertParagraph(TabelOverzichtVerplichtingen,3 regels,2,1)")))
        << log->calls.join(u'|').toStdString();
}
