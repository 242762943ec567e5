// The selections of the application-kind documents: which documents get
// one (by lower-case part of the name), what they write from which set in
// which order, the sets a document did not get, and the fill that skips the
// transfer and its check for them.

#include "tests/reports/generator/GeneratorTestSupport.h"

#include "core/base/Exceptions.h"
#include "reports/generator/advice/AanvraagFormulierVariabelen.h"

#include <QRegularExpression>

namespace {

using namespace generator_test;
using docvar_test::RecordedReportT;

// The variable names a report got, in order.
QStringList geschreven(const RecordedReportT &aReport)
{
    QStringList namen;
    for (const QString &c : aReport.calls())
        if (c.startsWith(QStringLiteral("SetVariable(")))
            namen << c.mid(12, c.indexOf(QLatin1Char('=')) - 12);
    return namen;
}

const FormulierSelectieT *selectie(const QString &aDocument)
{
    for (const FormulierSelectieT &s : FormulierSelecties())
        if (s.document == aDocument)
            return &s;
    return nullptr;
}

TEST(FormulierSelecties, TheProgramCarriesTheThreeSelectionsInOrder)
{
    QStringList documenten;
    for (const FormulierSelectieT &s : FormulierSelecties())
        documenten << s.document;
    EXPECT_EQ(documenten, (QStringList{QStringLiteral("algemene hypotheekaanvraag"),
                                       QStringLiteral("maximaal berekening"), QStringLiteral("kolommen overzicht")}));
    const FormulierSelectieT *aanvraag = selectie(QStringLiteral("algemene hypotheekaanvraag"));
    ASSERT_NE(aanvraag, nullptr);
    ASSERT_EQ(aanvraag->blokken.size(), 12u);
    EXPECT_EQ(aanvraag->blokken[1].sets, (QStringList{QStringLiteral("client"), QStringLiteral("partner")}));
    // 49 fields and the 7 presence flags of the obligations and alimony
    // lines, which print only what a person has.
    EXPECT_EQ(aanvraag->blokken[1].namen.size(), 56);
    EXPECT_EQ(aanvraag->blokken[3].sets.size(), 5);
    EXPECT_EQ(aanvraag->blokken[4].namen.size(), 2 + 20 + 10) << "insurer, fund count, ten funds, cover";
}

// Every name of every list is a variable of the set it is written from, so
// a misspelt name cannot write nothing unnoticed.
TEST(FormulierSelecties, EveryListedNameIsAVariableOfItsSet)
{
    DocVarT v;
    v.PreparePersoonClient();
    v.PreparePersoonPartner();
    for (int n = 1; n <= 5; ++n)
        v.PrepareLeningdeel(n);
    v.PrepareGemVerzekering(1);
    v.PrepareSpaarHypotheek();
    v.PrepareBeleggingsrekening();
    v.PrepareAOVVerzekering();
    for (const FormulierSelectieT &s : FormulierSelecties())
        for (const FormulierSelectieT::BlokT &blok : s.blokken)
            for (const QString &set : blok.sets) {
                DocVarBasisT *basis = FormulierSet(v, set);
                ASSERT_NE(basis, nullptr) << set.toStdString();
                for (const QString &naam : blok.namen)
                    EXPECT_TRUE(basis->VariableNames().contains(naam, Qt::CaseInsensitive))
                        << s.document.toStdString() << ": " << set.toStdString() << " has no " << naam.toStdString();
            }
}

TEST(FormulierSelecties, AListLineThatCannotBePlacedIsRefused)
{
    EXPECT_THROW(LeesFormulierSelectie(QStringLiteral("document=x\nnaam\n")), ETarvoError);
    EXPECT_THROW(LeesFormulierSelectie(QStringLiteral("document=x\n[hoofd onbekend]\nnaam\n")), ETarvoError);
    EXPECT_THROW(LeesFormulierSelectie(QStringLiteral("[hoofd]\nnaam\n")), ETarvoError);
    const FormulierSelectieT s =
        LeesFormulierSelectie(QStringLiteral("# c\ndocument= Mijn Formulier \n\n[hoofd client]\n a \nb\n"));
    EXPECT_EQ(s.document, QStringLiteral("mijn formulier"));
    ASSERT_EQ(s.blokken.size(), 1u);
    EXPECT_EQ(s.blokken[0].namen, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

class FormulierVariabelen : public ::testing::Test
{
protected:
    FormulierVariabelen()
    {
        v.Attach(&rapport.report, nullptr);
        v.HeeftPartner = true;
        v.OmbrelLastUpdate = QStringLiteral("STAMP");
        v.PreparePersoonClient()->Naam = QStringLiteral("Jansen");
    }
    RecordedReportT rapport;
    DocVarT v;
};

TEST_F(FormulierVariabelen, TheNameIsMatchedInLowerCaseAnywhereAndHypotheekaanvraagAloneIsNoForm)
{
    const std::vector<FormulierSelectieT> &alle = FormulierSelecties();
    struct GevalT
    {
        const char *naam;
        bool formulier;
    };
    for (const GevalT &g : {GevalT{"ALGEMENE Hypotheekaanvraag v2", true}, GevalT{"Hypotheekaanvraag", false},
                            GevalT{"Maximaal berekening", true}, GevalT{"Bijlage Kolommen Overzicht", true},
                            GevalT{"Adviesrapport", false}}) {
        RecordedReportT r;
        DocVarT set;
        set.Attach(&r.report, nullptr);
        EXPECT_EQ(SchrijfFormulierSelecties(QString::fromUtf8(g.naam), set, alle), !g.formulier) << g.naam;
        EXPECT_EQ(geschreven(r).isEmpty(), !g.formulier) << g.naam;
    }
}

TEST_F(FormulierVariabelen, TheMaximumDocumentWritesItsNamesInOrderAndNoPartnerWithoutOne)
{
    DocVarPersoonT *partner = v.PreparePersoonPartner();
    partner->VolledigeNaam = QStringLiteral("P. de Vries");
    partner->Absent = true;
    EXPECT_FALSE(SchrijfFormulierSelecties(QStringLiteral("Maximaal berekening"), v, FormulierSelecties()));
    EXPECT_EQ(geschreven(rapport),
              (QStringList{QStringLiteral("Vandaag"), QStringLiteral("OmbrelLastUpdate"), QStringLiteral("HeeftPartner"),
                           QStringLiteral("clientNaam"), QStringLiteral("clientVolledigeNaam"),
                           QStringLiteral("clientGeslachtman"), QStringLiteral("clientAdres"),
                           QStringLiteral("clientPostcode"), QStringLiteral("clientWoonplaats")}));
    EXPECT_EQ(rapport.value(QStringLiteral("clientNaam")).toString(), QStringLiteral("Jansen"));
    EXPECT_EQ(rapport.value(QStringLiteral("OmbrelLastUpdate")).toString(), QStringLiteral("STAMP"));

    RecordedReportT metPartner;
    v.Attach(&metPartner.report, nullptr);
    partner->Absent = false;
    SchrijfFormulierSelecties(QStringLiteral("Maximaal berekening"), v, FormulierSelecties());
    EXPECT_EQ(geschreven(metPartner).mid(9), (QStringList{QStringLiteral("partnerVolledigeNaam"),
                                                          QStringLiteral("partnerGeslachtman"),
                                                          QStringLiteral("partnerNaam")}));
    EXPECT_EQ(metPartner.value(QStringLiteral("partnerVolledigeNaam")).toString(), QStringLiteral("P. de Vries"));
}

TEST_F(FormulierVariabelen, OnlyTheLoanPartSetsTheDocumentGotAreWritten)
{
    v.PrepareLeningdeel(1)->Naam = QStringLiteral("Annuïteit");
    v.PrepareLeningdeel(2);
    SchrijfFormulierSelecties(QStringLiteral("Kolommen overzicht"), v, FormulierSelecties());
    const QStringList namen = geschreven(rapport);
    EXPECT_EQ(namen.filter(QStringLiteral("lening1")).size(), 10);
    EXPECT_EQ(namen.filter(QStringLiteral("lening2")).size(), 10);
    EXPECT_TRUE(namen.filter(QStringLiteral("lening3")).isEmpty());
    EXPECT_EQ(rapport.value(QStringLiteral("lening1Naam")).toString(), QStringLiteral("Annuïteit"));
    // The loan parts come after the presence flags, each set in turn.
    EXPECT_LT(namen.indexOf(QStringLiteral("Lening5aanwezig")), namen.indexOf(QStringLiteral("lening1Naam")));
    EXPECT_LT(namen.lastIndexOf(QRegularExpression(QStringLiteral("^lening1"))), namen.indexOf(QStringLiteral("lening2Naam")));
}

TEST_F(FormulierVariabelen, TheApplicationFormWritesFromEveryOfItsSetsThatExists)
{
    v.PreparePersoonPartner();
    v.PrepareGemVerzekering(1);
    v.PrepareAOVVerzekering();
    SchrijfFormulierSelecties(QStringLiteral("Algemene hypotheekaanvraag"), v, FormulierSelecties());
    const QStringList namen = geschreven(rapport);
    EXPECT_EQ(namen.filter(QRegularExpression(QStringLiteral("^client"))).size(), 56);
    EXPECT_EQ(namen.filter(QRegularExpression(QStringLiteral("^partner"))).size(), 56);
    EXPECT_TRUE(namen.contains(QStringLiteral("clientVerplichtingBKR1Aanwezig")));
    EXPECT_EQ(namen.filter(QRegularExpression(QStringLiteral("^verz1"))).size(), 32);
    EXPECT_TRUE(namen.contains(QStringLiteral("AOVVerzekeraar")));
    EXPECT_TRUE(namen.filter(QRegularExpression(QStringLiteral("^spaar|^bel"))).isEmpty()) << "sets not made";
    EXPECT_EQ(namen.first(), QStringLiteral("OmbrelLastUpdate"));
    EXPECT_EQ(namen.last(), QStringLiteral("HDNTekstregel5"));
}

// An application form is filled with its selection and never checked: a
// set whose check would fail does not stop it; the advice report is checked.
class AanvraagFormulierFill : public GeneratorTest
{
};

TEST_F(AanvraagFormulierFill, AnApplicationFormNeverPassesTheTransferAndItsCheck)
{
    GeneratorOpnameT opname({QStringLiteral("DocVarVSM")});
    auto formulier = opname.generator(QStringLiteral("Algemene hypotheekaanvraag.dotx"), *dossier, &advies());
    EXPECT_TRUE(formulier->Fill(67, -1, QString()));
    EXPECT_TRUE(opname.meldingen->waarschuwingen.isEmpty()) << opname.meldingen->waarschuwingen.join('|').toStdString();
    EXPECT_TRUE(opname.waarden->contains(QStringLiteral("clientNaam")));

    GeneratorOpnameT advies2({QStringLiteral("DocVarVSM")});
    auto rapport = advies2.generator(QStringLiteral("Adviesrapport.dotx"), *dossier, &advies());
    EXPECT_FALSE(rapport->Fill(67, -1, QString())) << "the V.S.M. account is missing";
    EXPECT_EQ(advies2.meldingen->waarschuwingen.size(), 1);
}

} // namespace
