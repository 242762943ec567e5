#include "reports/tables/AdviesPolisRegels.h"

#include "core/base/ProgramFormat.h"
#include "model/ModelAOV.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelRisicoVerzekering.h"
#include "reports/tables/TabelBouwers.h"

#include <array>
#include <initializer_list>

namespace {

// One band of BestaandePolisVerwerking values and what column 8 reads.
struct StatusBandT
{
    int van;
    int tot;
    const char *tekst;
    bool looptDoor;
};

constexpr std::array<StatusBandT, 8> kStatusBanden = {{
    {1, 1, "doorloop", true},            // unchanged
    {2, 6, "doorloop", true},            // unchanged, linked to a new loan part
    {7, 11, "gestopt / GFV", false},     // continued tax-free in a new policy
    {12, 21, "gestopt / afkoop", false}, // surrender value paid into a new product
    {22, 25, "doorloop", true},          // unchanged, linked to an existing loan part
    {26, 26, "gestopt", false},
    {27, 27, "doorloop", true}, // not used in the advice: it just runs on
    {28, 28, "doorloop", true}, // unchanged, payout to a savings account
}};

StatusNaAdviesT statusVan(const char *aTekst, bool aLooptDoor)
{
    return {QString::fromUtf8(aTekst), aLooptDoor ? kKleurDoorloop : TColor(0), aLooptDoor};
}

// Income-protection insurers by product value; the rest is unknown.
struct AOVMaatschappijT
{
    std::initializer_list<int> producten;
    const char *maatschappij;
};

const std::array<AOVMaatschappijT, 9> &aovMaatschappijen()
{
    static const std::array<AOVMaatschappijT, 9> maatschappijen = {{
        {{1}, "Goudse Verzekeringen B.V."},
        {{2, 9, 18}, "Cardif"},
        {{6, 13, 14}, "T@F"},
        {{10}, "REAAL Leven"},
        {{11}, "AEGON Verzekeringen"},
        {{19}, "ING Bank"},
        {{20}, "Jubilee Europe B.V."},
        {{21, 22}, "Florius"},
        {{24}, "SNS Bank"},
    }};
    return maatschappijen;
}

const char *bekendeAOVMaatschappij(int anAOVProduct)
{
    for (const AOVMaatschappijT &rij : aovMaatschappijen())
        for (int product : rij.producten)
            if (product == anAOVProduct)
                return rij.maatschappij;
    return nullptr;
}

} // namespace

StatusNaAdviesT StatusNaAdvies(int aVerwerking)
{
    for (const StatusBandT &band : kStatusBanden)
        if (aVerwerking >= band.van && aVerwerking <= band.tot)
            return statusVan(band.tekst, band.looptDoor);
    return {};
}

StatusNaAdviesT StatusNaAdviesAOV(int aVerwerking)
{
    return aVerwerking == 26 ? statusVan("gestopt", false) : statusVan("doorloop", true);
}

QString RisicoVerzekerdBedrag(const RisicoVerzekeringDataT &aPolis)
{
    const double client = aPolis.BedragClient.getValue();
    const double partner = aPolis.BedragPartner.getValue();
    switch (aPolis.Verzekerden.getValue()) {
    case 0:
        return TabelBedrag(client);
    case 1:
        return TabelBedrag(partner);
    default:
        // Amounts that read the same in whole euros are shown once.
        if (TabelBedrag(partner) != TabelBedrag(client))
            return TabelBedrag(client) + QStringLiteral("/") + TabelBedrag(partner);
        return TabelBedrag(client);
    }
}

QString GemengdeVerzekeringBox(const GemengdeVerzekeringDataT &aPolis)
{
    return aPolis.FiscaleBehandeling.getValue() == 2 ? QStringLiteral("1") : QStringLiteral("3");
}

QString AOVMaatschappij(int anAOVProduct)
{
    if (const char *maatschappij = bekendeAOVMaatschappij(anAOVProduct))
        return QString::fromUtf8(maatschappij);
    return QStringLiteral("Onbekend");
}

QString AOVMaatschappij(const AOVDataT &aPolis, bool aVrijeInvoer)
{
    const int product = aPolis.Product.getValue();
    if (aVrijeInvoer && !bekendeAOVMaatschappij(product))
        return QStringLiteral("Vrije invoer ") + aPolis.BestaandMaatschappij.getValue();
    return AOVMaatschappij(product);
}

QString AdviesPolisGetal(double aWaarde)
{
    return ProgramFormatT().algemeen(aWaarde);
}
