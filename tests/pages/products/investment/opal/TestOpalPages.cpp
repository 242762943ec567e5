// The Vierlander account's pages: the asset overview OP.1 with its inlay
// rules and its check that runs Opal (here the demonstration Opal beside
// the test program), the deposits page 2.1 and the account page 2.2 with
// its two charts, and the process around them.

#include "tests/pages/PageTestSupport.h"

#include "analysis/factory/FactoryExtensions.h"
#include "calculation/engine/CalculationResults.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "exchange/opal/CommOpalExport.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelVermogen.h"
#include "pages/products/investment/opal/VierlanderProcess.h"
#include "ui/adapters/ControlAdapters.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using namespace page_test;

class OpalMeldingenT : public WizardPageHostT
{
public:
    void ShowWarning(const QString &aText) override { teksten << aText; }
    bool GetRequiredCheck() const override { return false; }
    void BeginWait() override {}
    void EndWait() override {}
    QStringList teksten;
};

class VierlanderProcesT : public VierlanderProcessControllerT
{
public:
    using VierlanderProcessControllerT::EnterChild;
    using VierlanderProcessControllerT::LeaveChild;
    using VierlanderProcessControllerT::VierlanderProcessControllerT;
};

class RekeningProcesT : public BeleggenItemOpalProcessControllerT
{
public:
    using BeleggenItemOpalProcessControllerT::EnterChild;
};

constexpr int kOpalOpname = 1;

// The demonstration Opal the build puts beside the test program.
QString standinMap()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/standins/opal/");
}

class OpalPages : public ::testing::Test
{
protected:
    OpalPages()
    {
        qputenv("SI_OPAL_STARTJAAR", "2024");
        qputenv("SI_CAPTURE_DIR", fVangst.path().toUtf8());
        LeningdeelArrayFieldT &delen = berekening().HypotheekConstructie.getHypConstructie().LeningDelen;
        while (delen.getCount() < 2)
            delen.addNew();
        deel(1).Arrangement.setValue(QStringLiteral("BELEG"));
        deel(1).Looptijd.setValue(20);
        rekening().Product.setValue(QStringLiteral("BR4LAND"));
        rekening().IngangsDatum.setValue(MakeDate(1, 7, 2024));
        deel(2).Arrangement.setValue(QStringLiteral("RISICO"));
        RisicoVerzekeringDataT &risico = deel(2).RisicoVerzekering.getObject();
        risico.Product.setValue(QStringLiteral("RISX"));
        risico.Premie.setValue(30.0);
        risico.Termijn.setValue(TermijnT(1));
        risico.LooptijdPremie.setValue(10);
        risico.LooptijdPremieInMnd.setValue(6);
        // A renting client without a partner with 25,000 of free assets,
        // 5,000 of them kept available.
        HuidigeSituatieDataT &hs = t.hs();
        hs.VermogenGegevens.getObject().Specificatiegegevens.SpecVermogenClient.setValue(true);
        VermogenItemDataT &vermogen = hs.VermogenGegevens.getObject().VermogenClient.getObject();
        vermogen.Spaar.setValue(25000.0);
        vermogen.Beschikbaar.setValue(5000.0);
        hs.OnderpandGegevens.getObject().Specificatiegegevens.HuidigeWoonSituatieClient.setValue(0);
        fServices.stortingen.productNaam = [](const QString &) { return QString(); };
        fServices.opal.installLocation = [this] { return fInstallLocation; };
        fServices.opal.map = [this](const BeleggingsrekeningDataT &) {
            return OpalMapT(fRapporten.path(), QStringLiteral("H-77"));
        };
        fServices.opal.start = [this](const QString &aProgramma, const QStringList &anArgumenten) {
            ++fGestart;
            fArgumenten = anArgumenten;
            return OpalRunT::startEnWacht(aProgramma, anArgumenten);
        };
        proces = std::make_unique<VierlanderProcesT>(fServices);
        proces->OpalPagina().SetHost(&host);
        proces->RekeningProces().StortingenPagina().SetHost(&host);
        proces->RekeningProces().RekeningPagina().SetHost(&host);
        proces->SetData(&rekening(), &deel(1), &berekening(), &t.dossier().HuidigeSituatie);
    }
    ~OpalPages() override
    {
        qunsetenv("SI_OPAL_STARTJAAR");
        qunsetenv("SI_CAPTURE_DIR");
        qunsetenv("SI_OPAL_SCENARIO");
    }

    HypotheekBerekeningItemDataT &berekening() { return t.dossier().getTijdelijkAdvies(); }
    LeningdeelDataT &deel(int aNummer)
    {
        return berekening().HypotheekConstructie.getHypConstructie().LeningDelen.getItems(aNummer - 1);
    }
    BeleggingsrekeningDataT &rekening() { return deel(1).BelegingsRekening.getBeleggingsrekening(); }
    OpalPageControllerT &opal()
    {
        proces->EnterChild(proces->getPages(0));
        OpalPageControllerT &p = proces->OpalPagina();
        p.Activate();
        return p;
    }
    OpalViewPlaneT &o() { return proces->OpalPagina().Plane(); }
    QString opalBestand(const QString &aNaam) const
    {
        return fRapporten.path() + QStringLiteral("/H-77/Opal/") + aNaam;
    }
    QString kopie(const QString &aNaam) const { return fRapporten.path() + QStringLiteral("/H-77/Opal_") + aNaam; }
    void oudeStorting()
    {
        auto &s = static_cast<ExtraStortingDataT &>(rekening().ExtraStortingen.addNew());
        s.Omschrijving.setValue(QStringLiteral("Oude storting"));
        s.Bedrag.setValue(75.0);
    }

    PageWizardT t;
    OpalMeldingenT host;
    QTemporaryDir fRapporten;
    QTemporaryDir fVangst;
    QString fInstallLocation = standinMap();
    VierlanderServicesT fServices;
    int fGestart = 0;
    QStringList fArgumenten;
    std::unique_ptr<VierlanderProcesT> proces;
};

// --- OP.1 ----------------------------------------------------------------------------

TEST_F(OpalPages, RentingClientWithoutPartnerCannotInvestFromTheOwnHomeReserve)
{
    rekening().OpalInlegVVM.setValue(8000.0);
    OpalPageControllerT &p = opal();
    EXPECT_EQ(o().getPageCode(), QStringLiteral("OP.1"));
    EXPECT_EQ(o().TitleCaption->GetCaption(), QStringLiteral("Vermogensoverzicht"));
    EXPECT_DOUBLE_EQ(p.GetBeschikbaarVrijVermogen(), 20000.0);
    EXPECT_EQ(o().edtHuidigVermogen->GetCaption(), QStringLiteral("\u20ac 20000"));
    EXPECT_EQ(o().edtTotaalVermogen->GetCaption(), QStringLiteral("\u20ac 20000"));
    EXPECT_EQ(o().edtVerkoopWaardeOnderpand->GetCaption(), QStringLiteral("\u20ac 0"));
    PageWizardT::type(*o().edtInlegWoningReserve, 3000.0);
    EXPECT_EQ(host.teksten, QStringList{OpalPageControllerT::kTeVeelEWR});
    EXPECT_EQ(o().edtInlegWoningReserve->GetValue(), 0.0);
    EXPECT_EQ(o().edtInlegTotaal->GetCaption(), QStringLiteral("\u20ac 8000"));
    EXPECT_EQ(o().edtRestantEWR->GetCaption(), QStringLiteral("\u20ac 0"));
    EXPECT_EQ(o().edtRestantVV->GetCaption(), QStringLiteral("\u20ac 12000"));
    EXPECT_EQ(o().edtTotaalVV->GetCaption(), QStringLiteral("\u20ac 12000"));
    // More than the free assets: cut back to them.
    host.teksten.clear();
    PageWizardT::type(*o().edtInlegHuidigVermogen, 30000.0);
    EXPECT_EQ(host.teksten, QStringList{OpalPageControllerT::kTeVeelVrij});
    EXPECT_EQ(o().edtInlegHuidigVermogen->GetValue(), 20000.0);
}

TEST_F(OpalPages, InlaysOfZeroAreRefusedAndUnchangedOnesAskBeforeOpalStarts)
{
    OpalPageControllerT &p = opal();
    EXPECT_FALSE(p.Validate());
    EXPECT_EQ(host.teksten, QStringList{OpalPageControllerT::kNietIngevuld});
    EXPECT_EQ(fGestart, 0);

    rekening().OpalInlegVVM.setValue(10000.0);
    opal();
    host.teksten.clear();
    t.dialogs.addAnswer(IDNO);
    EXPECT_TRUE(p.Validate());
    EXPECT_EQ(t.dialogs.texts(), QStringList{OpalPageControllerT::kOngewijzigd});
    EXPECT_EQ(fGestart, 0);
    EXPECT_FALSE(QFile::exists(opalBestand(QStringLiteral("OpalImport.xml"))));
}

TEST_F(OpalPages, ChangedInlaysRunOpalOnAFreshImportAndReadItsDeposits)
{
    oudeStorting();
    OpalPageControllerT &p = opal();
    PageWizardT::type(*o().edtInlegHuidigVermogen, 12000.0);
    EXPECT_TRUE(p.Validate()) << host.teksten.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(t.dialogs.texts().isEmpty());
    ASSERT_EQ(fGestart, 1);
    // The folder was made, the import names a single client, and Opal got
    // its five switches naming the import and the folder.
    const QString import = opalBestand(QStringLiteral("OpalImport.xml"));
    QFile f(import);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<ClientMatrimonyType>1</ClientMatrimonyType>"));
    EXPECT_EQ(fArgumenten, (QStringList{QStringLiteral("-m=ie"), QStringLiteral("-r=nsec"),
                                        QStringLiteral("-i=") + import, QStringLiteral("-o=rpcdq"),
                                        QStringLiteral("-e=") + opalBestand(QString())}));
    QFile vangst(fVangst.filePath(QStringLiteral("opal-argumenten-1.txt")));
    ASSERT_TRUE(vangst.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(vangst.readAll()).split(QLatin1Char('\n')), fArgumenten);
    // What Opal stored came back.
    EXPECT_TRUE(host.teksten.isEmpty()) << host.teksten.join(QLatin1Char('|')).toStdString();
    const ExtraStortingenFieldT &lijst = rekening().ExtraStortingen;
    ASSERT_EQ(lijst.getCount(), 2);
    EXPECT_EQ(lijst.getExtraStortingen(0).Omschrijving.getValue(), QStringLiteral("Eerste inleg"));
    EXPECT_DOUBLE_EQ(lijst.getExtraStortingen(0).Bedrag.getValue(), 12000.0);
    EXPECT_EQ(lijst.getExtraStortingen(1).Omschrijving.getValue(), QStringLiteral("Demonstratie jaarlijkse storting"));
    EXPECT_EQ(rekening().Looptijd.getValue(), 20);
    EXPECT_EQ(rekening().OpalProfiel.getValue(), QStringLiteral("Demonstratie neutraal (4% rendement)"));
    EXPECT_GT(rekening().Einddoel.getValue(), 12000.0);
    EXPECT_FALSE(rekening().OpalProjectData.getValue().isEmpty());
    EXPECT_TRUE(QFile::exists(kopie(QStringLiteral("ClientReport.pdf"))));
}

TEST_F(OpalPages, FailedRunsKeepTheDepositsAndSayWhy)
{
    struct GevalT
    {
        const char *naam;
        QByteArray scenario;
        bool installeer;
        QString melding;
    };
    QTemporaryDir leeg;
    const std::vector<GevalT> gevallen = {
        {"closed without result", "200", true, QString()},
        {"other code", "fout", true, OpalRunT::kFoutcode + QStringLiteral("7")},
        {"tax switch on", "belasting", true,
         QStringLiteral("In Opal moet de \"Belasting ten laste van vermogen\" zijn uitgeschakeld")},
        {"not installed", "", false, OpalRunT::kNietGeinstalleerd + leeg.path() + QLatin1Char('/')},
    };
    oudeStorting();
    for (const GevalT &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Report copies of an earlier run.
        QDir().mkpath(fRapporten.path() + QStringLiteral("/H-77"));
        QFile kopieBestand(kopie(QStringLiteral("AdviserReport.pdf")));
        ASSERT_TRUE(kopieBestand.open(QIODevice::WriteOnly));
        kopieBestand.close();
        qputenv("SI_OPAL_SCENARIO", g.scenario);
        fInstallLocation = g.installeer ? standinMap() : leeg.path() + QLatin1Char('/');
        host.teksten.clear();
        opal();
        PageWizardT::type(*o().edtInlegHuidigVermogen, 1000.0 + fGestart);
        EXPECT_TRUE(proces->OpalPagina().Validate());
        EXPECT_EQ(host.teksten.value(0), g.melding);
        ASSERT_EQ(rekening().ExtraStortingen.getCount(), 1);
        EXPECT_EQ(rekening().ExtraStortingen.getExtraStortingen(0).Omschrijving.getValue(),
                  QStringLiteral("Oude storting"));
        if (QString::fromLatin1(g.scenario) != QLatin1String("belasting")) {
            EXPECT_FALSE(QFile::exists(kopie(QStringLiteral("AdviserReport.pdf"))));
        }
        QFile::remove(opalBestand(QStringLiteral("projectdata.xml")));
    }
}

// --- 2.1 and 2.2 ------------------------------------------------------------------

TEST_F(OpalPages, DepositsPageLocksOpalsItemsAndNeedsADeposit)
{
    auto &s = static_cast<ExtraStortingDataT &>(rekening().ExtraStortingen.addNew());
    s.Omschrijving.setValue(QStringLiteral("Opname"));
    s.OpnameStorting.setValue(kOpalOpname);
    s.Bedrag.setValue(40.0);
    s.Termijn.setValue(TermijnT(5));
    s.BeginDatum.setValue(Today() + 10);
    s.EindDatum.setValue(Today() + 400);
    auto &eenmalig = static_cast<ExtraStortingDataT &>(rekening().ExtraStortingen.addNew());
    eenmalig.Omschrijving.setValue(QStringLiteral("Eerste inleg"));
    eenmalig.OpnameStorting.setValue(kOpalOpname);
    eenmalig.Bedrag.setValue(500.0);
    eenmalig.Termijn.setValue(TermijnT(0));
    eenmalig.BeginDatum.setValue(Today() + 10);
    auto &rp = static_cast<RekeningProcesT &>(proces->RekeningProces());
    rp.SetData(&rekening(), &berekening(), &t.dossier().HuidigeSituatie);
    rp.EnterChild(rp.getPages(0));
    ExtraStortingenOpalPageControllerT &p = rp.StortingenPagina();
    p.Activate();
    EXPECT_FALSE(p.Plane().btnNieuw->GetVisible());
    EXPECT_FALSE(p.Plane().btnVerwijder->GetVisible());
    ExtraStortingDetailViewPlaneT &d = p.Detail();
    EXPECT_EQ(p.Plane().getPageCode(), QStringLiteral("2.1"));
    // Deposit or withdrawal as two radio buttons, the dates as years.
    p.Lijst().SelectRow(1);
    const auto *opnameKnop = p.Plane().getForm().findChild<QRadioButton *>(QStringLiteral("rdbtnOpname"));
    const auto *stortingKnop = p.Plane().getForm().findChild<QRadioButton *>(QStringLiteral("rdbtnStorting"));
    ASSERT_TRUE(opnameKnop && stortingKnop);
    EXPECT_TRUE(opnameKnop->isChecked());
    EXPECT_FALSE(stortingKnop->isChecked());
    const auto *begin = p.Plane().getForm().findChild<QDateEdit *>(QStringLiteral("edtBeginDatum"));
    ASSERT_NE(begin, nullptr);
    EXPECT_EQ(begin->text(), QString::number(YearOfDate(Today() + 10)));
    EXPECT_EQ(d.edtBeginDatum->GetValue(), Today() + 10) << "the whole date is kept";
    // Each item shown (a yearly and a one-off withdrawal): only the end date
    // of a periodic item and "Aanwenden voor" of a withdrawal are open.
    for (int rij : {1, 0}) {
        p.Lijst().SelectRow(rij);
        EXPECT_FALSE(d.edtOmschrijving->GetEnabled()) << rij;
        EXPECT_FALSE(d.edtBedrag->GetEnabled()) << rij;
        EXPECT_FALSE(d.edtBeginDatum->GetEnabled()) << rij;
        EXPECT_EQ(d.edtEindDatum->GetEnabled(), rij == 0) << rij;
        EXPECT_TRUE(d.cmbxAanwendenVoor->GetEnabled()) << rij; // both are withdrawals
    }
    // A withdrawal for the term-life premium: from today for 10 years and 6
    // months, locked.
    PageWizardT::choose(*d.cmbxAanwendenVoor, p.Lijst().PolisTeksten().value(0));
    EXPECT_EQ(d.edtOmschrijving->GetText(), QStringLiteral("Premiebetaling risico verzekering"));
    EXPECT_EQ(d.edtBeginDatum->GetValue(), Today());
    EXPECT_EQ(d.edtEindDatum->GetValue(), AddMonths(126, Today()));
    EXPECT_FALSE(d.edtEindDatum->GetEnabled());
    EXPECT_FALSE(d.edtBedrag->GetEnabled());
    // Only withdrawals: the page stays.
    EXPECT_FALSE(p.Validate());
    EXPECT_EQ(host.teksten.value(0), QStringLiteral("Er moet minstens 1 storting worden opgegeven."));
}

TEST_F(OpalPages, AccountPageChartsThirtyYearsOfOpalsResultsWithoutChangingTheTerm)
{
    // Opal's expected capital, read by the year-by-year run as the program
    // does at start-up.
    FactoryExtensions &extensies = FactoryExtensions::instance();
    const FactoryExtensions::PortefeuilleLezerT eerder = extensies.getPortefeuilleLezer();
    extensies.setPortefeuilleLezer([this](const BeleggingsrekeningDataT &aRekening, PortefeuilleTabelT &aTabel) {
        QString melding;
        TCommOpalExport(OpalMapT(fRapporten.path(), QStringLiteral("H-77")))
            .ReadPortfolioResults(aTabel, aRekening, melding);
    });
    OpalPageControllerT &op = opal();
    PageWizardT::type(*o().edtInlegHuidigVermogen, 15000.0);
    ASSERT_TRUE(op.Validate());
    proces->LeaveChild(proces->getPages(0), false);
    EXPECT_DOUBLE_EQ(rekening().OpalInlegVVM.getValue(), 15000.0);

    auto &rp = static_cast<RekeningProcesT &>(proces->RekeningProces());
    rp.SetData(&rekening(), &berekening(), &t.dossier().HuidigeSituatie);
    rp.EnterChild(rp.getPages(1));
    BeleggenItemOpalPageControllerT &p = rp.RekeningPagina();
    p.Activate();
    extensies.setPortefeuilleLezer(eerder);
    BeleggenOpalViewPlaneT &v = p.Plane();
    EXPECT_EQ(v.TitleCaption->GetCaption(), QStringLiteral("Beleggingsrekening (Kosten en Opbrengst)"));
    EXPECT_EQ(v.edtBeleggingProfiel->GetCaption(), QStringLiteral("Demonstratie neutraal (4% rendement)"));
    EXPECT_FALSE(v.edtLooptijd->GetEnabled());
    EXPECT_FALSE(v.cmbxEigenaar->GetEnabled());
    EXPECT_EQ(v.edtLooptijd->GetValue(), 20);
    ASSERT_NE(p.Resultaten(), nullptr);
    EXPECT_GE(p.Resultaten()->getYearCount(), 30);
    EXPECT_EQ(rekening().Looptijd.getValue(), 20); // the term stays Opal's
    EXPECT_FALSE(v.getForm().chrtbezit()->chart()->series().isEmpty());
    EXPECT_FALSE(v.getForm().chrtinkomen()->chart()->series().isEmpty());
    // Kind, returns, costs and the calculate button: bound but hidden.
    for (const char *groep : {"grpSoort", "grpRendement", "grpKosten"})
        EXPECT_TRUE(v.getForm().Controls().find(QString::fromLatin1(groep))->isHidden()) << groep;
    EXPECT_TRUE(v.getForm().btnKoersdoelBelRek()->isHidden());
    EXPECT_EQ(v.Rendement().soort->GetAllowedValues(), (ValueSetT{0, 1}));
}

// The kind decides the returns, also with the controls hidden: shares have
// no interest, bonds no dividend nor taxed stock dividend. The hidden
// button runs the same calculation.
TEST_F(OpalPages, AccountPageKeepsTheKindsRuleOnItsHiddenReturns)
{
    struct GevalT
    {
        int soort;
        double dividend, stockdividend, rente;
        bool belast;
    };
    const GevalT gevallen[] = {{0, 2.5, 1.0, 0.0, true}, {1, 0.0, 0.0, 3.0, false}};
    for (const GevalT &g : gevallen) {
        BeleggingsrekeningDataT &r = rekening();
        r.Soort.setValue(g.soort);
        r.Dividend.setValue(2.5);
        r.StockDividend.setValue(1.0);
        r.StockdividendBelast.setValue(true);
        r.Rente.setValue(3.0);
        r.Koerswinst.setValue(4.0);
        r.Verkoopkosten.setValue(0.5);
        auto &rp = static_cast<RekeningProcesT &>(proces->RekeningProces());
        rp.SetData(&r, &berekening(), &t.dossier().HuidigeSituatie);
        rp.EnterChild(rp.getPages(1));
        BeleggenItemOpalPageControllerT &p = rp.RekeningPagina();
        p.Activate();
        EXPECT_EQ(p.Plane().Rendement().rente->GetEnabled(), g.soort == 1) << g.soort;
        EXPECT_EQ(p.Plane().chckbxAgioStock->GetEnabled(), g.soort == 0) << g.soort;
        p.StoreAccount();
        EXPECT_DOUBLE_EQ(r.Dividend.getValue(), g.dividend) << g.soort;
        EXPECT_DOUBLE_EQ(r.StockDividend.getValue(), g.stockdividend) << g.soort;
        EXPECT_DOUBLE_EQ(r.Rente.getValue(), g.rente) << g.soort;
        EXPECT_EQ(r.StockdividendBelast.getValue(), g.belast) << g.soort;
        EXPECT_DOUBLE_EQ(r.Koerswinst.getValue(), 4.0) << "the price gain stays for both kinds";
        EXPECT_DOUBLE_EQ(r.Verkoopkosten.getValue(), 0.5) << "the costs stay";
    }
}

} // namespace
