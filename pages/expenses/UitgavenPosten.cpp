#include "pages/expenses/UitgavenPosten.h"

#include "core/base/Numbers.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"

namespace {

using S = UitgavenSoortT;
using T = SubtotaalT;

UitgavenPostT post(const char *aGroep, const char *aLabel, const char *aVeld, S aSoort,
                   T aSubtotaal = T::VasteLasten)
{
    return {QString::fromUtf8(aGroep), QString::fromUtf8(aLabel), QString::fromLatin1(aVeld), aSoort,
            aSubtotaal};
}

double postBedrag(const DataFloatFieldT &aVeld)
{
    return aVeld.isNull() ? 0.0 : aVeld.getValue();
}

} // namespace

const QList<UitgavenPostT> &UitgavenPosten()
{
    static const QList<UitgavenPostT> posten{
        post("Woonlasten", "Overig", "Overig", S::Vrij),
        post("Woonlasten", "Gas", "Gas", S::Norm),
        post("Woonlasten", "Elektriciteit", "Electriciteit", S::Norm),
        post("Woonlasten", "Water", "Water", S::Norm),
        post("Telefoon", "Telefoon/kabel/internet", "TelefoonKabelInternet", S::Norm),
        post("Schoolkosten", "School- en studiekosten", "SchoolenStudiekosten", S::Vrij),
        post("Verplichtingen", "Afbetalingen", "AlimentatieAfbetaling", S::Verplichtingen),
        post("Abonnementen", "Kranten en tijdschriften", "Tijdschriften", S::Norm),
        post("Abonnementen", "Contributie verenigingen", "ContributieVereniging", S::Vrij),
        post("Abonnementen", "Overige contributie", "OverigeContributie", S::Vrij),
        post("Heffingen", "Afvalstoffen/Reiniging", "AfvalstoffenReiniging", S::Norm),
        post("Heffingen", "Waterschapheffing", "Waterschapheffing", S::Norm),
        post("Heffingen", "Rioolrecht", "Rioolrecht", S::Norm),
        post("Heffingen", "Omslag gebouwd", "Omslaggebouwd", S::Norm),
        post("Heffingen", "Overige heffingen", "OverigeHeffingen", S::Vrij),
        post("Verzekeringen", "Ziektekostenverzekering", "Ziektekostenverzekering", S::Norm),
        post("Verzekeringen", "Inboedelverzekering", "Inboedelverzekering", S::Norm),
        post("Verzekeringen", "Opstalverzekering", "Opstalverzekering", S::Norm),
        post("Verzekeringen", "Aansprakelijkheidsverzekering", "Aansprakelijkheidsverzekering", S::Norm),
        post("Verzekeringen", "Uitvaartverzekering", "Uitvaartverzekering", S::Norm),
        post("Verzekeringen", "Overige verzekeringen", "OverigeVerzekeringen", S::Vrij),
        post("Vervoer", "Wegenbelasting", "Wegenbelasting", S::Norm),
        post("Vervoer", "Verzekering", "AutoVerzekering", S::Norm),
        post("Vervoer", "Onderhoud", "AutoOnderhoud", S::Norm),
        post("Vervoer", "Afbetaling, afschrijving", "AutoAfbetalingAfschrijving", S::Norm),
        post("Vervoer", "Brandstof", "AutoBrandstof", S::Norm),
        post("Vervoer", "Overig vervoer", "OverigVervoer", S::Vrij),
        post("Reserveringsuitgaven", "Kleding en schoenen", "KledingSchoenen", S::Norm, T::Reserveringsuitgaven),
        post("Reserveringsuitgaven", "Inventaris", "Inventaris", S::Norm, T::Reserveringsuitgaven),
        post("Reserveringsuitgaven", "Onderhoud huis en tuin", "OnderhoudHuisTuin", S::Norm, T::Reserveringsuitgaven),
        post("Reserveringsuitgaven", "Niet-vergoede ziektekosten", "NietvergoedeZiektekosten", S::Norm,
             T::Reserveringsuitgaven),
        post("Reserveringsuitgaven", "Recreatie", "Recreatie", S::Norm, T::Reserveringsuitgaven),
        post("Huishoudelijke uitgaven", "Voeding en versnaperingen", "VoedingVersnapering", S::Norm,
             T::HuishoudelijkeUitgaven),
        post("Huishoudelijke uitgaven", "Was- en schoonmaakartikelen", "WasSchoonmaakartikelen", S::Norm,
             T::HuishoudelijkeUitgaven),
        post("Huishoudelijke uitgaven", "Persoonlijke verzorging", "Persoonlijkeverzorging", S::Norm,
             T::HuishoudelijkeUitgaven),
        post("Huishoudelijke uitgaven", "Overig huishoudgeld", "Overighuishoudgeld", S::Norm,
             T::HuishoudelijkeUitgaven),
        post("Diversen", "Sparen voor financiële buffer", "FinancieleBuffer", S::Reserve, T::Reserveringsuitgaven),
        post("Diversen", "Ontspanning/vrije tijd", "Ontspanning", S::Reserve, T::Reserveringsuitgaven),
    };
    return posten;
}

const QList<QString> &UitgavenGroepen()
{
    static const QList<QString> groepen = [] {
        QList<QString> result;
        for (const UitgavenPostT &p : UitgavenPosten())
            if (!result.contains(p.groep))
                result << p.groep;
        return result;
    }();
    return groepen;
}

UitgavenTotalenT BerekenUitgavenTotalen(const std::array<double, kSubtotalen> &aSommen)
{
    UitgavenTotalenT t;
    for (size_t i = 0; i < aSommen.size(); ++i) {
        t.perJaar[i] = RoundHalfEven(aSommen[i]);
        t.perMaand[i] = RoundHalfEven(t.perJaar[i] / 12);
        t.totaalPerJaar += t.perJaar[i];
        t.totaalPerMaand += t.perMaand[i];
    }
    return t;
}

double VerplichtingenPerJaar(const HuidigeSituatieDataT &aSituatie, int aPersoon)
{
    const AnalyseInkomenDataT &inkomen = aSituatie.InkomenGegevens.getAnalyseInkomen();
    const BijAfVerItemDataT &bijAfVer = (aPersoon == 0 ? inkomen.BijAfVersClient : inkomen.BijAfVersPartner)
                                            .getBijAfVerItem();
    double som = 0;
    const VerplichtingFieldT &eerste = bijAfVer.ConsumptiefKrediet1;
    if (postBedrag(eerste.Bedrag) > 0)
        som += 12 * postBedrag(eerste.Bedrag);
    else if (postBedrag(eerste.Opgenomen) > 0 && postBedrag(eerste.Rente) > 0)
        som += postBedrag(eerste.Opgenomen) * postBedrag(eerste.Rente) / 100;
    if (postBedrag(bijAfVer.ConsumptiefKrediet2.Bedrag) > 0)
        som += 12 * postBedrag(bijAfVer.ConsumptiefKrediet2.Bedrag);
    // Child alimony from the children themselves: the totals the
    // obligations page once kept are emptied on every store of that page.
    const KinderenArrayFieldT &kinderen =
        aSituatie.AlgemeneGegevens.getAnalyseAlgemeen().KinderenGegevens;
    for (int i = 0; i < kinderen.getCount(); ++i) {
        const KindDataT &kind = kinderen.getKind(i);
        if (!kind.AlimentatieBetaler.isNull() && kind.AlimentatieBetaler.getValue() == aPersoon &&
            postBedrag(kind.AlimentatieBedrag) > 0)
            som += 12 * postBedrag(kind.AlimentatieBedrag);
    }
    return som;
}

double HuishoudVerplichtingenPerJaar(const HuidigeSituatieDataT &aSituatie)
{
    double som = VerplichtingenPerJaar(aSituatie, 0);
    if (aSituatie.heeftPartner())
        som += VerplichtingenPerJaar(aSituatie, 1);
    return som;
}
