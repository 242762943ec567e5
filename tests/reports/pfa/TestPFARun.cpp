// A run of the personal financial advice over the document engine: the
// chapters in the office's order, headings of empty parts left out, the
// document of one chapter, missing and unreadable templates, a stop by the
// adviser or by an error, and the work files afterwards.

#include "tests/reports/pfa/PFATestSupport.h"

#include "core/base/Exceptions.h"
#include "reports/docx/DocGenerator.h"
#include "reports/docx/DocxEngine.h"
#include "calculation/engine/FormatBedrag.h"
#include "model/FinancieringsOverzicht.h"
#include "model/ModelFinanciering.h"
#include "model/ModelRisicoVerzekering.h"
#include "model/ModelScenarioInstellingen.h"
#include "model/ModelVermogen.h"
#include "reports/tables/AdviesPolissenProducten.h"
#include "reports/generator/advice/BrutoMaandlast.h"
#include "reports/framework/DossierDocumenten.h"
#include "reports/variables/DocVar.h"
#include "ui/controls/TarvoShowMessage.h"

#include <set>

namespace {

using namespace pfa_test;

class PFARun : public PFARunTest
{
};

// someTeksten stand in the document text in this order.
void verwachtVolgorde(const QString &aTekst, const QStringList &someTeksten)
{
    qsizetype vorige = -1;
    for (const QString &kop : someTeksten) {
        const qsizetype plek = aTekst.indexOf(kop);
        EXPECT_GT(plek, vorige) << kop.toStdString() << " in " << aTekst.toStdString();
        vorige = plek;
    }
}

TEST_F(PFARun, NothingIsTouchedWithoutAnIncludedChapter)
{
    basisSjablonen();
    struct GevalT
    {
        const char *wat;
        std::vector<int> mee;
    };
    const GevalT gevallen[] = {{"no chapter", {}}, {"headings only", {2, 18, 50}}};
    for (const GevalT &geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        for (int i = 0; i < kantoor.PFAChapter.getCount(); ++i)
            kantoor.PFAChapter.getItems(i).Mee.setValue(false);
        for (const int id : geval.mee)
            hoofdstuk(id).Mee.setValue(true);
        const PFAUitkomstT uitkomst = maak();
        EXPECT_TRUE(uitkomst.document.isEmpty());
        EXPECT_TRUE(uitkomst.map.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(uitvoer)) << "no folder is made";
        EXPECT_EQ(verslag->gemaakt, 0) << "no window is shown";
    }
}

TEST_F(PFARun, ChaptersStandInTheOfficesOrderAndEmptyPartsLoseTheirHeading)
{
    basisSjablonen();
    for (const int id : {2, 18, 50, 3, 19, 60})
        hoofdstukSjabloon(id);
    // "Advies Polissen" moved by the adviser to the front of the current
    // situation: its own part "Advies" keeps no included chapter.
    hoofdstuk(60).Parent.setValue(0);
    hoofdstuk(60).Childnr.setValue(1);
    hoofdstuk(60).Moved.setValue(true);
    // "Hypotheek De financieringsopzet" is included but has no template.
    neemMee({2, 18, 50, 3, 19, 60, 24});

    const PFAUitkomstT uitkomst = maak();

    ASSERT_EQ(documenten(), QStringList{QStringLiteral("2024-03-05   14-07-09    Persoonlijk Financieel Advies.docx")});
    EXPECT_EQ(uitkomst.document, dossierMap() + QLatin1Char('/') + documenten().first());
    const QString tekst = documentTekst(uitkomst.document);
    verwachtVolgorde(tekst, {QStringLiteral("BASIS VOLLEDIG"), QStringLiteral("START Huidige situatie"),
                             QStringLiteral("Advies Polissen"), QStringLiteral("Huidige situatie Persoonlijke gegevens"),
                             QStringLiteral("START Hypotheek"), QStringLiteral("Hypotheek Toekomstige woonsituatie")});
    EXPECT_FALSE(tekst.contains(QStringLiteral("START Advies"))) << "the heading of an empty part is left out";
    EXPECT_FALSE(tekst.contains(QStringLiteral("BASIS LEEG")));

    // The missing template is reported, the work files are gone.
    ASSERT_EQ(uitkomst.ontbrekend.size(), 1);
    EXPECT_TRUE(uitkomst.ontbrekend.first().endsWith(QStringLiteral("PFANew/Hypotheek De financieringsopzet.dotx")));
    EXPECT_TRUE(werkbestandenWeg());
    EXPECT_FALSE(QFileInfo::exists(dossierMap() + QStringLiteral("/D4DR"))) << "no copies of personal data without debug logging";
    EXPECT_FALSE(uitkomst.afgebroken);

    // Headings are back in the office list; the run saved nothing.
    EXPECT_TRUE(hoofdstuk(50).Mee.getValue());
    EXPECT_EQ(opgeslagen, 0);
    EXPECT_FALSE(verslag->open) << "the window is closed";
    EXPECT_EQ(verslag->stappen.last(), PFATeksten::kGereed);
}

// A chapter the office switched off in its chapter settings stays out of the
// document although the selection includes it; a part left without chapters
// loses its heading as well.
TEST_F(PFARun, AChapterSwitchedOffInTheOfficesSettingsStaysOutOfTheDocument)
{
    basisSjablonen();
    for (const int id : {2, 18, 3, 4, 19})
        hoofdstukSjabloon(id);
    neemMee({3, 4, 19});
    diensten.uitgezetteHoofdstukken = [] { return std::set<int>{4, 19}; };

    const PFAUitkomstT uitkomst = maak();

    ASSERT_FALSE(uitkomst.document.isEmpty());
    const QString tekst = documentTekst(uitkomst.document);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Huidige situatie Persoonlijke gegevens"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Huidige situatie Huidige woonsituatie"))) << "switched off";
    EXPECT_FALSE(tekst.contains(QStringLiteral("Hypotheek Toekomstige woonsituatie"))) << "switched off";
    EXPECT_FALSE(tekst.contains(QStringLiteral("START Hypotheek"))) << "its part keeps no chapter";
}

TEST_F(PFARun, TheFirstDocumentOfAFreshOfficeHasThePartHeadingsOfItsChapters)
{
    basisSjablonen();
    for (const int id : {2, 18, 50, 3, 19})
        hoofdstukSjabloon(id);
    // A fresh office: every heading excluded, the adviser ticked chapters
    // of the first two parts only.
    for (const int kop : {2, 18, 50})
        ASSERT_FALSE(hoofdstuk(kop).Mee.getValue()) << kop;
    neemMee({3, 19});

    for (const char *keer : {"first", "second"}) {
        SCOPED_TRACE(keer);
        const PFAUitkomstT uitkomst = maak();
        ASSERT_FALSE(uitkomst.document.isEmpty());
        const QString tekst = documentTekst(uitkomst.document);
        verwachtVolgorde(tekst, {QStringLiteral("START Huidige situatie"), QStringLiteral("Huidige situatie Persoonlijke gegevens"),
                                 QStringLiteral("START Hypotheek"), QStringLiteral("Hypotheek Toekomstige woonsituatie")});
        EXPECT_FALSE(tekst.contains(QStringLiteral("START Advies"))) << "the heading of an empty part is left out";
        QFile::remove(uitkomst.document);
    }
}

TEST_F(PFARun, WithDebugLoggingTheWorkFilesAreKeptAsideForTheUserAlone)
{
    basisSjablonen();
    hoofdstukSjabloon(3);
    neemMee({3, 4});
    bewaren = true;
    const PFAUitkomstT uitkomst = maak(QStringLiteral("Mijn advies"));
    ASSERT_EQ(documenten(), QStringList{QStringLiteral("2024-03-05   14-07-09    Mijn advies.docx")});
    EXPECT_TRUE(leesKopie(QStringLiteral("missingdoc.txt"))
                    .contains(QDir::toNativeSeparators(QStringLiteral("PFANew/Huidige situatie Huidige woonsituatie.dotx"))));
    EXPECT_TRUE(leesKopie(QStringLiteral("docvar.xml")).contains(QStringLiteral("Huidige situatie Persoonlijke gegevens.dotx")));
    EXPECT_EQ(QFileInfo(dossierMap() + QStringLiteral("/D4DR")).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    EXPECT_TRUE(werkbestandenWeg());
}

TEST_F(PFARun, OneChapterMakesADocumentOfItsOwnWithTheLogoAndTheSignaturePage)
{
    basisSjablonen();
    bewaren = true;
    hoofdstukSjabloon(24);
    neemMee({18, 24});
    struct GevalT
    {
        bool handtekening;
    };
    for (const GevalT geval : {GevalT{false}, GevalT{true}}) {
        SCOPED_TRACE(geval.handtekening);
        if (geval.handtekening)
            sjabloon(QStringLiteral("Handtekening"), QStringLiteral("== Ondertekening"));
        QDir(dossierMap()).removeRecursively();
        const PFAUitkomstT uitkomst = maak(QStringLiteral("genegeerd"));
        ASSERT_EQ(documenten(), QStringList{QStringLiteral("2024-03-05   14-07-09    Hypotheek De financieringsopzet.docx")});
        const QString tekst = documentTekst(uitkomst.document);
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("BASIS LEEG|"))) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("START Hypotheek"))) << "no headings for one chapter";
        EXPECT_TRUE(tekst.contains(QStringLiteral("Hypotheek De financieringsopzet")));
        EXPECT_EQ(tekst.contains(QStringLiteral("Ondertekening")), geval.handtekening);
        if (geval.handtekening) {
            EXPECT_GT(tekst.indexOf(QStringLiteral("Ondertekening")), tekst.indexOf(QStringLiteral("financieringsopzet")));
        }
        // The templates have no logo bookmark: the logo is placed all the same.
        const QString beschrijving = leesKopie(QStringLiteral("docvar.xml"));
        EXPECT_TRUE(beschrijving.contains(QStringLiteral("<name>LogoMain</name>"))) << "logo forced in";
    }
}

TEST_F(PFARun, AllSelectedTemplatesMissingMakesNoDocument)
{
    basisSjablonen();
    bewaren = true;
    neemMee({3, 4, 19});
    const PFAUitkomstT uitkomst = maak();
    EXPECT_TRUE(uitkomst.document.isEmpty());
    EXPECT_TRUE(documenten().isEmpty());
    // The three chapters and the headings of their two parts.
    const QStringList namen{hoofdstuk(2).FileNaam.getValue(), hoofdstuk(3).FileNaam.getValue(),
                            hoofdstuk(4).FileNaam.getValue(), hoofdstuk(18).FileNaam.getValue(),
                            hoofdstuk(19).FileNaam.getValue()};
    ASSERT_EQ(uitkomst.ontbrekend.size(), namen.size());
    for (const QString &naam : namen)
        EXPECT_EQ(uitkomst.ontbrekend.filter(QLatin1Char('/') + naam + QStringLiteral(".dotx")).size(), 1)
            << naam.toStdString();
    const QStringList gelijst = leesKopie(QStringLiteral("missingdoc.txt")).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(gelijst.size(), namen.size());
    for (const QString &pad : uitkomst.ontbrekend)
        EXPECT_TRUE(gelijst.contains(QDir::toNativeSeparators(pad))) << pad.toStdString();
    EXPECT_TRUE(werkbestandenWeg());
}

TEST_F(PFARun, AStopAtAnyStepLeavesNoDocumentAndNoWorkFiles)
{
    basisSjablonen();
    for (const int id : {1, 2, 3})
        hoofdstukSjabloon(id);
    neemMee({1, 2, 3});
    for (const QString &stap : {PFATeksten::kControleren, PFATeksten::kTabellen, PFATeksten::kVerwerken,
                                PFATeksten::kSamenstellen}) {
        SCOPED_TRACE(stap.toStdString());
        verslag->stappen.clear();
        verslag->afbrekenBij = stap;
        const PFAUitkomstT uitkomst = maak();
        EXPECT_TRUE(uitkomst.afgebroken);
        EXPECT_TRUE(uitkomst.document.isEmpty());
        EXPECT_TRUE(documenten().isEmpty());
        EXPECT_FALSE(verslag->open);
        EXPECT_TRUE(werkbestandenWeg());
        EXPECT_FALSE(QFileInfo::exists(dossierMap())) << "no empty dossier folder is left";
        EXPECT_EQ(verslag->stappen.last(), stap) << "no step after the stop";
        EXPECT_TRUE(hoofdstuk(2).Mee.getValue());
    }
}

TEST_F(PFARun, TheChapterContentsMayStopTheRunOrFailIt)
{
    basisSjablonen();
    hoofdstukSjabloon(3);
    neemMee({3});
    int partnerVraag = -1;
    diensten.vulHoofdstukken = [&](PFAGeneratorT &g, bool aHeeftPartner) {
        partnerVraag = aHeeftPartner ? 1 : 0;
        EXPECT_TRUE(g.OutputFolder.endsWith(QStringLiteral("D14-PFA/")));
        return false;
    };
    PFAUitkomstT uitkomst = maak();
    EXPECT_TRUE(uitkomst.afgebroken);
    EXPECT_TRUE(documenten().isEmpty());
    EXPECT_EQ(partnerVraag, dossier->HuidigeSituatie.heeftPartner() ? 1 : 0);

    diensten.vulHoofdstukken = [](PFAGeneratorT &, bool) -> bool { throw ETarvoError(QStringLiteral("kapot")); };
    try {
        maak();
        ADD_FAILURE() << "the error did not reach the caller";
    } catch (const ETarvoError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("kapot"));
    }
    EXPECT_TRUE(documenten().isEmpty());
    EXPECT_TRUE(werkbestandenWeg());
    EXPECT_FALSE(verslag->open);
}

// Without chapter contents of its own the run still describes the advice's
// products in its shared variable set.
TEST_F(PFARun, TheFinalFillWithoutChapterContentsHoldsTheProductClauses)
{
    basisSjablonen();
    hoofdstukSjabloon(3);
    neemMee({3});
    bool gevuld = false;
    diensten.vulHoofdstukken = [&](PFAGeneratorT &g, bool aHeeftPartner) {
        const bool verder = PFAGeneratorT::VulZonderHoofdstukInhoud(g, aHeeftPartner);
        gevuld = true;
        EXPECT_TRUE(g.PFAMode);
        // The reference advice: term life on the construction and one
        // housing-cost insurance of its own.
        EXPECT_TRUE(g.DocVar().RisicoVerzekering0);
        EXPECT_TRUE(g.DocVar().RisicoVerzekering0Tekst.contains(QStringLiteral("uzelf voor een bedrag van € 150.000,-")));
        EXPECT_TRUE(g.DocVar().WoonAOV1);
        EXPECT_FALSE(g.DocVar().WoonAOV2);
        EXPECT_FALSE(g.DocVar().KapVerzekering1);
        // The client profile's set for the chapters that print it.
        const DocVarKlantProfielT *profiel = g.DocVar().PrepareKlantProfiel();
        EXPECT_TRUE(profiel && profiel->Filled);
        return verder;
    };
    const PFAUitkomstT uitkomst = maak();
    EXPECT_TRUE(gevuld);
    EXPECT_FALSE(uitkomst.document.isEmpty());
}

TEST_F(PFARun, UnreadableOrStrangeTemplatesGiveAClearMessageAndNoDocument)
{
    basisSjablonen();
    hoofdstukSjabloon(3);
    // A chapter template that is no OpenXML package.
    {
        QFile kapot(sjablonen + QStringLiteral("/PFANew/Huidige situatie Inkomsten.dotx"));
        ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
        kapot.write("dit is geen sjabloon");
    }
    neemMee({3, 6});
    ScriptedDialogServiceT dialogen;
    try {
        maak();
        ADD_FAILURE() << "a damaged template made a document";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().startsWith(PFATeksten::kNietGemaakt)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Huidige situatie Inkomsten.dotx")));
    }
    EXPECT_TRUE(documenten().isEmpty());
    EXPECT_TRUE(werkbestandenWeg());
    EXPECT_EQ(dialogen.count(), 1) << "the engine said why";
}

// Our engine, except that making or locking the document fails.
class PFAFalendeEngineT : public IDocGenerator
{
public:
    explicit PFAFalendeEngineT(bool aBijLock) : fBijLock(aBijLock) {}
    void ListBookmarks(const QString &aTemplate, const QString &aListFile) override
    {
        fEngine.ListBookmarks(aTemplate, aListFile);
    }
    void Generate(const QString &aDescription) override
    {
        if (!fBijLock)
            throw ETarvoError(QStringLiteral("schijf vol"));
        fEngine.Generate(aDescription);
    }
    void Lock(const QString &) override { throw ETarvoError(QStringLiteral("vergrendelen mislukt")); }
    void GeneratePdf(const QString &aDescription) override { fEngine.GeneratePdf(aDescription); }

private:
    DocxEngineT fEngine;
    bool fBijLock;
};

TEST_F(PFARun, AFailedDocumentIsReportedAndNotLeftBehind)
{
    basisSjablonen();
    hoofdstukSjabloon(3);
    neemMee({3});
    for (const bool bijLock : {false, true}) {
        SCOPED_TRACE(bijLock ? "lock" : "generate");
        SetDocGenerator(std::make_shared<PFAFalendeEngineT>(bijLock));
        ScriptedDialogServiceT dialogen;
        verslag->stappen.clear();
        try {
            maak();
            ADD_FAILURE() << "a failed document was reported as made";
        } catch (const ETarvoError &e) {
            EXPECT_TRUE(e.message().startsWith(PFATeksten::kNietGemaakt)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(bijLock ? QStringLiteral("vergrendelen mislukt") : QStringLiteral("schijf vol")));
        }
        SetDocGenerator(nullptr);
        EXPECT_TRUE(documenten().isEmpty()) << "no unlocked or half document stays";
        EXPECT_FALSE(verslag->stappen.contains(PFATeksten::kGereed));
        EXPECT_TRUE(werkbestandenWeg());
        EXPECT_FALSE(verslag->open);
    }
}

// The pictures' folder goes with the work files, also when the document
// fails: the dossier's folder keeps only the documents.
TEST_F(PFARun, ThePicturesOfTheChaptersAndTheirFolderGoWithTheWorkFiles)
{
    basisSjablonen();
    hoofdstukSjabloon(3);
    neemMee({3});
    diensten.vulHoofdstukken = [](PFAGeneratorT &g, bool) {
        g.PFAMode = true;
        QFile plaatje(g.OutputFolder + QStringLiteral("pfa_temp/grafiek.png"));
        EXPECT_TRUE(plaatje.open(QIODevice::WriteOnly));
        plaatje.write("png");
        return true;
    };
    const PFAUitkomstT uitkomst = maak();
    EXPECT_FALSE(uitkomst.document.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dossierMap() + QStringLiteral("/pfa_temp"))) << "made";

    SetDocGenerator(std::make_shared<PFAFalendeEngineT>(false));
    ScriptedDialogServiceT dialogen;
    EXPECT_THROW(maak(), ETarvoError);
    SetDocGenerator(nullptr);
    EXPECT_FALSE(QFileInfo::exists(dossierMap() + QStringLiteral("/pfa_temp"))) << "failed";
}

TEST_F(PFARun, ATemplateNameFromTheOfficeNeverLeavesTheTemplateFolder)
{
    basisSjablonen();
    hoofdstukSjabloon(2);
    hoofdstukSjabloon(3);
    // A template outside the folder that a tampered name would reach.
    SjabloonBronT::Bouw(QStringLiteral("== BUITEN"), pfaTestStijlen(), QByteArray())
        .schrijf(fMap.path() + QStringLiteral("/buiten.dotx"));
    neemMee({3, 4});
    hoofdstuk(4).FileNaam.setValue(QStringLiteral("../../buiten"));
    const PFAUitkomstT uitkomst = maak();
    ASSERT_EQ(documenten().size(), 1);
    EXPECT_FALSE(documentTekst(uitkomst.document).contains(QStringLiteral("BUITEN")));
    EXPECT_EQ(uitkomst.ontbrekend.size(), 1);
}

TEST_F(PFARun, ATemplateTheOfficeLacksIsInstalledFromTheProgram)
{
    neemMee({2, 3, 4});
    diensten.installeerSjabloon = {};
    const PFAUitkomstT uitkomst = PFAGeneratorT::Generate(nullptr, dossier->HuidigeSituatie,
                                                          &referentie::referentieAdvies(*dossier), QString(),
                                                          PFAGeneratorT::MetProgrammaDiensten(diensten));
    ASSERT_FALSE(uitkomst.document.isEmpty());
    EXPECT_TRUE(uitkomst.ontbrekend.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(sjablonen + QStringLiteral("/PFANew/PFA_Basis.dotx")));
    const QString tekst = documentTekst(uitkomst.document);
    EXPECT_LT(tekst.indexOf(QStringLiteral("Persoonlijk Financieel Advies")), tekst.indexOf(QStringLiteral("Huidige situatie|")));
    // The chapter follows its part's heading (the contents page before
    // them lists it too).
    const qsizetype deel = tekst.indexOf(QStringLiteral("Huidige situatie|"));
    EXPECT_GT(tekst.indexOf(QStringLiteral("Persoonlijke gegevens"), deel), deel);
}

// The shipped title page carries the document's own name: a chapter set's
// name on its document, the general name without one. A fixed title made
// every set's document read "Persoonlijk Financieel Advies".
TEST_F(PFARun, TheTitlePageReadsTheNameOfTheSetItWasMadeFrom)
{
    const QString kGHF = QStringLiteral("Standaardrapport hypotheekadvies op basis van GHF");
    diensten.installeerSjabloon = {};
    neemMee({2, 3, 4});
    const struct
    {
        QString naam;
        QString titel;
    } gevallen[] = {{kGHF, kGHF}, {QString(), PFATeksten::kStandaardNaam}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.naam.toStdString());
        const PFAUitkomstT uitkomst = PFAGeneratorT::Generate(nullptr, dossier->HuidigeSituatie,
                                                              &referentie::referentieAdvies(*dossier), g.naam,
                                                              PFAGeneratorT::MetProgrammaDiensten(diensten));
        ASSERT_FALSE(uitkomst.document.isEmpty());
        const QString tekst = documentTekst(uitkomst.document);
        // The title is the document's first text after the logo's bookmark.
        const qsizetype titel = tekst.indexOf(g.titel + QLatin1Char('|'));
        ASSERT_GE(titel, 0) << tekst.toStdString();
        EXPECT_LT(titel, tekst.indexOf(QStringLiteral("Huidige situatie|")));
        if (!g.naam.isEmpty()) {
            EXPECT_FALSE(tekst.contains(PFATeksten::kStandaardNaam)) << tekst.toStdString();
        }
    }
}

TEST_F(PFARun, TemplateNamesAreFoundWithoutRegardToCase)
{
    basisSjablonen();
    sjabloon(QStringLiteral("huidige SITUATIE persoonlijke gegevens"), QStringLiteral("== In kleine letters"));
    neemMee({3, 4});
    hoofdstukSjabloon(2);
    hoofdstukSjabloon(4);
    const PFAUitkomstT uitkomst = maak();
    ASSERT_FALSE(uitkomst.document.isEmpty());
    EXPECT_TRUE(documentTekst(uitkomst.document).contains(QStringLiteral("In kleine letters")));
    EXPECT_TRUE(uitkomst.ontbrekend.isEmpty());
}

TEST_F(PFARun, ADossierKeyThatIsNoPlainNameIsRefusedBeforeAnythingHappens)
{
    basisSjablonen();
    hoofdstukSjabloon(3);
    neemMee({3});
    for (const char *sleutel : {"../buiten", "a/b", ""}) {
        SCOPED_TRACE(sleutel);
        dossier->HypotheekId.setValue(QString::fromLatin1(sleutel));
        EXPECT_THROW(maak(), ETarvoError);
        EXPECT_FALSE(QFileInfo::exists(fMap.path() + QStringLiteral("/buiten")));
        EXPECT_EQ(verslag->gemaakt, 0);
    }
}

TEST_F(PFARun, TheOutputNameCarriesTheMomentOfTheClock)
{
    const QString naam = PFAGeneratorT::MakeOutputFileName(QStringLiteral("Advies"), QStringLiteral("D1"), diensten);
    EXPECT_EQ(naam, uitvoer + QStringLiteral("/D1/2024-03-05   14-07-09    Advies.docx"));
    const QString map = PFAGeneratorT::EnsureOutputFolders(QStringLiteral("D1"), diensten);
    EXPECT_EQ(map, uitvoer + QStringLiteral("/D1/"));
    EXPECT_TRUE(QFileInfo(map + QStringLiteral("pfa_temp")).isDir());
    try {
        PFAGeneratorT::EnsureOutputFolders(QStringLiteral("../D1"), diensten);
        ADD_FAILURE() << "a folder outside the output folder was accepted";
    } catch (const ETarvoError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Kan de directory "))) << e.message().toStdString();
    }
}

// The clock stands still: the adviser asks for the same document twice
// within one second. Both are made and both stay in the dossier's list; the
// second has a counter in its name instead of writing over the first.
TEST_F(PFARun, ASecondDocumentOfTheSameNameWithinTheSameSecondIsKeptBesideTheFirst)
{
    basisSjablonen();
    hoofdstukSjabloon(3);
    neemMee({3, 19});
    sjabloon(hoofdstuk(19).FileNaam.getValue(), QStringLiteral("== Eerste versie"));
    const PFAUitkomstT eerste = maak();
    sjabloon(hoofdstuk(19).FileNaam.getValue(), QStringLiteral("== Tweede versie"));
    const PFAUitkomstT tweede = maak();
    sjabloon(hoofdstuk(19).FileNaam.getValue(), QStringLiteral("== Derde versie"));
    const PFAUitkomstT derde = maak();

    const QString stempel = QStringLiteral("2024-03-05   14-07-09    ");
    const QStringList namen{stempel + QStringLiteral("Persoonlijk Financieel Advies (2).docx"),
                            stempel + QStringLiteral("Persoonlijk Financieel Advies (3).docx"),
                            stempel + QStringLiteral("Persoonlijk Financieel Advies.docx")};
    ASSERT_EQ(documenten(), namen);
    EXPECT_EQ(eerste.document, dossierMap() + QLatin1Char('/') + namen[2]);
    EXPECT_EQ(tweede.document, dossierMap() + QLatin1Char('/') + namen[0]);
    EXPECT_EQ(derde.document, dossierMap() + QLatin1Char('/') + namen[1]);
    const struct
    {
        const PFAUitkomstT &uitkomst;
        const char *versie;
    } gevallen[] = {{eerste, "Eerste versie"}, {tweede, "Tweede versie"}, {derde, "Derde versie"}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.versie);
        const QString tekst = documentTekst(g.uitkomst.document);
        EXPECT_TRUE(tekst.contains(QString::fromLatin1(g.versie))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("Huidige situatie Persoonlijke gegevens"))) << tekst.toStdString();
    }

    // The dossier's documents list (the page "Gegenereerde rapporten"
    // reads it) holds all three.
    std::vector<DossierDocumentenT::DocumentT> lijst;
    ASSERT_TRUE(DossierDocumentenT(dossierMap()).lijst(lijst));
    QStringList gelijst;
    for (const DossierDocumentenT::DocumentT &d : lijst)
        if (d.naam.endsWith(QStringLiteral(".docx")))
            gelijst << d.naam;
    gelijst.sort();
    EXPECT_EQ(gelijst, namen);
    EXPECT_TRUE(werkbestandenWeg());
}

TEST_F(PFARun, TheProgressBarCountsOneStepPerTwentyChaptersAndLetsEventsRunOnce)
{
    basisSjablonen();
    for (const int id : {1, 2, 3})
        hoofdstukSjabloon(id);
    neemMee({1, 2, 3});
    OpnameVoortgangT *venster = nullptr;
    diensten.maakVoortgang = [&]() -> std::unique_ptr<VoortgangT> {
        auto v = std::make_unique<OpnameVoortgangT>(verslag);
        venster = v.get();
        return v;
    };
    int maximum = -1;
    // Events that call a step again while a step lets them run: the inner
    // step shows its text but lets no events run.
    PFAGeneratorT *generator = nullptr;
    int diepte = 0;
    int grootsteDiepte = 0;
    diensten.vulHoofdstukken = [&](PFAGeneratorT &g, bool) {
        generator = &g;
        maximum = venster->max;
        return true;
    };
    diensten.verwerkGebeurtenissen = [&] {
        ++gebeurtenissen;
        grootsteDiepte = std::max(grootsteDiepte, ++diepte);
        if (generator)
            generator->StepProgress(QStringLiteral("genest"));
        --diepte;
    };
    const PFAUitkomstT uitkomst = maak();
    ASSERT_FALSE(uitkomst.document.isEmpty());
    EXPECT_EQ(maximum, 3 / 20 + 27);
    const QString genest = QStringLiteral("genest");
    EXPECT_EQ(verslag->stappen,
              (QStringList{PFATeksten::kControleren, PFATeksten::kControleren, PFATeksten::kTabellen, genest,
                           PFATeksten::kVerwerken, genest, PFATeksten::kSamenstellen, genest, PFATeksten::kGereed,
                           genest}));
    EXPECT_EQ(gebeurtenissen, 6);
    EXPECT_EQ(grootsteDiepte, 1);
}

// The shipped chapters that a walk found holding only their introduction
// state this household's own figures: the loan the financing set-up
// arrives at, the gross monthly cost the advice report compares, and the
// people the advice is for; the title page names them too. Each chapter is
// read from its heading to the next one, so a figure elsewhere in the
// document does not count for it.
TEST_F(PFARun, TheSummaryAndTheDeclarationStateTheHouseholdsLoanCostAndNames)
{
    diensten.installeerSjabloon = {};
    neemMee({18, 23, 61, 81});
    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*dossier);
    // A purchase price, so that the set-up arrives at a loan.
    advies.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(300000.0);
    ASSERT_GT(advies.getFinancieringsOverzicht().hypotheek, 0.0);
    const QString lening = FormatBedragKaal(advies.getFinancieringsOverzicht().hypotheek, true);
    const QString maandlast = DocVarBasisT::BedragTekst(GetNieuweBrutoMaandlast(advies, &dossier->HuidigeSituatie));
    ASSERT_GT(GetNieuweBrutoMaandlast(advies, &dossier->HuidigeSituatie), 0.0);
    const PFAUitkomstT uitkomst = maak();
    ASSERT_FALSE(uitkomst.document.isEmpty());
    const QString tekst = documentTekst(uitkomst.document);
    const auto hoofdstuk = [&](const QString &aKop, const QString &aVolgende) {
        const qsizetype begin = tekst.indexOf(aKop + QLatin1Char('|'));
        EXPECT_GE(begin, 0) << aKop.toStdString() << " in " << tekst.toStdString();
        const qsizetype einde = aVolgende.isEmpty() ? tekst.size() : tekst.indexOf(aVolgende + QLatin1Char('|'), begin);
        // A field stands in runs of its own: the chapter read as its sentences.
        return begin < 0 ? QString() : tekst.mid(begin, einde - begin).remove(QLatin1Char('|'));
    };
    const struct
    {
        QString kop;
        QString volgende;
        QStringList zinnen;
    } gevallen[] = {
        {QStringLiteral("Samenvatting van de nieuwe hypotheek"),
         QStringLiteral("Advies"),
         {QStringLiteral("Met dit advies leent u ") + lening + QLatin1Char('.'),
          QStringLiteral("De rente van de nieuwe hypotheek is in de eerste maand bruto ") + maandlast + QLatin1Char(':')}},
        {QStringLiteral("Acceptatieverklaring"),
         QString(),
         {QStringLiteral("Dit advies is opgesteld voor "),
          QStringLiteral("Het advies gaat over een hypotheek waarmee u ") + lening + QStringLiteral(" leent.")}},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.kop.toStdString());
        const QString inhoud = hoofdstuk(g.kop, g.volgende);
        for (const QString &zin : g.zinnen)
            EXPECT_TRUE(inhoud.contains(zin)) << zin.toStdString() << "\n" << inhoud.toStdString();
    }
    // A purchase states no current loan and no total beside it.
    EXPECT_FALSE(tekst.contains(QStringLiteral("Samen met uw huidige hypotheek"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("in totaal"))) << tekst.toStdString();
    // The declaration and the title page name the same people.
    const QString voor = hoofdstuk(QStringLiteral("Acceptatieverklaring"), QString());
    const qsizetype naam = voor.indexOf(QStringLiteral("opgesteld voor ")) + 15;
    ASSERT_GE(naam, 15) << voor.toStdString();
    const QString namen = voor.mid(naam).section(QStringLiteral(" door "), 0, 0).section(QLatin1Char('.'), 0, 0);
    EXPECT_TRUE(namen.contains(QStringLiteral("Referentie"))) << voor.toStdString();
    const qsizetype titel = tekst.indexOf(QStringLiteral("Opgesteld voor |") + namen + QLatin1Char('|'));
    EXPECT_GE(titel, 0) << tekst.toStdString();
    EXPECT_LT(titel, tekst.indexOf(QStringLiteral("Hypotheek|")));
}

} // namespace

namespace {

// The own funds after the advice and what is borne without an advised cover
// are this household's, each read from its heading to the next: the own
// money the set-up brings in and the savings it leaves, and the term life
// the death-shortfall scenario adds.
TEST_F(PFARun, TheOwnFundsAndTheWaivedCoverChaptersStateTheHouseholdsFiguresAndProducts)
{
    diensten.installeerSjabloon = {};
    neemMee({80, 148});
    HypotheekBerekeningItemDataT &advies = referentie::referentieAdvies(*dossier);
    advies.AankoopBestaandeBouw.getBestaandeBouw().Koopsom.setValue(300000.0);
    advies.AankoopBestaandeBouw.getBestaandeBouw().EigenGeld.setValue(25000.0);
    AnalyseBestaandeVoorzieningenDataT &voorzieningen =
        dossier->HuidigeSituatie.getHuidigeSituatie().BestaandeVoorzieningenGegevens.getObject();
    voorzieningen.BestaandeSpaartegoeden.getItems(0).HuidigeWaarde.setValue(40000.0);
    voorzieningen.AantalBestaandeSpaartegoeden.setValue(1);
    voorzieningen.AantalBestaandeAandelentegoeden.setValue(0);
    ScenarioOverlijdenDataT &overlijden = advies.ScenarioOverlijden.getScenarioOverlijden();
    overlijden.specGatenEnabled.setValue(true);
    RisicoVerzekeringDataT &orv = overlijden.specGaten.ORVConstructieLening1.getObject();
    orv.Product.setValue(QStringLiteral("ORVTEST"));
    orv.BestaandMaatschappij.setValue(QStringLiteral("Leven NV"));
    orv.BedragClient.setValue(100000.0);
    // The product's name as the product database gives it; the
    // construction's own products have no module here.
    AdviesPolissenProductDienstT dienst;
    dienst.productNaam = [](const QString &aCode) {
        return aCode == QLatin1String("ORVTEST") ? QStringLiteral("Zeker ORV") : QString();
    };
    dienst.verzekering = [](const QString &) { return std::optional<AdviesVerzekeringModuleT>(); };
    dienst.beleggingMaatschappij = [](const QString &) { return std::optional<QString>(); };
    dienst.verzekeringFondsen = [](const QString &) { return std::vector<AdviesFondsT>(); };
    dienst.beleggingFondsen = [](const QString &) { return std::vector<AdviesFondsT>(); };
    SetAdviesPolissenProductDienst(dienst);
    // The lender's figures of the financing summary (a starter loan's
    // correction) at their defaults: no product database in this test.
    FinancieringWaardenT::setLookup([](int, double aDefault) { return aDefault; });
    const std::unique_ptr<void, void (*)(void *)> herstel(reinterpret_cast<void *>(1), [](void *) {
        SetAdviesPolissenProductDienst({});
        FinancieringWaardenT::setLookup({});
    });

    const PFAUitkomstT uitkomst = maak();
    ASSERT_FALSE(uitkomst.document.isEmpty());
    const QString tekst = documentTekst(uitkomst.document);
    const auto hoofdstuk = [&](const QString &aKop, const QString &aVolgende) {
        // The body's heading, after the contents page's entry.
        const qsizetype begin = tekst.lastIndexOf(aKop + QLatin1Char('|'));
        EXPECT_GE(begin, 0) << aKop.toStdString() << " in " << tekst.toStdString();
        const qsizetype einde = aVolgende.isEmpty() ? tekst.size() : tekst.indexOf(aVolgende + QLatin1Char('|'), begin);
        return begin < 0 ? QString() : tekst.mid(begin, einde - begin).remove(QLatin1Char('|'));
    };
    const QString vermogen = hoofdstuk(QStringLiteral("Eigen vermogen na het advies"),
                                       QStringLiteral("Als u een voorziening niet afsluit"));
    for (const char *zin : {"In de financiering brengt u € 25.000 eigen geld in.",
                            "Van uw spaargeld en beleggingen van € 40.000 houdt u na het advies € 15.000 over"})
        EXPECT_TRUE(vermogen.contains(QString::fromUtf8(zin))) << zin << "\n" << vermogen.toStdString();

    const QString zonder = hoofdstuk(QStringLiteral("Als u een voorziening niet afsluit"), QString());
    EXPECT_TRUE(zonder.contains(QStringLiteral("Sluit u de geadviseerde overlijdensrisicoverzekering (Zeker ORV bij "
                                               "Leven NV) niet af, dan keert er bij overlijden niets uit")))
        << zonder.toStdString();
    // The construction's own income protection too, against disability
    // alone; the advice adds covers, so the chapter does not say it adds none.
    EXPECT_TRUE(zonder.contains(QStringLiteral("Sluit u de geadviseerde verzekering tegen inkomensverlies (")))
        << zonder.toStdString();
    EXPECT_FALSE(zonder.contains(QStringLiteral("werkloosheid verliest"))) << zonder.toStdString();
    EXPECT_FALSE(zonder.contains(QStringLiteral("geen nieuwe verzekering"))) << zonder.toStdString();
}

} // namespace
