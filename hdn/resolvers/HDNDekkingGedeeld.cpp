#include "hdn/resolvers/HDNDekkingGedeeld.h"

#include "core/model/ModelFields.h"
#include "hdn/definitions/HDNObject.h"
#include "hdn/resolvers/HDNFinancieleDekkingResolver.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelGemengdeVerzekering.h"

#include <initializer_list>
#include <utility>

namespace {

using NaamLijstT = std::initializer_list<std::pair<const char *, const char *>>;

// The names the HDN lists know some companies by, in place of their stored
// names.
constexpr NaamLijstT kRecordNamen = {{"LG", "Legal & General"}, {"EL", "AXA Leven"}, {"SN", "SNS Bank"}};
constexpr NaamLijstT kCodeNamen = {
    {"DL", "Delta Lloyd"}, {"LG", "Legal & General"}, {"EL", "AXA Leven"}, {"SN", "SNS Bank"}};

QString hdnNaam(const QString &aCode, NaamLijstT someNamen)
{
    for (const auto &[code, naam] : someNamen)
        if (aCode == QLatin1String(code))
            return QString::fromUtf8(naam);
    return QString();
}

bool accepteert(const QString &aCode, const QString &aTekst)
{
    return HDNDekkingRegelsT::programma().Accepteert(aCode, aTekst);
}

struct AanbiederRijT
{
    std::initializer_list<const char *> arrangementen;
    const char *tekst;
    std::initializer_list<HDNAanbiederSoortT> soorten;
};
using SoortT = HDNAanbiederSoortT;
const AanbiederRijT kAanbieders[] = {
    {{"FHPDRIESP", "FHPTWASP", "FHPTWESP", "FHPVSP"}, "AA ABN AMRO Bank N.V.", {SoortT::Verzekering}},
    {{"FHPDRIEBS", "FHPTWABS", "FHPTWEBS", "FHPVBS"},
     "FH Florius",
     {SoortT::Verzekering, SoortT::Bankspaarrekening}},
    {{"MYESEW"}, "MY MoneYou", {SoortT::Verzekering}},
    {{"MYSP", "WLHSP", "DBSP", "WLSSP", "DBBSP"}, "RA REAAL Leven", {SoortT::Verzekering}},
    {{"AZPHSEW"}, "AJ Allianz Asset Management", {SoortT::Verzekering, SoortT::Bankspaarrekening}},
    {{"AZDSP"}, "AZ Allianz", {SoortT::Verzekering}},
    {{"MYEBEW", "MYEBEL", "FHPDRIEBEL", "FHPTWABEL", "FHPTWEBEL", "FHPVBEL"},
     "AT Stichting Beleggingsrekening ANT Trust",
     {SoortT::Beleggingsrekening}},
    {{"AZPHBEW", "AZPHBEL"}, "AJ Allianz Asset Management", {SoortT::Beleggingsrekening}},
};

template <class T>
bool bevat(std::initializer_list<T> aLijst, const T &aWaarde)
{
    for (const T &w : aLijst)
        if (w == aWaarde)
            return true;
    return false;
}

} // namespace

QString HDNMaatschappijTekstVanNaam(const HDNProductGegevensT &aProducten, const QString &aNaam,
                                    HDNMaatschappijStappenT aStappen)
{
    if (aStappen.asrEnOV && aNaam == QLatin1String("ASR"))
        return QStringLiteral("AU ASR");
    const int id = aProducten.maatschappijIdOpNaam ? aProducten.maatschappijIdOpNaam(aNaam) : -1;
    if (id < 0)
        return kHDNMaatschappijAnders;
    if (const BlackboxMaatschappijP record = aProducten.maatschappij ? aProducten.maatschappij(id) : nullptr) {
        const QString code = record->MaatspCode;
        if (aStappen.asrEnOV && code == QLatin1String("OV") &&
            !accepteert(code, code + QLatin1Char(' ') + record->Naam))
            return kHDNMaatschappijAnders;
        const QString naam = hdnNaam(code, kRecordNamen);
        return code + QLatin1Char(' ') + (naam.isEmpty() ? record->Naam : naam);
    }
    if (aStappen.metLijsten) {
        const QString tekst = aProducten.hdnMaatschappijNaam ? aProducten.hdnMaatschappijNaam(id) : QString();
        if (!tekst.isEmpty())
            return tekst;
    }
    const QString code = aProducten.maatschappijCode ? aProducten.maatschappijCode(id) : QString();
    if (code.isEmpty())
        return kHDNMaatschappijAnders;
    QString naam = hdnNaam(code, kCodeNamen);
    if (naam.isEmpty() && aStappen.metLijsten && code == QLatin1String("AU"))
        naam = QStringLiteral("ASR");
    if (naam.isEmpty() && aProducten.maatschappijNaam)
        naam = aProducten.maatschappijNaam(id);
    const QString tekst = code + QLatin1Char(' ') + naam;
    return accepteert(code, tekst) ? tekst : kHDNMaatschappijAnders;
}

std::optional<QString> HDNArrangementAanbieder(const QString &anArrangement, HDNAanbiederSoortT aSoort)
{
    for (const AanbiederRijT &rij : kAanbieders)
        if (bevat(rij.soorten, aSoort))
            for (const char *a : rij.arrangementen)
                if (anArrangement == QLatin1String(a))
                    return QString::fromUtf8(rij.tekst);
    return std::nullopt;
}

bool HDNRekeningInBox1(const BeleggingsrekeningDataT &aRekening)
{
    return aRekening.Product.getValue() == QLatin1String("SNSBEW") || aRekening.isBEW.getValue();
}

std::optional<TDateTime> HDNVoortzettingDatum(const QString &anOnder, TDateTime aPolisDatum, TDateTime anIngang)
{
    if (anOnder == QLatin1String("OorspronkelijkeAanvangsDtLopendeDekking") ||
        anOnder == QLatin1String("AanvangsDtBox1"))
        return aPolisDatum;
    if (anOnder == QLatin1String("StortingDtNieuweDekking"))
        return anIngang;
    return std::nullopt;
}

TDateTime HDNDatumWaarde(const DataDateFieldT &aDatum)
{
    return aDatum.isNull() ? 0.0 : aDatum.getValue();
}

std::optional<double> HDNVoortzettingBedrag(const QString &aVeld, const GemengdeVerzekeringDataT &aPolis)
{
    using G = GemengdeVerzekeringDataT;
    struct BedragT
    {
        const char *veld;
        double (*bedrag)(const G &);
    };
    static const BedragT kBedragen[] = {
        {"DekkingLopendBetalingLaag", [](const G &p) { return p.BestaandePolisMinIngelegdeJaarpremie.getValue(); }},
        {"DekkingLopendBetalingHoog", [](const G &p) { return p.BestaandePolisMaxIngelegdeJaarpremie.getValue(); }},
        {"BedragBetaaldLopendJaar", [](const G &p) { return p.BestaandeBedragBetaaldLopendJaar.getValue(); }},
        {"CumulatieveBetalingEindDt", [](const G &p) { return p.BestaandeCumulatievePremie.getValue(); }},
        {"DekkingOverdrachtsWaarde", [](const G &p) { return p.BestaandePolisAfkoopwaarde.getValue(); }},
        {"BedragLopendeDekking", [](const G &p) { return p.BestaandePolisDoelvermogen.getValue(); }},
    };
    for (const BedragT &b : kBedragen)
        if (aVeld == QLatin1String(b.veld))
            return b.bedrag(aPolis);
    return std::nullopt;
}
