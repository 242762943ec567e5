#include "hdn/definitions/HDNCodeLijsten.h"

#include "model/ModelKantoor.h"

#include <QStringList>

#include <array>
#include <optional>

namespace {

// The texts of a code list by value; an empty entry is no code.
template <std::size_t N>
void zetCodeTekst(const std::array<const char *, N> &aTabel, int aWaarde, QString &aTekst)
{
    if (aWaarde < 0 || std::size_t(aWaarde) >= N || !aTabel[std::size_t(aWaarde)][0])
        return;
    aTekst = QString::fromUtf8(aTabel[std::size_t(aWaarde)]);
}

constexpr std::array<const char *, 18> kHDNObjectSoorten = {
    "01 eengezinswoning",
    "01 eengezinswoning",
    "02 eengezinswoning met garage",
    "03 flat/appartement",
    "04 flat/appartement met garage",
    "05 winkel-woonhuis",
    "06 woonhuis met bedrijfsruimte",
    "07 winkel",
    "08 bedrijfspand",
    "09 recreatiewoning",
    "10 boerderij",
    "11 zakelijk onderpand",
    "12 agrarische grond/bouwgrond",
    "13 garage",
    "01 eengezinswoning",
    "15 Woonschip",
    "15 Woonschip",
    "15 Woonschip",
};

constexpr std::array<const char *, 7> kHDNLegitimaties = {
    "", "PP Paspoort", "RB Rijbewijs", "TK Toeristenkaart", "VI Visum", "VN VNG identiteitskaart",
    "EI Europese identiteitskaart",
};

// In the order of the program's country enumeration, which is not alphabetical.
constexpr std::array<const char *, 75> kHDNLanden = {
    "AD Andorra",        "AL Albanië",     "AT Oostenrijk",  "BA Bosnie Herzegovina",
    "BE België",         "BG Bulgarije",   "CH Zwitserland", "CZ Tsjechië",
    "DE Duitsland",      "DK Denemarken",  "EE Estland",     "ES Spanje",
    "FR Frankrijk",      "GB Engeland",    "GI Gibraltar",   "GR Griekenland",
    "HR Kroatië",        "HU Hongarije",   "IE Ierland",     "IT Italië",
    "LI Liechtenstein",  "LT Litouwen",    "LU Luxemburg",   "MC Monaco",
    "MA Marokko",        "MT Malta",       "NL Nederland",   "NO Noorwegen",
    "PL Polen",          "PT Portugal",    "RO Roemenië",    "RU Rusland",
    "SI Slovenië",       "SK Slowakije",   "TR Turkije",     "ZZ anders",
    "AR Argentinië",     "AU Australië",   "BR Brazilië",    "CA Canada",
    "CL Chili",          "CN China",       "CO Colombia",    "CU Cuba",
    "CY Cyprus",         "FI Finland",     "ID Indonesië",   "IL Israël",
    "IN India",          "IQ Irak",        "IR Iran",        "IS IJsland",
    "JP Japan",          "KP Noord Korea", "LV Letland",     "MY Maleisië",
    "PH Filipijnen",     "PK Pakistan",    "SE Zweden",      "SR Suriname",
    "TH Thailand",       "TN Tunesië",     "US Amerika",     "VN Vietnam",
    "KR Zuid Korea",     "BO Bolivia",     "ET Ethiopië",    "GH Ghana",
    "KE Kenya",          "LK Sri Lanka",   "MM Myanmar",     "NG Nigeria",
    "ST St. Tomé en Principe", "SY Syrië", "TZ Tanzania",
};

// The insurer's fixed commission percentages of a product (closing, ongoing).
struct HDNVasteProvisieT
{
    const char *producten[4];
    const char *basis;
    const char *doorlopend;
};

constexpr HDNVasteProvisieT kHDNVasteProvisies[] = {
    {{"AEGLLH", "AEGSPR", "AEGLHV", nullptr}, "1.5", "2"},
    {{"AEGOVR", "AEGOVR_OUD", nullptr, nullptr}, "5", "5"},
    {{"AEGLLW", nullptr, nullptr, nullptr}, "4", "2"},
    {{"AEGVBW", "AEGVBWG", "AEGVBWHYP", "AEGVBWGHYP"}, "3.0", "3"},
};

const HDNVasteProvisieT *vasteProvisie(const QString &aProductCode)
{
    const QString code = aProductCode.toUpper();
    for (const HDNVasteProvisieT &vast : kHDNVasteProvisies)
        for (const char *product : vast.producten)
            if (product && code == QLatin1String(product))
                return &vast;
    return nullptr;
}

std::optional<double> alsGetal(const QString &aTekst)
{
    bool ok = false;
    const double waarde = aTekst.toDouble(&ok);
    return ok ? std::optional<double>(waarde) : std::nullopt;
}

// The office's percentage when it differs in value from the fixed one (a
// difference sets aAfwijkend), else the fixed one.
double provisiePercentage(const char *aVast, const QString &aKantoor, bool &aAfwijkend)
{
    const QString kantoor = QString(aKantoor).trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    const std::optional<double> vast = alsGetal(QString::fromLatin1(aVast ? aVast : ""));
    const std::optional<double> eigen = alsGetal(kantoor);
    const bool gelijk = vast ? eigen && *eigen == *vast : kantoor.isEmpty();
    if (gelijk)
        return vast.value_or(0);
    aAfwijkend = true;
    return eigen.value_or(0);
}

} // namespace

void HDNObjectSoortCode(int aWaarde, QString &aTekst)
{
    zetCodeTekst(kHDNObjectSoorten, aWaarde & 0x7F, aTekst);
}

void HDNLegitimatieCode(int aWaarde, QString &aTekst)
{
    zetCodeTekst(kHDNLegitimaties, aWaarde, aTekst);
}

void HDNLandCode(int aWaarde, QString &aTekst)
{
    zetCodeTekst(kHDNLanden, aWaarde, aTekst);
}

bool LookupProvisiePercentages(KantoorDataT &aKantoor, const QString &aProductCode, double &aBasis,
                               double &aDoorlopend)
{
    ProvisieDataT *record = nullptr;
    for (int i = 0; i < aKantoor.ProvisieInfoList.getCount() && !record; ++i)
        if (aKantoor.ProvisieInfoList.getItems(i).GUID.getValue() == aProductCode)
            record = &aKantoor.ProvisieInfoList.getItems(i);
    if (!record)
        return false;
    const HDNVasteProvisieT *vast = vasteProvisie(aProductCode);
    bool afwijkend = false;
    aBasis = provisiePercentage(vast ? vast->basis : nullptr, record->Basis.getValue(), afwijkend);
    aDoorlopend = provisiePercentage(vast ? vast->doorlopend : nullptr, record->Doorlopend.getValue(), afwijkend);
    return afwijkend;
}

QString TPNummerUitLicentieNr(const QString &aLicentieNr)
{
    const QString rest = aLicentieNr.toUpper().mid(4);
    const qsizetype streep = rest.indexOf(QLatin1Char('-'));
    if (streep < 0)
        return QString();
    QString nummer = rest.left(streep);
    if (nummer.startsWith(QLatin1String("TP")))
        nummer.remove(QStringLiteral("TP"));
    return nummer;
}
