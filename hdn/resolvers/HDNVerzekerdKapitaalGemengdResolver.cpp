// The insured amount of a mixed, savings or bank-savings insurance: which
// capital an occurrence describes, the rows of each capital (the death
// capital by its kind, the survival capital with the values of a bank cover,
// the guarantee capital of the savings fund), the rows every occurrence has
// and the dates of a bank cover's value.

#include "hdn/resolvers/HDNVerzekerdKapitaalResolver.h"

#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHypConstructie.h"

#include <initializer_list>
#include <optional>

namespace {

// Verzekerden values.
constexpr int kVkgClient = 0;
constexpr int kVkgPartner = 1;
constexpr int kVkgBeiden = 2;
// FiscaleBehandeling: "Box 1 (eigen woning)".
constexpr int kVkgFiscaalBox1 = 2;
// VerzekeringsVorm of a product module: bank savings.
constexpr int kVkgBankspaarVorm = 8;
// Cover type: a percentage of the policy value.
constexpr int kVkgDeelPoliswaarde = 3;

// The kind of the death capital: none (only the common and date rows
// apply), a level amount, or a percentage.
enum class VkgSoortT
{
    Geen,
    Bedrag,
    Percentage
};

// The insurer's own payout code of a product by its cover method.
struct VkgUitkeringMijT
{
    const char *methode;
    const char *code;
};
const VkgUitkeringMijT kVkgIngUitkeringMij[] = {
    {"90%", "IN001 Minimum van de betaalde premies en 90% van de aanwezige fondswaarde"},
    {"110%", "IN002 Maximum van de betaalde premies en 110% van de aanwezige fondswaarde"},
    {"Kapitaal", "IN003 Maximum van gelijkblijvend kapitaal en 110% van de aanwezige fondswaarde"},
};

struct VerzKapGemContextT : HDNWaardeContextT
{
    VerzKapGemContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                       const HDNVerzekerdKapitaalInvoerT &anInvoer)
        : HDNWaardeContextT(aVeld, anAanroep), invoer(anInvoer), dekking(*anInvoer.aDekking),
          product(dekking.Product.getValue()), client(dekking.DekkingsmethodeClient.getValue())
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
        const HDNProductGegevensT &producten = wandeling.Producten();
        if (producten.productModule)
            module = producten.productModule(product);
        bestaand = wandeling.BestaandeLevenPolis || wandeling.BestaandeSpaarPolis;
        clientDekking = cover(client);
        nummer = kapitaalNummer();
        if (nummer == 1)
            soort = doodSoort();
    }

    const HDNVerzekerdKapitaalInvoerT &invoer;
    GemengdeVerzekeringDataT &dekking;
    QString product;
    QString client;
    std::optional<HDNProductModuleT> module;
    std::optional<HDNRisicoDekkingT> clientDekking;
    // An existing life or savings policy of the dossier.
    bool bestaand = false;
    // The capital the occurrence describes.
    int nummer = 0;
    VkgSoortT soort = VkgSoortT::Geen;

    std::optional<HDNRisicoDekkingT> cover(const QString &aNaam) const
    {
        const HDNProductGegevensT &producten = wandeling.Producten();
        if (!module || aNaam.isEmpty() || !producten.risicoDekking)
            return std::nullopt;
        return producten.risicoDekking(product, aNaam);
    }

    int kapitaalNummer() const
    {
        int n = invoer.aNummer + (invoer.aHTAfwijkend ? 1 : 0);
        // The second insured of a split policy starts again at capital 1.
        if (HDNIsPolissplitsing(dekking)) {
            const int per = invoer.aSpaarFondsPercentage > 0 ? 3 : 2;
            if (n > per)
                n -= per;
        }
        // A bank-savings insurance has the survival capital only.
        const bool bankspaar = dekking.IsBankspaar.getValue();
        if (module) {
            if (module->verzekeringsVorm == kVkgBankspaarVorm)
                n = 2;
        } else if (bankspaar || (invoer.aBancair && invoer.aBestaandLeningdeel)) {
            n = 2;
        }
        if (wandeling.BestaandeSpaarPolis && bankspaar)
            n = 2;
        return n;
    }

    VkgSoortT doodSoort() const
    {
        if (bestaand || invoer.aBestaandLeningdeel) {
            const HDNBestaandeDekkingT *b = HDNBestaandeDekking(client);
            return b && b->percentage ? VkgSoortT::Percentage : VkgSoortT::Bedrag;
        }
        const std::optional<HDNRisicoDekkingT> d =
            invoer.aVerzekerden == kVkgPartner ? cover(dekking.DekkingsmethodePartner.getValue())
                                               : clientDekking;
        if (!d)
            return VkgSoortT::Geen;
        return d->dekkingType == kVkgDeelPoliswaarde ? VkgSoortT::Percentage : VkgSoortT::Bedrag;
    }

    bool isProduct(std::initializer_list<const char *> someCodes) const
    {
        return HDNCodeIn(product, someCodes);
    }
    bool isMij(std::initializer_list<const char *> someCodes) const
    {
        const BlackboxMaatschappijP &m = wandeling.HuidigeMaatschappij;
        return m && HDNCodeIn(m->MaatspCode, someCodes);
    }
    int looptijd() const
    {
        return dekking.Looptijd.getValue() * 12 + dekking.LooptijdInMnd.getValue();
    }
    void positief(double aBedrag) const
    {
        if (aBedrag > 0.0)
            bedrag(aBedrag);
        else
            laatWeg();
    }
    // The page marks the amount or percentage the message read.
    static void markeer0(DataFieldT &aBron) { aBron.setState(0); }
};

using VerzKapGemRijT = HDNVeldRijT<VerzKapGemContextT>;

void vkgWeg(const VerzKapGemContextT &c)
{
    c.laatWeg();
}
void vkgBox3(const VerzKapGemContextT &c)
{
    c.tekst(QStringLiteral("03 Box 3"));
}
void vkgRekenRenteNieuw(const VerzKapGemContextT &c)
{
    if (c.invoer.aNieuweLosseDekking)
        c.percentage(0.0);
    else
        c.laatWeg();
}
void vkgHybrideBelegging(const VerzKapGemContextT &c)
{
    if (c.product == QLatin1String("HTST"))
        c.tekst(QStringLiteral("02 Beleggingsdeel"));
    else
        c.laatWeg();
}

// The code of the client's cover method in the product module, if it has one.
void vkgDekkingscode(const VerzKapGemContextT &c)
{
    if (c.clientDekking && !c.clientDekking->hdnCode.isEmpty())
        c.tekst(c.clientDekking->hdnCode);
    else
        c.laatWeg();
}

// The cover code of the survival and guarantee capitals: only the hybrid
// product names its death cover there.
void vkgDekkingscodeLeven(const VerzKapGemContextT &c)
{
    if (c.product != QLatin1String("HTST"))
        c.laatWeg();
    else if (c.clientDekking && !c.clientDekking->hdnCode.isEmpty())
        c.tekst(c.clientDekking->hdnCode);
    else
        c.tekst(QStringLiteral("01 Geen overlijdensdekking"));
}

// The payout code of the death capital. An existing or linked policy by the
// cover method the adviser typed; otherwise by the cover type of the
// client's cover method in the product module, in the spelling of the
// message. A cover type of no shape of its own gives none; one the module
// does not know leaves the field as loaded.
void vkgUitkering(const VerzKapGemContextT &c)
{
    const bool tekststap =
        c.soort == VkgSoortT::Bedrag ? c.bestaand || c.invoer.aGekoppeldBestaand : c.bestaand;
    if (tekststap) {
        const HDNBestaandeDekkingT *b = HDNBestaandeDekking(c.client);
        if (b)
            c.tekst(QString::fromUtf8(b->uitkering));
        else
            c.laatWeg();
        return;
    }
    const bool lx = c.invoer.aNieuweLosseDekking;
    if ((lx && c.product == QLatin1String("INGMWH")) || !c.clientDekking) {
        c.laatWeg();
        return;
    }
    const int type = c.clientDekking->dekkingType;
    if (const char *tekst = HDNUitkeringTekst(type, lx))
        c.tekst(QString::fromUtf8(tekst));
    else if (type == 3 || type == 4 || (!lx && type == 6))
        c.laatWeg();
}

// Box 1 for the own home or a bank cover, else box 3. The page marks the
// tax treatment as the lender needs it (a Stater lender does not).
void vkgBelastingBox(const VerzKapGemContextT &c)
{
    const bool box1 =
        c.dekking.FiscaleBehandeling.getValue() == kVkgFiscaalBox1 || c.invoer.aBancair;
    c.tekst(box1 ? QStringLiteral("01 Box 1") : QStringLiteral("03 Box 3"));
    if (c.wandeling.IsStater)
        c.markeer0(c.dekking.FiscaleBehandeling);
    else
        c.markeer(c.dekking.FiscaleBehandeling);
}

// ---- capital 1: the death capital ---------------------------------------------------------------

const VerzKapGemRijT kVkgBedragSoort[] = {
    {{"SoortVerzekerdKap"},
     [](const VerzKapGemContextT &c) {
         c.tekst(QStringLiteral("01 Verzekerd bedrag bij overlijden"));
     }},
    {{"VerzekerdKap"},
     [](const VerzKapGemContextT &c) {
         DataFloatFieldT &bron = c.invoer.aVerzekerden == kVkgPartner ? c.dekking.BedragPartner
                                                                      : c.dekking.BedragClient;
         c.bedrag(bron.getValue());
         c.markeer0(bron);
     }},
    {{"VerzekerdKap2"},
     [](const VerzKapGemContextT &c) {
         if (c.invoer.aVerzekerden == kVkgClient)
             c.laatWeg();
         else
             c.bedrag(c.dekking.BedragPartner.getValue());
     }},
    {{"WaarvanGegarandeerd", "SoortVerzekerdKap2", "WaarvanGegarandeerd2", "PercentageAnnuiteit",
      "VerzekerdPct", "VerzekerdPct2", "AanvangNaIngangsDtInMnd", "EindWaardeDekking"},
     vkgWeg},
    {{"BelastingBox"}, vkgBox3},
    {{"CodeUitkering"}, vkgUitkering},
    {{"RekenRentePct", "RekenRentePct2"}, vkgRekenRenteNieuw},
    {{"Hybridedeel"}, vkgHybrideBelegging},
    {{"Dekkingscode"}, vkgDekkingscode},
    {{"DuurInMnd"},
     [](const VerzKapGemContextT &c) {
         if (c.invoer.aNieuweLosseDekking || c.bestaand || c.isMij({"OV"}))
             c.geheel(c.looptijd());
         else
             c.laatWeg();
     }},
};

const VerzKapGemRijT kVkgPercentageSoort[] = {
    {{"SoortVerzekerdKap"},
     [](const VerzKapGemContextT &c) {
         c.tekst(c.product == QLatin1String("FOHH")
                     ? QStringLiteral("05 Contractwaarde")
                     : QStringLiteral("03 Verzekerd percentage bij overlijden"));
     }},
    {{"VerzekerdPct"},
     [](const VerzKapGemContextT &c) {
         c.percentage(c.dekking.PercentageClient.getValue());
         c.markeer0(c.dekking.PercentageClient);
     }},
    {{"VerzekerdPct2"},
     [](const VerzKapGemContextT &c) {
         if (c.invoer.aVerzekerden == kVkgBeiden) {
             c.percentage(c.dekking.PercentagePartner.getValue());
             c.markeer0(c.dekking.PercentagePartner);
         } else if (c.isMij({"BN", "BO", "HT", "AU"})) {
             c.percentage(0.0);
         } else {
             c.laatWeg();
         }
     }},
    {{"VerzekerdKap"},
     [](const VerzKapGemContextT &c) { c.positief(c.dekking.BedragClient.getValue()); }},
    {{"VerzekerdKap2"},
     [](const VerzKapGemContextT &c) {
         if (c.invoer.aVerzekerden == kVkgBeiden)
             c.positief(c.dekking.BedragPartner.getValue());
         else
             c.laatWeg();
     }},
    {{"EindWaardeDekking"},
     [](const VerzKapGemContextT &c) { c.positief(c.dekking.BedragClientDaaltNaar.getValue()); }},
    {{"RekenRentePct", "RekenRentePct2"}, vkgRekenRenteNieuw},
    {{"AanvangNaIngangsDtInMnd"},
     [](const VerzKapGemContextT &c) { c.tekst(QStringLiteral("1")); }},
    {{"DuurInMnd"}, [](const VerzKapGemContextT &c) { c.geheel(c.looptijd()); }},
    {{"BelastingBox"}, vkgBox3},
    {{"Uitkering", "CodeUitkering"}, vkgUitkering},
    {{"Dekkingscode"}, vkgDekkingscode},
    {{"SoortVerzekerdKap2", "WaarvanGegarandeerd", "WaarvanGegarandeerd2", "Hybridedeel"}, vkgWeg},
};

// ---- capital 2: the survival capital ------------------------------------------------------------

const VerzKapGemRijT kVkgLeven[] = {
    {{"SoortVerzekerdKap"},
     [](const VerzKapGemContextT &c) {
         const BlackboxMaatschappijP &m = c.wandeling.HuidigeMaatschappij;
         if (!m)
             return;
         if (c.isProduct({"INGSEWV1", "INGSEWV2", "INGSEWV2X2", "WUHSEW"}))
             c.tekst(QStringLiteral("05 Contractwaarde"));
         else if (m->HDNversie > 46 && !c.invoer.aNieuweLosseDekking)
             c.tekst(QStringLiteral("02 Bedrag bij leven/expiratie/prognosekapitaal"));
         else
             c.tekst(QStringLiteral("02 Verzekerd bedrag bij leven/expiratie"));
     }},
    {{"VerzekerdKap"},
     [](const VerzKapGemContextT &c) {
         c.bedrag(c.dekking.KapitaalBijLeven.getValue());
         c.markeer0(c.dekking.KapitaalBijLeven);
     }},
    {{"VerzekerdKap2"},
     [](const VerzKapGemContextT &c) {
         if (c.invoer.aVerzekerden == kVkgBeiden)
             c.bedrag(c.dekking.KapitaalBijLeven.getValue());
         else
             c.laatWeg();
     }},
    {{"EindWaardeDekking"},
     [](const VerzKapGemContextT &c) { c.bedrag(c.dekking.KapitaalBijLeven.getValue()); }},
    {{"BelastingBox"}, vkgBelastingBox},
    {{"Uitkering", "CodeUitkering"},
     [](const VerzKapGemContextT &c) {
         c.tekst(QString::fromUtf8(HDNUitkeringTekst(0, c.invoer.aNieuweLosseDekking)));
     }},
    {{"RekenRentePct"},
     [](const VerzKapGemContextT &c) {
         const GemengdeVerzekeringDataT &d = c.dekking;
         if (c.bestaand)
             c.laatWeg();
         else if (!c.invoer.aGekoppeldBestaand)
             c.percentage(d.Rendement.getValue());
         else if (c.invoer.aLeningdeel)
             c.percentage(c.invoer.aLeningdeel->Rente.getValue());
         else if (c.invoer.aBestaandLeningdeel && c.invoer.aBancair)
             c.percentage(d.BestaandBrutoRendement.getValue());
         else
             c.percentage(d.Rendement.getValue());
     }},
    {{"RekenRentePct2"}, vkgRekenRenteNieuw},
    {{"Hybridedeel"}, vkgHybrideBelegging},
    {{"Dekkingscode"}, vkgDekkingscodeLeven},
    {{"DuurInMnd"},
     [](const VerzKapGemContextT &c) {
         if (c.invoer.aNieuweLosseDekking)
             c.geheel(c.looptijd());
         else
             c.laatWeg();
     }},
    {{"WaarvanGegarandeerd", "SoortVerzekerdKap2", "WaarvanGegarandeerd2", "VerzekerdPct",
      "VerzekerdPct2", "AanvangNaIngangsDtInMnd", "PercentageAnnuiteit"},
     vkgWeg},
};

// The survival capital as the value at the end date of a bank cover.
const VerzKapGemRijT kVkgBancair[] = {
    {{"RefPartijNAWData"},
     [](const VerzKapGemContextT &c) {
         c.tekst(c.invoer.aReferentieNummer == 1 ? QStringLiteral("ref2") : QStringLiteral("ref3"));
         c.veld.IsReferentie = true;
     }},
    {{"SoortWaarde"},
     [](const VerzKapGemContextT &c) { c.tekst(QStringLiteral("01 Waarde op einddatum")); }},
    {{"BedragWaarde"},
     [](const VerzKapGemContextT &c) { c.bedrag(c.dekking.KapitaalBijLeven.getValue()); }},
};

// ---- capital 3: the guarantee capital of the savings fund
// ----------------------------------------

double vkgGarantie(const VerzKapGemContextT &c)
{
    return c.dekking.KapitaalBijLeven.getValue() * c.invoer.aSpaarFondsPercentage / 100.0;
}

const VerzKapGemRijT kVkgGarantie[] = {
    {{"SoortVerzekerdKap"},
     [](const VerzKapGemContextT &c) {
         c.tekst(c.product == QLatin1String("HTST")
                     ? QStringLiteral("02 Bedrag bij leven/expiratie/prognosekapitaal")
                     : QStringLiteral("60 Garantiekapitaal"));
     }},
    {{"VerzekerdKap"}, [](const VerzKapGemContextT &c) { c.bedrag(vkgGarantie(c)); }},
    {{"VerzekerdKap2"},
     [](const VerzKapGemContextT &c) {
         if (c.invoer.aVerzekerden == kVkgBeiden)
             c.bedrag(vkgGarantie(c));
         else
             c.laatWeg();
     }},
    {{"EindWaardeDekking"},
     [](const VerzKapGemContextT &c) { c.bedrag(c.dekking.KapitaalBijLeven.getValue()); }},
    {{"BelastingBox"}, vkgBelastingBox},
    {{"Uitkering", "CodeUitkering"},
     [](const VerzKapGemContextT &c) { c.tekst(QStringLiteral("03 gelijkblijvend")); }},
    {{"RekenRentePct"},
     [](const VerzKapGemContextT &c) {
         if (c.product != QLatin1String("HTST"))
             c.percentage(c.dekking.Rendement.getValue());
         else if (c.invoer.aLeningdeel)
             c.percentage(c.invoer.aLeningdeel->Rente.getValue());
         else
             c.laatWeg();
     }},
    {{"Hybridedeel"},
     [](const VerzKapGemContextT &c) {
         if (c.product == QLatin1String("HTST"))
             c.tekst(QStringLiteral("01 Spaardeel"));
         else
             c.laatWeg();
     }},
    {{"Dekkingscode"}, vkgDekkingscodeLeven},
    {{"WaarvanGegarandeerd", "VerzekerdPct", "VerzekerdPct2", "AanvangNaIngangsDtInMnd",
      "DuurInMnd"},
     vkgWeg},
};

// ---- every occurrence ---------------------------------------------------------------------------

// The fixed-rate period of the loan part by name in its loan product (case
// ignored), as the product gateway finds it.
std::optional<BlackboxRVPT> vkgRentevastPeriode(const VerzKapGemContextT &c,
                                                const LeningdeelDataT &aDeel)
{
    const HDNProductGegevensT &producten = c.wandeling.Producten();
    const std::shared_ptr<HypotheekBlackboxT> lening =
        producten.leningProduct ? producten.leningProduct(aDeel.Arrangement.getValue()) : nullptr;
    if (!lening)
        return std::nullopt;
    const QString naam = aDeel.RentevastPeriode.getValue();
    for (const BlackboxRVPT &rvp : lening->rvps)
        if (rvp.Naam.compare(naam, Qt::CaseInsensitive) == 0)
            return rvp;
    return std::nullopt;
}

const VerzKapGemRijT kVkgAlle[] = {
    {{"BedragMutatie", "PercentageMutatie", "MutatieInMnd", "RichtingMutatie", "VerzekerdMaximum"},
     vkgWeg},
    {{"CodeUitkeringMij"},
     [](const VerzKapGemContextT &c) {
         if (c.product == QLatin1String("INGMWH")) {
             for (const VkgUitkeringMijT &u : kVkgIngUitkeringMij)
                 if (c.client == QLatin1String(u.methode)) {
                     c.tekst(QString::fromUtf8(u.code));
                     return;
                 }
             c.laatWeg();
         } else if (c.isProduct({"AEGVBW", "AEGVBWG", "AEGVBWGHYP", "AEGVBWHYP"})) {
             c.tekst(QStringLiteral("AE006 Belegde waarde"));
         } else {
             c.laatWeg();
         }
     }},
    {{"RentevastInMnd"},
     [](const VerzKapGemContextT &c) {
         if (!c.invoer.aLeningdeel || c.product != QLatin1String("NNOSH")) {
             c.laatWeg();
             return;
         }
         // The resolvers after this one see the period of this loan part.
         c.wandeling.HuidigeRVP = vkgRentevastPeriode(c, *c.invoer.aLeningdeel);
         if (c.wandeling.HuidigeRVP)
             c.geheel(c.wandeling.HuidigeRVP->LooptijdInMaanden);
         else
             c.laatWeg();
     }},
};

// The start and end date of a bank cover's value; the date sub-entities of
// other insured amounts are not served.
void vkgDatum(const VerzKapGemContextT &c)
{
    const QString &pad = c.aanroep.invoer.aPad;
    if (!pad.startsWith(QLatin1String("Waarden.")) || pad.count(QLatin1Char('.')) != 1)
        return;
    const GemengdeVerzekeringDataT &d = c.dekking;
    const bool gekoppeld = c.invoer.aGekoppeldBestaand;
    const int maanden = gekoppeld ? d.BestaandOrigineleLooptijd.getValue() * 12 +
                                        d.BestaandOrigineleLooptijdInMnd.getValue()
                                  : c.looptijd();
    c.waardeDatum(pad.section(QLatin1Char('.'), 1),
                  c.datumWaarde(gekoppeld ? d.BestaandePolisDatum : c.berekening.Ingangsdatum),
                  maanden, QStringLiteral("de verzekering"));
}

} // namespace

void ResolveVerzekerdKapitaal(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                              const HDNVerzekerdKapitaalInvoerT &anInvoer)
{
    if (!anInvoer.aDekking)
        return;
    const VerzKapGemContextT c(aVeld, anAanroep, anInvoer);
    switch (c.nummer) {
    case 1:
        if (c.soort == VkgSoortT::Bedrag)
            HDNPasVeldRij(kVkgBedragSoort, c);
        else if (c.soort == VkgSoortT::Percentage)
            HDNPasVeldRij(kVkgPercentageSoort, c);
        break;
    case 2:
        HDNPasVeldRij(kVkgLeven, c);
        if (anInvoer.aBancair)
            HDNPasVeldRij(kVkgBancair, c);
        break;
    case 3:
        HDNPasVeldRij(kVkgGarantie, c);
        break;
    default:
        break;
    }
    HDNPasVeldRij(kVkgAlle, c);
    vkgDatum(c);
}
