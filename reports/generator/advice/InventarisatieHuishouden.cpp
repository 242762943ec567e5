// The household paragraphs of the inventory: the children in two columns
// and the monthly expenditure by group.

#include "reports/generator/advice/InventarisatieSecties.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Clock.h"
#include "core/base/Dates.h"
#include "core/base/ProgramFormat.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelUitgaven.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/InventarisatieRegels.h"

#include <array>

namespace {

constexpr int kHuishoudenVet = AbstactLineT::kBold;
// The style of an expenditure item line.
constexpr int kHuishoudenPost = 1;

// The five texts of one child.
struct KindTekstenT
{
    QString Naam;
    QString Voornaam;
    QString Geboorte;
    QString Alimentatie;
};

QString kindAlimentatie(double aBedrag, TDateTime aTot)
{
    return GeneratorTekst(QStringLiteral("InvKindAlimentatieTot"),
                          {{"bedrag", FormatBedrag(true, true, false, aBedrag)},
                           {"datum", ProgramFormatT().datum(aTot)}});
}

KindTekstenT kindTeksten(const KindDataT &aKind)
{
    KindTekstenT t;
    t.Naam = aKind.Achternaam.getValue();
    if (!aKind.Voorvoegsels.getValue().isEmpty())
        t.Naam += QStringLiteral(", ") + aKind.Voorvoegsels.getValue();
    t.Voornaam = aKind.Roepnaam.getValue();
    const TDateTime geboren = aKind.GeboorteDatum.getValue();
    t.Geboorte = GeneratorTekst(QStringLiteral("InvKindGeboorte"),
                                {{"datum", ProgramFormatT().datum(geboren)},
                                 {"jaren", QString::number(WholeYearsBetween(Today(), geboren))}});
    // Paid alimony replaces received alimony.
    if (aKind.AlimentatieInkomstenBedrag.getValue() > 0.0)
        t.Alimentatie = kindAlimentatie(aKind.AlimentatieInkomstenBedrag.getValue(),
                                        aKind.AlimentatieInkomstenEinddatum.getValue());
    if (aKind.AlimentatieBedrag.getValue() > 0.0)
        t.Alimentatie = kindAlimentatie(aKind.AlimentatieBedrag.getValue(),
                                        aKind.AlimentatieEinddatum.getValue());
    return t;
}

// The four lines of one column pair; the right child may be none.
void voegKinderenToe(LineListT &aLijst, const KindTekstenT &aLinks, const KindTekstenT *aRechts)
{
    const QString dubbelepunt = QStringLiteral(": ");
    const std::array<std::pair<const char *, QString KindTekstenT::*>, 4> regels{{
        {"InvKindNaam", &KindTekstenT::Naam},
        {"InvKindVoornaam", &KindTekstenT::Voornaam},
        {"InvKindGeboortedatum", &KindTekstenT::Geboorte},
        {"InvKindAlimentatie", &KindTekstenT::Alimentatie},
    }};
    for (const auto &[sleutel, tekst] : regels) {
        const QString rechts = aRechts ? aRechts->*tekst : QString();
        if (tekst == &KindTekstenT::Alimentatie && (aLinks.*tekst).isEmpty() && rechts.isEmpty())
            continue;
        aLijst.push_back(Word97LineT::Create(inventarisatie::Tekst(sleutel),
                                             dubbelepunt + aLinks.*tekst, rechts, 0, 0));
    }
}

// One expenditure item: its part, the text key of its group (set on the
// group's first item) and the dossier field that holds its yearly amount;
// the item's label is the text "InvUitgave" + the field's name.
struct UitgavePostT
{
    int Deel;
    const char *Groep;
    const char *Veld;
};

constexpr UitgavePostT kUitgavePosten[] = {
    {1, "InvGroepWoonlasten", "Gas"},
    {1, nullptr, "Electriciteit"},
    {1, nullptr, "Water"},
    {1, nullptr, "Overig"},
    {1, "InvGroepTelefoon", "TelefoonKabelInternet"},
    {1, "InvGroepSchoolkosten", "SchoolenStudiekosten"},
    {1, "InvGroepVerplichtingen", "AlimentatieAfbetaling"},
    {1, "InvGroepAbonnementen", "Tijdschriften"},
    {1, nullptr, "ContributieVereniging"},
    {1, nullptr, "OverigeContributie"},
    {1, "InvGroepDiversen", "FinancieleBuffer"},
    {1, nullptr, "Ontspanning"},
    {1, "InvGroepVerzekeringen", "Ziektekostenverzekering"},
    {1, nullptr, "Inboedelverzekering"},
    {1, nullptr, "Opstalverzekering"},
    {1, nullptr, "Aansprakelijkheidsverzekering"},
    {1, nullptr, "Uitvaartverzekering"},
    {1, nullptr, "OverigeVerzekeringen"},
    {2, "InvGroepHeffingen", "AfvalstoffenReiniging"},
    {2, nullptr, "Waterschapheffing"},
    {2, nullptr, "Rioolrecht"},
    {2, nullptr, "Omslaggebouwd"},
    {2, nullptr, "OverigeHeffingen"},
    {2, "InvGroepVervoer", "Wegenbelasting"},
    {2, nullptr, "AutoVerzekering"},
    {2, nullptr, "AutoOnderhoud"},
    {2, nullptr, "AutoAfbetalingAfschrijving"},
    {2, nullptr, "AutoBrandstof"},
    {2, nullptr, "OverigVervoer"},
    {2, "InvGroepReserveringsuitgaven", "KledingSchoenen"},
    {2, nullptr, "Inventaris"},
    {2, nullptr, "OnderhoudHuisTuin"},
    {2, nullptr, "NietvergoedeZiektekosten"},
    {2, nullptr, "Recreatie"},
    {2, "InvGroepHuishoudelijkeUitgaven", "VoedingVersnapering"},
    {2, nullptr, "WasSchoonmaakartikelen"},
    {2, nullptr, "Persoonlijkeverzorging"},
    {2, nullptr, "Overighuishoudgeld"},
};

// The texts of the expenditure choices, by the dossier's values.
QString uitgavenKeuzeTekst(int aKeuze)
{
    switch (aKeuze) {
    case 0:
        return inventarisatie::Tekst("InvUitgavenNvt");
    case 1:
        return inventarisatie::Tekst("InvUitgavenRegulier");
    case 2:
        return inventarisatie::Tekst("InvUitgavenMaatwerk");
    default:
        return {};
    }
}

// The monthly amount of an item: the dossier keeps yearly amounts.
double maandBedrag(const AnalyseUitgavenDataT &aUitgaven, const char *aVeld)
{
    const auto *veld = dynamic_cast<const DataFloatFieldT *>(
        aUitgaven.getFieldForPath(QString::fromLatin1(aVeld)));
    return veld ? veld->getValue() / 12.0 : 0.0;
}

} // namespace

bool InventarisatieSectiesT::HeeftKinderen() const
{
    return Bron()
               .Situatie.getHuidigeSituatie()
               .AlgemeneGegevens.getClientGegevens()
               .HOKinderAantal.getValue() > 0;
}

bool InventarisatieSectiesT::HeeftUitgavenKeuze() const
{
    return Bron()
               .Situatie.getHuidigeSituatie()
               .UitgavenGegevens.getAnalyseUitgaven()
               .NIBUDkeuze.getValue() != 0;
}

LineListT InventarisatieSectiesT::BuildChildrenParagraph() const
{
    LineListT lijst;
    lijst.push_back(Word97LineT::CreateText(QString(), inventarisatie::Tekst("InvKinderenKop"),
                                            kHuishoudenVet, 0));
    const AnalyseAlgemeenFieldT &algemeen = Bron().Situatie.getHuidigeSituatie().AlgemeneGegevens;
    const KinderenArrayFieldT &kinderen = algemeen.getKinderenGegevens();
    // A list shorter than the recorded number: only the children there are.
    const int n =
        std::min(algemeen.getClientGegevens().HOKinderAantal.getValue(), kinderen.getCount());
    if (n <= 0)
        return lijst;
    if (n == 1) {
        const KindTekstenT kind = kindTeksten(kinderen.getKind(0));
        lijst.push_back(Word97LineT::CreateText(inventarisatie::Tekst("InvKindNaam"),
                                                QStringLiteral(": ") + kind.Naam, 0, 0));
        lijst.push_back(Word97LineT::CreateText(inventarisatie::Tekst("InvKindVoornaam"),
                                                QStringLiteral(": ") + kind.Voornaam, 0, 0));
        lijst.push_back(Word97LineT::CreateText(inventarisatie::Tekst("InvKindGeboortedatum"),
                                                QStringLiteral(": ") + kind.Geboorte, 0, 0));
        if (!kind.Alimentatie.isEmpty())
            lijst.push_back(Word97LineT::CreateText(inventarisatie::Tekst("InvKindAlimentatie"),
                                                    QStringLiteral(": ") + kind.Alimentatie, 0, 0));
        return lijst;
    }
    for (int i = 0; i + 1 < n; i += 2) {
        const KindTekstenT links = kindTeksten(kinderen.getKind(i));
        const KindTekstenT rechts = kindTeksten(kinderen.getKind(i + 1));
        voegKinderenToe(lijst, links, &rechts);
        if (i + 2 < n)
            lijst.push_back(Word97LineT::CreateLabel(QStringLiteral(" "), 0, 0));
    }
    if (n % 2 == 1) {
        const KindTekstenT laatste = kindTeksten(kinderen.getKind(n - 1));
        if (!laatste.Naam.isEmpty())
            voegKinderenToe(lijst, laatste, nullptr);
    }
    return lijst;
}

LineListT InventarisatieSectiesT::BuildExpenditureParagraph(int aDeel) const
{
    LineListT lijst;
    const AnalyseUitgavenDataT &uitgaven =
        Bron().Situatie.getHuidigeSituatie().UitgavenGegevens.getAnalyseUitgaven();
    const int keuze = uitgaven.NIBUDkeuze.getValue();
    if (aDeel == 0) {
        lijst.push_back(Word97LineT::CreateLabel(uitgavenKeuzeTekst(keuze), kHuishoudenVet, 0));
        return lijst;
    }
    if (keuze == 0 || (aDeel != 1 && aDeel != 2))
        return lijst;
    const UitgavePostT *laatste = nullptr;
    for (const UitgavePostT &post : kUitgavePosten)
        if (post.Deel == aDeel)
            laatste = &post;
    bool eerste = true;
    for (const UitgavePostT &post : kUitgavePosten) {
        if (post.Deel != aDeel)
            continue;
        if (post.Groep) {
            if (!eerste)
                lijst.push_back(Word97LineT::CreateLabel(QStringLiteral(" "), 0, 0));
            lijst.push_back(
                Word97LineT::CreateLabel(inventarisatie::Tekst(post.Groep), kHuishoudenVet, 0));
        }
        eerste = false;
        lijst.push_back(Word97LineT::CreateText(
            GeneratorTekst(QStringLiteral("InvUitgave") + QLatin1String(post.Veld)),
            FormatBedrag(true, true, false, maandBedrag(uitgaven, post.Veld)), kHuishoudenPost, 0));
    }
    // Part 1 ends with a blank line before part 2 follows in the document.
    if (aDeel == 1 && laatste)
        lijst.push_back(Word97LineT::CreateLabel(QStringLiteral(" "), 0, 0));
    return lijst;
}
