#include "reports/generator/advice/DocumentOnderwerp.h"

#include "products/contract/VerzekeringBlackbox.h"
#include "reports/documents/comparison/VerzekeringUitvoerKeuze.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/generator/advice/ReportGeneratorDiensten.h"

#include <array>
#include <memory>

namespace {

// One kind of subject: its word and the suffix of each position.
struct OnderwerpSoortRijT
{
    OnderwerpSoortT soort;
    const char *woord;
    std::array<const char *, 8> achtervoegsels;
};

const std::array<OnderwerpSoortRijT, 3> &onderwerpSoortRijen()
{
    static const std::array<OnderwerpSoortRijT, 3> rijen{{
        {OnderwerpSoortT::Verzekering,
         "verzekering",
         {", losse verzekering", ", behorende bij leningdeel 1", ", behorende bij leningdeel 2",
          ", behorende bij leningdeel 3", ", behorende bij leningdeel 4", ", behorende bij leningdeel 5",
          ", losse verzekering 1 om tekort op te lossen", ", losse verzekering 2 om tekort op te lossen"}},
        {OnderwerpSoortT::Beleggingsrekening,
         "beleggingsrekening",
         {", losse beleggingsrekening", ", behorende bij leningdeel 1", ", behorende bij leningdeel 2",
          ", behorende bij leningdeel 3", ", behorende bij leningdeel 4", ", behorende bij leningdeel 5", "", ""}},
        // Positions 4 and 5 are the separate policies the disability gap
        // asks for; named after the separate policies of kind 1.
        {OnderwerpSoortT::Woonlastenbeschermer,
         "Woonlastenbeschermer",
         {", meegefinancieerde koopsom van AOV-polis 1", ", meegefinancieerde koopsom van AOV-polis 2",
          ", losse AOV-polis 1", ", losse AOV-polis 2", ", losse AOV-polis 1 om tekort op te lossen",
          ", losse AOV-polis 2 om tekort op te lossen", "", ""}},
    }};
    return rijen;
}

const OnderwerpSoortRijT &onderwerpSoortRij(OnderwerpSoortT aSoort)
{
    for (const OnderwerpSoortRijT &rij : onderwerpSoortRijen())
        if (rij.soort == aSoort)
            return rij;
    return onderwerpSoortRijen().front();
}

// The product name behind a candidate, or the candidate itself when the
// product layer has none. The module made for the name is freed at once.
QString onderwerpProductNaam(ReportGeneratorT &aGenerator, OnderwerpSoortT aSoort, const QString &aKandidaat)
{
    QString naam;
    const ReportGeneratorDienstenT &diensten = aGenerator.Diensten();
    if (aSoort == OnderwerpSoortT::Verzekering && diensten.MaakVerzekeringModule) {
        if (const std::unique_ptr<VerzekeringBlackboxT> module = diensten.MaakVerzekeringModule(aKandidaat))
            naam = module->VerzekeringsNaam();
    } else if (aSoort == OnderwerpSoortT::Beleggingsrekening && diensten.BeleggingsProductNaam) {
        naam = diensten.BeleggingsProductNaam(aKandidaat);
    } else if (aSoort == OnderwerpSoortT::Woonlastenbeschermer) {
        naam = aKandidaat;
    }
    return naam.isEmpty() ? aKandidaat : naam;
}

} // namespace

QString OnderwerpSoortWoord(OnderwerpSoortT aSoort)
{
    return QString::fromUtf8(onderwerpSoortRij(aSoort).woord);
}

QString OnderwerpPositieAchtervoegsel(OnderwerpSoortT aSoort, int aPositie)
{
    const auto &achtervoegsels = onderwerpSoortRij(aSoort).achtervoegsels;
    if (aPositie < 0 || aPositie >= int(achtervoegsels.size()))
        return QString();
    return QString::fromUtf8(achtervoegsels[std::size_t(aPositie)]);
}

QString OnderwerpDocumentLabel(const QString &aDocumentNaam)
{
    return QStringLiteral("Document - ") + aDocumentNaam;
}

QString OnderwerpKeuzeTitel(OnderwerpSoortT aSoort)
{
    return QStringLiteral(" Kies de gewenste ") + OnderwerpSoortWoord(aSoort) +
           QStringLiteral(" waarvoor het document gegenereerd moet worden ");
}

QString OnderwerpWaarschuwing(OnderwerpSoortT aSoort)
{
    return QStringLiteral(" Er moet een ") + OnderwerpSoortWoord(aSoort) + QStringLiteral(" worden gekozen ! ");
}

QList<int> OnderwerpPosities(const QStringList &someKandidaten, int aHoogste)
{
    QList<int> posities;
    for (int i = 0; i <= aHoogste && i < someKandidaten.size(); ++i)
        if (!someKandidaten[i].isEmpty())
            posities << i;
    return posities;
}

QStringList OnderwerpItems(const QStringList &someKandidaten, int aHoogste, OnderwerpSoortT aSoort,
                           const std::function<QString(const QString &)> &aNaam)
{
    QStringList items;
    for (int positie : OnderwerpPosities(someKandidaten, aHoogste))
        items << aNaam(someKandidaten[positie]) + OnderwerpPositieAchtervoegsel(aSoort, positie);
    return items;
}

int ChooseDocumentSubject(ReportGeneratorT &aGenerator, const QStringList &someKandidaten, int aHoogste,
                          OnderwerpSoortT aSoort)
{
    const QList<int> posities = OnderwerpPosities(someKandidaten, aHoogste);
    if (posities.size() < 2)
        return posities.isEmpty() ? 0 : posities.back();
    const QStringList items =
        OnderwerpItems(someKandidaten, aHoogste, aSoort, [&](const QString &aKandidaat) {
            return onderwerpProductNaam(aGenerator, aSoort, aKandidaat);
        });
    const int keuze = KiesVerzekeringVoorUitvoer(aGenerator.DocumentWeergaveNaam(), items,
                                                 OnderwerpKeuzeTitel(aSoort), OnderwerpWaarschuwing(aSoort));
    // The window cannot be closed without a choice; should a runner end it
    // without one all the same, the last candidate is taken, as when the
    // caller fills the variables itself.
    if (keuze < 0 || keuze >= posities.size())
        return posities.back();
    return posities[keuze];
}
