#include "pages/products/annuities/JaarruimteCijfers.h"

#include "calculation/engine/Instellingen.h"

namespace {

// Art. 3.127 Wet IB 2001 of each year. From 2023 the room is 30% of the
// premium basis less 6.27 times factor A (Wet toekomst pensioenen, with
// effect from 1 January 2023); 2018 to 2022 13.3% and 6.27; 2015 to 2017
// 13.8% and 6.5; 2014 15.5%. Since 2024 the franchise is the AOW franchise
// of art. 18a, third paragraph, Wet LB. The "gepubliceerd" checks compare
// the published maximum annual room with 30% (13.3%, 13.8%) of the maximum
// income less the franchise, rounded up.
const std::vector<JaarruimteJaarcijferT> kJaren = {
    {2026, 19172, 137800, 30.0, 6.27,
     "franchise: AOW-franchise 1-1-2026 (voorlopig, SZW/CAP); maximum inkomen 137.800; gepubliceerde maximale "
     "jaarruimte 35.589"},
    {2025, 18475, 137800, 30.0, 6.27, "gepubliceerde maximale jaarruimte 2025: 35.798"},
    {2024, 17545, 137800, 30.0, 6.27, "franchise: AOW-franchise 1-1-2024 (CAP); maximum inkomen: SCHATTING"},
    {2023, 13646, 128810, 30.0, 6.27, "franchise en maximum inkomen 2023; gepubliceerde maximale jaarruimte 34.549"},
    {2022, 12837, 114866, 13.3, 6.27, "franchise 2022; maximum inkomen: SCHATTING"},
    {2021, 12672, 112189, 13.3, 6.27, "SCHATTING"},
    {2020, 12472, 110111, 13.3, 6.27, "SCHATTING"},
    {2019, 12290, 107593, 13.3, 6.27, "SCHATTING"},
    {2018, 12129, 105075, 13.3, 6.27, "gepubliceerde maximale jaarruimte 2018: 12.362"},
    {2017, 12032, 103317, 13.8, 6.5, "gepubliceerde maximale jaarruimte 2017: 12.598"},
    {2016, 11996, 101519, 13.8, 6.5, "SCHATTING"},
    {2015, 11936, 100000, 13.8, 6.5, "maximum inkomen 100.000 (Witteveen 2015); franchise: SCHATTING"},
    {2014, 11829, 162457, 15.5, 7.2, "percentage 15,5; franchise, maximum inkomen en factor: SCHATTING"},
};

} // namespace

const std::vector<JaarruimteJaarcijferT> &JaarruimteJaarcijfers()
{
    return kJaren;
}

std::optional<JaarruimteJaarcijferT> JaarruimteCijfersT::vanJaar(int aJaar) const
{
    if (aJaar == jaar) {
        // The newest row not after the year gives the law's percentages.
        const JaarruimteJaarcijferT *wet = nullptr;
        for (const JaarruimteJaarcijferT &rij : jaren)
            if (rij.jaar <= aJaar && (!wet || rij.jaar > wet->jaar))
                wet = &rij;
        if (!wet)
            return std::nullopt;
        JaarruimteJaarcijferT eigen = *wet;
        eigen.jaar = aJaar;
        eigen.franchise = franchise;
        eigen.maxInkomen = maxInkomen;
        return eigen;
    }
    for (const JaarruimteJaarcijferT &rij : jaren)
        if (rij.jaar == aJaar)
            return rij;
    return std::nullopt;
}

JaarruimteCijfersT JaarruimteCijfersT::uit(const InstellingenObjectT &aCijfers)
{
    JaarruimteCijfersT c;
    c.jaar = aCijfers.getBelastingjaar();
    c.franchise = aCijfers.getWaarde(QString::fromLatin1(Cijfer::Pensioenfranchise));
    c.maxInkomen = aCijfers.getWaarde(QString::fromLatin1(Cijfer::MaxPensioengrondslag));
    c.maxReservering = aCijfers.getWaarde(QString::fromLatin1(Cijfer::MaxReserveringsruimte));
    // An installation's older figures lack the second cap: one cap for all
    // ages, as the law now has it.
    c.maxReservering55 = aCijfers.getWaarde(QString::fromLatin1(Cijfer::MaxReserveringsruimte55), c.maxReservering);
    c.jaren = JaarruimteJaarcijfers();
    return c;
}

JaarruimteCijfersT JaarruimteCijfersT::programma()
{
    return uit(InstellingenObjectT::getInstance());
}
