#pragma once

// The rules of the mixed-insurance pages that need no screen: the starting
// positions a product offers and the height of their list, the profit-form
// text, the deposit and withdrawal series of a policy (counting, finding,
// adding and removing them), and the checks of one series.

#include "core/base/Dates.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ExtraStortingDataT;
class ExtraStortingenFieldT;

// ---- starting positions ------------------------------------------------------

// The positions the properties page may offer, in order.
const QList<int> &GemVerzUitgangspositiesBekend();
// What the page offers: the known positions the module allows; for "TUUL"
// in an office whose flexible product is "UL33" only 0, 7 and 14.
QList<int> GemVerzUitgangsposities(const std::function<bool(int)> &aMogelijk, const QString &aProductCode,
                                   const QString &aFlexxProductId);
// The list's height: 20 pixels per position plus 16, at least 75.
int GemVerzUitgangspositieHoogte(int anAantal);

// ---- profit sharing ------------------------------------------------------------

// The profit form of the three check boxes "Som winstbijschrijving",
// "Vaste winstuitkering" and "Uitkering = leningbedrag", in the joint form
// when both persons are insured.
QString GemVerzWinstVorm(bool aSom, bool aVast, bool aLening, bool aBeiden);

// ---- series ----------------------------------------------------------------------

inline constexpr int kGemVerzMaxSeries = 3;
inline constexpr int kOpnameStortingStorting = 0;
inline constexpr int kOpnameStortingOpname = 1;

// Withdrawal series are the items marked "Opname"; every other item counts
// as a deposit series.
int GemVerzAantalOnttrekkingen(const ExtraStortingenFieldT &aLijst);
int GemVerzAantalStortingen(const ExtraStortingenFieldT &aLijst);
// The n-th (from 1) withdrawal item, or the n-th item marked "Storting";
// none when there is no such item.
ExtraStortingDataT *GemVerzSerie(ExtraStortingenFieldT &aLijst, bool aStorting, int aSerie);
// Brings the list to the counts: missing withdrawals are appended as
// "Opname <n>", missing deposits as "Storting <n>"; surplus ones are removed
// from the end of the list (deposits: only items marked "Storting").
void GemVerzPasSeriesAan(ExtraStortingenFieldT &aLijst, int anOnttrekkingen, int aStortingen);

// ---- one series -----------------------------------------------------------------

// Terms offered on a series page ("MGMWPP": quarter, half year and year only).
QList<int> GemVerzSerieTermijnen(const QString &aProductCode);
// The first day a series may start on: the insurance's start, or for series
// 2 and 3 the end of the previous series of the same kind when it exists.
TDateTime GemVerzVroegsteStart(ExtraStortingenFieldT &aLijst, bool aStorting, int aSerie, TDateTime anIngang);
// The end date of a series: the begin date plus the months, the day clamped
// to the end of a shorter month.
TDateTime GemVerzSerieEinde(TDateTime aBegin, int aMaanden);

enum class GemVerzSerieVeldT
{
    Bedrag,
    Termijn,
    Begindatum,
    Duur
};

struct GemVerzSerieInvoerT
{
    bool storting = true;
    std::optional<double> bedrag;
    std::optional<int> termijn;
    TDateTime begin = 0; // 0: empty
    std::optional<int> duur;
    TDateTime vroegsteStart = 0;
    TDateTime ingang = 0;
    QString productCode;
};

struct GemVerzSerieFoutT
{
    QString tekst;
    GemVerzSerieVeldT veld;
};

// The checks of a series page, in order; the first that fails.
std::optional<GemVerzSerieFoutT> GemVerzControleerSerie(const GemVerzSerieInvoerT &anInvoer);
