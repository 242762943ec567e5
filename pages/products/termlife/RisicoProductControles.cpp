#include "pages/products/termlife/RisicoProductControles.h"

#include "core/base/Dates.h"
#include "core/base/Numbers.h"

#include <cmath>

namespace risico_controle {

namespace {

const QString kClient = QStringLiteral("De cliënt");
const QString kPartner = QStringLiteral("De partner");

int leeftijdNu(const RisicoControleInvoerT &anInvoer, const RisicoPersoonControleT &aPersoon)
{
    return WholeYearsBetween(anInvoer.vandaag, aPersoon.geboorteDatum);
}

int leeftijdEinde(const RisicoControleInvoerT &anInvoer, const RisicoPersoonControleT &aPersoon)
{
    return WholeYearsBetween(AddMonths(anInvoer.looptijdMaanden, anInvoer.vandaag), aPersoon.geboorteDatum);
}

// The age limits of one insured: now at most and at least, at the end at most
// and (0: none) at least, with the name of the product in the refusals.
struct LeeftijdGrenzenT
{
    int maxNu;
    int minNu;
    int maxEinde;
    int minEinde;
    const char *polis;
};

constexpr LeeftijdGrenzenT kGoudseLeeftijden{59, 15, 70, 25, "Risico Polis"};
constexpr LeeftijdGrenzenT kCordaresLeeftijden{59, 18, 74, 0, "HRP"};

// The first age rule the person breaks; empty when none.
QString leeftijdMelding(const RisicoControleInvoerT &anInvoer, const RisicoPersoonControleT &aPersoon,
                        const QString &aWie, const LeeftijdGrenzenT &aGrenzen)
{
    const int nu = leeftijdNu(anInvoer, aPersoon);
    const int einde = leeftijdEinde(anInvoer, aPersoon);
    const QString polis = QString::fromLatin1(aGrenzen.polis);
    if (nu > aGrenzen.maxNu)
        return QStringLiteral("%1 is ouder dan %2. Er kan geen %3 voor worden afgesloten.")
            .arg(aWie)
            .arg(aGrenzen.maxNu)
            .arg(polis);
    if (nu < aGrenzen.minNu)
        return QStringLiteral("%1 is jonger dan %2. Er kan geen %3 voor worden afgesloten.")
            .arg(aWie)
            .arg(aGrenzen.minNu)
            .arg(polis);
    if (einde > aGrenzen.maxEinde)
        return QStringLiteral("%1 is op einddatum ouder dan %2. Verkort de looptijd van de polis.")
            .arg(aWie)
            .arg(aGrenzen.maxEinde);
    if (aGrenzen.minEinde > 0 && einde < aGrenzen.minEinde)
        return QStringLiteral("%1 is op einddatum jonger dan %2. Verleng de looptijd van de polis.")
            .arg(aWie)
            .arg(aGrenzen.minEinde);
    return QString();
}

// The age rules of the insured, the client first, up to the first refusal.
QString leeftijdenMelding(const RisicoControleInvoerT &anInvoer, const LeeftijdGrenzenT &aGrenzen)
{
    QString melding;
    if (anInvoer.clientVerzekerd())
        melding = leeftijdMelding(anInvoer, anInvoer.client, kClient, aGrenzen);
    if (melding.isEmpty() && anInvoer.partnerVerzekerd())
        melding = leeftijdMelding(anInvoer, anInvoer.partner, kPartner, aGrenzen);
    return melding;
}

const QString kBedragGrenzen = QStringLiteral("Het verzekerd bedrag moet liggen tussen € 25.000 en € 500.000.");

bool bedragBuitenGrenzen(double aBedrag)
{
    return aBedrag < 25000 || aBedrag > 500000;
}

// The person whose amount the insurers test: the client, or the partner
// when only the partner is insured.
const RisicoPersoonControleT &eerstVerzekerde(const RisicoControleInvoerT &anInvoer)
{
    return anInvoer.verzekerden == 1 ? anInvoer.partner : anInvoer.client;
}

} // namespace

QStringList Goudse(const RisicoControleInvoerT &anInvoer, bool aEerderMislukt)
{
    QStringList meldingen;
    const auto voegToe = [&meldingen](const QString &aMelding) {
        if (!aMelding.isEmpty())
            meldingen << aMelding;
    };
    if (!aEerderMislukt && anInvoer.premieMaanden > anInvoer.looptijdMaanden)
        voegToe(QStringLiteral("De duur premiebetalen moet kleiner of gelijk zijn aan de looptijd van de verzekering."));
    if (!aEerderMislukt && meldingen.isEmpty())
        voegToe(leeftijdenMelding(anInvoer, kGoudseLeeftijden));
    if (!aEerderMislukt && meldingen.isEmpty() && anInvoer.verzekerden == 2
        && std::abs(leeftijdNu(anInvoer, anInvoer.client) - leeftijdNu(anInvoer, anInvoer.partner)) > 20)
        voegToe(QStringLiteral("Het leeftijdsverschil tussen de verzekerden is groter dan 20 jaar.\r\n"
                               "Er kan geen Risico Polis op beide levens worden afgesloten."));
    // The amount and the rate are told also after an earlier refusal.
    const RisicoPersoonControleT &persoon = eerstVerzekerde(anInvoer);
    if (bedragBuitenGrenzen(persoon.bedrag))
        voegToe(kBedragGrenzen);
    if (persoon.annuitairAan && (persoon.annuitairPercentage < 1 || persoon.annuitairPercentage > 30))
        voegToe(QStringLiteral("De annuitaire rekenrente moet liggen tussen 1 en 30%."));
    return meldingen;
}

QStringList Cordares(const RisicoControleInvoerT &anInvoer)
{
    QStringList meldingen;
    const auto heeftBreuk = [](double aPercentage) { return aPercentage != std::trunc(aPercentage); };
    if (heeftBreuk(anInvoer.client.annuitairPercentage) || heeftBreuk(anInvoer.partner.annuitairPercentage))
        meldingen << QStringLiteral("Alleen gehele Annuitair dalende percentages zijn toegestaan.");
    if (const QString leeftijd = leeftijdenMelding(anInvoer, kCordaresLeeftijden); !leeftijd.isEmpty())
        meldingen << leeftijd;
    if (bedragBuitenGrenzen(eerstVerzekerde(anInvoer).bedrag))
        meldingen << kBedragGrenzen;
    return meldingen;
}

QStringList Aegon(const RisicoControleInvoerT &anInvoer)
{
    QStringList meldingen;
    const bool beleggingshypotheek = anInvoer.heeftLeningdeel
        && (anInvoer.arrangement == QLatin1String("AEGBEL") || anInvoer.arrangement == QLatin1String("AEGBELoff"));
    const auto persoon = [&](const RisicoPersoonControleT &aPersoon, bool aIsClient) {
        if (!aPersoon.dekkingAan)
            return;
        const QString wie = aIsClient ? QStringLiteral("(Cliënt)") : QStringLiteral("(Partner)");
        if (beleggingshypotheek && aPersoon.dekkingtype == 1)
            meldingen << QStringLiteral("Een lineair dalende risicoverzekering %1 is niet toegestaan bij de AEGON "
                                        "beleggingshypotheek.")
                             .arg(wie);
        if (beleggingshypotheek && aPersoon.dekkingtype == 2)
            meldingen << QStringLiteral("Een annuitair dalende risicoverzekering %1 is niet toegestaan bij de AEGON "
                                        "beleggingshypotheek.")
                             .arg(wie);
        if (aIsClient && anInvoer.heeftLeningdeel && aPersoon.dekkingtype == 2 && anInvoer.leningVanAegon
            && aPersoon.annuitairPercentage != anInvoer.leningRente)
            meldingen << QStringLiteral("Het annuitair dalende percentage moet gelijk zijn aan de rente van de lening (")
                             + FloatToText(anInvoer.leningRente) + QStringLiteral("%).");
        if (aPersoon.levensstijl && aPersoon.bedrag < 160000)
            meldingen << QStringLiteral("De optie \"Goede gezondheid en levenstijl\" is niet mogelijk bij een "
                                        "verzekerd kapitaal kleiner dan 160.000 euro.");
    };
    persoon(anInvoer.client, true);
    persoon(anInvoer.partner, false);
    return meldingen;
}

bool IsAegonRisico(const QString &aProduct)
{
    return aProduct == QLatin1String("AEGOVR") || aProduct == QLatin1String("AEGOVR_OUD")
        || aProduct == QLatin1String("AEGOVRWS");
}

} // namespace risico_controle
