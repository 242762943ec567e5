#include "calculation/maximum/Inkomen.h"

#include "calculation/maximum/InkomenVerloop.h"
#include "core/base/Exceptions.h"

#include <algorithm>
#include <tuple>

namespace {

// Every input of an employment; InkomenBoven40Uur is computed, not entered.
auto invoer(const InkomenPartT &p)
{
    return std::tie(p.VakantiegeldPercentage, p.DertiendeMaand, p.Salaris, p.Provisie, p.Pensioen,
                    p.PensioenVoorAOW, p.WAONa1993, p.WAOVoor1993, p.Onregelmatigheidstoeslag,
                    p.VeertiendeMaand, p.Overwerk, p.VariabelInkomen, p.VEBToeslag, p.Freelance,
                    p.WWUitkering, p.Nabestaandenpensioen, p.WGAUitkering, p.IVAUitkering,
                    p.Prepensioen, p.Bonus, p.InDienstSinds, p.UrenPerWeek, p.Lijfrente,
                    p.Meetellen, p.SoortDienstverband);
}

auto invoer(const InkomenT &i)
{
    return std::tie(i.Huurinkomsten, i.InkomenUitVermogen, i.AlimentatieOntvangen, i.InkomenAftrek,
                    i.Ondernemer, i.BuitenlandsInkomen, i.Leeftijd, i.AlimentatieDuurMaanden,
                    i.DrieJaarcijfers, i.AantalDienstverbanden, i.InLoondienst, i.BrutoToetsen,
                    i.HeeftNonConformingOverig, i.PensioenIsInclAOW);
}

} // namespace

// ---- InkomenPartT --------------------------------------------------------------

bool InkomenPartT::Verschilt(const InkomenPartT &anAnder) const
{
    return invoer(*this) != invoer(anAnder);
}

double InkomenPartT::getTotaalInkomen() const
{
    double totaal = Salaris * (1 + VakantiegeldPercentage / 100);
    if (DertiendeMaand)
        totaal += Salaris / 12;
    return totaal + Provisie + WAONa1993 + WAOVoor1993 + Onregelmatigheidstoeslag +
           VeertiendeMaand + Bonus + Overwerk + VariabelInkomen + VEBToeslag + Freelance +
           WWUitkering + Nabestaandenpensioen + WGAUitkering + IVAUitkering + Prepensioen +
           Lijfrente;
}

// ---- OndernemerInkomenT ------------------------------------------------------------

double OndernemerInkomenT::getJaarcijfers(int anIndex) const
{
    if (anIndex < 0 || anIndex >= int(Jaarcijfers.size()))
        throw EListError(anIndex);
    return Jaarcijfers[std::size_t(anIndex)];
}

void OndernemerInkomenT::setJaarcijfers(int anIndex, double aWaarde)
{
    if (anIndex < 0 || anIndex >= int(Jaarcijfers.size()))
        throw EListError(anIndex);
    Jaarcijfers[std::size_t(anIndex)] = aWaarde;
}

double OndernemerInkomenT::getTweeJaarcijfer() const
{
    return std::min(Jaarcijfers[1], (Jaarcijfers[1] + Jaarcijfers[2]) / 2);
}

double OndernemerInkomenT::getDrieJaarcijfer() const
{
    return std::min(Jaarcijfers[1], (Jaarcijfers[1] + Jaarcijfers[2] + Jaarcijfers[3]) / 3);
}

// ---- InkomenT ----------------------------------------------------------------------

int InkomenT::aantalInGebruik() const
{
    return std::clamp(AantalDienstverbanden, 0, kDienstverbanden);
}

InkomenPartT &InkomenT::GetInkomenUitVerband(int anIndex)
{
    if (anIndex < 0 || anIndex >= kDienstverbanden)
        throw EListError(anIndex);
    return Dienstverbanden[std::size_t(anIndex)];
}

const InkomenPartT &InkomenT::GetInkomenUitVerband(int anIndex) const
{
    if (anIndex < 0 || anIndex >= kDienstverbanden)
        throw EListError(anIndex);
    return Dienstverbanden[std::size_t(anIndex)];
}

NonConformingOverigInkomenT *InkomenT::GetNonConformingOverigInkomen(int aNummer)
{
    if (aNummer < 1 || aNummer > kNonConformingOverig)
        return nullptr;
    return &NonConformingOverig[std::size_t(aNummer - 1)];
}

void InkomenT::VulUitMaandData(const TInkomenMaandData &aMaand)
{
    AantalDienstverbanden = 1;
    InLoondienst = true;
    InkomenPartT &deel = Dienstverbanden[0];
    // Nothing of the yearly input may stay behind in the monthly figures.
    deel.Leegmaken();
    deel.Meetellen = true;
    deel.UrenPerWeek = 40;
    deel.DertiendeMaand = false;
    deel.Salaris = aMaand.Salaris;
    deel.Pensioen = aMaand.Pensioen;
    deel.WAONa1993 = aMaand.WAONa1993;
    deel.WAOVoor1993 = aMaand.WAOVoor1993;
    deel.Onregelmatigheidstoeslag = aMaand.Onregelmatigheidstoeslag;
    deel.VeertiendeMaand = aMaand.VeertiendeMaand;
    deel.Overwerk = aMaand.Overwerk;
    deel.VEBToeslag = aMaand.VEBToeslag;
    deel.WWUitkering = aMaand.WWUitkering;
    deel.Nabestaandenpensioen = aMaand.Nabestaandenpensioen;
    deel.WGAUitkering = aMaand.WGAUitkering;
    deel.IVAUitkering = aMaand.IVAUitkering;
    deel.Prepensioen = aMaand.Prepensioen;
    deel.Lijfrente = aMaand.Lijfrente;
    deel.VariabelInkomen = aMaand.VariabelInkomen + aMaand.VariabelInkomenOverig;
    deel.Freelance = aMaand.Freelance + aMaand.FreelanceOverig;

    AlimentatieOntvangen = aMaand.AlimentatieOntvangen;
    Huurinkomsten = aMaand.Huurinkomsten;
    InkomenUitVermogen = aMaand.InkomenUitVermogen;
    InkomenAftrek = aMaand.InkomenAftrek;
    BuitenlandsInkomen = 0;
    AlimentatieDuurMaanden = 360;
    BrutoToetsen = false;
    DrieJaarcijfers = false;
    for (int jaar = 1; jaar <= 3; ++jaar)
        Ondernemer.setJaarcijfers(jaar, aMaand.OndernemerInkomen);
}

bool InkomenT::Verschilt(const InkomenT &anAnder) const
{
    if (invoer(*this) != invoer(anAnder))
        return true;
    for (int i = 0; i < aantalInGebruik(); ++i)
        if (Dienstverbanden[std::size_t(i)].Verschilt(anAnder.Dienstverbanden[std::size_t(i)]))
            return true;
    return HeeftNonConformingOverig && NonConformingOverig != anAnder.NonConformingOverig;
}

// ---- Sums ----------------------------------------------------------------------------

double InkomenT::som(double InkomenPartT::*aVeld) const
{
    double totaal = 0;
    for (int i = 0; i < aantalInGebruik(); ++i)
        totaal += Dienstverbanden[std::size_t(i)].*aVeld;
    return totaal;
}

int InkomenT::getTotaalUren() const
{
    int uren = 0;
    for (int i = 0; i < aantalInGebruik(); ++i)
        uren += Dienstverbanden[std::size_t(i)].UrenPerWeek;
    return uren;
}

double InkomenT::getTotaalVast() const
{
    double totaal = 0;
    for (int i = 0; i < aantalInGebruik(); ++i) {
        const InkomenPartT &deel = Dienstverbanden[std::size_t(i)];
        totaal += deel.Salaris;
        if (InLoondienst) {
            totaal += deel.Salaris * deel.VakantiegeldPercentage / 100;
            if (deel.DertiendeMaand)
                totaal += deel.Salaris / 12;
        }
    }
    return totaal;
}

double InkomenT::getBrutoInkomen(bool aNaAOW) const
{
    const double drieJaar = Ondernemer.getDrieJaarcijfer();
    if (aNaAOW)
        return getTotaalPensioen() + getTotaalNabestaandenpensioen() + AlimentatieOntvangen +
               getTotaalVariabelInkomen() + getTotaalVeertiendeMaand() + Huurinkomsten +
               getTotaalFreelance() + BuitenlandsInkomen + drieJaar;
    return getTotaalVast() + getTotaalProvisie() + getTotaalWAONa1993() + getTotaalWAOVoor1993() +
           getTotaalOnregelmatigheidstoeslag() + getTotaalVeertiendeMaand() + getTotaalBonus() +
           getTotaalOverwerk() + getTotaalVariabelInkomen() + getTotaalVEBToeslag() +
           getTotaalFreelance() + getTotaalWWUitkering() + getTotaalNabestaandenpensioen() +
           getTotaalWGAUitkering() + getTotaalIVAUitkering() + AlimentatieOntvangen +
           Huurinkomsten + BuitenlandsInkomen + drieJaar;
}
