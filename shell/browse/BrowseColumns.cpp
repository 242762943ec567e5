#include "shell/browse/BrowseColumns.h"

#include "core/catalogue/DossierEnums.h"
#include "core/enum/Enumerations.h"
#include "model/HDNEnums.h"
#include "model/ModelDossier.h"

namespace {

using K = FilterKindT;

// clang-format off
constexpr BrowseColumnDefT kColumns[kBrowseColumnCount] = {
    {0,  "LockedBy",             "Geopend",               K::Text,        true,  true,  false},
    {1,  "AchternaamClient",     "Cliënt",                K::Text,        false, true,  false},
    {2,  "GeboorteDatumClient",  "Geboortedatum",         K::Date,        false, true,  false},
    {3,  "Omschrijving",         "Omschrijving",          K::Text,        false, true,  false},
    {4,  "Maatschappij",         "Maatschappij",          K::Text,        false, true,  false},
    {5,  "SoortAanvraag",        "Soort aanvraag",        K::Enumeration, false, true,  false},
    {6,  "Aanmaakdatum",         "Aanmaakdatum",          K::Date,        false, true,  false},
    {7,  "Wijzigingsdatum",      "Wijzigingsdatum",       K::Date,        false, true,  false},
    {8,  "HDNStatus",            "HDN Status",            K::Enumeration, false, true,  false},
    {9,  "LaatsteTPMelding",     "Informatie van TP",     K::Text,        true,  true,  false},
    {10, "I1",                   "Documenten van TP",     K::Text,        true,  false, false},
    {11, "I2",                   "HK actie vereist",      K::Text,        true,  false, false},
    {12, "HKStatusHK",           "%HK Status ",           K::Enumeration, false, true,  false},
    {13, "HKAcceptantHK",        "%HK Acceptant",         K::Text,        false, true,  false},
    {14, "TPGroep",              "%HK Groep",             K::Groups,      false, true,  false},
    {15, "HKTPStatusDatumHK",    "HKTP Statuswijziging ", K::Date,        false, true,  false},
    {16, "TPStatusHK",           "TP Status ",            K::Enumeration, false, true,  false},
    {17, "TPAcceptantHK",        "TP Adviseur ",          K::Text,        false, true,  false},
    {18, "HKTPTPNR",             "TP Kantoor",            K::Office,      false, true,  false},
    {19, "LaatsteAanvraagDatum", "TP Aanvraagdatum",      K::Date,        false, true,  false},
    {20, "LaatsteHKMelding",     "Informatie van HK",     K::Text,        true,  true,  false},
    {21, "I3",                   "TP actie vereist",      K::Text,        true,  false, false},
    {22, "TPStatusTP",           "TP Status",             K::Enumeration, false, true,  false},
    {23, "TPAcceptantTP",        "TP Adviseur",           K::Text,        false, true,  false},
    {24, "HKTPStatusDatumTP",    "HKTP Statuswijziging",  K::Date,        false, true,  false},
    {25, "HKStatusTP",           "%SUB Status",           K::Enumeration, false, true,  false},
    {26, "HKAcceptantTP",        "%SUB Adviseur",         K::Text,        false, true,  false},
    {27, "Schade",               "Schade",                K::Date,        true,  true,  false},
    {28, "Verstuurdatum",        "Verstuurdatum",         K::Date,        false, true,  false},
    {29, "Uitvaart",             "Uitvaart",              K::Date,        true,  true,  false},
    {30, "HKId",                 "Hoofdkantoor",          K::Text,        false, true,  false},
    {31, "HDNactie",             "HDN Actie",             K::Enumeration, false, false, true},
    {32, "MidOffice",            "Mid-Office",            K::Enumeration, false, false, true},
    {33, "LastUserLog",          "Laatste gebruiker",     K::Text,        false, true,  false},
    {34, "PFA",                  "PFA",                   K::Text,        false, true,  false},
    {35, "Samenvatting",         "Samenvatting",          K::Text,        true,  true,  false},
};
// clang-format on

} // namespace

const BrowseColumnDefT &BrowseColumnDef(int aNumber)
{
    if (aNumber < 0 || aNumber >= kBrowseColumnCount)
        return kColumns[0];
    return kColumns[aNumber];
}

QString BrowseColumnCaption(int aNumber, const QString &aHK, const QString &aSUB)
{
    QString caption = QString::fromUtf8(BrowseColumnDef(aNumber).caption);
    caption.replace(QStringLiteral("%HK"), aHK);
    caption.replace(QStringLiteral("%SUB"), aSUB);
    return caption;
}

const EnumerationT *BrowseColumnEnumeration(int aNumber)
{
    switch (aNumber) {
    case 5: return &SoortScenarioEnumerationT::getInstance();
    case 8: return &HDNStatusEnumerationT::getInstance();
    case 12:
    case 25: return &HKStatusEnumerationT::getInstance();
    case 16:
    case 22: return &TPStatusEnumerationT::getInstance();
    case 31: return &HDNactieEnumerationT::getInstance();
    case 32: return &MidOfficeStatusEnumerationT::getInstance();
    default: return nullptr;
    }
}

int BrowseColumnDefaultWidth(int aNumber) { return BrowseColumnDef(aNumber).icon ? 30 : 150; }

QString BrowseViewRegistryName(int aView)
{
    static const char *names[] = {"ALG", "HK", "TP"};
    return QString::fromLatin1(names[qBound(0, aView, 2)]);
}

QString BrowseViewCaption(int aView)
{
    static const char *names[] = {"Algemeen", "Hoofdkantoor", "Tussenpersoon"};
    return QString::fromLatin1(names[qBound(0, aView, 2)]);
}

QString BrowseViewStatusText(int aView)
{
    return QStringLiteral("Weergave ") + BrowseViewCaption(aView).toLower();
}

QList<int> BrowseAvailableColumns(int aView)
{
    QList<int> columns{0, 1, 2, 3, 4, 5, 6, 7, 8, 27, 28, 29, 31, 32, 33, 35};
    if (aView == kViewHoofdkantoor)
        columns << 9 << 10 << 11 << 12 << 13 << 14 << 15 << 16 << 17 << 18 << 19 << 34;
    else if (aView == kViewTussenpersoon)
        columns << 20 << 21 << 22 << 23 << 24 << 25 << 26 << 30;
    std::sort(columns.begin(), columns.end());
    return columns;
}

QList<int> BrowseDefaultColumns(int aView)
{
    QList<int> columns{0, 35};
    if (aView == kViewHoofdkantoor)
        columns << QList<int>{9, 10, 11, 1, 3, 4, 5, 31, 8, 12, 15, 13, 16, 17, 14, 18, 19, 34};
    else if (aView == kViewTussenpersoon)
        columns << QList<int>{20, 21, 1, 3, 4, 5, 31, 8, 22, 24, 23, 25, 26};
    else
        columns << QList<int>{1, 2, 3, 4, 31, 8, 5, 6, 7};
    columns << QList<int>{27, 28, 29, 32, 33};
    return columns;
}

const QList<int> &BrowseColumnListOrder()
{
    static const QList<int> order{0,  1,  2,  3,  4,  5,  6,  7,  31, 8,  32, 33, 9,  10, 11, 12, 15, 13,
                                  16, 17, 14, 18, 19, 34, 20, 21, 22, 24, 23, 25, 26, 27, 28, 30, 29, 35};
    return order;
}

QList<int> BrowsePopupSeparatorsAfter(int aView)
{
    QList<int> after{8, 26, 34, 35};
    if (aView == kViewHoofdkantoor)
        after << 21;
    else if (aView == kViewTussenpersoon)
        after << 11;
    return after;
}

bool ColumnItemT::hasFilter() const
{
    switch (kind) {
    case FilterKindT::Enumeration:
    case FilterKindT::Groups: return !selected.isEmpty();
    case FilterKindT::Text:
    case FilterKindT::Office: return !text.isEmpty();
    case FilterKindT::Date: return lower != 0 || upper != 0;
    }
    return false;
}

void ColumnItemT::clearFilter()
{
    selected = ValueSetT();
    text.clear();
    lower = 0;
    upper = 0;
}
