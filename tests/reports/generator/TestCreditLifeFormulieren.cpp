// TAF's two application forms: their fields from the income-protection
// and term-life sets (a tick is "Yes", an unticked box is left alone), and
// the shipped demonstration form filled on the real back end and read back.

#include "GeneratorTestSupport.h"

#include "model/ModelAOV.h"
#include "reports/docx/PdfFormulier.h"
#include "reports/docx/Sjablonen.h"
#include "reports/framework/LibreOffice.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/AOVVerzekeringVariabelen.h"
#include "reports/generator/advice/CreditLifeFormulieren.h"
#include "reports/generator/advice/ReportGeneratorDiensten.h"
#include "ui/controls/TarvoShowMessage.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using namespace generator_test;

const QString kJa = QStringLiteral("Yes");

class CreditLifeTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        nieuw();
    }
    // A new document on the same dossier; the old one goes before its medium.
    void nieuw()
    {
        fGenerator.reset();
        fOpname.reset();
        fCache = std::make_unique<UitvoerCacheT>();
        fOpname = std::make_unique<GeneratorOpnameT>(QStringList{});
        fGenerator =
            fOpname->generator(QStringLiteral("Aanvraag.pdf"), *dossier, &advies(), fCache.get());
        v().Attach(&fGenerator->Report(), nullptr);
        v().KantoorTPnummer = QStringLiteral("TP-77");
        v().KantoorPostcode = QStringLiteral("1234 AB");
        v().KantoorPlaats = QStringLiteral("Utrecht");
    }
    DocVarT &v() { return fCache->DocVar(); }

    // A TAF income-protection set as the pass leaves it.
    DocVarAOVVerzekeringT &aov()
    {
        DocVarAOVVerzekeringT &s = *v().PrepareAOVVerzekering();
        s.AOVclientverzekerd = true;
        s.AOVVerzekeraar = QStringLiteral("TAF Quantum Leben");
        s.AOVEigenRisicoTermijn = QStringLiteral("3");
        s.AOVUitkeringsduur = QStringLiteral("gehele looptijd");
        s.AOVClaimBeoordeling = QStringLiteral("Gangbare arbeid");
        s.AOVUitkeringvariant = QStringLiteral("Volledige uitkering");
        s.AOVcontractduurJaar = 10;
        s.d_AOVBegindatum = MakeDate(1, 1, 2026);
        s.d_AOVEinddatum = MakeDate(1, 1, 2036);
        s.AOVClientverzekerdmaandbedragAO = 1500.0;
        s.c_AOVPremieAO = 42.5;
        return s;
    }

    // A term-life set on the first insured (the client's person set), or
    // on both.
    DocVarRisicoVerzekeringT &orv(bool aTweePersonen)
    {
        DocVarRisicoVerzekeringT &r = *v().PrepareRisicoVerzekering();
        DocVarPersoonT &client = *v().PreparePersoonClient();
        client.Voorletters = QStringLiteral(" K. ");
        client.Achternaam = QStringLiteral("Referentie");
        client.Geslachtman = true;
        client.d_Geboortedatum = MakeDate(1, 6, 1986);
        client.Postcode = QStringLiteral("1234 AB");
        client.Woonplaats = QStringLiteral("Utrecht");
        client.LegitimatieType = QStringLiteral("Paspoort");
        r.ClientSet = &client;
        r.ProductNaam = QStringLiteral("Quantum Leben");
        r.LooptijdJaar = 20;
        r.c_Premie = 45.68;
        r.Termijn = QStringLiteral("Maand");
        r.b_Bedrag1 = 200000.0;
        r.Verzekeringvorm1 = QStringLiteral("Gelijkblijvend");
        r.IsNietVerpand = false;
        if (aTweePersonen) {
            DocVarPersoonT &partner = *v().PreparePersoonPartner();
            partner.Achternaam = QStringLiteral("Partner");
            partner.Geslachtman = false;
            r.PartnerSet = &partner;
            r.b_Bedrag2 = 150000.0;
        }
        return r;
    }

    const PdfAovVarT &aovFormulier() { return *v().SubSetAs<PdfAovVarT>(DocVarT::kSlotPdfAov); }
    const PdfOrvVarT &orvFormulier() { return *v().SubSetAs<PdfOrvVarT>(DocVarT::kSlotPdfOrv); }

    std::unique_ptr<UitvoerCacheT> fCache;
    std::unique_ptr<GeneratorOpnameT> fOpname;
    std::unique_ptr<ReportGeneratorT> fGenerator;
};

TEST_F(CreditLifeTest, WithoutTheSetsBothFormsGetOnlyTheIntermediary)
{
    FillTAFCreditLifeVariables(*fGenerator);
    const PdfAovVarT &a = aovFormulier();
    const PdfOrvVarT &o = orvFormulier();
    EXPECT_EQ(a.TP_nummer, QStringLiteral("TP-77"));
    EXPECT_EQ(o.TP_nummer, QStringLiteral("TP-77"));
    EXPECT_EQ(a.TP_postcode_plaats, QStringLiteral("1234 AB  Utrecht"));
    EXPECT_TRUE(a.aovVN_achternaam.isEmpty());
    EXPECT_TRUE(a.aovVG_betaling_maand.isEmpty());
    EXPECT_TRUE(o.VG_terminale_ziekte_nee.isEmpty());
    EXPECT_TRUE(o.VN_achternaam.isEmpty());
}

TEST_F(CreditLifeTest, WaitingTimesAndUnemploymentDurationTickByTheOwnRiskTerm)
{
    struct GevalT
    {
        const char *eigenRisico;
        bool ww;
        QString PdfAovVarT::*wachttijd;
        QString PdfAovVarT::*wwDuur;
    };
    const GevalT gevallen[] = {
        {"3", true, &PdfAovVarT::aovVG_wachttijd730, &PdfAovVarT::aovVG_uitkeringsduurww_24},
        {"12", true, &PdfAovVarT::aovVG_wachttijd365, &PdfAovVarT::aovVG_uitkeringsduurww_12},
        {"1", false, &PdfAovVarT::aovVG_wachttijd30, nullptr},
    };
    for (const GevalT &g : gevallen) {
        nieuw();
        DocVarAOVVerzekeringT &s = aov();
        s.AOVEigenRisicoTermijn = QString::fromLatin1(g.eigenRisico);
        s.AOVheeftWW = g.ww;
        s.AOVClientverzekerdmaandbedragWW = 800.0;
        s.c_AOVPremieWW = 12.25;
        FillTAFCreditLifeVariables(*fGenerator);
        const PdfAovVarT &f = aovFormulier();
        SCOPED_TRACE(g.eigenRisico);
        EXPECT_EQ(f.*g.wachttijd, kJa);
        int wachttijden = 0;
        for (const QString *w :
             {&f.aovVG_wachttijd30, &f.aovVG_wachttijd365, &f.aovVG_wachttijd730})
            wachttijden += *w == kJa;
        EXPECT_EQ(wachttijden, 1);
        if (g.ww) {
            EXPECT_EQ(f.aovVG_dekking_ww_ja, kJa);
            EXPECT_TRUE(f.aovVG_dekking_ww_nee.isEmpty());
            EXPECT_EQ(f.*g.wwDuur, kJa);
            EXPECT_EQ(f.aovVG_bedrag_ww, QStringLiteral("800"));
            EXPECT_EQ(f.aovVG_maandpremieWW, QStringLiteral("12,25"));
        } else {
            EXPECT_EQ(f.aovVG_dekking_ww_nee, kJa);
            EXPECT_TRUE(f.aovVG_uitkeringsduurww_12.isEmpty());
            EXPECT_TRUE(f.aovVG_uitkeringsduurww_24.isEmpty());
            EXPECT_TRUE(f.aovVG_bedrag_ww.isEmpty());
        }
    }
}

TEST_F(CreditLifeTest, TheIncomeProtectionFormFromTheSetAndTheInsured)
{
    PersoonsGegevensFieldT &client = dossier->HuidigeSituatie.getHuidigeSituatie()
                                         .AlgemeneGegevens.getAnalyseAlgemeen()
                                         .ClientGegevens;
    client.Voornaam.setValue(QStringLiteral(" Kees "));
    client.Postcode.setValue(QStringLiteral("3511 AA"));
    client.Plaats.setValue(QStringLiteral("Utrecht"));
    aov();
    FillTAFCreditLifeVariables(*fGenerator);
    const PdfAovVarT &f = aovFormulier();
    EXPECT_EQ(f.aovVN_voorletters, QStringLiteral("Kees"));
    EXPECT_EQ(f.aovGVK_voorletters, QStringLiteral("Kees"));
    EXPECT_EQ(f.aovVN_achternaam, QStringLiteral("Referentie"));
    EXPECT_EQ(f.aovVN_geslacht_man, kJa);
    EXPECT_TRUE(f.aovVN_geslacht_vrouw.isEmpty());
    EXPECT_EQ(f.aovVN_geboortedatum, QStringLiteral("01-06-1986"));
    EXPECT_EQ(f.aovVN_postcode_woonplaats, QStringLiteral("3511 AA  Utrecht"));
    EXPECT_EQ(f.aovVG_insurerQL, kJa);
    EXPECT_TRUE(f.aovVG_insurerCL.isEmpty());
    EXPECT_EQ(f.aovVG_ao_duur_eindelooptijd, kJa);
    EXPECT_EQ(f.aovVG_beoordeling_gangbaar, kJa);
    EXPECT_EQ(f.aovVG_uitkeringshoogte_volledig, kJa);
    EXPECT_EQ(f.aovVG_betaling_maand, kJa);
    EXPECT_EQ(f.aovVG_looptijd, QStringLiteral("120"));
    EXPECT_EQ(f.aovVG_ingangsdatum, QStringLiteral("01-01-2026"));
    EXPECT_EQ(f.aovVG_einddatum, QStringLiteral("01-01-2036"));
    EXPECT_EQ(f.aovVG_bedrag, QStringLiteral("1500"));
    EXPECT_EQ(f.aovVG_maandpremieAO, QStringLiteral("42,5"));

    // The partner when the client is not insured.
    nieuw();
    aov().AOVclientverzekerd = false;
    FillTAFCreditLifeVariables(*fGenerator);
    EXPECT_EQ(aovFormulier().aovVN_geslacht_vrouw, kJa);
    EXPECT_EQ(aovFormulier().aovVN_voorletters, QStringLiteral("Anna"));
}

TEST_F(CreditLifeTest, ASinglePremiumFillsThePurchaseAndNoPaymentBox)
{
    orv(false).Termijn = QStringLiteral("Eenmalig");
    FillTAFCreditLifeVariables(*fGenerator);
    const PdfOrvVarT &f = orvFormulier();
    EXPECT_EQ(f.VG_koopsom, QStringLiteral("45,68"));
    EXPECT_TRUE(f.VG_premie.isEmpty());
    EXPECT_TRUE(f.VG_betaling_maand.isEmpty());
    EXPECT_TRUE(f.VG_betaling_jaar.isEmpty());

    nieuw();
    orv(false);
    FillTAFCreditLifeVariables(*fGenerator);
    EXPECT_EQ(orvFormulier().VG_premie, QStringLiteral("45,68"));
    EXPECT_EQ(orvFormulier().VG_betaling_maand, kJa);
    EXPECT_TRUE(orvFormulier().VG_koopsom.isEmpty());
}

TEST_F(CreditLifeTest, IdentityDocumentsTickTheirBoxOnly)
{
    const std::pair<const char *, QString PdfOrvVarT::*> gevallen[] = {
        {"Identiteitskaart", nullptr},
        {"Visum", &PdfOrvVarT::VN_verblijfsvergunning_bepaalde_tijd},
        {" rijbewijs ", &PdfOrvVarT::VN_rijbewijs},
        {"Europese identiteitskaart", &PdfOrvVarT::VN_europese_identiteitskaart},
        {"Paspoort", &PdfOrvVarT::VN_paspoort_binnen_eu},
    };
    for (const auto &[soort, vakje] : gevallen) {
        nieuw();
        DocVarRisicoVerzekeringT &r = orv(false);
        r.ClientSet->LegitimatieType = QString::fromLatin1(soort);
        FillTAFCreditLifeVariables(*fGenerator);
        const PdfOrvVarT &f = orvFormulier();
        SCOPED_TRACE(soort);
        int vinkjes = 0;
        for (QString PdfOrvVarT::*box :
             {&PdfOrvVarT::VN_europese_identiteitskaart, &PdfOrvVarT::VN_rijbewijs,
              &PdfOrvVarT::VN_paspoort_binnen_eu, &PdfOrvVarT::VN_paspoort_buiten_eu,
              &PdfOrvVarT::VN_verblijfsvergunning_bepaalde_tijd,
              &PdfOrvVarT::VN_verblijfsvergunning_onbepaalde_tijd})
            vinkjes += f.*box == kJa;
        EXPECT_EQ(vinkjes, vakje ? 1 : 0);
        if (vakje) {
            EXPECT_EQ(f.*vakje, kJa);
        }
    }
}

TEST_F(CreditLifeTest, AnAnnuityCoverTicksItsCourseAndOnlyAListedRate)
{
    const std::pair<const char *, QString PdfOrvVarT::*> gevallen[] = {
        {"4,5 %", nullptr},
        {"4 %", &PdfOrvVarT::VG_rente_4},
        {"8 %", &PdfOrvVarT::VG_rente_8},
        {"", nullptr}};
    for (const auto &[percentage, vakje] : gevallen) {
        nieuw();
        DocVarRisicoVerzekeringT &r = orv(false);
        r.Verzekeringvorm1 = QStringLiteral("Annuitair dalend");
        r.Percentage1 = QString::fromUtf8(percentage);
        FillTAFCreditLifeVariables(*fGenerator);
        const PdfOrvVarT &f = orvFormulier();
        SCOPED_TRACE(percentage);
        EXPECT_EQ(f.VG_verloop_annuitair_dalend, kJa);
        EXPECT_TRUE(f.VG_verloop_gelijkblijvend.isEmpty());
        int renten = 0;
        for (QString PdfOrvVarT::*box :
             {&PdfOrvVarT::VG_rente_4, &PdfOrvVarT::VG_rente_5, &PdfOrvVarT::VG_rente_6,
              &PdfOrvVarT::VG_rente_7, &PdfOrvVarT::VG_rente_8, &PdfOrvVarT::VG_rente_0_5,
              &PdfOrvVarT::VG_rente_1_0})
            renten += f.*box == kJa;
        EXPECT_EQ(renten, vakje ? 1 : 0);
        if (vakje) {
            EXPECT_EQ(f.*vakje, kJa);
        }
    }
}

TEST_F(CreditLifeTest, OneInsuredLeavesTheSecondPersonAlone)
{
    orv(false);
    FillTAFCreditLifeVariables(*fGenerator);
    const PdfOrvVarT &f = orvFormulier();
    EXPECT_EQ(f.VN_achternaam, QStringLiteral("Referentie"));
    EXPECT_EQ(f.VN_voorletters, QStringLiteral("K."));
    EXPECT_EQ(f.VZ1_achternaam2, QStringLiteral("Referentie"));
    EXPECT_EQ(f.GVK_achternaam, QStringLiteral("Referentie"));
    EXPECT_EQ(f.VN_geslacht_man, kJa);
    EXPECT_EQ(f.VN_geboortedatum, QStringLiteral("01-06-1986"));
    EXPECT_EQ(f.VG_verzekeraar_Quantum, kJa);
    EXPECT_EQ(f.VG_looptijd, QStringLiteral("20"));
    EXPECT_EQ(f.VG_kapitaal1, QStringLiteral("200000"));
    EXPECT_EQ(f.VG_verloop_gelijkblijvend, kJa);
    EXPECT_EQ(f.VG_premievrijstelling_ao_nee, kJa);
    EXPECT_EQ(f.verpanding_ja, kJa);
    for (const QString *leeg :
         {&f.MV_voorletters, &f.MV_achternaam, &f.MV_geslacht_man, &f.MV_geslacht_vrouw,
          &f.MV_adres_nieuw, &f.VZ2_achternaam2, &f.VZ2_geslacht_man2, &f.VZ2_geslacht_vrouw2,
          &f.VZ2_beroep2, &f.VG_kapitaal2, &f.VG_eindkapitaal2})
        EXPECT_TRUE(leeg->isEmpty()) << leeg->toStdString();

    nieuw();
    orv(true);
    FillTAFCreditLifeVariables(*fGenerator);
    EXPECT_EQ(orvFormulier().MV_achternaam, QStringLiteral("Partner"));
    EXPECT_EQ(orvFormulier().MV_geslacht_vrouw, kJa);
    EXPECT_EQ(orvFormulier().VZ2_achternaam2, QStringLiteral("Partner"));
    EXPECT_EQ(orvFormulier().VG_kapitaal2, QStringLiteral("150000"));

    // A second person set the personal data left out is no second person.
    nieuw();
    orv(true).ClientSet->Absent = true;
    FillTAFCreditLifeVariables(*fGenerator);
    EXPECT_TRUE(orvFormulier().MV_achternaam.isEmpty());
    EXPECT_TRUE(orvFormulier().VG_kapitaal2.isEmpty());
}

TEST_F(CreditLifeTest, TheProgramRunsTheFormsInTheirBlock)
{
    const ReportGeneratorDienstenT d = ProgrammaGeneratorDiensten(nullptr);
    EXPECT_TRUE(bool(d.Blok(AdviesBlokT::CreditLife)));
    EXPECT_EQ(AdviesBlok(AdviesBlokT::CreditLife).Pdf, PdfRegelT::AlleenInPdf);
}

// The shipped TAF income-protection form filled on the real back end, as
// the document list makes it: the set from a policy, the form's fields,
// the filled PDF.
class CreditLifePdfTest : public GeneratorTest
{
protected:
    QString vulFormulier()
    {
        EXPECT_TRUE(map.isValid());
        const QString formulier =
            InstalleerSjabloon(map.filePath(QStringLiteral("template")),
                               QStringLiteral("formulieren/aov-aanvraag.pdf"));
        EXPECT_TRUE(QFile::exists(formulier));
        GeneratorOpnameT opname(QStringList{});
        OpenXMLReportMediumT medium(QStringLiteral("HYP1"), map.path());
        UitvoerCacheT cache;
        ReportGeneratorT g(nullptr, medium, formulier, 1, dossier->HuidigeSituatie, &advies(), 0,
                           &cache, QStringLiteral("TP1"), nullptr, QStringLiteral("Aanvraag"), -1,
                           false, opname.diensten);
        EXPECT_TRUE(g.PdfMode());
        cache.DocVar().Attach(&g.Report(), nullptr);
        cache.DocVar().KantoorTPnummer = QStringLiteral("TP-4711");

        AOVDataT polis;
        polis.Product.setValue(14);
        polis.Verzekerden.setValue(0);
        polis.Dekking.setValue(1);
        polis.PremieTermijn.setValue(termijnMaand);
        polis.Premie.setValue(40.0);
        polis.PremieWW.setValue(10.0);
        polis.VerzekerdBedrag.setValue(1200.0);
        polis.VerzekerdBedragWW.setValue(900.0);
        polis.Contractduur.setValue(10);
        polis.EigenRisicoDuur.setValue(12);
        polis.Claimbeoordeling.setValue(1);
        FillAOVVerzekeringVariables(g, polis, AOVBronT{});
        FillTAFCreditLifeVariables(g);
        cache.DocVar().SubSet(DocVarT::kSlotPdfAov)->FillAll();

        const QString uit = map.filePath(QStringLiteral("ingevuld.pdf"));
        g.Report().SetOutputFile(uit);
        g.Report().SaveDescription();
        g.Report().GeneratePdf();
        return uit;
    }

    QTemporaryDir map;
    ScriptedDialogServiceT dialogen;
};

TEST_F(CreditLifePdfTest, TheFilledTafFormReadsBackWithItsTicks)
{
    const QString uit = vulFormulier();
    ASSERT_TRUE(QFile::exists(uit));
    EXPECT_TRUE(dialogen.texts().isEmpty());
    const std::map<QString, QString> velden = PdfFormulierT::Velden(uit);
    const std::pair<const char *, const char *> verwacht[] = {
        {"TP_nummer", "TP-4711"},           {"aovVN_voorletters", "Kees"},
        {"aovVN_achternaam", "Referentie"}, {"aovVN_geslacht_man", "/Yes"},
        {"aovVN_geslacht_vrouw", "/Off"},   {"aovVG_insurerCL", "/Yes"},
        {"aovVG_insurerQL", "/Off"},        {"aovVG_wachttijd365", "/Yes"},
        {"aovVG_wachttijd730", "/Off"},     {"aovVG_beoordeling_gangbaar", "/Yes"},
        {"aovVG_betaling_maand", "/Yes"},   {"aovVG_dekking_ww_ja", "/Yes"},
        {"aovVG_dekking_ww_nee", "/Off"},   {"aovVG_uitkeringsduurww_12", "/Yes"},
        {"aovVG_looptijd", "120"},          {"aovVG_ingangsdatum", "01-01-2026"},
        {"aovVG_bedrag", "1200"},           {"aovVG_maandpremieAO", "40"},
        {"aovVG_bedrag_ww", "900"},         {"aovVG_maandpremieWW", "10"},
    };
    for (const auto &[veld, waarde] : verwacht) {
        const auto it = velden.find(QString::fromLatin1(veld));
        ASSERT_NE(it, velden.end()) << veld;
        EXPECT_EQ(it->second.trimmed(), QString::fromUtf8(waarde)) << veld;
    }
}

TEST_F(CreditLifePdfTest, TheFilledFormOpensInLibreOffice)
{
    const QString programma = LibreOfficeT::FindProgram();
    if (programma.isEmpty())
        TARVO_SKIP_OR_FAIL_IN_CI("LibreOffice is not installed: the filled form is not opened");
    const QString uit = vulFormulier();
    ASSERT_TRUE(QFile::exists(uit));
    // Opened as a document of its own (a Writer-only LibreOffice reads PDFs
    // through its PDF import) with a private profile, and written again.
    const QString geopend = map.filePath(QStringLiteral("geopend"));
    ASSERT_TRUE(QDir().mkpath(geopend));
    QProcess soffice;
    soffice.start(programma,
                  {QStringLiteral("--headless"),
                   QStringLiteral("-env:UserInstallation=") +
                       QUrl::fromLocalFile(map.filePath(QStringLiteral("profiel"))).toString(),
                   QStringLiteral("--infilter=writer_pdf_import"), QStringLiteral("--convert-to"),
                   QStringLiteral("pdf"), QStringLiteral("--outdir"), geopend, uit});
    ASSERT_TRUE(soffice.waitForFinished(LibreOfficeT::kStandaardTimeOutMs))
        << "LibreOffice did not finish";
    EXPECT_TRUE(QFile::exists(QDir(geopend).filePath(QStringLiteral("ingevuld.pdf"))))
        << soffice.readAllStandardError().toStdString();
}

} // namespace
