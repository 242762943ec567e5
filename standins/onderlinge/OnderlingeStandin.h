#pragma once

#include "standins/core/SiScenario.h"

#include <QString>

// The demonstration "prdf_og.dll" of Onderlinge 's Gravenhage: the catalogue
// of its product groups, the input template of each product and the
// calculation of a product input, priced by the stand-in core's method.
//
// Product groups and their tariff keys (product codes in brackets):
//   HYP    capital insurances 30 (301), 31 (311), 2-30 (302), 2-31 (312),
//          76 (761) and term life 20 (201), 20/03 (203), 1-20/03 (213),
//          2-20 (202), 2-20/03 (223), 4-20/03 (243)
//   ZVRIS  the same term-life products
//   BGRF   funeral 10 (101)
//   KSPR   target saving 40 (401)
//   LYFKV  annuity build-up 6-30 (20), 6-76 (58), 6-79 (60)
//
// The method, per kind (rate r = PERC_REND_ACT, terms from CODE_TERMIJN,
// months between DATUM_INGANG and DATUM_EIND):
//   term life      the risk premium of BEDRAG_UITGANGSPUNT: level ("20"),
//                  linear by PERC_KAP_DALEND ("/03"), annuity-shaped at
//                  PERC_ANNUITEIT ("1-", "4-"), for one or two lives
//   funeral        a whole-life cover of BEDRAG_UITGANGSPUNT to age 100, paid
//                  until DATUM_EIND_PREMIEBET or as a single premium ("KPS")
//   capital        the guaranteed capital G is BEDRAG_UITGANGSPUNT, or
//                  PERC_KAP_LEVEN % of it with tariff "LEVEN"; the savings
//                  premium reaches G at r after 3 % costs and a policy cost of
//                  25 euro a year; the death cover is G ("30") or
//                  BEDRAG_UITGANGSPUNT ("31"); "76" returns the premiums on
//                  death for 4 % of the savings premium; the example capitals
//                  are the same premiums at 6.1 %, 4.8 % and 4.0 %
//   target saving  the premium reaches DOELVERMOGEN at VOORBEELDRENDEMENT;
//                  the guaranteed capital is its value at r
//   annuity        "PEXIS": the capital BEDRAG_UITGANGSPUNT builds up at r;
//                  "KAP": the premium for that capital ("6-76" adds 4 %, "6-79"
//                  2 % for its death cover)
// Series hold one item per point the library reports: months 12, 24, ...,
// 120, 180, 240, 300 and 360 counted from January of the start year, and the
// end of the term.
namespace si::onderlinge {

constexpr const char *kComponent = "prdf_og";

QString versie();

// The product list of a group ("" for an unknown group).
QString productLijst(const QString &aGroep);
// The input template of a product; empty for an unknown code.
QString sjabloon(const QString &aCode, bool aKoopsom);

// The check number of a rate row: (yyyymmdd + rate x 10000) mod 9973.
int controleGetal(int aJjjjmmdd, double aRente);
// The rate-check text is accepted: this library's version and the right
// check number.
bool rekenrenteGoed(const QString &aTekst);

struct ResultaatT
{
    // 0 done; another number failed (or warned) with the message.
    int status = 0;
    QString codes;
    QString waarden;
    QString melding;
};

// The calculation of a product. aNiveau 1 to 3 scripts a message of that
// level (1 still calculates).
ResultaatT bereken(const QString &aCode, const QString &aProductInvoer, const QString &aPersonenInvoer,
                   ScenarioT aScenario = ScenarioT::Normaal, int aNiveau = 0);

// A message of the library: "STRING_MELDING=" text ESC "CODE_MELDINGNIVEAU="
// level ESC.
QString melding(const QString &aTekst, int aNiveau);

} // namespace si::onderlinge
