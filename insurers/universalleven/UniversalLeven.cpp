#include "insurers/universalleven/UniversalLeven.h"

#include "insurers/Rookgedrag.h"
#include "insurers/universalleven/UniversalLevenProjectie.h"

namespace {

// Leef Comfort has no first-year costs; WoonComfort and HH (the same product
// under another name) have 250 and a target of at least 75,000.
constexpr UniversalLevenRijT kUniversalLevenRijen[] = {
    {.module = {"ALC", "Universal Leven (Allianz) - Leef Comfort", "Universal Leven (Allianz)", 333, 1},
     .eersteJaarKosten = 0, .minimumPremie = 50, .minimumDoel = 0},
    {.module = {"IFNWC", "IFN - WoonComfort Levensverzekering", "Universal Leven (Allianz)", 333, 1},
     .eersteJaarKosten = 250, .minimumPremie = 75, .minimumDoel = 75000},
    {.module = {"HHLV", "HH - Levensverzekering", "Universal Leven (Allianz)", 333, 1},
     .eersteJaarKosten = 250, .minimumPremie = 75, .minimumDoel = 75000},
};

int ulDekkingIndex(const QString &aNaam)
{
    const int i = int(AllianzBaseBBT::dekkingNamen().indexOf(aNaam));
    return i < 0 ? TAllianzBB::Gelijkblijvend : i + 1;
}

TAllianzBB::PersoonT ulPersoon(const VerzekeringBlackboxT::InvoerT &in, bool aPartner)
{
    TAllianzBB::PersoonT p;
    if (aPartner ? !in.invoerPartnerVerzekerd : !in.invoerClientVerzekerd)
        return p;
    p.geboorte = aPartner ? in.invoerGeboorteDatumPartner : in.invoerGeboorteDatumClient;
    p.bedrag = aPartner ? in.invoerPartnerBedrag : in.invoerClientBedrag;
    p.eindBedrag = aPartner ? in.invoerPartnerBedragDaaltNaar : in.invoerClientBedragDaaltNaar;
    p.annuiteitsRente = (aPartner ? in.invoerPartnerPercentage : in.invoerClientPercentage) / 100;
    p.man = (aPartner ? in.invoerGeslachtPartner : in.invoerGeslachtClient) == 0;
    p.roker = rookgedrag::rookt(aPartner ? in.invoerRookgedragPartner : in.invoerRookgedragClient);
    p.dekking = ulDekkingIndex(aPartner ? in.invoerPartnerDekkingMethode : in.invoerClientDekkingMethode);
    return p;
}

QString ulBedragTekst(double aBedrag)
{
    // 75000 -> "75.000", 50 -> "50".
    QString t = QString::number(qint64(aBedrag));
    for (qsizetype i = t.size() - 3; i > 0; i -= 3)
        t.insert(i, QLatin1Char('.'));
    return t;
}

} // namespace

UniversalLevenAllianzBaseBBT::UniversalLevenAllianzBaseBBT(ProductDb &aDb, const UniversalLevenRijT &aRij)
    : AllianzBaseBBT(aDb), fRij(aRij)
{
}

VerzekeringModuleInfoT UniversalLevenAllianzBaseBBT::moduleInfo() const
{
    return ::moduleInfo(fRij.module);
}

void UniversalLevenAllianzBaseBBT::InitUitgangsPositie()
{
    UitgangsPositie() = uitgangsPosities(nummers({7, 21}));
}

QString UniversalLevenAllianzBaseBBT::minimumDoelTekst(double aMinimum)
{
    return QStringLiteral("Doelvermogen moet minimaal %1 euro bedragen").arg(ulBedragTekst(aMinimum));
}

QString UniversalLevenAllianzBaseBBT::minimumPremieTekst(double aMinimum)
{
    return QStringLiteral("Minimale termijnpremie bedraagt %1 euro").arg(ulBedragTekst(aMinimum));
}

QString UniversalLevenAllianzBaseBBT::leeftijdBuitenTabelTekst(bool aPartner)
{
    return QStringLiteral("De %1 is tijdens de looptijd ouder dan 80 jaar (of nog niet geboren); "
                          "voor deze leeftijd kan de premie niet worden berekend.")
        .arg(aPartner ? QStringLiteral("partner") : QStringLiteral("verzekerde"));
}

int UniversalLevenAllianzBaseBBT::berekenPremie()
{
    uitvoerDirect().uitvoerPremie = 0;
    foutmelding.clear();
    const InvoerT &in = invoer();
    if (fRij.minimumDoel > 0 && in.invoerKapitaal < fRij.minimumDoel)
        return weiger(minimumDoelTekst(fRij.minimumDoel));
    uitvoerDirect().uitvoerKapitaal = in.invoerKapitaal;

    TAllianzBB bb;
    bb.start = in.invoerAanvangstDatum;
    bb.client = ulPersoon(in, false);
    bb.partner = ulPersoon(in, true);
    bb.client.premievrijstelling = in.invoerPremievrijstellingAOClient;
    bb.partner.premievrijstelling = in.invoerPremievrijstellingAOPartner;
    bb.eersteJaarKosten = fRij.eersteJaarKosten;
    bb.looptijd = in.invoerMaandenLooptijd;
    bb.maandenPerPremie = AllianzBBMaandenPerPremie(in.invoerPremieTermijn);
    bb.premieMaanden = in.invoerMaandenLooptijdPremieBetalen;
    bb.doel = in.invoerKapitaal;
    // The fund at 100 %: the last one wins; without one, no fee and no
    // return.
    for (const BlackBoxFondsT &f : GetFondsController().fondsen())
        if (f.Deelname == 100) {
            bb.fondsVergoeding = f.Beheervergoeding / 100;
            bb.rendement = (in.invoerRendement - f.GetBeheerskosten()) / 100;
        }

    // The tables end at 80: an insured who would pass that age is refused
    // instead of priced with rates that do not exist.
    if (!AllianzBBLeeftijdBinnenTabel(bb, bb.client))
        return weiger(leeftijdBuitenTabelTekst(false));
    if (!AllianzBBLeeftijdBinnenTabel(bb, bb.partner))
        return weiger(leeftijdBuitenTabelTekst(true));

    const double premie = bb.BepaalPremie();
    if (premie <= 0)
        return 1;
    if (premie < fRij.minimumPremie)
        return weiger(minimumPremieTekst(fRij.minimumPremie));
    uitvoerDirect().uitvoerPremie = premie;
    return 0;
}

void registreerUniversalLevenFamilie(BlackboxRegistryT &aRegistry)
{
    registreerRijen<UniversalLevenAllianzBaseBBT>(aRegistry, kUniversalLevenRijen);
}
