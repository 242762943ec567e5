// The insured amount of a term-life insurance: the rows of the amount kind
// and of the percentage kind, then the rows common to both; the payout texts
// by cover type as data.

#include "hdn/resolvers/HDNVerzekerdKapitaalResolver.h"

#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNVeldRijen.h"
#include "model/ModelRisicoVerzekering.h"

#include <initializer_list>
#include <optional>

namespace {

constexpr int kVerzKapRisPartner = 1;
constexpr int kVerzKapRisBeiden = 2;

// AEGON's own payout codes by cover type.
const std::pair<int, const char *> kVerzKapRisAegon[] = {
    {0, "AE001 Gelijkblijvend bedrag"}, {1, "AE003 Lineair dalend"}, {2, "AE002 Annuïtair dalend"}};

struct VerzKapRisContextT : HDNWaardeContextT
{
    VerzKapRisContextT(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                       const HDNVerzekerdKapitaalRisicoInvoerT &anInvoer)
        : HDNWaardeContextT(aVeld, anAanroep), invoer(anInvoer), dekking(*anInvoer.aDekking),
          product(dekking.Product.getValue()), client(dekking.DekkingClient.getValue())
    {
        if (!wandeling.HuidigArrangement)
            ZetHeaderWandelWaarden(*this);
        const HDNProductGegevensT &producten = wandeling.Producten();
        module = producten.productModule && producten.productModule(product).has_value();
        if (module && !client.isEmpty())
            clientDekking = cover(client);
        if (invoer.aBestaandeRisicoPolis) {
            bestaand = HDNBestaandeDekking(client.isEmpty() ? dekking.DekkingPartner.getValue() : client);
            percentageSoort = bestaand && bestaand->percentage;
        } else {
            percentageSoort = clientDekking && clientDekking->dekkingType == 3;
        }
    }

    const HDNVerzekerdKapitaalRisicoInvoerT &invoer;
    RisicoVerzekeringDataT &dekking;
    QString product;
    QString client;
    bool module = false;
    std::optional<HDNRisicoDekkingT> clientDekking;
    const HDNBestaandeDekkingT *bestaand = nullptr;
    bool percentageSoort = false;

    std::optional<HDNRisicoDekkingT> cover(const QString &aNaam) const
    {
        const HDNProductGegevensT &producten = wandeling.Producten();
        if (!module || aNaam.isEmpty() || !producten.risicoDekking)
            return std::nullopt;
        return producten.risicoDekking(product, aNaam);
    }
    bool clientKant() const { return invoer.aVerzekerden == 0 || invoer.aVerzekerden == kVerzKapRisBeiden; }
    bool isMij(std::initializer_list<const char *> someCodes) const
    {
        const BlackboxMaatschappijP &m = wandeling.HuidigeMaatschappij;
        if (!m)
            return false;
        for (const char *code : someCodes)
            if (m->MaatspCode == QLatin1String(code))
                return true;
        return false;
    }
    bool isProduct(std::initializer_list<const char *> someCodes) const { return HDNCodeIn(product, someCodes); }
    int looptijd() const { return dekking.Looptijd.getValue() * 12 + dekking.LooptijdInMnd.getValue(); }

    void positief(double aBedrag, bool alsPercentage = false) const
    {
        if (aBedrag <= 0.0)
            laatWeg();
        else if (alsPercentage)
            percentage(aBedrag);
        else
            bedrag(aBedrag);
    }
    // The page marks the amount or percentage the message read.
    static void markeer0(DataFieldT &aBron) { aBron.setState(0); }
};

using VerzKapRisRijT = HDNVeldRijT<VerzKapRisContextT>;

void verzKapRisWeg(const VerzKapRisContextT &c)
{
    c.laatWeg();
}
void verzKapRisBox(const VerzKapRisContextT &c)
{
    c.tekst(QStringLiteral("03 Box 3"));
}

void verzKapRisUitkering(const VerzKapRisContextT &c)
{
    if (c.invoer.aBestaandeRisicoPolis) {
        if (c.bestaand)
            c.tekst(QString::fromUtf8(c.bestaand->uitkering));
        else
            c.laatWeg();
        return;
    }
    if (c.client.isEmpty()) {
        c.tekst(QString::fromUtf8(HDNUitkeringTekst(0, c.invoer.aRisicoAanvraag)));
        return;
    }
    if (!c.clientDekking)
        return;
    const int type = c.clientDekking->dekkingType;
    if (const char *tekst = HDNUitkeringTekst(type, c.invoer.aRisicoAanvraag))
        c.tekst(QString::fromUtf8(tekst));
    else if (type == 3 || type == 4)
        // A share of the policy value and a premium restitution pay out no
        // capital of a shape of their own: one blank.
        c.tekst(QStringLiteral(" "));
}

void verzKapRisDekkingscode(const VerzKapRisContextT &c)
{
    if (c.clientDekking && !c.clientDekking->hdnCode.isEmpty())
        c.tekst(c.clientDekking->hdnCode);
    else
        c.laatWeg();
}

const VerzKapRisRijT kVerzKapRisBedrag[] = {
    {{"SoortVerzekerdKap"}, [](const VerzKapRisContextT &c) { c.tekst(QStringLiteral("01 Verzekerd bedrag bij overlijden")); }},
    {{"VerzekerdKap"},
     [](const VerzKapRisContextT &c) {
         DataFloatFieldT &bron = c.invoer.aVerzekerden == kVerzKapRisPartner ? c.dekking.BedragPartner
                                                                              : c.dekking.BedragClient;
         c.bedrag(bron.getValue());
         c.markeer0(bron);
     }},
    {{"WaarvanVerpand"},
     [](const VerzKapRisContextT &c) {
         if (c.dekking.BestaandePolisNietVerpand.getValue())
             c.laatWeg();
         else
             c.bedrag((c.invoer.aVerzekerden == kVerzKapRisPartner ? c.dekking.BedragPartner : c.dekking.BedragClient)
                          .getValue());
     }},
    {{"VerzekerdKap2", "WaarvanVerpand2"},
     [](const VerzKapRisContextT &c) {
         const bool verpand = c.veld.Naam == QLatin1String("WaarvanVerpand2");
         if ((verpand && c.dekking.BestaandePolisNietVerpand.getValue()) ||
             (c.invoer.aVerzekerden != kVerzKapRisPartner && c.invoer.aVerzekerden != kVerzKapRisBeiden))
             c.laatWeg();
         else
             c.bedrag(c.dekking.BedragPartner.getValue());
     }},
    {{"VerzekerdKap3", "VerzekerdKap4", "VerzekerdKap5", "VerzekerdKap6", "VerzekerdKap7", "VerzekerdKap8",
      "VerzekerdKap9", "WaarvanGegarandeerd", "SoortVerzekerdKap2", "VerzekerdPct", "VerzekerdPct2", "Hybridedeel",
      "AanvangNaIngangsDtInMnd", "BedragMutatie", "MutatieInMnd", "RentevastInMnd", "VerzekerdMaximum"},
     verzKapRisWeg},
    {{"BelastingBox"}, verzKapRisBox},
    {{"Uitkering", "CodeUitkering"}, verzKapRisUitkering},
    {{"PercentageAnnuiteit"},
     [](const VerzKapRisContextT &c) {
         const bool client = c.clientKant();
         const std::optional<HDNRisicoDekkingT> d =
             c.cover(client ? c.client : c.dekking.DekkingPartner.getValue());
         const double pct = (client ? c.dekking.AnnPercClient : c.dekking.AnnPercPartner).getValue();
         if (d && d->dekkingType == 2 && pct > 0.0)
             c.percentage(pct);
         else
             c.laatWeg();
     }},
    {{"Dekkingscode"}, verzKapRisDekkingscode},
    {{"DuurInMnd"},
     [](const VerzKapRisContextT &c) {
         if (c.invoer.aLevenAanvraag || c.isMij({"OV"}))
             c.geheel(c.looptijd());
         else
             c.laatWeg();
     }},
    {{"PercentageMutatie"},
     [](const VerzKapRisContextT &c) {
         if (c.product == QLatin1String("ARLORV"))
             c.percentage(c.dekking.AnnPercClient.getValue());
         else
             c.laatWeg();
     }},
    {{"RichtingMutatie"},
     [](const VerzKapRisContextT &c) {
         if (c.product == QLatin1String("ARLORV"))
             c.tekst(QStringLiteral("02 Daling"));
         else
             c.laatWeg();
     }},
    {{"EindWaardeDekking"}, [](const VerzKapRisContextT &c) { c.positief(c.dekking.BedragDaaltNaarClient.getValue()); }},
};

const VerzKapRisRijT kVerzKapRisPercentage[] = {
    {{"SoortVerzekerdKap"},
     [](const VerzKapRisContextT &c) {
         c.tekst(c.product == QLatin1String("DELALDP") ? QStringLiteral("01 Verzekerd bedrag bij overlijden")
                                                      : QStringLiteral("03 Verzekerd percentage bij overlijden"));
     }},
    {{"VerzekerdPct"},
     [](const VerzKapRisContextT &c) {
         c.percentage(c.dekking.PercentageClient.getValue());
         c.markeer0(c.dekking.PercentageClient);
     }},
    {{"VerzekerdPct2"},
     [](const VerzKapRisContextT &c) {
         if (c.invoer.aVerzekerden == kVerzKapRisPartner || c.invoer.aVerzekerden == kVerzKapRisBeiden) {
             c.percentage(c.dekking.PercentagePartner.getValue());
             c.markeer0(c.dekking.PercentagePartner);
         } else if (c.isMij({"BO", "HT"})) {
             c.percentage(0.0);
         } else {
             c.laatWeg();
         }
     }},
    {{"VerzekerdKap"},
     [](const VerzKapRisContextT &c) {
         c.positief((c.clientKant() ? c.dekking.BedragClient : c.dekking.BedragPartner).getValue());
     }},
    {{"VerzekerdKap2"},
     [](const VerzKapRisContextT &c) {
         if (c.invoer.aVerzekerden == kVerzKapRisBeiden)
             c.positief(c.dekking.BedragPartner.getValue());
         else
             c.laatWeg();
     }},
    {{"PercentageAnnuiteit"},
     [](const VerzKapRisContextT &c) {
         c.positief((c.clientKant() ? c.dekking.AnnPercClient : c.dekking.AnnPercPartner).getValue(), true);
     }},
    {{"EindWaardeDekking"},
     [](const VerzKapRisContextT &c) {
         c.positief((c.clientKant() ? c.dekking.BedragDaaltNaarClient : c.dekking.BedragDaaltNaarPartner).getValue());
     }},
    {{"AanvangNaIngangsDtInMnd"}, [](const VerzKapRisContextT &c) { c.tekst(QStringLiteral("1")); }},
    {{"DuurInMnd"}, [](const VerzKapRisContextT &c) { c.geheel(c.looptijd()); }},
    {{"BelastingBox"}, verzKapRisBox},
    {{"Uitkering", "CodeUitkering"}, verzKapRisUitkering},
    {{"Dekkingscode"}, verzKapRisDekkingscode},
    {{"Hybridedeel", "WaarvanGegarandeerd", "SoortVerzekerdKap2", "BedragMutatie", "PercentageMutatie",
      "MutatieInMnd", "RichtingMutatie", "RentevastInMnd", "VerzekerdMaximum"},
     verzKapRisWeg},
};

const VerzKapRisRijT kVerzKapRisAlle[] = {
    {{"RekenRentePct"},
     [](const VerzKapRisContextT &c) {
         if (c.isProduct({"REALHYPRIS", "WLRISBR", "WLRISNET"}) && c.invoer.aRisicoAanvraag)
             c.percentage(0.0);
         else if (c.isMij({"HT"}) && c.product == QLatin1String("ARLORV"))
             c.percentage(c.dekking.AnnPercClient.getValue());
         else
             c.laatWeg();
     }},
    {{"RekenRentePct2"}, verzKapRisWeg},
    {{"CodeUitkeringMij"},
     [](const VerzKapRisContextT &c) {
         if (!c.isProduct({"AEGOVR", "AEGOVRWS"})) {
             c.laatWeg();
             return;
         }
         if (!c.module)
             return;
         if (!c.invoer.aRisicoAanvraag) {
             c.laatWeg();
             return;
         }
         if (!c.clientDekking)
             return;
         for (const auto &[type, code] : kVerzKapRisAegon)
             if (type == c.clientDekking->dekkingType)
                 c.tekst(QString::fromUtf8(code));
     }},
};

} // namespace

void ResolveVerzekerdKapitaalRisico(HDNVeldT &aVeld, const HDNResolveAanroepT &anAanroep,
                                    const HDNVerzekerdKapitaalRisicoInvoerT &anInvoer)
{
    if (!anInvoer.aDekking || anInvoer.aNummer != 1)
        return;
    const VerzKapRisContextT c(aVeld, anAanroep, anInvoer);
    if (c.percentageSoort)
        HDNPasVeldRij(kVerzKapRisPercentage, c);
    else
        HDNPasVeldRij(kVerzKapRisBedrag, c);
    HDNPasVeldRij(kVerzKapRisAlle, c);
}
