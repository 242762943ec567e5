// The tab "Inkomen" typed as the adviser does for the two households of the
// walks: the couple buying a new build (two salaried jobs a year) and the
// single client buying an existing home (a monthly salary with holiday
// pay). The persons are the fixture; every income is typed through the
// pages, the analysis closed (saved) and the stored dossier read again.
// And the start date in the future that I.2 refuses.

#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "shell/advice/NewDossierMain.h"

#include "tests/shell/startup/InkomenInvoer.h"
#include "tests/shell/startup/ProgramWizardTest.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <optional>
#include <ostream>

namespace {

using inkomen_invoer::BaanT;

// What the stored job must hold after the typing.
struct OpgeslagenT
{
    double bedrag;
    int termijn; // 1 a month, 5 a year
    double vakantiegeld;
    QString jaarinkomen; // as I.2 showed it
    double brutoJaarinkomen;
    int uren;
    QString werkgever;
    QString plaats; // the employer's place, stored as typed
    TDateTime inDienst;
    int soort; // 0 "loondienst fulltime vast"
    QString beroep;
    int proeftijd; // 2 "Nee"
};

struct HuishoudenT
{
    const char *naam;
    void (*personen)(NewDossierDataT &);
    std::vector<BaanT> client;
    std::vector<BaanT> partner;
    std::vector<OpgeslagenT> verwachtClient;
    std::vector<OpgeslagenT> verwachtPartner;
    // "Arbeidsverleden sinds 1998": whole years since the first job began.
    int arbeidsjarenClient;
    int arbeidsjarenPartner;
    // I.2 warns that the client works more than 40 hours (the adviser reads
    // it and goes on).
    bool urenWaarschuwing;
};

// A person of the fixture: what tab "Persoon" holds before the incomes.
struct PersoonT
{
    const char *voornaam;
    const char *achternaam;
    TDateTime geboren;
    int geslacht; // 0 man, 1 vrouw
};

void zetPersoon(PersoonsGegevensFieldT &aGegevens, const PersoonT &aPersoon)
{
    aGegevens.Voornaam.setValue(QString::fromUtf8(aPersoon.voornaam));
    aGegevens.Achternaam.setValue(QString::fromUtf8(aPersoon.achternaam));
    aGegevens.GeboorteDatum.setValue(aPersoon.geboren);
    aGegevens.Geslacht.setValue(aPersoon.geslacht);
}

const PersoonT kJeroen{"Jeroen", "De Vries", MakeDate(3, 3, 1990), 0};
const PersoonT kLotte{"Lotte", "De Vries", MakeDate(12, 9, 1992), 1};
const PersoonT kEva{"Eva", "Jansen", MakeDate(1, 6, 1985), 1};

// The couple married (0), the single client unmarried (2).
void echtpaar(NewDossierDataT &dossier)
{
    AnalyseAlgemeenDataT &h =
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    zetPersoon(h.ClientGegevens, kJeroen);
    h.BurgerlijkeStaat.setValue(0);
    h.PartnerAanwezig.setValue(true);
    zetPersoon(h.PartnerGegevens, kLotte);
}

void alleenstaande(NewDossierDataT &dossier)
{
    AnalyseAlgemeenDataT &h =
        dossier.HuidigeSituatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    zetPersoon(h.ClientGegevens, kEva);
    h.BurgerlijkeStaat.setValue(2);
}

// A second job beside Eva's, on I.2.b: 10 hours at the library.
BaanT bijbaan()
{
    return {QStringLiteral("loondienst parttime vast"), 650, QStringLiteral("Maand"), std::nullopt, 10,
            QStringLiteral("Bibliotheek Utrecht"), QStringLiteral("Utrecht"), MakeDate(1, 1, 2020),
            QStringLiteral("Administratief medewerker"), QStringLiteral("Nee"), std::nullopt};
}

// 46.000 + 8 % = 49.680; 31.000 + 8 % = 33.480; 12 x 4.500 + 8 % = 58.320;
// 12 x 650 + 8 % = 8.424.
const HuishoudenT kHuishoudens[] = {
    {"Echtpaar",
     &echtpaar,
     {inkomen_invoer::jeroen()},
     {inkomen_invoer::lotte()},
     {{46000, 5, 8, QStringLiteral("€ 49.680"), 49680, 36, QStringLiteral("Kustlicht Zorg"),
       QStringLiteral("Almere"), MakeDate(1, 4, 2014), 0, QStringLiteral("Verpleegkundige"), 2}},
     {{31000, 5, 8, QStringLiteral("€ 33.480"), 33480, 36, QStringLiteral("Gemeente Almere"),
       QStringLiteral("Almere"), MakeDate(1, 9, 2018), 0, QStringLiteral("Beleidsmedewerker"), 2}},
     12,
     8,
     false},
    {"Alleenstaande",
     &alleenstaande,
     {inkomen_invoer::eva()},
     {},
     {{4500, 1, 8, QStringLiteral("€ 58.320"), 58320, 38, QStringLiteral("Provincie Utrecht"),
       QStringLiteral("Utrecht"), MakeDate(1, 3, 2012), 0, QStringLiteral("Projectleider"), 2}},
     {},
     14,
     0,
     false},
    // 38 + 10 hours a week: the page warns that most lenders take the hours
    // above 40 as overtime.
    {"TweeBanen",
     &alleenstaande,
     {inkomen_invoer::eva(), bijbaan()},
     {},
     {{4500, 1, 8, QStringLiteral("€ 58.320"), 58320, 38, QStringLiteral("Provincie Utrecht"),
       QStringLiteral("Utrecht"), MakeDate(1, 3, 2012), 0, QStringLiteral("Projectleider"), 2},
      {650, 1, 8, QStringLiteral("€ 8.424"), 8424, 10, QStringLiteral("Bibliotheek Utrecht"),
       QStringLiteral("Utrecht"), MakeDate(1, 1, 2020), 2, QStringLiteral("Administratief medewerker"), 2}},
     {},
     14,
     0,
     true},
};

// A failing case names its household.
void PrintTo(const HuishoudenT &aHuishouden, std::ostream *aStroom)
{
    *aStroom << aHuishouden.naam;
}

class ProgramInkomenInvoer : public ProgramWizardTest, public ::testing::WithParamInterface<HuishoudenT>
{
protected:
    ProgramInkomenInvoer() : ProgramWizardTest(MakeDate(15, 12, 2026) + 0.4) {}

    void SetUp() override { startMetDossier(QStringLiteral("Inkomen"), QStringLiteral("De Vries"), GetParam().personen); }

    void openHuidigeSituatie()
    {
        openFromBrowse();
        pick(DossierNode::kHuidigeSituatie);
    }
    // The stored dossier, read again through the browse window.
    const AnalyseInkomenDataT &opgeslagen()
    {
        openHuidigeSituatie();
        auto &dossier = static_cast<NewDossierDataT &>(*wizard->Storage()->getObject());
        return dossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    }
};

void verwachtBaan(const InkomenItemDataT &anItem, const OpgeslagenT &aVerwacht, const std::string &aWie)
{
    EXPECT_EQ(anItem.Inkomen.getValue(), aVerwacht.bedrag) << aWie;
    EXPECT_EQ(int(anItem.InkomenTermijn.getValue()), aVerwacht.termijn) << aWie;
    EXPECT_EQ(anItem.Vakantiegeld.getValue(), aVerwacht.vakantiegeld) << aWie;
    EXPECT_EQ(anItem.getBrutoJaarinkomen(), aVerwacht.brutoJaarinkomen) << aWie;
    EXPECT_EQ(anItem.UrenPerWeek.getValue(), aVerwacht.uren) << aWie;
    EXPECT_EQ(anItem.NaamWerkgever.getValue().toStdString(), aVerwacht.werkgever.toStdString()) << aWie;
    EXPECT_EQ(anItem.PLaatsWerkgever.getValue().toStdString(), aVerwacht.plaats.toStdString()) << aWie;
    EXPECT_EQ(anItem.DatumInDienst.getValue(), aVerwacht.inDienst) << aWie;
    EXPECT_EQ(int(anItem.SoortDienstverband.getValue()), aVerwacht.soort) << aWie;
    EXPECT_EQ(anItem.Beroep.getValue().toStdString(), aVerwacht.beroep.toStdString()) << aWie;
    EXPECT_EQ(int(anItem.Proeftijd.getValue()), aVerwacht.proeftijd) << aWie;
}

TEST_P(ProgramInkomenInvoer, TheSalariedJobsAreTypedAndStored)
{
    const HuishoudenT &h = GetParam();
    openHuidigeSituatie();
    wizard->View()->resize(1280, 800);
    inkomen_invoer::GetoondT getoond;
    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typInkomens(*this, h.client, h.partner, &getoond));
    EXPECT_EQ(wizard->View()->Tabs()->currentIndex(), tabVermogen);
    const QStringList meldingen =
        h.urenWaarschuwing ? QStringList{InkomenGegevensPageControllerT::kUrenWaarschuwingClient} : QStringList{};
    EXPECT_EQ(dialogs.texts(), meldingen) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(getoond.client.size(), h.verwachtClient.size());
    ASSERT_EQ(getoond.partner.size(), h.verwachtPartner.size());
    for (size_t i = 0; i < getoond.client.size(); ++i)
        EXPECT_EQ(getoond.client[i].toStdString(), h.verwachtClient[i].jaarinkomen.toStdString());
    for (size_t i = 0; i < getoond.partner.size(); ++i)
        EXPECT_EQ(getoond.partner[i].toStdString(), h.verwachtPartner[i].jaarinkomen.toStdString());
    dialogs.clear();
    closeAnalysis();
    dialogs.clear();

    const AnalyseInkomenDataT &ink = opgeslagen();
    for (auto [spec, lonen, verwacht, jaren, wie] :
         {std::tuple{&ink.SpecInkomenClient, &ink.LoonInkomensClient, &h.verwachtClient, h.arbeidsjarenClient, "client"},
          std::tuple{&ink.SpecInkomenPartner, &ink.LoonInkomensPartner, &h.verwachtPartner, h.arbeidsjarenPartner,
                     "partner"}}) {
        EXPECT_EQ(spec->getAantalLoonInkomens(), int(verwacht->size())) << wie;
        if (jaren > 0) {
            EXPECT_EQ(spec->ArbeidsverledenFeitelijk.getValue(), jaren) << wie;
        }
        for (size_t i = 0; i < verwacht->size(); ++i) {
            ASSERT_GT(lonen->getCount(), int(i)) << wie;
            verwachtBaan(lonen->getItems(int(i)), (*verwacht)[i], std::string(wie) + " " + std::to_string(i + 1));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Huishoudens, ProgramInkomenInvoer, ::testing::ValuesIn(kHuishoudens),
                         [](const ::testing::TestParamInfo<HuishoudenT> &anInfo) { return anInfo.param.naam; });

// I.2 refuses a start date after today with the person named; the adviser
// corrects it and the corrected date is stored.
TEST_P(ProgramInkomenInvoer, AStartDateInTheFutureIsRefused)
{
    const HuishoudenT &h = GetParam();
    openHuidigeSituatie();
    selectTab(tabInkomen);
    auto *spec = page<SpecBox1Box3PageControllerT>();
    ASSERT_NE(spec, nullptr);
    ASSERT_NO_FATAL_FAILURE(inkomen_invoer::specificeer(*spec, 0, h.client));
    if (!h.partner.empty()) {
        ASSERT_NO_FATAL_FAILURE(inkomen_invoer::specificeer(*spec, 1, h.partner));
    }
    dialogs.clear();
    forward();
    auto *i2 = page<InkomenGegevensPageControllerT>();
    ASSERT_NE(i2, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();

    // The last person's job begins on the first of next month.
    const int wie = h.partner.empty() ? 0 : 1;
    BaanT baan = wie == 0 ? h.client.front() : h.partner.front();
    baan.inDienst = MakeDate(1, 1, 2027);
    if (wie == 1) {
        ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typBaan(*i2, 0, h.client.front()));
    }
    ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typBaan(*i2, wie, baan));
    dialogs.clear();
    forward();
    ASSERT_EQ(page<InkomenGegevensPageControllerT>(), i2) << "I.2 stays";
    const QString verwacht = wie == 0
        ? QStringLiteral("Het veld [Datum in dienst] van de cliënt mag niet in de toekomst liggen.")
        : QStringLiteral("Het veld [Datum in dienst] van de partner mag niet in de toekomst liggen.");
    EXPECT_EQ(dialogs.texts(), QStringList{verwacht});

    dialogs.clear();
    ASSERT_NO_FATAL_FAILURE(inkomen_invoer::volgTab(*this, h.client, h.partner));
    closeAnalysis();
    dialogs.clear();
    const AnalyseInkomenDataT &ink = opgeslagen();
    const InkomenArrayFieldT &lonen = wie == 0 ? ink.LoonInkomensClient : ink.LoonInkomensPartner;
    EXPECT_EQ(lonen.getItems(0).DatumInDienst.getValue(),
              (wie == 0 ? h.verwachtClient : h.verwachtPartner).front().inDienst);
}

} // namespace

namespace {

// I.2 of the current situation, as the walk left the couple's salaries: a
// salary emptied is asked for, a negative one refused, each message with
// the column's own label and whose it is. The field is emptied with the
// keys, as the adviser does.
TEST_P(ProgramInkomenInvoer, AnEmptyOrNegativeSalaryIsNamedWithItsPerson)
{
    const HuishoudenT &h = GetParam();
    if (h.partner.empty())
        GTEST_SKIP() << "the partner's column is the point";
    openHuidigeSituatie();
    selectTab(tabInkomen);
    auto *spec = page<SpecBox1Box3PageControllerT>();
    ASSERT_NE(spec, nullptr);
    ASSERT_NO_FATAL_FAILURE(inkomen_invoer::specificeer(*spec, 0, h.client));
    ASSERT_NO_FATAL_FAILURE(inkomen_invoer::specificeer(*spec, 1, h.partner));
    dialogs.clear();
    forward();
    auto *i2 = page<InkomenGegevensPageControllerT>();
    ASSERT_NE(i2, nullptr) << dialogs.texts().join(QLatin1Char('|')).toStdString();
    ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typBaan(*i2, 0, h.client.front()));
    ASSERT_NO_FATAL_FAILURE(inkomen_invoer::typBaan(*i2, 1, h.partner.front()));

    const struct
    {
        int persoon;
        std::optional<double> bedrag; // none: emptied
        QString melding;
    } gevallen[] = {
        {1, std::nullopt, QStringLiteral("Het veld [Inkomen per termijn] van de partner dient ingevuld te worden.")},
        {0, std::nullopt, QStringLiteral("Het veld [Inkomen per termijn] van de cliënt dient ingevuld te worden.")},
        {1, -100.0,
         QStringLiteral("Het veld [Inkomen per termijn] van de partner dient groter of gelijk aan nul te zijn.")},
        {0, -1.0, QStringLiteral("Het veld [Inkomen per termijn] van de cliënt dient groter of gelijk aan nul te zijn.")},
    };
    for (const auto &geval : gevallen) {
        SCOPED_TRACE(geval.melding.toStdString());
        const InkomenViewPlaneT::KolomT &k = i2->Plane().Kolom(geval.persoon);
        if (geval.bedrag) {
            veld_invoer::typ(*k.inkomen, *geval.bedrag);
        } else {
            auto *edit = qobject_cast<QLineEdit *>(
                i2->Plane().Form().Controls().find(TfrmInkomen::Naam("edtInkomen", geval.persoon == 0)));
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            k.inkomen->DoChange();
            k.inkomen->DoExit();
            ASSERT_TRUE(k.inkomen->IsEmpty());
        }
        dialogs.clear();
        forward();
        ASSERT_EQ(page<InkomenGegevensPageControllerT>(), i2) << "I.2 stays";
        EXPECT_EQ(dialogs.texts(), QStringList{geval.melding});
        const BaanT &baan = geval.persoon == 0 ? h.client.front() : h.partner.front();
        veld_invoer::typ(*k.inkomen, baan.bedrag);
    }
    dialogs.clear();
    forward();
    EXPECT_NE(page<InkomenGegevensPageControllerT>(), i2) << dialogs.texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
