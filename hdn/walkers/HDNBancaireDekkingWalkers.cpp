#include "hdn/walkers/HDNBancaireDekkingWalkers.h"

#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"
#include "products/constants/Constanten.h"

#include <initializer_list>
#include <optional>

namespace {

constexpr int kHDNBdwBankspaarVorm = 8;
constexpr int kHDNBdwVrijeInvoer = 21;
constexpr int kHDNBdwVolledigAandeel = 100;
// The free-input bank-savings product.
const char *const kHDNBdwVrijBankspaar = "XXXXBSP";
// Lenders with one account holder for bank savings, lenders without debtors.
const std::initializer_list<const char *> kHDNBdwEenHouderMij = {"AE", "AA", "IN"};
const std::initializer_list<const char *> kHDNBdwGeenDebiteurMij = {"AA", "NN", "WU"};
// Lenders that take no funds of a bank-savings account, of an investment
// account.
const std::initializer_list<const char *> kHDNBdwGeenFondsenMij = {"AV", "WF", "NN"};
// Loan forms of lender AA without funds: interest-only, annuity, linear, life.
const std::initializer_list<int> kHDNBdwAAZonderFondsen = {0, 1, 2, 4};
// The product with one fixed fund, and that fund.
const char *const kHDNBdwVastFondsProduct = "AZPHBS";
const char *const kHDNBdwVastFonds = "AZ007 Allianz Plus Hypotheekrentefaciliteit";
// The basic investment accounts without funds, and their one fund's name.
const std::initializer_list<const char *> kHDNBdwOnbekendeFondsProducten = {"BRBASIC", "BRALG"};
const char *const kHDNBdwOnbekendFonds = "Fondsnaam is onbekend";

// Lender SN's fund by the account's risk profile.
struct HDNBdwProfielFondsT
{
    std::initializer_list<int> profielen;
    const char *fonds;
};
const HDNBdwProfielFondsT kHDNBdwSNSFondsen[] = {
    {{0}, "SN002 SNS Optimaal Oranje"},
    {{1, 2}, "SN001 SNS Optimaal Geel"},
    {{3, 4}, "SN002 SNS Optimaal Oranje"},
    {{5, 6}, "SN003 SNS Optimaal Rood"},
    {{7, 8}, "SN004 SNS Optimaal Paars"},
};

bool hdnBdwIn(const QString &aWaarde, std::initializer_list<const char *> someWaarden)
{
    for (const char *w : someWaarden)
        if (aWaarde == QLatin1String(w))
            return true;
    return false;
}
bool hdnBdwIn(int aWaarde, std::initializer_list<int> someWaarden)
{
    for (int w : someWaarden)
        if (w == aWaarde)
            return true;
    return false;
}

// Drops the occurrence when it is beyond the needed; true when kept.
bool hdnBdwNodig(HDNEntiteitT &s, int k, int aNodig)
{
    if (aNodig >= k)
        return true;
    HDNWandelaarT::LaatWeg(s);
    return false;
}

HDNWandelInvoerT hdnBdwOnderNaam(const HDNWandelaarT &aWalk, const HDNEntiteitT &s)
{
    HDNWandelInvoerT p = aWalk.SubInvoer(s);
    p.aPad = s.Naam;
    return p;
}

void hdnBdwFonds(HDNEntiteitT &s, HDNWandelingT &w, const HDNWandelInvoerT &anInvoer, const QString &aCode,
                 const QString &aNaam, double aRendement, int anAandeel, LeningdeelDataT *aLeningdeel, int k)
{
    HDNFondsInvoerT f;
    f.aFondsCode = aCode;
    f.aFondsNaam = aNaam;
    f.aRendement = aRendement;
    f.aAandeel = anAandeel;
    f.aLeningdeel = aLeningdeel;
    WalkFondsVerdeling(s, w, anInvoer, f);
    HDNWandelaarT::Nummer(s, k);
}

// ---- the bank-savings account --------------------------------------------------------------

class HDNBancaireDekkingWalkT
{
public:
    HDNBancaireDekkingWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                            const HDNBancaireDekkingWalkInvoerT &aDekking,
                            const std::optional<HDNProductModuleT> &aModule)
        : w(aWandeling), in(anInvoer), d(aDekking), dekking(*aDekking.aDekking), module(aModule),
          walk(anEntiteit, aWandeling, anInvoer)
    {
    }

    void Walk()
    {
        HDNDekkingResolveT record;
        record.gemengd = d.aDekking;
        HDNFinancieleDekkingInvoerT &r = record.financieleDekking;
        r.aDekking = d.aDekking;
        r.aGekoppeldBestaand = d.aGekoppeldBestaand;
        r.aLeningdeel = d.aLeningdeel;
        r.aLevenAanvraag = d.aLevenAanvraag;
        r.aBestaandLeningdeel = d.aBestaandLeningdeel;
        HDNDekkingVelden(walk, kHDNBancaireDekkingResolver, record);
        walk.SubEntiteiten([this](HDNEntiteitT &s) { sub(s); });
    }

private:
    using RegelT = void (HDNBancaireDekkingWalkT::*)(HDNEntiteitT &);
    struct RijT
    {
        const char *naam;
        RegelT regel;
    };

    void sub(HDNEntiteitT &s)
    {
        static const RijT kRijen[] = {
            {"AanvangsDt", &HDNBancaireDekkingWalkT::recurse},
            {"AanvangsDtBox1", &HDNBancaireDekkingWalkT::aanvangBox1},
            {"OorspronkelijkeAanvangsDtLopendeDekking", &HDNBancaireDekkingWalkT::oorspronkelijkeAanvang},
            {"StortingDtNieuweDekking", &HDNBancaireDekkingWalkT::alleenBijVoortzetting},
            {"InlegAfspraken", &HDNBancaireDekkingWalkT::inlegAfspraak},
            {"Contractant", &HDNBancaireDekkingWalkT::contractant},
            {"Debiteur", &HDNBancaireDekkingWalkT::debiteur},
            {"Waarden", &HDNBancaireDekkingWalkT::waarden},
            {"FondsVerdeling", &HDNBancaireDekkingWalkT::fonds},
            {"FiscaalGeruislozeVoortzetting", &HDNBancaireDekkingWalkT::voortzetting},
            {"InlegDepot", &HDNBancaireDekkingWalkT::inlegDepot},
        };
        for (const RijT &rij : kRijen)
            if (s.Naam == QLatin1String(rij.naam)) {
                (this->*rij.regel)(s);
                return;
            }
    }

    bool doorVoortzetting() const { return dekking.AfkoopwaardeDoorVoortzetting.getValue(); }
    bool vrijBankspaar() const { return dekking.Product.getValue() == QLatin1String(kHDNBdwVrijBankspaar); }
    bool bankspaarModule() const { return module && module->verzekeringsVorm == kHDNBdwBankspaarVorm; }
    QString mij() const { return HDNDekkingMijCode(w); }

    void recurse(HDNEntiteitT &s)
    {
        HDNBancaireDekkingWalkInvoerT sub = d;
        sub.aGekoppeldBestaand = false;
        HDNBancaireDekkingWalkT(s, w, walk.SubInvoer(s), sub, module).Walk();
    }
    void recurseOfWeg(HDNEntiteitT &s, bool aWalk)
    {
        if (aWalk)
            recurse(s);
        else
            HDNWandelaarT::LaatWeg(s);
    }
    // Numbered 1 and walked, or dropped.
    void eenOfWeg(HDNEntiteitT &s, bool aWalk)
    {
        if (aWalk)
            HDNWandelaarT::Nummer(s, 1);
        recurseOfWeg(s, aWalk);
    }

    void aanvangBox1(HDNEntiteitT &s)
    {
        recurseOfWeg(s, !vrijBankspaar() && (doorVoortzetting() || d.aBestaandLeningdeel));
    }
    void oorspronkelijkeAanvang(HDNEntiteitT &s) { recurseOfWeg(s, vrijBankspaar() || doorVoortzetting()); }
    void alleenBijVoortzetting(HDNEntiteitT &s) { recurseOfWeg(s, doorVoortzetting()); }
    void voortzetting(HDNEntiteitT &s) { eenOfWeg(s, w.HuidigeMaatschappij && doorVoortzetting()); }
    void inlegDepot(HDNEntiteitT &s)
    {
        eenOfWeg(s, w.HuidigeMaatschappij && mij() != QLatin1String("NN") && dekking.Premiedepot.getValue());
    }

    void inlegAfspraak(HDNEntiteitT &s)
    {
        const int k = ++afspraken;
        HDNPremieInlegInvoerT p;
        p.aDekking = d.aDekking;
        const int nodig = HDNPremieAfsprakenNodig(dekking, p, kHDNPremieBancair);
        if (!hdnBdwNodig(s, k, nodig))
            return;
        HDNWandelaarT::Nummer(s, k);
        p.anAfspraak = k - 1;
        p.anAantal = nodig;
        p.aDekkingNummer = d.aDekkingNummer;
        p.aBancair = true;
        HDNWandelInvoerT sub = walk.SubInvoer(s);
        sub.aPad = in.aPad;
        WalkPremieInleg(s, w, sub, p, d.aBestaandeLevenPolis, d.aBestaandeSpaarPolis);
    }

    void contractant(HDNEntiteitT &s)
    {
        const int k = ++houders;
        HDNNemersT nodig = HDNVerzekeringNemers(dekking, w);
        if (w.HuidigeMaatschappij && hdnBdwIn(mij(), kHDNBdwEenHouderMij) &&
            (bankspaarModule() || d.aBestaandBankspaar || d.aLevenAanvraag))
            nodig.nodig = 1;
        if (!hdnBdwNodig(s, k, nodig.nodig))
            return;
        HDNVerzekerdeInvoerT p;
        p.aVerzekerden = nodig.eigenaar;
        p.anIndex = HDNPersoonIndex(int(dekking.Verzekerden.getValue()), d.aDekkingNummer, k);
        WalkVerzekeringNemerContractant(s, w, hdnBdwOnderNaam(walk, s), dekking, p);
        HDNWandelaarT::Nummer(s, k);
    }

    // Without a lender the occurrence stays kept and unwalked.
    void debiteur(HDNEntiteitT &s)
    {
        if (!w.HuidigeMaatschappij)
            return;
        if (hdnBdwIn(mij(), kHDNBdwGeenDebiteurMij)) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        const int k = ++debiteuren;
        const int v = int(dekking.Verzekerden.getValue());
        if (!hdnBdwNodig(s, k, HDNPersonen(v)))
            return;
        HDNVerzekerdeInvoerT p;
        p.aVerzekerden = v;
        p.anIndex = HDNPersoonIndex(v, d.aDekkingNummer, k);
        WalkVerzekerdeDebiteur(s, w, hdnBdwOnderNaam(walk, s), dekking, p);
        HDNWandelaarT::Nummer(s, k);
    }

    void waarden(HDNEntiteitT &s)
    {
        const int aantal = d.aBestaandBankspaar || bankspaarModule() ? 1 : 2;
        const int k = ++waardenGezien;
        if (!hdnBdwNodig(s, k, aantal))
            return;
        HDNVerzekerdKapitaalInvoerT kap;
        kap.aDekking = d.aDekking;
        kap.aVerzekerden = int(dekking.Verzekerden.getValue());
        kap.aNummer = k;
        kap.aSpaarFondsPercentage = w.SpaarFondsPercentage;
        kap.aLeningdeel = d.aLeningdeel;
        kap.aGekoppeldBestaand = d.aGekoppeldBestaand;
        kap.aBancair = true;
        kap.aReferentieNummer = k;
        kap.aBestaandLeningdeel = d.aBestaandLeningdeel;
        WalkVerzekerdKapitaal(s, w, hdnBdwOnderNaam(walk, s), kap);
        HDNWandelaarT::Nummer(s, k);
    }

    // Outside a life application: no funds without a loan part, for some
    // lenders and loan forms, and for lender AA's bank savings.
    bool zonderFondsen()
    {
        if (module)
            d.aBestaandBankspaar = bankspaarModule();
        const LeningdeelDataT *deel = d.aLeningdeel;
        if (!deel)
            return true;
        const QString code = mij();
        const QString product = dekking.Product.getValue();
        return (code == QLatin1String("SN") && !ConstantenT::IsSNSFondsenArrangement(deel->Arrangement.getValue())) ||
               hdnBdwIn(code, kHDNBdwGeenFondsenMij) ||
               (code == QLatin1String("AA") &&
                (d.aBestaandBankspaar || hdnBdwIn(int(deel->Soort.getValue()), kHDNBdwAAZonderFondsen))) ||
               (ConstantenT::IsZLMaatschappij(w.HuidigeMaatschappij->GUID) &&
                !hdnBdwIn(product, {"ZLZWP", "ZLBSP"}));
    }

    // Without a lender the occurrence stays kept and unwalked.
    void fonds(HDNEntiteitT &s)
    {
        if (!w.HuidigeMaatschappij)
            return;
        const QString product = dekking.Product.getValue();
        const bool zonder = d.aLevenAanvraag ? !ConstantenT::IsReaalBeleggingsProduct(product) : zonderFondsen();
        if (zonder) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        const int k = ++fondsen;
        if (!d.aLevenAanvraag && int(dekking.UitgangsSituatie.getValue()) == kHDNBdwVrijeInvoer) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        if (!d.aLevenAanvraag && product == QLatin1String(kHDNBdwVastFondsProduct)) {
            if (hdnBdwNodig(s, k, 1))
                hdnBdwFonds(s, w, walk.SubInvoer(s), QString::fromLatin1(kHDNBdwVastFonds), QString(),
                            d.aLeningdeel ? d.aLeningdeel->Rente.getValue() : 0.0, kHDNBdwVolledigAandeel,
                            d.aLeningdeel, k);
            return;
        }
        WalkKeuzeFonds(s, w, walk.SubInvoer(s), dekking, module ? &*module : nullptr, k, false, d.aLeningdeel);
    }

    HDNWandelingT &w;
    const HDNWandelInvoerT &in;
    HDNBancaireDekkingWalkInvoerT d;
    GemengdeVerzekeringDataT &dekking;
    const std::optional<HDNProductModuleT> &module;
    HDNWandelaarT walk;
    int afspraken = 0;
    int houders = 0;
    int debiteuren = 0;
    int waardenGezien = 0;
    int fondsen = 0;
};

// ---- the investment account -----------------------------------------------------------------

class HDNBancaireBeleggingWalkT
{
public:
    HDNBancaireBeleggingWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                              const HDNBeleggingDekkingWalkInvoerT &aDekking,
                              const std::optional<HDNProductModuleT> &aModule)
        : w(aWandeling), in(anInvoer), d(aDekking), rekening(*aDekking.aDekking), module(aModule),
          walk(anEntiteit, aWandeling, anInvoer)
    {
    }

    void Walk()
    {
        HDNDekkingResolveT record;
        record.belegging = d.aDekking;
        HDNBeleggingDekkingInvoerT &r = record.beleggingDekking;
        r.aDekking = d.aDekking;
        r.aGekoppeldBestaand = d.aGekoppeldBestaand;
        r.aLeningdeel = d.aLeningdeel;
        r.aBestaandLeningdeel = d.aBestaandLeningdeel;
        HDNDekkingVelden(walk, kHDNBancaireDekkingBeleggenResolver, record);
        walk.SubEntiteiten([this](HDNEntiteitT &s) { sub(s); });
    }

private:
    int eigenaar() const { return int(rekening.Eigenaar.getValue()); }
    QString mij() const { return HDNDekkingMijCode(w); }

    void sub(HDNEntiteitT &s)
    {
        const QString &naam = s.Naam;
        if (naam == QLatin1String("AanvangsDt")) {
            recurse(s);
        } else if (naam == QLatin1String("AanvangsDtBox1")) {
            if (!d.aGekoppeldBestaand && rekening.IngebrachtVermogen.getValue() > 0.0)
                recurse(s);
            else
                HDNWandelaarT::LaatWeg(s);
        } else if (hdnBdwIn(naam, {"OorspronkelijkeAanvangsDtLopendeDekking", "StortingDtNieuweDekking",
                                   "FiscaalGeruislozeVoortzetting", "InlegDepot"})) {
            HDNWandelaarT::LaatWeg(s);
        } else if (naam == QLatin1String("InlegAfspraken")) {
            const int k = ++afspraken;
            if (!hdnBdwNodig(s, k, rekening.ExtraStortingen.getCount()))
                return;
            HDNPremieOnttrekkingInvoerT p;
            p.aDekking = d.aDekking;
            p.anAfspraak = k - 1;
            p.aBancair = true;
            HDNWandelInvoerT sub = walk.SubInvoer(s);
            sub.aPad = in.aPad;
            WalkPremieOnttrekking(s, w, sub, p);
            HDNWandelaarT::Nummer(s, k);
        } else if (naam == QLatin1String("Contractant")) {
            const int k = ++houders;
            if (hdnBdwNodig(s, k, HDNPersonen(eigenaar())))
                persoon(s, k, &WalkVerzekeringNemerSNS);
        } else if (naam == QLatin1String("Debiteur")) {
            if (!w.HuidigeMaatschappij || mij() == QLatin1String("NN")) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            const int k = ++debiteuren;
            if (hdnBdwNodig(s, k, HDNPersonen(eigenaar())))
                persoon(s, k, &WalkVerzekerdeKort);
        } else if (naam == QLatin1String("Waarden")) {
            const int k = ++waardenGezien;
            if (!hdnBdwNodig(s, k, 1))
                return;
            HDNVerzekerdKapitaalLevenInvoerT kap;
            kap.aDekking = d.aDekking;
            kap.aVerzekerden = eigenaar();
            kap.aBancair = true;
            kap.aReferentieNummer = k;
            kap.aGekoppeldBestaand = d.aGekoppeldBestaand;
            WalkVerzekerdKapitaalLeven(s, w, hdnBdwOnderNaam(walk, s), kap);
            HDNWandelaarT::Nummer(s, k);
        } else if (naam == QLatin1String("FondsVerdeling")) {
            fonds(s);
        }
    }

    void recurse(HDNEntiteitT &s)
    {
        HDNBeleggingDekkingWalkInvoerT sub = d;
        sub.aGekoppeldBestaand = false;
        HDNBancaireBeleggingWalkT(s, w, walk.SubInvoer(s), sub, module).Walk();
    }

    using PersoonWalkT = void (*)(HDNEntiteitT &, HDNWandelingT &, const HDNWandelInvoerT &,
                                  BeleggingsrekeningDataT &, const HDNVerzekerdeInvoerT &);
    void persoon(HDNEntiteitT &s, int k, PersoonWalkT aWalk)
    {
        HDNVerzekerdeInvoerT p;
        p.aVerzekerden = eigenaar();
        p.anIndex = k - 1;
        aWalk(s, w, hdnBdwOnderNaam(walk, s), rekening, p);
        HDNWandelaarT::Nummer(s, k);
    }

    void fondsVan(HDNEntiteitT &s, const QString &aCode, const QString &aNaam, double aRendement, int anAandeel,
                  int k)
    {
        hdnBdwFonds(s, w, walk.SubInvoer(s), aCode, aNaam, aRendement, anAandeel, d.aLeningdeel, k);
    }

    void fonds(HDNEntiteitT &s)
    {
        const QString code = mij();
        if (!w.HuidigeMaatschappij || hdnBdwIn(code, kHDNBdwGeenFondsenMij)) {
            HDNWandelaarT::LaatWeg(s);
            return;
        }
        const bool vastFonds = code == QLatin1String("WU") || code == QLatin1String("SN");
        if (!module) {
            // A carried-over account of lender IN: its own fund.
            if (code != QLatin1String("IN") || !d.aBestaandLeningdeel) {
                HDNWandelaarT::LaatWeg(s);
                return;
            }
            const int k = ++fondsen;
            if (hdnBdwNodig(s, k, 1))
                fondsVan(s, rekening.BestaandeRekeningFondsNaam1.getValue(), QString(),
                         rekening.BestaandBrutoRendement.getValue(), kHDNBdwVolledigAandeel, k);
            return;
        }
        if (module->heeftFondsen || vastFonds) {
            const int k = ++fondsen;
            if (vastFonds) {
                if (hdnBdwNodig(s, k, 1))
                    fondsVan(s,
                             code == QLatin1String("SN") ? HDNSNSFondsCode(int(rekening.BeleggingProfiel.getValue()))
                                                         : QString(),
                             QString(), rekening.Koerswinst.getValue(), kHDNBdwVolledigAandeel, k);
                return;
            }
            WalkRekeningKeuzeFonds(s, w, walk.SubInvoer(s), rekening, *module, k, d.aLeningdeel);
            return;
        }
        if (hdnBdwIn(rekening.Product.getValue(), kHDNBdwOnbekendeFondsProducten) && fondsen == 0) {
            fondsVan(s, QString(), QString::fromLatin1(kHDNBdwOnbekendFonds), 0.0, kHDNBdwVolledigAandeel, 1);
            ++fondsen;
            return;
        }
        HDNWandelaarT::LaatWeg(s);
    }

    HDNWandelingT &w;
    const HDNWandelInvoerT &in;
    HDNBeleggingDekkingWalkInvoerT d;
    BeleggingsrekeningDataT &rekening;
    const std::optional<HDNProductModuleT> &module;
    HDNWandelaarT walk;
    int afspraken = 0;
    int houders = 0;
    int debiteuren = 0;
    int waardenGezien = 0;
    int fondsen = 0;
};

} // namespace

QString HDNSNSFondsCode(int aBeleggingProfiel)
{
    for (const HDNBdwProfielFondsT &rij : kHDNBdwSNSFondsen)
        if (hdnBdwIn(aBeleggingProfiel, rij.profielen))
            return QString::fromLatin1(rij.fonds);
    return {};
}

void WalkBancaireDekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                         const HDNBancaireDekkingWalkInvoerT &aDekking)
{
    // The account's values read the share of its own savings fund only.
    aWandeling.SpaarFonds = false;
    aWandeling.SpaarFondsPercentage = 0;
    ZetDekkingMaatschappij(aWandeling);
    if (!aDekking.aDekking)
        return;
    const QString product = aDekking.aDekking->Product.getValue();
    const HDNProductGegevensT &p = aWandeling.Producten();
    const std::optional<HDNProductModuleT> module = p.productModule ? p.productModule(product) : std::nullopt;
    if (!module && !aDekking.aBestaandLeningdeel) {
        // Zeros would go out for it; the adviser sees why it is missing.
        HDNWandelaarT::LaatWeg(anEntiteit);
        aWandeling.Bevinding(QStringLiteral("De bankspaarrekening met productcode \"%1\" is niet in het bericht "
                                            "opgenomen: het product is onbekend.")
                                 .arg(product));
        return;
    }
    HDNBancaireDekkingWalkT(anEntiteit, aWandeling, anInvoer, aDekking, module).Walk();
}

void WalkBancaireDekkingBeleggen(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling,
                                 const HDNWandelInvoerT &anInvoer, const HDNBeleggingDekkingWalkInvoerT &aDekking)
{
    ZetDekkingMaatschappij(aWandeling);
    if (!aDekking.aDekking)
        return;
    const BeleggingsrekeningDataT &rekening = *aDekking.aDekking;
    const QString product =
        aDekking.aBestaandLeningdeel ? rekening.VrijeProductNaam.getValue() : rekening.Product.getValue();
    const HDNProductGegevensT &p = aWandeling.Producten();
    const std::optional<HDNProductModuleT> module = p.beleggingModule ? p.beleggingModule(product) : std::nullopt;
    HDNBancaireBeleggingWalkT(anEntiteit, aWandeling, anInvoer, aDekking, module).Walk();
}
