// The main document-variable set: what FillForTemplate writes and refuses
// by the template's markers, the presence flags its accessors set, the
// accessors that create and attach their sets, the Aegon checks, and the
// output cache that owns it.

#include "tests/reports/variables/DocVarTestSupport.h"

#include "reports/generator/UitvoerCache.h"
#include "reports/variables/DocVar.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using docvar_test::RecordedReportT;

// The main set of a document whose template has the given markers.
struct DocVarMainSetFixtureT
{
    explicit DocVarMainSetFixtureT(QStringList aMarkers) : r(std::move(aMarkers))
    {
        docVar.Attach(&r.report, nullptr);
    }
    RecordedReportT r;
    DocVarT docVar;
};

struct DocVarFillForTemplateCaseT
{
    const char *what;
    QStringList markers;
    std::function<void(DocVarT &)> prepare;
    bool answer;
    QString message;
    QStringList written;    // among the variables written
    QStringList notWritten; // not written
};

const QString kDocVarCardifMessage =
    QStringLiteral("Cardif Agentnummer is een verplicht gegeven voor dit document.\r Vul dit "
                   "nummer in bij het \"TP nummer "
                   "Hypotheken\" van Cardif, bij Kantoorinstellingen, tab Communicatie.");

TEST(DocVar, ATemplateWithoutMarkersGetsOnlyTheFiveAlwaysWrittenVariables)
{
    DocVarMainSetFixtureT f({});
    f.docVar.SoortAanvraag = QStringLiteral("Aankoop");
    f.docVar.PrepareLeningdeel(1);
    f.docVar.PreparePersoonClient();
    QString message = QStringLiteral("oud");
    EXPECT_TRUE(f.docVar.FillForTemplate(message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(f.r.calls(), (QStringList{QStringLiteral("SetVariable(SoortAanvraag=Aankoop)"),
                                        QStringLiteral("SetVariable(AnalyseDatum= )"),
                                        QStringLiteral("SetVariable(OmschrijvingAnalyse= )"),
                                        QStringLiteral("SetVariable(Valuta= )"),
                                        QStringLiteral("SetVariable(NHGjanee=false)")}));
}

TEST(DocVar, FillForTemplateWritesAndRefusesByTheTemplatesMarkers)
{
    const DocVarFillForTemplateCaseT cases[] = {
        {"basis without client set",
         {QStringLiteral("DocVarBasis")},
         [](DocVarT &) {},
         false,
         QStringLiteral("Er moeten cliënt-gegevens gedefinieerd zijn."),
         {QStringLiteral("KantoorNaam")},
         {}},
        {"basis with client, partner and incomes",
         {QStringLiteral("DocVarBasis")},
         [](DocVarT &d) {
             d.PreparePersoonClient()->Naam = QStringLiteral("Jansen");
             d.PreparePersoonPartner()->Naam = QStringLiteral("De Vries");
             d.PrepareInkomenClient(1);
             d.PrepareInkomenPartner(0);
         },
         true,
         QString(),
         {QStringLiteral("clientNaam"), QStringLiteral("partnerNaam"),
          QStringLiteral("inkCl2NaamWerkgever"), QStringLiteral("inkPa1NaamWerkgever")},
         {QStringLiteral("inkCl1NaamWerkgever")}},
        {"basis with an invalid client",
         {QStringLiteral("DocVarBasis"), QStringLiteral("DocVarNaamVerplicht")},
         [](DocVarT &d) { d.PreparePersoonClient(); },
         false,
         QStringLiteral("De naam van de cliënt is een verplicht gegeven voor dit document."),
         {},
         {QStringLiteral("clientNaam")}},
        {"loan parts 2 and 3 without 1",
         {QStringLiteral("DocVarHypotheek")},
         [](DocVarT &d) {
             d.PrepareLeningdeel(2);
             d.PrepareLeningdeel(3);
         },
         false,
         QStringLiteral("Er moet minstens 1 leningdeel gedefineerd zijn."),
         {},
         {}},
        {"loan part 1 only",
         {QStringLiteral("DocVarHypotheek")},
         [](DocVarT &d) { d.PrepareLeningdeel(1)->b_Bedrag = 250000; },
         true,
         QString(),
         {QStringLiteral("lening1Bedrag")},
         {QStringLiteral("lening2Bedrag")}},
        {"loan part with existing provisions",
         {QStringLiteral("DocVarGoudseHypotheek")},
         [](DocVarT &d) {
             d.PrepareLeningdeel(1);
             d.PrepareBestaandeLeven(1);
             d.PrepareBestaandeAOV(2);
         },
         true,
         QString(),
         {QStringLiteral("BLP4Polisnummer"), QStringLiteral("BAP2Polisnummer")},
         {QStringLiteral("BRP1Polisnummer")}},
        {"Cardif number blank",
         {QStringLiteral("DocVarCardifTPNrVerplicht"), QStringLiteral("DocVarBasis")},
         [](DocVarT &d) { d.PreparePersoonClient()->Naam = QStringLiteral("Jansen"); },
         false,
         kDocVarCardifMessage,
         {QStringLiteral("clientNaam"), QStringLiteral("KantoorCardifTPnummer")},
         {}},
        {"Cardif number filled",
         {QStringLiteral("DocVarCardifTPNrVerplicht")},
         [](DocVarT &d) { d.KantoorCardifTPnummer = QStringLiteral("12345"); },
         true,
         QString(),
         {},
         {}},
        {"optional Aegon account absent",
         {QStringLiteral("DocVarAegonAVRIfExist"), QStringLiteral("DocVarAegonAVR")},
         [](DocVarT &) {},
         true,
         QString(),
         {},
         {QStringLiteral("AEGAVRProductnaam")}},
        {"optional Aegon account present",
         {QStringLiteral("DocVarAegonAVRIfExist")},
         [](DocVarT &d) { d.PrepareAegonAVR(); },
         true,
         QString(),
         {QStringLiteral("AEGAVRProductnaam")},
         {}},
        {"optional income protection present",
         {QStringLiteral("DocVarAOVifExist")},
         [](DocVarT &d) {
             d.PrepareAOVVerzekering()->AOVVerzekeraar = QStringLiteral("De Goudse");
         },
         true,
         QString(),
         {QStringLiteral("AOVVerzekeraar")},
         {}},
        {"optional income protection absent",
         {QStringLiteral("DocVarAOVifExist"), QStringLiteral("DocVarGoudseAOV")},
         [](DocVarT &) {},
         true,
         QString(),
         {},
         {QStringLiteral("AOVVerzekeraar")}},
        {"required Aegon account absent",
         {QStringLiteral("DocVarAegonAVR")},
         [](DocVarT &) {},
         false,
         QStringLiteral("Er moet een Aegon vermogensrekening gedefinieerd zijn."),
         {},
         {}},
        {"Goudse AOV replaced by the PDF form",
         {QStringLiteral("DocVarGoudseAOV")},
         [](DocVarT &d) { d.PreparePdfAov(); },
         true,
         QString(),
         {QStringLiteral("aovVN_achternaam")},
         {}},
        {"Goudse AOV missing",
         {QStringLiteral("DocVarGoudseAOV")},
         [](DocVarT &) {},
         false,
         QStringLiteral("Er moet een AOV-verzekering gedefineerd zijn."),
         {},
         {}},
        {"Goudse investment account missing",
         {QStringLiteral("DocVarGoudseBeleg")},
         [](DocVarT &) {},
         false,
         QStringLiteral("Er moet een Goudse Beleggingsrekening gedefineerd zijn."),
         {},
         {}},
        {"optional Goudse investment account missing",
         {QStringLiteral("DocVarGoudseBelegIfExist")},
         [](DocVarT &) {},
         true,
         QString(),
         {QStringLiteral("blKeuzeKapitaal"), QStringLiteral("blKeuzeperc"),
          QStringLiteral("blfondsnaam")},
         {}},
        {"Flexx required",
         {QStringLiteral("DocVarGoudseFlexx")},
         [](DocVarT &) {},
         false,
         QStringLiteral("Er moet een FlexxVermogensplan gedefineerd zijn."),
         {},
         {}},
        {"Goudse without product writes empty version marks",
         {QStringLiteral("DocVarGoudse")},
         [](DocVarT &) {},
         true,
         QString(),
         {QStringLiteral("goudsebbversie"), QStringLiteral("flexxVerzProvisiecode")},
         {}},
        {"mixed insurance not calculated",
         {QStringLiteral("DocVarKapVerz")},
         [](DocVarT &d) { d.PrepareGemVerzekering(2); },
         false,
         QStringLiteral("De berekening van de verzekering verloopt niet correct.\r"),
         {},
         {}},
        {"mixed insurance calculated",
         {QStringLiteral("DocVarKapVerz")},
         [](DocVarT &d) { d.PrepareGemVerzekering(2)->CalculationOk = true; },
         true,
         QString(),
         {QStringLiteral("verz2VerzekeringNaam")},
         {}},
        {"client profile missing",
         {QStringLiteral("DocVarKlantProfiel")},
         [](DocVarT &) {},
         false,
         QStringLiteral("Gegevens zijn onvolledig voor klantprofiel\r"),
         {},
         {}},
        {"V.S.M. account missing",
         {QStringLiteral("DocVarVSM")},
         [](DocVarT &) {},
         false,
         QStringLiteral("Voor dit document is een V.S.M. Obligatie rekening nodig.\r"),
         {},
         {}},
        {"investment account written without marker",
         {},
         [](DocVarT &d) { d.PrepareBeleggingsrekening(); },
         true,
         QString(),
         {QStringLiteral("belnaam")},
         {}},
        {"Aegon life number missing",
         {QStringLiteral("DocVarAegonLLW")},
         [](DocVarT &) {},
         false,
         QStringLiteral(
             "Het Tp nummer Leven bij AEGON is niet ingevuld of het nummer is ongeldig."),
         {},
         {}},
        {"both Aegon numbers missing: the mortgage message",
         {QStringLiteral("DocVarAegonLLW"), QStringLiteral("DocVarAegonHypotheek")},
         [](DocVarT &) {},
         false,
         QStringLiteral(
             "Het TP nummer Hypotheken bij AEGON is niet ingevuld of het nummer is ongeldig."),
         {},
         {}},
    };
    for (const DocVarFillForTemplateCaseT &c : cases) {
        DocVarMainSetFixtureT f(c.markers);
        c.prepare(f.docVar);
        QString message;
        EXPECT_EQ(f.docVar.FillForTemplate(message), c.answer) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        for (const QString &name : c.written)
            EXPECT_TRUE(f.r.wrote(name)) << c.what << ": " << name.toStdString();
        for (const QString &name : c.notWritten)
            EXPECT_FALSE(f.r.wrote(name)) << c.what << ": " << name.toStdString();
    }
}

TEST(DocVar, TheIncomeAccessorsSetThePresenceFlags)
{
    DocVarT docVar;
    docVar.PrepareInkomenClient(0);
    docVar.PrepareInkomenPartner(0);
    EXPECT_TRUE(docVar.InkomenClient1aanwezig);
    EXPECT_TRUE(docVar.InkomenPartner1aanwezig);
    EXPECT_TRUE(docVar.Inkomen1aanwezig);
    EXPECT_FALSE(docVar.Inkomen2aanwezig);

    DocVarT other;
    other.PrepareInkomenPartner(2);
    EXPECT_TRUE(other.InkomenPartner3aanwezig);
    EXPECT_TRUE(other.Inkomen3aanwezig);
    EXPECT_FALSE(other.InkomenClient3aanwezig);
    EXPECT_FALSE(other.Inkomen1aanwezig);
}

TEST(DocVar, TheLoanPartAccessorSetsItsPresenceFlags)
{
    DocVarT docVar;
    DocVarLeningdeelT *part = docVar.PrepareLeningdeel(3);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Number, 3);
    EXPECT_EQ(docVar.PrepareLeningdeel(3), part);
    EXPECT_TRUE(docVar.Lening3aanwezig);
    EXPECT_FALSE(docVar.Lening1aanwezig);
    EXPECT_EQ(docVar.PrepareLeningdeel(6), nullptr);
}

TEST(DocVar, AGroupAccessorCreatesAndAttachesTheWholeGroup)
{
    DocVarMainSetFixtureT f({});
    DocVarBestaandeLevenT *second = f.docVar.PrepareBestaandeLeven(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Number, 2);
    for (int slot = DocVarT::kSlotBestaandeLeven; slot < DocVarT::kSlotBestaandeLeven + 4; ++slot) {
        ASSERT_NE(f.docVar.SubSet(slot), nullptr);
        EXPECT_EQ(f.docVar.SubSet(slot)->Report(), &f.r.report);
    }
    EXPECT_EQ(f.docVar.SubSet(DocVarT::kSlotBestaandeRisico), nullptr);
}

TEST(DocVar, AccessorsAttachTheirSetToTheMainSetsReport)
{
    DocVarMainSetFixtureT f({});
    RecordedReportT elsewhere;
    DocVarUitvaartT *funeral = f.docVar.PrepareUitvaart();
    DocVarGoudsePriveT *prive = f.docVar.PrepareGoudsePrive();
    EXPECT_EQ(funeral->Report(), &f.r.report);
    EXPECT_EQ(prive->Report(), &f.r.report);
    funeral->Attach(&elsewhere.report, nullptr);
    prive->Attach(&elsewhere.report, nullptr);
    // Every accessor attaches again, but the Goudse private one only when it
    // creates its set.
    EXPECT_EQ(f.docVar.PrepareUitvaart()->Report(), &f.r.report);
    EXPECT_EQ(f.docVar.PrepareGoudsePrive()->Report(), &elsewhere.report);
}

TEST(DocVar, AttachReachesThePersonSetsAndTheSetsItAttachesItself)
{
    DocVarT docVar;
    docVar.PreparePersoonClient();
    docVar.PrepareLeningdeel(1);
    docVar.PrepareBankgarantie();
    RecordedReportT r;
    docVar.Attach(&r.report, nullptr);
    EXPECT_EQ(docVar.ClientSet()->Report(), &r.report);
    EXPECT_EQ(docVar.SubSet(DocVarT::kSlotLeningdeel)->Report(), &r.report);
    // Slot 34 is attached by its accessor only.
    EXPECT_EQ(docVar.SubSet(DocVarT::kSlotBankgarantie)->Report(), nullptr);
    EXPECT_FALSE(docVar.HasPdfAov());
    docVar.PreparePdfAov();
    EXPECT_TRUE(docVar.HasPdfAov());
}

TEST(DocVar, TheFormSetsFollowTheNextDocument)
{
    DocVarT docVar;
    RecordedReportT formulier;
    docVar.Attach(&formulier.report, nullptr);
    docVar.PreparePdfAov()->TP_nummer = QStringLiteral("TP-1");
    docVar.PreparePdfOrv();
    // The next document over the same main set: the form sets, which
    // FillForTemplate always writes, write to it and not to the form.
    RecordedReportT volgende;
    docVar.Attach(&volgende.report, nullptr);
    EXPECT_EQ(docVar.SubSet(DocVarT::kSlotPdfAov)->Report(), &volgende.report);
    EXPECT_EQ(docVar.SubSet(DocVarT::kSlotPdfOrv)->Report(), &volgende.report);
    QString melding;
    docVar.FillForTemplate(melding);
    EXPECT_TRUE(volgende.wrote(QStringLiteral("TP_nummer")));
    EXPECT_FALSE(formulier.wrote(QStringLiteral("TP_nummer")));
}

TEST(DocVar, TheOutputCacheOwnsAnEmptyMainSet)
{
    UitvoerCacheT cache;
    EXPECT_EQ(cache.DocVar().ClientSet(), nullptr);
    EXPECT_EQ(cache.DocVar().SubSet(DocVarT::kSlotLeningdeel), nullptr);
    EXPECT_EQ(cache.DocVar().VariableNames().size(), 1022);
    EXPECT_TRUE(cache.DocVar().ShowCurrencySign);
}

} // namespace
