#include "hdn/walkers/HDNInkomenWalker.h"

#include "calculation/engine/Instellingen.h"
#include "core/base/Dates.h"
#include "hdn/definitions/HDNDefinitieNodes.h"
#include "hdn/definitions/HDNWandelRegels.h"
#include "hdn/walkers/HDNInkomenPersoon.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelZelfstandigInkomen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>

namespace {

// The employment kinds by category.
struct HDNInkCategorieRijT
{
    HDNInkomenCategorieT categorie;
    std::initializer_list<int> soorten;
};
const HDNInkCategorieRijT kHDNInkCategorieen[] = {
    {HDNInkomenCategorieT::DienstBetrekking, {0, 1, 2, 3, 12, 13, 14, 16}},
    // Kind 25 "WW" is unemployment benefit as kind 8 is: without it here the
    // benefit would be left out of the application altogether.
    {HDNInkomenCategorieT::Uitkering, {5, 8, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27}},
    {HDNInkomenCategorieT::Pensioen, {7, 20}},
};

// The employment kinds with an end date of their own: the temporary
// contracts and the seasonal worker.
const std::initializer_list<int> kHDNInkTijdelijk = {1, 3, 13, 14};
constexpr int kHDNInkSeizoen = 16;
// The benefits whose end date lender NN wants with NHG.
const std::initializer_list<int> kHDNInkNNUitkeringEinde = {5, 8, 17, 18, 19, 22, 23, 24};
constexpr int kHDNInkVUT = 20;
constexpr int kHDNInkPensioen = 7;
// The kinds of an other-income entry that are other income, and the kind of
// income from assets.
const std::initializer_list<int> kHDNInkOverigeSoorten = {10, 15, 21};
constexpr int kHDNInkVermogenSoort = 17;
// At most this many statement items go out.
constexpr int kHDNInkMaxUpoItems = 8;

bool hdnInkIn(int aWaarde, std::initializer_list<int> someWaarden)
{
    return std::find(someWaarden.begin(), someWaarden.end(), aWaarde) != someWaarden.end();
}

bool hdnInkArrangementIn(const HDNWandelingT &w, std::initializer_list<const char *> someIds)
{
    const QString id = w.Berekening().ArrangementId.getValue();
    for (const char *a : someIds)
        if (id == QLatin1String(a))
            return true;
    return false;
}

bool hdnInkDatumGevuld(const DataDateFieldT &aDatum)
{
    return !aDatum.isNull() && aDatum.getValue() > 0.0;
}

int hdnInkSoort(const InkomenItemDataT *anInkomen)
{
    return anInkomen ? int(anInkomen->SoortDienstverband.getValue()) : -1;
}

// The entry's "Soort", or -1 when it holds none.
int hdnInkOverigSoort(const OverigInkomenFieldT &anEntry)
{
    return anEntry.Soort.isNull() ? -1 : int(anEntry.Soort.getValue());
}

OverigInkomenFieldT &hdnInkOverig(BijAfVerItemDataT &b, int i)
{
    return i == 0 ? b.OverigInkomen1 : (i == 1 ? b.OverigInkomen2 : b.OverigInkomen3);
}

bool hdnInkMijCode(const HDNWandelingT &w, const char *aCode)
{
    return w.HuidigeMaatschappij && w.HuidigeMaatschappij->MaatspCode == QLatin1String(aCode);
}

// A sub-walker's rule for one of its sub-entities: walk it, drop it, or
// (nullopt) leave it as loaded.
using HDNInkSubRegelT = std::function<std::optional<bool>(const QString &aNaam)>;

// The common frame of the six sub-walkers: the fields to the kind's
// resolver, then the date sub-entities walked (by the same resolver, the
// path one level down, nothing else changed) or dropped by the rule.
void hdnInkSubWalk(HDNEntiteitT &anEntiteit, HDNWandelingT &w, const HDNWandelInvoerT &in, const QString &aSoort,
                   const HDNInkomenInvoerT &anInkomen, const HDNInkSubRegelT &aRegel)
{
    HDNResolveExtraT extra;
    extra.inkomen = &anInkomen;
    HDNWandelaarT walk(anEntiteit, w, in);
    walk.Velden(aSoort, extra);
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        const std::optional<bool> houden = aRegel(aSub.Naam);
        if (!houden)
            return;
        if (!*houden) {
            HDNWandelaarT::LaatWeg(aSub);
            return;
        }
        HDNWandelInvoerT sub = in;
        sub.aPad = in.aPad + QLatin1Char('.') + aSub.Naam;
        hdnInkSubWalk(aSub, w, sub, aSoort, anInkomen, aRegel);
    });
}

// A rule of named date sub-entities.
HDNInkSubRegelT hdnInkRegels(std::initializer_list<std::pair<const char *, bool>> someRegels)
{
    std::vector<std::pair<QString, bool>> regels;
    for (const auto &r : someRegels)
        regels.emplace_back(QString::fromLatin1(r.first), r.second);
    return [regels](const QString &aNaam) -> std::optional<bool> {
        for (const auto &r : regels)
            if (r.first == aNaam)
                return r.second;
        return std::nullopt;
    };
}

// ---- one call of the income walker ------------------------------------------------

class HDNInkomenWalkT
{
public:
    HDNInkomenWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                    int aDoorgifte, bool aLevenAanvraag, int anEigenaar);
    void Walk();

private:
    void dienstBetrekking(HDNEntiteitT &aSub);
    void onderneming(HDNEntiteitT &aSub);
    void uitkering(HDNEntiteitT &aSub);
    void pensioen(HDNEntiteitT &aSub);
    void overige(HDNEntiteitT &aSub);
    void vermogen(HDNEntiteitT &aSub);

    // What every occurrence of this call is handed, with the current income.
    HDNInkomenInvoerT basis() const;
    void zetInkomen(int anIndex);
    // The walk inputs of a sub-walker: the path its own name.
    HDNWandelInvoerT subInvoer(const HDNEntiteitT &aSub, HDNEntiteitT *aParent) const;
    bool aowUitkering() const;
    bool aowPensioen() const;
    std::vector<int> entriesVan(HDNInkomenCategorieT aCategorie) const;

    HDNEntiteitT &fEntiteit;
    HDNWandelingT &w;
    const HDNWandelInvoerT &fInvoer;
    int fDoorgifte;
    bool fLeven;
    int fEigenaar;
    HDNInkomenPersoonT p;
    HDNUpoBronT fUpoBron;

    int fInkomenIndex = 0;
    HDNWandelaarT *fWalk = nullptr;
    int fDienstBetrekkingen = 0; // occurrences seen
    int fGewandeldeDienstBetrekkingen = 0;
    int fUitkeringen = 0;
    int fPensioenen = 0;
    int fOverige = 0;
    int fVermogens = 0;
};

HDNInkomenWalkT::HDNInkomenWalkT(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                                 int aDoorgifte, bool aLevenAanvraag, int anEigenaar)
    : fEntiteit(anEntiteit), w(aWandeling), fInvoer(anInvoer), fDoorgifte(aDoorgifte), fLeven(aLevenAanvraag),
      fEigenaar(anEigenaar),
      p(HDNInkomenPersoonT::van(aWandeling,
                                HDNInkomenPersoonT::isClientVan(anInvoer.anIndex, aLevenAanvraag, anEigenaar))),
      fUpoBron(HDNUpoBron(anInvoer.anIndex, aLevenAanvraag, anEigenaar))
{
}

HDNInkomenInvoerT HDNInkomenWalkT::basis() const
{
    HDNInkomenInvoerT i;
    i.doorgifte = fDoorgifte;
    i.inkomenIndex = fInkomenIndex;
    i.inkomen = w.HuidigInkomen;
    i.levenAanvraag = fLeven;
    i.eigenaar = fEigenaar;
    return i;
}

void HDNInkomenWalkT::zetInkomen(int anIndex)
{
    fInkomenIndex = anIndex;
    w.HuidigInkomen = p.loon(anIndex);
}

HDNWandelInvoerT HDNInkomenWalkT::subInvoer(const HDNEntiteitT &aSub, HDNEntiteitT *aParent) const
{
    HDNWandelInvoerT in = fInvoer;
    in.aParent = aParent;
    in.aPad = aSub.Naam;
    in.aVolgnummer = 1;
    return in;
}

std::vector<int> HDNInkomenWalkT::entriesVan(HDNInkomenCategorieT aCategorie) const
{
    std::vector<int> entries;
    for (int i = 0; i < p.aantalLonen(); ++i)
        if (HDNInkomenCategorie(hdnInkSoort(p.loon(i))) == aCategorie)
            entries.push_back(i);
    return entries;
}

void HDNInkomenWalkT::Walk()
{
    {
        HDNInkomenInvoerT velden;
        velden.doorgifte = fDoorgifte;
        HDNResolveExtraT extra;
        extra.inkomen = &velden;
        HDNWandelaarT walk(fEntiteit, w, fInvoer);
        walk.Velden(kHDNInkomstenResolver, extra);
    }
    p.zetWandelWaarden(w);

    HDNWandelaarT walk(fEntiteit, w, fInvoer);
    fWalk = &walk;
    walk.SubEntiteiten([&](HDNEntiteitT &aSub) {
        const QString &naam = aSub.Naam;
        if (naam == QLatin1String("VerminderdInkDt") || naam == QLatin1String("BoxTwee") ||
            naam == QLatin1String("IngangsDtBoxTwee") || naam == QLatin1String("EindDtBoxTwee"))
            HDNWandelaarT::LaatWeg(aSub);
        else if (naam == QLatin1String("DienstBetrekking"))
            dienstBetrekking(aSub);
        else if (naam == QLatin1String("Onderneming"))
            onderneming(aSub);
        else if (naam == QLatin1String("Uitkering"))
            uitkering(aSub);
        else if (naam == QLatin1String("Pensioen"))
            pensioen(aSub);
        else if (naam == QLatin1String("Overige"))
            overige(aSub);
        else if (naam == QLatin1String("Vermogen"))
            vermogen(aSub);
    });
}

void HDNInkomenWalkT::dienstBetrekking(HDNEntiteitT &aSub)
{
    // Occurrence d stands for entry d - 1, whatever its kind; the walked
    // ones are numbered without gaps.
    const int d = ++fDienstBetrekkingen;
    if (d == 1) {
        // The places run over the entries: the last employment decides.
        int laatste = 0;
        for (int i = 0; i < p.aantalLonen(); ++i)
            if (HDNInkomenCategorie(hdnInkSoort(p.loon(i))) == HDNInkomenCategorieT::DienstBetrekking)
                laatste = i + 1;
        fWalk->Past(aSub, laatste);
    }
    if (p.aantalLonen() < d) {
        HDNWandelaarT::LaatWeg(aSub);
        return;
    }
    zetInkomen(d - 1);
    if (HDNInkomenCategorie(hdnInkSoort(w.HuidigInkomen)) != HDNInkomenCategorieT::DienstBetrekking) {
        HDNWandelaarT::LaatWeg(aSub);
        return;
    }
    WalkDienstBetrekking(aSub, w, subInvoer(aSub, fInvoer.aParent), basis());
    HDNWandelaarT::Nummer(aSub, ++fGewandeldeDienstBetrekkingen);
}

void HDNInkomenWalkT::onderneming(HDNEntiteitT &aSub)
{
    if (!p.spec->InkomenZelfstandige.getValue()) {
        HDNWandelaarT::LaatWeg(aSub);
        return;
    }
    WalkOnderneming(aSub, w, subInvoer(aSub, fInvoer.aParent), basis());
    HDNWandelaarT::Nummer(aSub, 1);
}

bool HDNInkomenWalkT::aowUitkering() const
{
    // The loan runs on past the state-pension date (an equal date does not).
    const HypotheekBerekeningItemDataT &b = w.Berekening();
    const TDateTime einde = AddMonths(b.MaximaalhypLooptijd.getValue() * 12, b.getIngangsdatum());
    const TDateTime aow = InstellingenObjectT::getInstance().getAOWDatum(p.persoon->GeboorteDatum.getValue());
    return std::floor(einde) > std::floor(aow);
}

void HDNInkomenWalkT::uitkering(HDNEntiteitT &aSub)
{
    const int u = ++fUitkeringen;
    // The state pension first when it applies (-1), then the benefit entries.
    std::vector<int> lijst;
    if (aowUitkering())
        lijst.push_back(-1);
    for (int i : entriesVan(HDNInkomenCategorieT::Uitkering))
        lijst.push_back(i);
    if (u == 1)
        fWalk->Past(aSub, int(lijst.size()));
    if (int(lijst.size()) < u) {
        HDNWandelaarT::LaatWeg(aSub);
        return;
    }
    const int item = lijst[std::size_t(u - 1)];
    zetInkomen(item < 0 ? 0 : item);
    HDNInkomenInvoerT i = basis();
    i.aow = item < 0;
    WalkUitkering(aSub, w, subInvoer(aSub, fInvoer.aParent), i);
    HDNWandelaarT::Nummer(aSub, u);
}

bool HDNInkomenWalkT::aowPensioen() const
{
    if (!entriesVan(HDNInkomenCategorieT::Pensioen).empty() || p.spec->Inkomen.getValue() <= 0.0)
        return false;
    const TDateTime geboren = p.persoon->GeboorteDatum.getValue();
    const int leeftijd = WholeYearsBetween(w.Diensten().vandaag(), geboren);
    return leeftijd >= int(std::floor(InstellingenObjectT::getInstance().getAOWLeeftijd(geboren)));
}

void HDNInkomenWalkT::pensioen(HDNEntiteitT &aSub)
{
    const int n = ++fPensioenen;
    HDNInkomenInvoerT i = basis();

    // The pension entries or the state pension, then the statement items.
    const std::vector<int> entries = entriesVan(HDNInkomenCategorieT::Pensioen);
    const bool aow = aowPensioen();
    std::vector<HDNUpoItemT> upos;
    if (const UPOArrayFieldT *upoLijst = p.upoLijst(fUpoBron)) {
        upos = HDNUpoReeks(*upoLijst);
        if (int(upos.size()) > kHDNInkMaxUpoItems)
            upos.resize(kHDNInkMaxUpoItems);
    }
    const int vooraf = aow ? 1 : int(entries.size());
    const int totaal = vooraf + int(upos.size());

    if (n <= int(entries.size())) {
        zetInkomen(entries[std::size_t(n - 1)]);
        i = basis();
    } else if (aow && n == 1) {
        i.aow = true;
    } else if (n <= totaal) {
        const HDNUpoItemT &upo = upos[std::size_t(n - vooraf - 1)];
        i.upo = true;
        i.upoNummer = upo.upoNummer;
        i.vroegPensioen = upo.vroegPensioen;
        i.ouderdomsPensioen = !upo.vroegPensioen;
    } else if (n == 1 && totaal == 0 && hdnInkArrangementIn(w, {"OV", "OVB", "OVCMP"}) && w.Berekening().getNHG()) {
        i.plaatshouder = true;
    } else {
        HDNWandelaarT::LaatWeg(aSub);
        return;
    }
    WalkPensioen(aSub, w, subInvoer(aSub, fInvoer.aParent), i);
    HDNWandelaarT::Nummer(aSub, n);
}

void HDNInkomenWalkT::overige(HDNEntiteitT &aSub)
{
    const int o = ++fOverige;
    // Alimony (no entry), then the entries that count as other income.
    std::vector<OverigInkomenFieldT *> lijst;
    if (p.spec->BijtellingAlimentatie.getValue())
        lijst.push_back(nullptr);
    if (!hdnInkArrangementIn(w, {"SNSB", "SNSP", "SNSR", "SNSRB", "BLG"}) && p.spec->InkomenOverig.getValue())
        for (int k = 0; k < 3; ++k)
            if (hdnInkIn(hdnInkOverigSoort(hdnInkOverig(*p.bijAfVer, k)), kHDNInkOverigeSoorten))
                lijst.push_back(&hdnInkOverig(*p.bijAfVer, k));
    if (int(lijst.size()) < o) {
        HDNWandelaarT::LaatWeg(aSub);
        return;
    }
    HDNInkomenInvoerT i = basis();
    i.volgnummer = o;
    i.overigInkomen = lijst[std::size_t(o - 1)];
    WalkOverige(aSub, w, subInvoer(aSub, fInvoer.aParent), i);
    HDNWandelaarT::Nummer(aSub, o);
}

void HDNInkomenWalkT::vermogen(HDNEntiteitT &aSub)
{
    if (!p.spec->InkomenOverig.getValue()) {
        HDNWandelaarT::LaatWeg(aSub);
        return;
    }
    const int v = ++fVermogens;
    std::vector<OverigInkomenFieldT *> lijst;
    for (int k = 0; k < 3; ++k)
        if (hdnInkOverigSoort(hdnInkOverig(*p.bijAfVer, k)) == kHDNInkVermogenSoort)
            lijst.push_back(&hdnInkOverig(*p.bijAfVer, k));
    if (int(lijst.size()) < v) {
        HDNWandelaarT::LaatWeg(aSub);
        return;
    }
    HDNInkomenInvoerT i;
    i.inkomenIndex = fInkomenIndex;
    i.overigInkomen = lijst[std::size_t(v - 1)];
    WalkVermogen(aSub, w, subInvoer(aSub, &fEntiteit), i);
    HDNWandelaarT::Nummer(aSub, v);
}

} // namespace

UPOArrayFieldT *HDNInkomenPersoonT::upoLijst(HDNUpoBronT aBron) const
{
    if (aBron == HDNUpoBronT::Client)
        return &inkomens->UPOCL;
    if (aBron == HDNUpoBronT::Partner)
        return &inkomens->UPOPA;
    return nullptr;
}

HDNInkomenCategorieT HDNInkomenCategorie(int aSoortDienstverband)
{
    for (const HDNInkCategorieRijT &rij : kHDNInkCategorieen)
        if (hdnInkIn(aSoortDienstverband, rij.soorten))
            return rij.categorie;
    return HDNInkomenCategorieT::Geen;
}

std::vector<HDNUpoItemT> HDNUpoReeks(const UPOArrayFieldT &aLijst)
{
    std::vector<HDNUpoItemT> reeks;
    for (int i = 0; i < aLijst.getCount(); ++i) {
        const UPODataT &upo = aLijst.getItems(i);
        const bool vroeg = upo.UpoVroegPensioen.getValue() > 0.0;
        const bool ouderdom = upo.UpoOP.getValue() > 0.0;
        if (vroeg)
            reeks.push_back({i + 1, true});
        if (ouderdom)
            reeks.push_back({i + 1, false});
    }
    return reeks;
}

HDNUpoBronT HDNUpoBron(int anIndex, bool aLevenAanvraag, int anEigenaar)
{
    if (anIndex == 0 && (!aLevenAanvraag || anEigenaar != 1))
        return HDNUpoBronT::Client;
    if ((anIndex == 1 && (!aLevenAanvraag || anEigenaar != 0)) || (anIndex == 0 && aLevenAanvraag && anEigenaar == 1))
        return HDNUpoBronT::Partner;
    return HDNUpoBronT::Geen;
}

void WalkInkomsten(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                   int aDoorgifte, bool aLevenAanvraag, int anEigenaar)
{
    HDNInkomenWalkT(anEntiteit, aWandeling, anInvoer, aDoorgifte, aLevenAanvraag, anEigenaar).Walk();
}

// ---- the sub-walkers ---------------------------------------------------------------

void WalkDienstBetrekking(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                          const HDNInkomenInvoerT &anInkomen)
{
    const InkomenItemDataT *inkomen = anInkomen.inkomen;
    const int soort = hdnInkSoort(inkomen);
    const bool proeftijd = inkomen && !inkomen->Proeftijd.isNull() && int(inkomen->Proeftijd.getValue()) == 1;
    const bool einde =
        hdnInkIn(soort, kHDNInkTijdelijk) ||
        (soort == kHDNInkSeizoen && hdnInkArrangementIn(aWandeling, {"NN", "NNB"}) && inkomen &&
         hdnInkDatumGevuld(inkomen->ContractEindDatum)) ||
        (soort == kHDNInkSeizoen && hdnInkArrangementIn(aWandeling, {"WFC", "WFV"}));
    hdnInkSubWalk(anEntiteit, aWandeling, anInvoer, kHDNDienstBetrekkingResolver, anInkomen,
                  hdnInkRegels({{"IngangsDtDienstBetrekking", true},
                                {"ProeftijdVerstrekenJN", proeftijd},
                                {"EindDtDienstBetrekking", einde}}));
}

void WalkOnderneming(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                     const HDNInkomenInvoerT &anInkomen)
{
    hdnInkSubWalk(anEntiteit, aWandeling, anInvoer, kHDNOndernemingResolver, anInkomen,
                  hdnInkRegels({{"IngangsDtOnderneming", true}, {"EindDtOnderneming", false}}));
}

void WalkUitkering(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                   const HDNInkomenInvoerT &anInkomen)
{
    const InkomenItemDataT *inkomen = anInkomen.inkomen;
    const bool einde = (inkomen && hdnInkDatumGevuld(inkomen->EindDatum) && !anInkomen.aow) ||
                       (hdnInkArrangementIn(aWandeling, {"NN", "NNB"}) && aWandeling.Berekening().getNHG() &&
                        hdnInkIn(hdnInkSoort(inkomen), kHDNInkNNUitkeringEinde));
    hdnInkSubWalk(anEntiteit, aWandeling, anInvoer, kHDNUitkeringResolver, anInkomen,
                  hdnInkRegels({{"IngangsDtUitkering", true}, {"EindDtUitkering", einde}}));
}

void WalkPensioen(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                  const HDNInkomenInvoerT &anInkomen)
{
    bool einde = false;
    if (anInkomen.upo) {
        einde = anInkomen.vroegPensioen;
    } else if (!anInkomen.plaatshouder && !anInkomen.aow) {
        const InkomenItemDataT *inkomen = anInkomen.inkomen;
        const int soort = hdnInkSoort(inkomen);
        einde = soort == kHDNInkVUT || (soort == kHDNInkPensioen && hdnInkDatumGevuld(inkomen->EindDatum));
    }
    hdnInkSubWalk(anEntiteit, aWandeling, anInvoer, kHDNPensioenResolver, anInkomen,
                  hdnInkRegels({{"IngangsDtPensioen", true}, {"EindDtPensioen", einde}}));
}

void WalkOverige(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                 const HDNInkomenInvoerT &anInkomen)
{
    bool einde = false;
    if (const OverigInkomenFieldT *entry = anInkomen.overigInkomen) {
        einde = hdnInkDatumGevuld(entry->Einddatum) || entry->Duur.getValue() > 0;
    } else {
        const SpecificatieInkomenFieldT *spec = aWandeling.HuidigeInkomenSpecificatie;
        const BijAfVerItemDataT *bijAfVer = aWandeling.HuidigeBijAfVer;
        einde = spec && bijAfVer && spec->BijtellingAlimentatie.getValue() && anInkomen.volgnummer == 1 &&
                bijAfVer->AlimentatieOntvangsten.Duur.getValue() > 0;
    }
    if (!einde)
        einde = hdnInkMijCode(aWandeling, "IN");
    hdnInkSubWalk(anEntiteit, aWandeling, anInvoer, kHDNOverigeResolver, anInkomen,
                  hdnInkRegels({{"AlimenOntvEindDt", true},
                                {"EindDtOverigeInkomsten", einde},
                                {"IngangsDtOverigeInkomsten", true}}));
}

void WalkVermogen(HDNEntiteitT &anEntiteit, HDNWandelingT &aWandeling, const HDNWandelInvoerT &anInvoer,
                  const HDNInkomenInvoerT &anInkomen)
{
    const OverigInkomenFieldT *entry = anInkomen.overigInkomen;
    const bool einde = entry && (hdnInkDatumGevuld(entry->Einddatum) || entry->Duur.getValue() > 0);
    hdnInkSubWalk(anEntiteit, aWandeling, anInvoer, kHDNVermogenResolver, anInkomen,
                  hdnInkRegels({{"IngangsDtBrutoJaarInkBoxDrie", true}, {"EindDtBrutoJaarInkBoxDrie", einde}}));
}
