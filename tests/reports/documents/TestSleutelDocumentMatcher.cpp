// The catalogues of the non-life and funeral documents, and the shipped
// catalogue rows, which must lead to templates the program carries.

#include "reports/documents/HypotheekDocumentMatcher.h"
#include "reports/documents/SleutelDocumentMatcher.h"

#include "reports/docx/Sjablonen.h"
#include "tests/reports/documents/DocumentCatalogusTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(SchadeDocumentMatcher, BothInsurersCoversGiveTheirDocumentsInKeyOrder)
{
    TestProductDbT db(doccat_test::sleutelRijenSql("Schadedocdefinitie",
                                                   {{7, "1017", "Pakketpolis", "pakket.dotx"},
                                                    {7, "1014", "Woonhuis", "woonhuis.dotx"},
                                                    {7, "1014", "Inboedel", "inboedel.dotx"},
                                                    {7, "", "Dienstenwijzer", "wijzer.dotx"},
                                                    {3, "1014", "Alleen bekend", "bekend.dotx"}}));
    const SchadeDocumentMatcherT matcher(db.db());
    SchadeDekkingenT dekkingen;
    EXPECT_TRUE(matcher.getDocuments(dekkingen).isEmpty());
    dekkingen.AansprakelijkheidsVerzGoudse = true;
    EXPECT_EQ(matcher.getDocuments(dekkingen), doccat_test::namen({"Woonhuis", "Inboedel"}));
    dekkingen.OngVerzUnigarant = true;
    EXPECT_EQ(matcher.getDocuments(dekkingen),
              doccat_test::namen({"Woonhuis", "Inboedel", "Pakketpolis"}));
    dekkingen = SchadeDekkingenT();
    dekkingen.RechtVerzUnigarant = true;
    EXPECT_EQ(matcher.getDocuments(dekkingen), doccat_test::namen({"Pakketpolis"}));

    // Every row is in the file-name dictionary; only Vorm 7 rows are offered.
    EXPECT_EQ(matcher.getFileName(QStringLiteral("Alleen bekend")), QStringLiteral("bekend.dotx"));
    EXPECT_EQ(matcher.getFileName(QStringLiteral("woonhuis")), QStringLiteral("woonhuis.dotx"));
    EXPECT_TRUE(matcher.getFileName(QStringLiteral("Onbekend")).isEmpty());
    EXPECT_EQ(matcher.entries().size(), 4u);
}

TEST(UitvaartDocumentMatcher, TheInsurersKeyChoosesAndTheEntriesWithoutKeyServeTheOthers)
{
    TestProductDbT db(doccat_test::sleutelRijenSql(
        "Uitvaartdocdefinitie", {{7, "367", "Aanvraag Dela", "dela.dotx"},
                                 {7, "367", "Aanvraag Dela", "dela2.dotx"},
                                 {7, "362", "Aanvraag Klaverblad", "klaverblad.dotx"},
                                 {7, "", "Dienstenwijzer", "wijzer.dotx"},
                                 {7, "", "Brochure", "brochure.dotx"}}));
    const UitvaartDocumentMatcherT matcher(db.db());
    // Names are not merged: the same name twice is listed twice.
    EXPECT_EQ(matcher.getDocuments(uvDela), doccat_test::namen({"Aanvraag Dela", "Aanvraag Dela"}));
    EXPECT_EQ(matcher.getDocuments(uvKlaverblad), doccat_test::namen({"Aanvraag Klaverblad"}));
    EXPECT_EQ(matcher.getDocuments(uvYarden), doccat_test::namen({"Dienstenwijzer", "Brochure"}));
    EXPECT_EQ(matcher.getDocuments(17), doccat_test::namen({"Dienstenwijzer", "Brochure"}));
    EXPECT_EQ(matcher.getFileName(QStringLiteral("Aanvraag Dela")), QStringLiteral("dela2.dotx"));

    const struct
    {
        int waarde;
        const char *sleutel;
    } sleutels[] = {{uvYarden, "344"},
                    {uvNorthWestUitvaartCompleet, "345"},
                    {uvNorthWestCaelesta, "346"},
                    {uvKlaverblad, "362"},
                    {uvDela, "367"},
                    {5, ""}};
    for (const auto &s : sleutels)
        EXPECT_EQ(UitvaartDocumentMatcherT::sleutelVoor(s.waarde), QString::fromLatin1(s.sleutel))
            << s.waarde;
}

TEST(UitvaartDocumentMatcher, ATemplateNameOutsideTheTemplateFolderIsNotFiled)
{
    TestProductDbT db(doccat_test::sleutelRijenSql(
        "Uitvaartdocdefinitie",
        {{7, "367", "Buiten", "..\\..\\Buiten.dotx"}, {7, "", "Dienstenwijzer", "wijzer.dotx"}}));
    const UitvaartDocumentMatcherT matcher(db.db());
    EXPECT_EQ(matcher.getDocuments(uvDela), doccat_test::namen({"Dienstenwijzer"}));
    EXPECT_TRUE(matcher.getFileName(QStringLiteral("Buiten")).isEmpty());
}

// The shipped demonstration rows name templates that the program carries,
// so every document the lists offer can be made.
TEST(DocumentCatalogus, TheShippedRowsNameShippedTemplates)
{
    const QStringList sjablonen = MeegeleverdeSjablonen();
    const auto bekend = [&sjablonen](const QString &aBestand) {
        return !aBestand.isEmpty() &&
               sjablonen.contains(QString(aBestand).replace(QLatin1Char('\\'), QLatin1Char('/')));
    };

    QStringList meldingen;
    const HypotheekDocumentMatcherT hyp(sharedTestProductDb(),
                                        [&meldingen](const QString &t) { meldingen << t; });
    EXPECT_TRUE(meldingen.isEmpty()) << meldingen.join(QLatin1Char('\n')).toStdString();
    int aantal = 0;
    for (int g = 0; g < int(HypotheekDocumentMatcherT::GroepT::Aantal); ++g)
        for (const auto &entry : hyp.entries(HypotheekDocumentMatcherT::GroepT(g)))
            for (const QString &naam : entry.DisplayNames) {
                ++aantal;
                EXPECT_TRUE(bekend(hyp.getFileName(naam))) << naam.toStdString();
            }
    EXPECT_GE(aantal, 10);

    const SchadeDocumentMatcherT schade(sharedTestProductDb());
    const UitvaartDocumentMatcherT uitvaart(sharedTestProductDb());
    for (const SleutelDocumentMatcherT *matcher :
         {static_cast<const SleutelDocumentMatcherT *>(&schade),
          static_cast<const SleutelDocumentMatcherT *>(&uitvaart)}) {
        EXPECT_FALSE(matcher->entries().empty());
        for (const auto &entry : matcher->entries())
            for (const QString &naam : entry.DisplayNames)
                EXPECT_TRUE(bekend(matcher->getFileName(naam))) << naam.toStdString();
    }

    // The advice report is offered for every advice, whatever its lender.
    EXPECT_TRUE(hyp.getLenderGeneralDocuments(QString(), false).contains(QStringLiteral("Adviesrapport")));
    EXPECT_TRUE(hyp.getLenderGeneralDocuments(QStringLiteral("86"), false).contains(QStringLiteral("Adviesrapport")));
    EXPECT_EQ(hyp.getFileName(QStringLiteral("Adviesrapport")), QStringLiteral("Adviesrapport.dotx"));
    // So are the whole documents beside it, each from the template of its name.
    for (const char *naam : {"Inventarisatie", "Algemene hypotheekaanvraag", "Maximaal berekening", "Kolommen overzicht"}) {
        EXPECT_TRUE(hyp.getLenderGeneralDocuments(QStringLiteral("86"), false).contains(QString::fromUtf8(naam))) << naam;
        EXPECT_EQ(hyp.getFileName(QString::fromUtf8(naam)), QString::fromUtf8(naam) + QStringLiteral(".dotx"));
    }

    // An AEGON policy is offered its offer and application.
    const QStringList aegon = hyp.getMixedInsuranceDocuments(QString(), QStringLiteral("AEGLLH"));
    EXPECT_TRUE(aegon.contains(QStringLiteral("Offerte AEGON Levensloop Hypotheek")));
    EXPECT_TRUE(aegon.contains(QStringLiteral("Aanvraag AEGON Levensloop Hypotheek")));
    EXPECT_EQ(hyp.getFileName(QStringLiteral("Offerte AEGON Levensloop Hypotheek")),
              QStringLiteral("Offerte AEGON Demonstratie.dotx"));
    EXPECT_EQ(hyp.getFileName(QStringLiteral("Aanvraag AEGON LevenHypotheek Verzekering")),
              QStringLiteral("Aanvraag AEGON Demonstratie.dotx"));

    // The demonstration lender of arrangement "KL" has its own offer.
    EXPECT_EQ(hyp.getLenderDocuments(QStringLiteral("86"), QStringLiteral("KL")),
              QStringList{QStringLiteral("Offerteaanvraag Kustlicht Woonhypotheek")});
    SchadeDekkingenT dekkingen;
    dekkingen.WoonhuisVerzGoudse = true;
    EXPECT_EQ(schade.getDocuments(dekkingen),
              (QStringList{QStringLiteral("Offerte particuliere schadeverzekeringen"),
                           QStringLiteral("Aanvraag woonhuis- en inboedelverzekering")}));
    EXPECT_EQ(schade.getFileName(QStringLiteral("Aanvraag pakketpolis")), QStringLiteral("Unigarant_Schade.dotx"));
    EXPECT_EQ(uitvaart.getDocuments(uvDela),
              QStringList{QStringLiteral("Aanvraag uitvaartverzekering Dela")});
}

// De Goudse's Flexx, SpaarSlim and term-life policies are offered their
// own documents beside the general ones.
TEST(DocumentCatalogus, TheGoudsePoliciesGetTheirDocuments)
{
    const HypotheekDocumentMatcherT hyp(sharedTestProductDb());
    EXPECT_TRUE(hyp.getMixedInsuranceDocuments(QString(), QStringLiteral("TUUL"))
                    .contains(QStringLiteral("Offerte De Goudse Flexx Vermogensplan")));
    EXPECT_TRUE(hyp.getMixedInsuranceDocuments(QString(), QStringLiteral("GDSSS"))
                    .contains(QStringLiteral("Aanvraag De Goudse SpaarSlim Hypotheek")));
    const QStringList risico = hyp.getTermLifeDocuments(QString(), QStringLiteral("GDSRIS"));
    EXPECT_TRUE(risico.contains(QStringLiteral("Aanvraag De Goudse overlijdensrisicoverzekering")));
    EXPECT_TRUE(risico.contains(QStringLiteral("Offerte De Goudse overlijdensrisicoverzekering")));
    EXPECT_EQ(hyp.getFileName(QStringLiteral("Offerte De Goudse overlijdensrisicoverzekering")),
              QStringLiteral("Goudse ORV Offerte Demonstratie.dotx"));
    // Another insurer's term life does not get them.
    EXPECT_FALSE(hyp.getTermLifeDocuments(QString(), QStringLiteral("VIRV"))
                     .contains(QStringLiteral("Aanvraag De Goudse overlijdensrisicoverzekering")));
}

// TAF's term-life and MaandLastBeschermer advices get TAF's own PDF
// application forms; other products keep the general applications.
TEST(DocumentCatalogus, TafAdvicesAreOfferedTheirOwnApplicationForms)
{
    const HypotheekDocumentMatcherT hyp(sharedTestProductDb());
    const QString orv = QStringLiteral("Aanvraagformulier TAF overlijdensrisicoverzekering");
    for (const char *code : {"TAFOVR", "TAFACEORV", "TAFOVRCL"})
        EXPECT_EQ(hyp.getTermLifeDocuments(QString(), QString::fromLatin1(code), false), QStringList{orv}) << code;
    EXPECT_EQ(hyp.getFileName(orv), QStringLiteral("formulieren/orv-aanvraag.pdf"));
    EXPECT_EQ(hyp.getTermLifeDocuments(QString(), QStringLiteral("ZLRISP"), false),
              QStringList{QStringLiteral("Aanvraag overlijdensrisicoverzekering")});

    const QString aov = QStringLiteral("Aanvraagformulier TAF MaandLastBeschermer");
    for (const char *product : {"13", "14"})
        EXPECT_EQ(hyp.getIncomeProtectionDocuments(QString(), QString::fromLatin1(product), false), QStringList{aov})
            << product;
    EXPECT_EQ(hyp.getFileName(aov), QStringLiteral("formulieren/aov-aanvraag.pdf"));
    EXPECT_EQ(hyp.getIncomeProtectionDocuments(QString(), QStringLiteral("2"), false),
              QStringList{QStringLiteral("Aanvraag woonlastenverzekering")});
}

} // namespace
