// The policyholder of a cover: its fields in one table with a column per
// product family, the investor-profile codes of two lender families as data,
// and the context the insured-person resolvers share.

#include "hdn/resolvers/HDNVerzekerdeResolver.h"

#include "core/base/Texts.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNVeldNamen.h"
#include "hdn/resolvers/HDNVerzekerdeContext.h"
#include "hdn/walkers/HDNPartijen.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "products/constants/Constanten.h"

#include <array>
#include <optional>

namespace {

void nemerWeg(const HDNVerzekerdeContextT &c)
{
    c.laatWeg();
}
void nemerReferentie(const HDNVerzekerdeContextT &c)
{
    c.referentie();
}
// The citizen service number as entered (dots kept) and as the number alone;
// blanks removed from both.
void nemerNummer(const HDNVerzekerdeContextT &c, bool aZonderPunten)
{
    QString nummer = c.persoon.Sofinummer.getValue();
    if (aZonderPunten)
        nummer.remove(QLatin1Char('.'));
    c.tekst(RemoveSpaces(nummer), 25);
}
void nemerSociaalFiscaalNr(const HDNVerzekerdeContextT &c)
{
    nemerNummer(c, false);
}
void nemerBSN(const HDNVerzekerdeContextT &c)
{
    nemerNummer(c, true);
}

// The investor-profile outcome of a lender family: the code of each profile
// (0 Geen selectie to 8 Extreem offensief; none leaves the field as it is)
// and of an account without profile.
struct NemerProfielT
{
    const char *nietIngevuld;
    std::array<const char *, 9> codes;
    bool (*hoortBij)(const HDNVerzekerdeContextT &c, int aMijId);
};

bool nemerIsSNS(const HDNVerzekerdeContextT &c, int aMijId)
{
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    return producten.isSNSMij && producten.isSNSMij(aMijId);
}
bool nemerIsWestlandUtrecht(const HDNVerzekerdeContextT &, int aMijId)
{
    return ConstantenT::IsWestlandUtrechtMij(aMijId);
}

const NemerProfielT kNemerSNSProfiel = {
    "SN004 Oranje (neutraal)",
    {nullptr, "SN003 Geel (defensief)", "SN003 Geel (defensief)", "SN004 Oranje (neutraal)",
     "SN004 Oranje (neutraal)", "SN005 Rood (offensief)", "SN005 Rood (offensief)",
     "SN006 Paars (zeer offensief)", "SN006 Paars (zeer offensief)"},
    &nemerIsSNS};
const NemerProfielT kNemerWestlandUtrechtProfiel = {
    "04 Neutraal",
    {nullptr, "01 Zeer defensief", "02 Defensief", "03 Gematigd", "04 Neutraal",
     "05 Gematigd offensief", "06 Offensief", "07 Zeer offensief", nullptr},
    &nemerIsWestlandUtrecht};

void nemerProfiel(const HDNVerzekerdeContextT &c, const NemerProfielT &aProfiel)
{
    if (!c.mij() || !c.dekking.rekening || !aProfiel.hoortBij(c, c.mij()->GUID)) {
        c.laatWeg();
        return;
    }
    const BeleggingProfielFieldT &profiel = c.dekking.rekening->BeleggingProfiel;
    if (profiel.isNull()) {
        c.zet(aProfiel.nietIngevuld);
        return;
    }
    const int waarde = profiel.getValue();
    if (waarde >= 0 && waarde < int(aProfiel.codes.size()) && aProfiel.codes[std::size_t(waarde)])
        c.zet(aProfiel.codes[std::size_t(waarde)]);
}
void nemerProfielSNS(const HDNVerzekerdeContextT &c)
{
    nemerProfiel(c, kNemerSNSProfiel);
}
void nemerProfielWestlandUtrecht(const HDNVerzekerdeContextT &c)
{
    nemerProfiel(c, kNemerWestlandUtrechtProfiel);
}

const HDNVerzekerdeRijT kNemerRijen[] = {
    {"RefPartijNAWData", {&nemerReferentie, &nemerReferentie, &nemerReferentie}},
    {"SociaalFiscaalNr", {&nemerSociaalFiscaalNr, &nemerSociaalFiscaalNr, &nemerSociaalFiscaalNr}},
    {"BSN", {&nemerBSN, &nemerBSN, &nemerBSN}},
    {"BeleggingprofielUitkomst", {&nemerWeg, nullptr, &nemerProfielWestlandUtrecht}},
    {"BeleggingprofielUitkomstMij", {&nemerWeg, nullptr, &nemerProfielSNS}},
};

// The acceptance statements of a term-life policy.
void nemerAcceptatie(const HDNVerzekerdeContextT &c)
{
    if (c.veld.Naam == QLatin1String("DigitaleCommunicatieKlantJN")) {
        if (c.isProduct({"FLRRN", "FLRR2L"}))
            c.jaNeeVlag(false);
        else if (c.isProduct({"DLORVWS"}))
            c.jaNeeVlag(c.dekking.risico->DigitalePolisJN.isJa());
        else
            c.laatWeg();
    } else if (HDNVeldNaamIn("WijzigingWerkkringJN BeeindigingDienstverbandJN "
                             "AccoordAfwijkendeContractstermijnJN",
                             c.veld.Naam)) {
        c.laatWeg();
    } else if (c.veld.Naam == QLatin1String("AkkoordSlotverklaringJN")) {
        c.jaNeeVlag(true);
    }
}
void nemerGeboorteDt(const HDNVerzekerdeContextT &c)
{
    c.datumVeld(c.persoon.GeboorteDatum);
}

const HDNVerzekerdeRijT kNemerPaden[] = {
    {"GeboorteDt", {&nemerGeboorteDt, &nemerGeboorteDt, &nemerGeboorteDt}},
    {"Acceptatie", {nullptr, &nemerAcceptatie, nullptr}},
};

// The policyholder's call makes its person the current one and leaves the
// income data the insured person's call chose.
class NemerWandelWaardenT
{
public:
    explicit NemerWandelWaardenT(HDNWandelingT &aWandeling)
        : fWandeling(aWandeling), fInkomen(aWandeling.HuidigInkomen),
          fBijAfVer(aWandeling.HuidigeBijAfVer),
          fSpecificatie(aWandeling.HuidigeInkomenSpecificatie),
          fZelfstandig(aWandeling.HuidigeZelfstandigeGegevens)
    {
    }
    ~NemerWandelWaardenT()
    {
        fWandeling.HuidigInkomen = fInkomen;
        fWandeling.HuidigeBijAfVer = fBijAfVer;
        fWandeling.HuidigeInkomenSpecificatie = fSpecificatie;
        fWandeling.HuidigeZelfstandigeGegevens = fZelfstandig;
    }
    NemerWandelWaardenT(const NemerWandelWaardenT &) = delete;
    NemerWandelWaardenT &operator=(const NemerWandelWaardenT &) = delete;

private:
    HDNWandelingT &fWandeling;
    InkomenItemDataT *fInkomen;
    BijAfVerItemDataT *fBijAfVer;
    SpecificatieInkomenFieldT *fSpecificatie;
    ZelfstandigInkomenGegevensFieldT *fZelfstandig;
};

void nemerResolve(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                  const HDNVerzekerdeInvoerT &anInvoer,
                  const HDNVerzekerdeContextT::ProductT &aProduct, const char *someEntiteiten)
{
    const NemerWandelWaardenT bewaard(anAanroep.wandeling);
    const HDNVerzekerdeContextT c(aVeld, anAanroep, anInvoer, aProduct, someEntiteiten,
                                  QStringLiteral("de verzekeringnemer"));
    HDNVerzekerdeVul(c, kNemerRijen, kNemerPaden);
}

} // namespace

// ---- the context --------------------------------------------------------------------------

namespace {

// The path of a call below the last of its parts that names a served entity;
// none when no part does.
std::optional<QString> verzekerdePadOnder(const QString &aPad, const char *someEntiteiten)
{
    const QStringList delen = aPad.split(QLatin1Char('.'));
    for (qsizetype i = delen.size() - 1; i >= 0; --i)
        if (HDNVeldNaamIn(someEntiteiten, delen.at(i)))
            return delen.mid(i + 1).join(QLatin1Char('.'));
    return std::nullopt;
}

} // namespace

HDNVerzekerdeContextT::HDNVerzekerdeContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                             const HDNVerzekerdeInvoerT &anInvoer,
                                             const ProductT &aProduct, const char *someEntiteiten,
                                             const QString &aWie)
    : HDNAanvragerContextT(aVeld, anAanroep, anInvoer.werk,
                           HDNVerzekerdeIsClient(anInvoer.aVerzekerden, anInvoer.anIndex)),
      verzekerde(anInvoer), dekking(aProduct),
      hoofdEntiteit(HDNVeldNaamIn(someEntiteiten, anAanroep.entiteit.Naam))
{
    wie = aWie;
    if (!hoofdEntiteit)
        onder = verzekerdePadOnder(pad, someEntiteiten).value_or(QString());
}

QString HDNVerzekerdeContextT::product() const
{
    if (dekking.gemengd)
        return dekking.gemengd->Product.getValue();
    if (dekking.risico)
        return dekking.risico->Product.getValue();
    return QString();
}

bool HDNVerzekerdeContextT::isProduct(std::initializer_list<const char *> someCodes) const
{
    const QString code = product();
    for (const char *c : someCodes)
        if (code == QLatin1String(c))
            return true;
    return false;
}

void HDNVerzekerdeContextT::referentie() const
{
    if (!mij())
        return;
    const HDNPartijLijstT lijst = HDNPartijLijstT::van(wandeling, opties);
    QString referentie =
        lijst.Referentie(isClient ? HDNPartijRolT::Client : HDNPartijRolT::Partner);
    if (referentie.isEmpty()) {
        // A life application of a policy without an owner of its own: the
        // party of the occurrence's place, when the message has it.
        const int nummer = verzekerde.anIndex == 0 ? 2 : 3;
        if (nummer <= lijst.Aantal())
            referentie = QStringLiteral("ref%1").arg(nummer);
    }
    if (referentie.isEmpty()) {
        laatWeg();
        return;
    }
    veld.IsReferentie = true;
    zet(referentie);
}

void HDNVerzekerdeVul(const HDNVerzekerdeContextT &c, std::span<const HDNVerzekerdeRijT> aVelden,
                      std::span<const HDNVerzekerdeRijT> aPaden)
{
    const std::size_t kolom = std::size_t(c.dekking.soort);
    const QString &naam = c.hoofdEntiteit ? c.veld.Naam : c.onder;
    for (const HDNVerzekerdeRijT &rij : c.hoofdEntiteit ? aVelden : aPaden) {
        if (!HDNVeldNaamIn(rij.namen, naam))
            continue;
        if (rij.regels[kolom]) {
            if (c.hoofdEntiteit)
                c.behoud();
            rij.regels[kolom](c);
        }
        return;
    }
}

void ResolveVerzekeringNemerContractant(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                        GemengdeVerzekeringDataT &aDekking,
                                        const HDNVerzekerdeInvoerT &anInvoer)
{
    nemerResolve(aVeld, anAanroep, anInvoer,
                 {HDNDekkingSoortT::Gemengd, &aDekking, nullptr, nullptr},
                 "VerzekeringNemer Contractant");
}

void ResolveVerzekeringNemer(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                             RisicoVerzekeringDataT &aDekking, const HDNVerzekerdeInvoerT &anInvoer)
{
    nemerResolve(aVeld, anAanroep, anInvoer,
                 {HDNDekkingSoortT::Risico, nullptr, &aDekking, nullptr}, "VerzekeringNemer");
}

void ResolveVerzekeringNemerSNS(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                BeleggingsrekeningDataT &aDekking,
                                const HDNVerzekerdeInvoerT &anInvoer)
{
    nemerResolve(aVeld, anAanroep, anInvoer,
                 {HDNDekkingSoortT::Rekening, nullptr, nullptr, &aDekking},
                 "VerzekeringNemer Contractant");
}
