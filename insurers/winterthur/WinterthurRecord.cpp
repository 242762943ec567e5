#include "insurers/winterthur/WinterthurRecord.h"

#include <algorithm>

namespace wt {

namespace {

void schrijfBlok(QByteArray &r, int aBegin, const DekkingsBlokT &b)
{
    zetInt(r, aBegin + kBlokCode, b.code);
    zetInt(r, aBegin + kBlokPersoon, b.persoon);
    zetDouble(r, aBegin + kBlokIngang, b.ingang);
    zetInt(r, aBegin + kBlokLooptijd, b.looptijd);
    zetInt(r, aBegin + kBlokPremieMaanden, b.premieMaanden);
    zetDouble(r, aBegin + kBlokBedrag, b.bedrag);
    zetDouble(r, aBegin + kBlokDaaltNaar, b.daaltNaar);
    zetInt(r, aBegin + kBlok40, b.veld40);
    zetInt(r, aBegin + kBlok44, b.veld44);
    zetInt(r, aBegin + kBlok52, b.veld52);
    zetInt(r, aBegin + kBlokFondsWaarde, b.fondsWaarde);
    zetInt(r, aBegin + kBlokSubstitutie, b.substitutie);
}

JaarWaardenT leesJaar(const QByteArray &r, int aBegin)
{
    return {leesDouble(r, aBegin + kJaarHistorisch), leesDouble(r, aBegin + kJaarStandaard),
            leesDouble(r, aBegin + kJaarPessimistisch), leesDouble(r, aBegin + kJaarKeuze)};
}

} // namespace

QByteArray schrijf(const InvoerRecordT &a)
{
    QByteArray r(WT_INVOER_GROOTTE, '\0');
    zetInt(r, kKop, 10000);
    zetInt(r, kKop2, 1);
    zetInt(r, kProductVariant, a.productVariant);
    zetInt(r, kTweeLevens, a.tweeLevens);
    zetInt(r, kMetGarantie, a.metGarantie);
    if (a.persoon1) {
        zetInt(r, kPersoon1, 1);
        zetInt(r, kGeslacht1, a.verzekerde1.geslacht);
        zetDouble(r, kGeboorte1, a.verzekerde1.geboorte);
        zetInt(r, kBeroep1, a.verzekerde1.beroep);
    }
    zetInt(r, kPersoon1Vast, 1);
    if (a.beide) {
        zetInt(r, kPersoon2, 2);
        zetInt(r, kGeslacht2, a.verzekerde2.geslacht);
        zetDouble(r, kGeboorte2, a.verzekerde2.geboorte);
        zetInt(r, kBeroep2, a.verzekerde2.beroep);
        zetInt(r, kPersoon2Vast1, 1);
        zetInt(r, kPersoon2Vast2, 1);
    }
    zetDouble(r, kIngang, a.ingang);
    zetInt(r, kLooptijd, a.looptijd);
    zetInt(r, kBerekeningSoort, a.berekeningSoort);
    zetInt(r, kFrequentie, a.frequentie);
    zetInt(r, kPremieMaanden, a.premieMaanden);
    zetDouble(r, kBedrag, a.bedrag);
    zetDouble(r, kAanvangsStorting, a.aanvangsStorting);
    zetInt(r, kVast724, 1);
    zetInt(r, kHoogLaag, a.hoogLaag);
    zetInt(r, kHoogLaagSoort, a.hoogLaagSoort);
    zetDouble(r, kHoogLaagVerhouding, a.hoogLaagVerhouding);
    zetInt(r, kAantalWissel, a.aantalWissel);
    zetInt(r, kPremieDepot, a.premieDepot);
    zetDouble(r, kPercentage, a.percentage);
    for (int b = 0; b < 3; ++b)
        schrijfBlok(r, kDekkingsBlok + b * kBlokGrootte, a.blokken[std::size_t(b)]);
    zetDouble(r, kRendement, a.rendement);
    const int aantal = std::min<int>(int(a.fondsen.size()), kMaxFondsen);
    for (int f = 0; f < aantal; ++f) {
        const int begin = kFondsen + f * kFondsGrootte;
        zetInt(r, begin + kFondsNummer, a.fondsen[std::size_t(f)].nummer);
        zetDouble(r, begin + kFondsPercentage, a.fondsen[std::size_t(f)].percentage);
    }
    return r;
}

UitvoerRecordT lees(const QByteArray &r, int aJaren)
{
    UitvoerRecordT u;
    if (r.size() < WT_UITVOER_GROOTTE)
        return u;
    u.status = leesInt(r, kStatus);
    u.depot = leesDouble(r, kDepot);
    u.premie = leesDouble(r, kPremie);
    for (int i = 0; i < std::clamp(aJaren, 0, kMaxJaren); ++i)
        u.jaren.push_back(leesJaar(r, kJaren + i * kJaarGrootte));
    u.garantie = leesDouble(r, kGarantie);
    u.eind = {leesDouble(r, kEindHistorisch), leesDouble(r, kEindStandaard), leesDouble(r, kEindPessimistisch),
              leesDouble(r, kEindKeuze)};
    u.rendement = {leesDouble(r, kRendementHistorisch), leesDouble(r, kRendementStandaard),
                   leesDouble(r, kRendementPessimistisch), leesDouble(r, kRendementKeuze)};
    u.hoogLaag = leesDouble(r, kHoogLaagUit);
    u.gewijzigdePremie = leesDouble(r, kGewijzigdePremie);
    u.premiePerJaar = leesDouble(r, kPremiePerJaar);
    return u;
}

} // namespace wt
