// The premium and deposit agreements of the three product families: the
// rows of the base agreements and of the extra entries of an insurance, the
// rows common to all its agreements, the risk premium of a term-life
// insurance and the entries of an investment account.

#include "hdn/resolvers/HDNPremieAfspraakResolver.h"

#include "core/base/Dates.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/Constanten.h"

#include <initializer_list>

namespace {

// Eigenaar values.
constexpr int kPremAfsPartner = 1;
constexpr int kPremAfsApart = 4;
// OpnameStorting: a deposit.
constexpr int kPremAfsStorting = 0;

// The payment term of a TermijnFieldT value. The AX spelling of the
// half-year differs from the LX one; four-weekly and premium-free go as
// monthly.
QString premAfsTermijn(int aTermijn, bool aLX)
{
    switch (aTermijn) {
    case 0:
        return QStringLiteral("99 eenmalig");
    case 3:
        return QStringLiteral("03 per kwartaal");
    case 4:
        return aLX ? QStringLiteral("06 per half jaar") : QStringLiteral("06 per halfjaar");
    case 5:
        return QStringLiteral("12 per jaar");
    default:
        return QStringLiteral("01 per maand");
    }
}

// A regular term (no single payment) as the risk premium and the linked
// withdrawals spell it.
QString premAfsPeriodiek(int aTermijn, bool aLX)
{
    return aTermijn == 0 ? premAfsTermijn(1, aLX) : premAfsTermijn(aTermijn, aLX);
}

// Premie divided into a monthly amount by its term.
double premAfsPerMaand(double aPremie, int aTermijn)
{
    switch (aTermijn) {
    case 3:
        return aPremie / 3;
    case 4:
        return aPremie / 6;
    case 5:
        return aPremie / 12;
    default:
        return aPremie;
    }
}

// What every agreement call reads: the header context and the lender of the
// calculation.
struct PremAfsContextT : HDNWaardeContextT
{
    PremAfsContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep)
        : HDNWaardeContextT(aVeld, anAanroep)
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
    }

    const BlackboxMaatschappijP &mij() const { return wandeling.HuidigeMaatschappij; }
    bool nn() const { return mij() && ConstantenT::IsNNMij(mij()->GUID); }
    bool bancaireDekking() const { return mij() && mij()->BancaireDekkingJN; }

    void nee() const { tekst(QStringLiteral("N Nee")); }
    void referentie(bool aTweede) const
    {
        tekst(aTweede ? QStringLiteral("ref3") : QStringLiteral("ref2"));
        veld.IsReferentie = true;
    }
};

// ---- mixed, savings and bank-savings insurances ---------------------------------------------

struct PremInlegContextT : PremAfsContextT
{
    PremInlegContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                      const HDNPremieInlegInvoerT &anInvoer)
        : PremAfsContextT(aVeld, anAanroep), invoer(anInvoer), dekking(*anInvoer.aDekking),
          product(dekking.Product.getValue()), index(anInvoer.anAfspraak)
    {
        eenmalig = invoer.aEenmalig;
        hoog = !eenmalig && invoer.aHoogLaag;
        // The base agreements actually present; the walker writes at least
        // one. The extra entries follow them.
        basis = std::max(1, (invoer.aReguliere ? 1 : 0) + (eenmalig || hoog ? 1 : 0));
        const int extra = dekking.ExtraStortingen.getCount();
        // A split policy carries a second set of agreements for the second
        // insured.
        if (HDNIsPolissplitsing(dekking) && index >= basis + extra) {
            index -= basis + extra;
            tweede = true;
        }
        if (index >= basis) {
            const int i = index - basis;
            if (i < extra)
                entry = &dekking.ExtraStortingen.getExtraStortingen(i);
        }
    }

    const HDNPremieInlegInvoerT &invoer;
    GemengdeVerzekeringDataT &dekking;
    QString product;
    int index;
    int basis = 1;
    bool eenmalig = false;
    bool hoog = false;
    bool tweede = false;
    ExtraStortingDataT *entry = nullptr;

    bool bankspaar() const { return dekking.IsBankspaar.getValue() || product == QLatin1String("XXXXBSP"); }
    bool regulierMetEenmalig() const { return invoer.aReguliere && eenmalig; }
    int premieDuur() const { return dekking.LooptijdPremie.getValue() * 12 + dekking.LooptijdPremieInMnd.getValue(); }
    int hoogDuur() const { return dekking.AantalHoog.getValue() * 12; }
    void termijn(int aTermijn) const { tekst(premAfsTermijn(aTermijn, invoer.aLevenAanvraag)); }
    void periodiekeSoort() const
    {
        tekst(invoer.aBancair ? QStringLiteral("01 Periodieke inleg") : QStringLiteral("03 Premie totaal normaal"));
    }
    bool isStorting() const { return entry && entry->OpnameStorting.getValue() == kPremAfsStorting; }
};
using PremInlegRijT = HDNVeldRijT<PremInlegContextT>;

// The first agreement: the single deposit, else the high premium, else the
// regular premium; its kind code goes with its amount.
const PremInlegRijT kPremInlegEerste[] = {
    {{"Premie"},
     [](const PremInlegContextT &c) {
         if (c.eenmalig)
             c.tekst(c.bancaireDekking() ? QStringLiteral("02 Eenmalige inleg")
                                         : QStringLiteral("07 Aanvangsstorting / eenmalige inleg"));
         else if (c.hoog)
             c.tekst(QStringLiteral("04 Premie totaal hoog"));
         else
             c.tekst(QStringLiteral("03 Premie totaal normaal"));
     }},
    {{"SoortPremie", "SoortInleg"},
     [](const PremInlegContextT &c) {
         if (c.eenmalig)
             c.tekst(c.bankspaar() ? QStringLiteral("02 Eenmalige inleg") : QStringLiteral("05 Storting"));
         else
             c.periodiekeSoort();
     }},
    {{"BerekeningsUitgangspunt"}, [](const PremInlegContextT &c) { c.laatWeg(); }},
    {{"PremieBedrag", "InlegBedrag"},
     [](const PremInlegContextT &c) {
         const GemengdeVerzekeringDataT &d = c.dekking;
         if (c.eenmalig) {
             // A continued policy's surrender value goes in only when it
             // is actually continued.
             const bool afkoop = !HDNCodeIn(c.product, {"INGSEWV1", "INGSEWV2", "INGSEWV2X2"}) ||
                                 d.AfkoopwaardeDoorVoortzetting.getValue();
             c.bedrag(d.Aanvangsstorting.getValue() + (afkoop ? d.BestaandePolisAfkoopwaarde.getValue() : 0.0));
         } else if (c.hoog) {
             c.bedrag(d.PremieHoog.getValue());
         } else {
             c.bedrag(d.Premie.getValue());
         }
     }},
    {{"AanvangsInlegMeeFinancieren"},
     [](const PremInlegContextT &c) {
         if (c.nn() && c.bankspaar())
             c.nee();
         else
             c.laatWeg();
     }},
    {{"DuurInMnd"},
     [](const PremInlegContextT &c) { c.geheel(c.eenmalig ? 1 : c.hoog ? c.hoogDuur() : c.premieDuur()); }},
    {{"BetalingsTermijn"},
     [](const PremInlegContextT &c) {
         c.termijn(c.eenmalig ? 0 : c.hoog ? int(c.dekking.TermijnHoog.getValue()) : int(c.dekking.Termijn.getValue()));
     }},
    {{"AanvangNaIngangsDtInMnd"}, [](const PremInlegContextT &c) { c.geheel(0); }},
};

// The second agreement: the regular premium after a single deposit or a
// high premium.
const PremInlegRijT kPremInlegTweede[] = {
    {{"Premie"}, [](const PremInlegContextT &c) { c.tekst(QStringLiteral("03 Premie totaal normaal")); }},
    {{"SoortPremie", "SoortInleg"}, [](const PremInlegContextT &c) { c.periodiekeSoort(); }},
    {{"BerekeningsUitgangspunt"}, [](const PremInlegContextT &c) { c.laatWeg(); }},
    {{"PremieBedrag", "InlegBedrag"}, [](const PremInlegContextT &c) { c.bedrag(c.dekking.Premie.getValue()); }},
    {{"AanvangsInlegMeeFinancieren"},
     [](const PremInlegContextT &c) {
         if (c.nn() && c.regulierMetEenmalig())
             c.nee();
         else
             c.laatWeg();
     }},
    {{"DuurInMnd"},
     [](const PremInlegContextT &c) {
         if (c.regulierMetEenmalig())
             c.geheel(c.premieDuur());
         else if (c.hoog)
             c.geheel(c.premieDuur() - c.hoogDuur());
     }},
    {{"BetalingsTermijn"}, [](const PremInlegContextT &c) { c.termijn(c.dekking.Termijn.getValue()); }},
    {{"AanvangNaIngangsDtInMnd"},
     [](const PremInlegContextT &c) {
         if (c.regulierMetEenmalig())
             c.geheel(HDNCodeIn(c.product, {"INGSEWV1", "INGSEWV2", "INGSEWV2X2"}) ? 1 : 0);
         else if (c.hoog)
             c.geheel(c.nn() && c.invoer.aBancair ? 0 : c.hoogDuur());
     }},
};

// An extra deposit or withdrawal of the insurance's list; only reached with
// an entry.
const PremInlegRijT kPremInlegExtra[] = {
    {{"Premie"},
     [](const PremInlegContextT &c) {
         const int termijn = c.entry->Termijn.getValue();
         if (!c.isStorting())
             c.tekst(QStringLiteral("11 Onttrekking ten behoeven van overig"));
         else if (termijn == 0)
             c.tekst(QStringLiteral("07 Aanvangsstorting / eenmalige inleg"));
         else if (termijn <= 5)
             c.tekst(QStringLiteral("06 Periodieke inleg"));
     }},
    {{"SoortPremie"},
     [](const PremInlegContextT &c) {
         const int termijn = c.entry->Termijn.getValue();
         if (!c.isStorting() || termijn == 0)
             c.tekst(QStringLiteral("05 Storting"));
         else if (termijn <= 5)
             c.tekst(QStringLiteral("03 Premie totaal normaal"));
     }},
    {{"PremieBedrag"}, [](const PremInlegContextT &c) { c.bedrag(c.entry->Bedrag.getValue()); }},
    {{"AanvangsInlegMeeFinancieren"},
     [](const PremInlegContextT &c) {
         if (c.nn())
             c.nee();
         else
             c.laatWeg();
     }},
    {{"DuurInMnd"},
     [](const PremInlegContextT &c) {
         if (c.product != QLatin1String("MGMWPP")) {
             c.geheel(1);
             return;
         }
         // Without both dates there is no period to count.
         if (c.entry->BeginDatum.isNull() || c.entry->EindDatum.isNull())
             c.laatWeg();
         else
             c.geheel(MonthsBetween(c.entry->EindDatum.getValue(), c.entry->BeginDatum.getValue()));
     }},
    {{"BetalingsTermijn"}, [](const PremInlegContextT &c) { c.termijn(c.dekking.Termijn.getValue()); }},
    {{"AanvangNaIngangsDtInMnd"},
     [](const PremInlegContextT &c) {
         if (!c.mij())
             return;
         if (c.nn() && c.invoer.aBancair) {
             c.geheel(0);
             return;
         }
         const DataDateFieldT &start = c.berekening.Ingangsdatum;
         if (c.product != QLatin1String("MGMWPP") || start.isNull() || c.entry->BeginDatum.isNull()) {
             c.geheel(1);
             return;
         }
         // An entry in (or before) the start month starts in the first month.
         const int maanden = MonthsBetween(c.entry->BeginDatum.getValue(), start.getValue());
         c.geheel(maanden > 0 ? maanden : 1);
     }},
};

// After the rows of the occurrence, on every agreement.
const PremInlegRijT kPremInlegAlle[] = {
    {{"AanvangsstortingMeefinancieren", "AanvangsstortingMeeFinancieren", "InlegUitContractLopendJN",
      "PremieBedragEerste", "PremieBedragVervolg", "PremieUitgang", "BetalingAchterafJN"},
     [](const PremInlegContextT &c) { c.laatWeg(); }},
    {{"RefDebiteurNAWData"},
     [](const PremInlegContextT &c) {
         const int nemers = c.dekking.Verzekeringnemers.getValue();
         c.referentie(c.tweede || nemers == kPremAfsPartner ||
                      (nemers == kPremAfsApart && c.invoer.aDekkingNummer != 1));
     }},
    {{"PremieUitDepot", "InlegUitDepot"},
     [](const PremInlegContextT &c) {
         if (c.dekking.Premiedepot.getValue())
             c.bedrag(c.dekking.Depotbedrag.getValue());
         else
             c.laatWeg();
     }},
    {{"BetalingAchteraf"}, [](const PremInlegContextT &c) { c.nee(); }},
    {{"PremieViaBSRJN"},
     [](const PremInlegContextT &c) {
         if (!HDNCodeIn(c.product, {"OL76", "OLGEM"}))
             c.laatWeg();
         else if (c.dekking.BedrijfsSparen.getValue())
             c.tekst(QStringLiteral("J Ja"));
         else
             c.nee();
     }},
    {{"PremieBetalingAan"}, [](const PremInlegContextT &c) { c.tekst(QStringLiteral("03 Rechtstreeks aan verzekeraar")); }},
    {{"PremieBetaalWijze"}, [](const PremInlegContextT &c) { c.tekst(QStringLiteral("02 Via automatische afschrijving")); }},
    {{"PremieVerhouding"},
     [](const PremInlegContextT &c) {
         const double r = c.dekking.HoogLaagVerhouding.getValue();
         if (c.mij() && c.mij()->HDNversie > 62 && r > 1 && r <= 10)
             c.tekst(FloatToDotText3(r));
         else
             c.laatWeg();
     }},
    {{"InlegVerhouding"},
     [](const PremInlegContextT &c) {
         const double r = c.dekking.HoogLaagVerhouding.getValue();
         if (r > 1 && r <= 6)
             c.tekst(FloatToDotText3(r));
         else
             c.laatWeg();
     }},
};

// ---- term-life insurances ------------------------------------------------------------------

struct RisPremContextT : PremAfsContextT
{
    RisPremContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const HDNRisicoPremieInvoerT &anInvoer)
        : PremAfsContextT(aVeld, anAanroep), invoer(anInvoer), dekking(*anInvoer.aDekking),
          product(dekking.Product.getValue())
    {
    }
    const HDNRisicoPremieInvoerT &invoer;
    RisicoVerzekeringDataT &dekking;
    QString product;
};
using RisPremRijT = HDNVeldRijT<RisPremContextT>;

const RisPremRijT kRisPremRijen[] = {
    {{"Premie", "SoortPremie"}, [](const RisPremContextT &c) { c.tekst(QStringLiteral("01 Risicopremie normaal")); }},
    {{"BerekeningsUitgangspunt", "AanvangsstortingMeefinancieren", "AanvangsstortingMeeFinancieren",
      "AanvangsInlegMeeFinancieren", "PremieUitDepot", "BetalingAchteraf", "PremieBedragEerste",
      "PremieBedragVervolg", "PremieVerhouding"},
     [](const RisPremContextT &c) { c.laatWeg(); }},
    {{"PremieBedrag"},
     [](const RisPremContextT &c) {
         const double premie = c.dekking.Premie.getValue();
         // Stater administers monthly amounts.
         if (c.wandeling.HuidigArrangement && c.wandeling.IsStater)
             c.bedrag(premAfsPerMaand(premie, c.dekking.Termijn.getValue()));
         else
             c.bedrag(premie);
     }},
    {{"DuurInMnd"},
     [](const RisPremContextT &c) {
         c.geheel(c.dekking.LooptijdPremie.getValue() * 12 + c.dekking.LooptijdPremieInMnd.getValue());
     }},
    {{"AanvangNaIngangsDtInMnd"},
     [](const RisPremContextT &c) { c.geheel(HDNCodeIn(c.product, {"DLORVWS", "LGORV"}) ? 0 : 1); }},
    {{"BetalingsTermijn"},
     [](const RisPremContextT &c) {
         if (!c.wandeling.HuidigArrangement)
             return;
         c.tekst(c.wandeling.IsStater ? premAfsTermijn(1, false)
                                      : premAfsPeriodiek(c.dekking.Termijn.getValue(), c.invoer.aRisicoAanvraag));
     }},
    {{"RefDebiteurNAWData"},
     [](const RisPremContextT &c) {
         if (c.mij())
             c.referentie(c.dekking.Verzekerden.getValue() == kPremAfsPartner);
     }},
    {{"BetalingAchterafJN"},
     [](const RisPremContextT &c) {
         if (HDNCodeIn(c.product, {"DELALDP", "DLORVWS", "LGORV"}))
             c.nee();
         else
             c.laatWeg();
     }},
    {{"PremieViaBSRJN"},
     [](const RisPremContextT &c) {
         if (HDNCodeIn(c.product, {"LGORV", "DELALDP"}))
             c.nee();
         else
             c.laatWeg();
     }},
    {{"PremieBetalingAan"}, [](const RisPremContextT &c) { c.tekst(QStringLiteral("03 Rechtstreeks aan verzekeraar")); }},
    {{"PremieBetaalWijze"}, [](const RisPremContextT &c) { c.tekst(QStringLiteral("02 Via automatische afschrijving")); }},
};

// ---- investment accounts -------------------------------------------------------------------

// Which insurance a withdrawal pays the premium of.
enum class PremOntKoppelingT
{
    Risico,
    Gemengd,
    Geen
};

struct PremOntContextT : PremAfsContextT
{
    PremOntContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                    const HDNPremieOnttrekkingInvoerT &anInvoer)
        : PremAfsContextT(aVeld, anAanroep), invoer(anInvoer), rekening(*anInvoer.aDekking)
    {
        const int i = invoer.anAfspraak;
        if (i >= 0 && i < rekening.ExtraStortingen.getCount())
            entry = &rekening.ExtraStortingen.getExtraStortingen(i);
        if (!entry)
            return;
        if ((risico = dynamic_cast<RisicoVerzekeringDataT *>(entry->OpnameStortingObject.getLinked())))
            koppeling = PremOntKoppelingT::Risico;
        else if ((gemengd = dynamic_cast<GemengdeVerzekeringDataT *>(entry->OpnameStortingObject.getLinked())))
            koppeling = PremOntKoppelingT::Gemengd;
    }

    const HDNPremieOnttrekkingInvoerT &invoer;
    BeleggingsrekeningDataT &rekening;
    ExtraStortingDataT *entry = nullptr;
    RisicoVerzekeringDataT *risico = nullptr;
    GemengdeVerzekeringDataT *gemengd = nullptr;
    PremOntKoppelingT koppeling = PremOntKoppelingT::Geen;

    bool gekoppeld() const { return koppeling != PremOntKoppelingT::Geen; }
    bool isStorting() const { return entry->OpnameStorting.getValue() == kPremAfsStorting; }
    int termijn() const { return entry->Termijn.getValue(); }
    double gekoppeldePremie() const { return risico ? risico->Premie.getValue() : gemengd->Premie.getValue(); }
    int gekoppeldeTermijn() const { return risico ? int(risico->Termijn.getValue()) : int(gemengd->Termijn.getValue()); }
    int gekoppeldeDuur() const
    {
        return risico ? risico->Looptijd.getValue() * 12 + risico->LooptijdInMnd.getValue()
                      : gemengd->Looptijd.getValue() * 12 + gemengd->LooptijdInMnd.getValue();
    }
};
using PremOntRijT = HDNVeldRijT<PremOntContextT>;

const PremOntRijT kPremOntRijen[] = {
    {{"Premie"},
     [](const PremOntContextT &c) {
         if (c.gekoppeld())
             c.tekst(QStringLiteral("09 Onttrekking ten behoeven van premie"));
         else if (!c.isStorting())
             c.tekst(QStringLiteral("11 Onttrekking ten behoeven van overig"));
         else if (c.termijn() == 0)
             c.tekst(QStringLiteral("07 Aanvangsstorting / eenmalige inleg"));
         else if (c.termijn() <= 5)
             c.tekst(QStringLiteral("06 Periodieke inleg"));
     }},
    {{"SoortPremie"},
     [](const PremOntContextT &c) {
         c.tekst(!c.gekoppeld() && (!c.isStorting() || c.termijn() == 0) ? QStringLiteral("05 Storting")
                                                                          : QStringLiteral("03 Premie totaal normaal"));
     }},
    {{"SoortInleg"},
     [](const PremOntContextT &c) {
         if (c.gekoppeld() || !c.isStorting())
             c.tekst(QStringLiteral("03 Periodieke onttrekking"));
         else
             c.tekst(c.termijn() == 0 ? QStringLiteral("02 Eenmalige inleg") : QStringLiteral("01 Periodieke inleg"));
     }},
    {{"PremieBedrag", "InlegBedrag"},
     [](const PremOntContextT &c) { c.bedrag(c.gekoppeld() ? c.gekoppeldePremie() : c.entry->Bedrag.getValue()); }},
    {{"DuurInMnd"},
     [](const PremOntContextT &c) {
         if (c.gekoppeld())
             c.geheel(c.gekoppeldeDuur());
         else
             c.geheel(c.termijn() == 0 ? 1
                                       : c.rekening.Looptijd.getValue() * 12 + c.rekening.LooptijdInMnd.getValue());
     }},
    {{"AanvangNaIngangsDtInMnd"},
     [](const PremOntContextT &c) {
         if (c.koppeling == PremOntKoppelingT::Risico)
             c.geheel(1);
         else if (c.mij())
             c.geheel(c.nn() && c.invoer.aBancair ? 0 : 1);
     }},
    {{"AanvangsInlegMeeFinancieren"},
     [](const PremOntContextT &c) {
         if (!c.gekoppeld() && c.nn())
             c.nee();
         else
             c.laatWeg();
     }},
    {{"AanvangsstortingMeefinancieren"},
     [](const PremOntContextT &c) {
         if (c.koppeling != PremOntKoppelingT::Risico)
             c.laatWeg();
     }},
    {{"AanvangsstortingMeeFinancieren", "BerekeningsUitgangspunt", "InlegUitContractLopendJN", "PremieUitDepot",
      "InlegUitDepot", "BetalingAchteraf", "InlegVerhouding", "PremieVerhouding"},
     [](const PremOntContextT &c) { c.laatWeg(); }},
    {{"BetalingsTermijn"},
     [](const PremOntContextT &c) {
         if (!c.gekoppeld())
             c.tekst(premAfsTermijn(c.termijn(), false));
         else if (c.koppeling == PremOntKoppelingT::Gemengd || c.wandeling.HuidigArrangement)
             c.tekst(premAfsPeriodiek(c.gekoppeldeTermijn(), false));
     }},
    {{"RefDebiteurNAWData"},
     [](const PremOntContextT &c) {
         if (c.mij())
             c.referentie(false);
     }},
};

} // namespace

void ResolvePremieInleg(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const HDNPremieInlegInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    const PremInlegContextT c(aVeld, anAanroep, anInvoer);
    if (c.index == 0)
        HDNPasVeldRij(kPremInlegEerste, c);
    else if (c.index < c.basis)
        HDNPasVeldRij(kPremInlegTweede, c);
    else if (c.entry)
        HDNPasVeldRij(kPremInlegExtra, c);
    HDNPasVeldRij(kPremInlegAlle, c);
}

void ResolveRisicoPremie(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep, const HDNRisicoPremieInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    HDNPasVeldRij(kRisPremRijen, RisPremContextT(aVeld, anAanroep, anInvoer));
}

void ResolvePremieOnttrekking(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                              const HDNPremieOnttrekkingInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    const PremOntContextT c(aVeld, anAanroep, anInvoer);
    // An entry the list does not hold is not the walker's to send.
    if (c.entry)
        HDNPasVeldRij(kPremOntRijen, c);
}
