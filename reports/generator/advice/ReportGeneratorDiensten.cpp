#include "reports/generator/advice/ReportGeneratorDiensten.h"

#include "analysis/factory/HypotheekCalculator.h"
#include "core/platform/EnvironmentInstellingen.h"
#include "model/databases/KantoorDatabase.h"
#include "products/controller/MijDB.h"
#include "products/contract/BeleggingBlackbox.h"
#include "products/contract/VerzekeringBlackbox.h"
#include "products/controller/BlackboxController.h"
#include "products/records/BeleggingsProfiel.h"
#include "reports/charts/MyTimeLine.h"
#include "reports/generator/advice/AanvraagFormulierVariabelen.h"
#include "reports/generator/advice/AdviesHuishouden.h"
#include "reports/generator/advice/AegonTabellen.h"
#include "reports/generator/advice/BankgarantieZonnepanelen.h"
#include "reports/generator/advice/BeleggingsrekeningVariabelen.h"
#include "reports/generator/advice/BestaandeVoorzieningen.h"
#include "reports/generator/advice/CreditLifeFormulieren.h"
#include "reports/generator/advice/EDRFinanciering.h"
#include "reports/generator/advice/FinancieringVariabelen.h"
#include "reports/generator/advice/GeldverstrekkerVariabelen.h"
#include "reports/framework/Report.h"
#include "reports/generator/BaseReportGenerator.h"
#include "reports/generator/advice/GeneratorHulp.h"
#include "reports/generator/advice/GeneratorMeldingen.h"
#include "reports/generator/advice/GerapporteerdePolissen.h"
#include "reports/generator/advice/InventarisatieSecties.h"
#include "reports/generator/advice/KlantProfielTeksten.h"
#include "reports/generator/advice/MaximumBlok.h"
#include "reports/generator/advice/MotivatieVariabelen.h"
#include "reports/generator/advice/OnderpandVariabelen.h"
#include "reports/generator/advice/PensioenHoofdstuk.h"
#include "reports/generator/advice/PersoonVariabelen.h"
#include "reports/generator/advice/PolisStappen.h"
#include "reports/generator/advice/ProductClausules.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/advice/ScenarioGrafieken.h"
#include "reports/generator/advice/ScenarioWoonlasten.h"
#include "reports/generator/advice/VergelijkTabellen.h"
#include "reports/variables/DocVarMarkers.h"

#include <exception>

ReportGeneratorDienstenT ProgrammaGeneratorDiensten(HypotheekWizardControllerT *aWizard)
{
    ReportGeneratorDienstenT d;
    d.Meldingen = ProgrammaMeldingen(aWizard);
    d.Logo = [] {
        return BaseReportGeneratorT::KantoorLogo(
            EnvironmentInstellingenObjectT::getInstance().getLayoutSpecialFolder());
    };
    d.MaakCalculator = [](const HuidigeSituatieFieldT &aSituatie, const NewDossierDataT *aDossier,
                          const HypotheekBerekeningItemDataT *anItem) {
        return std::make_unique<HypotheekCalculatorT>(aSituatie, aDossier, anItem);
    };
    // Without indexation, as the result pages run.
    d.Bereken = [](HypotheekCalculatorT &aCalculator, int aJaren) { aCalculator.Bereken(aJaren, {}, false); };
    d.PlaatsTijdlijn = [](ReportT &aReport, const QString &aBladwijzer, const HuidigeSituatieFieldT &aSituatie,
                          const HypotheekBerekeningItemDataT *anItem) {
        // The picture file goes with the time line, so it is placed at once.
        MyTimelineT tijdlijn(aSituatie, anItem);
        aReport.InsertPictureFile(tijdlijn.CreateTimeLinePicture(), aBladwijzer);
    };
    d.Kantoor = [](const QString &aKantoorId) -> KantoorDataT * {
        KantoorDatabaseT *db = KantoorDatabaseT::getInstance();
        if (!db)
            return nullptr;
        // An office that is not in this database: the current one.
        KantoorDataT *kantoor = db->getKantoorVan(aKantoorId);
        return kantoor ? kantoor : db->getKantoor();
    };
    d.ArrangementBekend = [](const QString &anId) {
        try {
            return TMijDB::Instance().Controller().GetArrangement(anId) != nullptr;
        } catch (const std::exception &) {
            return false;
        }
    };
    d.ReferentieCode = [] { return MakeReferenceCode(); };
    d.MaakVerzekeringModule = [](const QString &aCode) -> std::unique_ptr<VerzekeringBlackboxT> {
        try {
            return TMijDB::Instance().Controller().CreateVerzekeringBlackbox(aCode);
        } catch (const std::exception &) {
            return nullptr;
        }
    };
    d.BeleggingsProductNaam = [](const QString &aCode) -> QString {
        try {
            const std::unique_ptr<BeleggingBlackboxT> product = TMijDB::Instance().Controller().GetBeleggingBlackbox(aCode);
            return product ? product->Naam : QString();
        } catch (const std::exception &) {
            return QString();
        }
    };
    d.BeleggingsProduct = [](const QString &aCode) -> std::shared_ptr<const BeleggingsProductT> {
        try {
            const std::unique_ptr<BeleggingBlackboxT> module = TMijDB::Instance().Controller().GetBeleggingBlackbox(aCode);
            if (!module)
                return nullptr;
            auto product = std::make_shared<BeleggingsProductT>();
            product->Naam = module->Naam;
            product->HeeftFondsen = module->heeftfondsen;
            product->Fondsen = module->FondsController.fondsen();
            return product;
        } catch (const std::exception &) {
            return nullptr;
        }
    };
    d.LaadBeleggingsProfiel = [](const QString &aProfielID, BeleggingsProfielDataT &aDefinitie) {
        return aDefinitie.Load(aProfielID);
    };
    d.MaximumBlok = [bron = ProgrammaMaximumBron()](ReportGeneratorT &g) { FillMaximumBlok(g, bron); };
    d.Inventarisatie = FillInventorySections;
    // The retirement chapter reads the runs the personal advice's after-advice
    // parts read: it follows the scenario graphs over the same cache.
    d.ScenarioUitvoer = [](ReportGeneratorT &g) {
        FillScenarioGrafieken(g);
        FillPensioenHoofdstuk(g);
    };
    d.VerzekeraarTabellen = FillAegonTabellen;
    d.Blok(AdviesBlokT::Algemeen) = FillAlgemeneVariabelen;
    d.Blok(AdviesBlokT::Persoon) = FillPersonenVariabelen;
    d.Blok(AdviesBlokT::Kantoor) = [bron = ProgrammaKantoorBron()](ReportGeneratorT &g) {
        FillKantoorVariabelen(g, bron);
    };
    // The collateral reads the housing and scenario kind the household
    // variables keep in the cache.
    d.Blok(AdviesBlokT::Woning) = [](ReportGeneratorT &g) {
        FillHuishoudenVariabelen(g);
        FillOnderpandVariabelen(g);
    };
    d.Blok(AdviesBlokT::BestaandeVoorzieningen) = FillBestaandeVoorzieningen;
    d.Blok(AdviesBlokT::Financiering) = [bron = ProgrammaFinancieringBron()](ReportGeneratorT &g) {
        FillFinancieringVariabelen(g, bron);
    };
    // The detail title the pass showed for the accounts (not in a PDF form)
    // is cleared after.
    d.Blok(AdviesBlokT::Beleggingsrekening) = [](ReportGeneratorT &g) {
        FillBeleggingsrekeningVariables(g);
        if (!g.PdfMode())
            g.ToonVoortgang(QString());
    };
    d.Blok(AdviesBlokT::Polissen) = [stappen = ProgrammaPolisStappen()](ReportGeneratorT &g) {
        FillGerapporteerdePolissen(g, stappen);
    };
    d.Blok(AdviesBlokT::ScenarioUitgangspunten) = FillScenarioZAOUitgangspunten;
    d.Blok(AdviesBlokT::ProductVariabelen) = [](ReportGeneratorT &g) { FillProductVariables(g); };
    // A document that shows the client profile gets its set here, so its
    // marker never fails the check for want of it; the personal financial
    // advice fills the set itself after the pass.
    d.Blok(AdviesBlokT::VergelijkTabellen) = [](ReportGeneratorT &g) {
        if (!g.PFAMode && g.Heeft(QString::fromLatin1(docvar_marker::kKlantProfiel)))
            FillKlantProfielVariables(g);
        InsertVergelijkTables(g);
    };
    d.Blok(AdviesBlokT::Motivatie) = [bron = ProgrammaMotivatieBron()](ReportGeneratorT &g) {
        FillMotivatieVariables(g, bron);
    };
    d.Blok(AdviesBlokT::Advieskosten) = [](ReportGeneratorT &g) {
        if (g.Item())
            FillEDRFinancieringTekst(*g.Item(), g.DocVar());
    };
    d.Blok(AdviesBlokT::CreditLife) = FillTAFCreditLifeVariables;
    d.AanvraagFormulier = FillApplicationFormVariables;
    InstalleerGeldverstrekkerBlokken(d, ProgrammaGeldverstrekkerBron());
    return d;
}
