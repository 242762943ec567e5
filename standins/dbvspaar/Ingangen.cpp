// The four methods of the demonstration "DbvSpaarInvest.dll".

#include "insurers/europelife/DbvSpaarInvestAbi.h"
#include "standins/core/SiTekst.h"
#include "standins/dbvspaar/DbvSpaarStandin.h"

namespace {

int32_t dbvAntwoord(const char *anIngang, const si::dbvspaar::VraagT &aVraag, bool anOverzicht, TarvoUtf16 *anAntwoord,
                    int32_t aCapaciteit, int32_t *aLengte)
{
    si::vang(QLatin1String(si::dbvspaar::kComponent), QLatin1String(anIngang), si::dbvspaar::tekst(aVraag).toUtf8());
    const si::ScenarioT scenario = si::scenario();
    si::voerStoringUit(scenario);
    const QString a = anOverzicht ? si::dbvspaar::overzicht(aVraag, scenario) : si::dbvspaar::aanvraag(aVraag, scenario);
    int lengte = 0;
    const int r = si::schrijfUtf16(a, anAntwoord, int(aCapaciteit), &lengte);
    if (aLengte)
        *aLengte = lengte;
    return r;
}

si::dbvspaar::VraagT dbvZonder(const double *k, const double *r, const TarvoUtf16 *s, int32_t j, const int32_t *n, double d,
                               int32_t g1, const int32_t *l1, int32_t g2, const int32_t *l2)
{
    si::dbvspaar::VraagT v;
    v.kapitaal = *k;
    v.rente = *r;
    v.startdatum = si::leesUtf16(s);
    v.looptijdJaren = j;
    v.aantalVerzekerden = *n;
    v.aanvangsstorting = d;
    v.geslacht1 = g1;
    v.leeftijd1 = *l1;
    v.geslacht2 = g2;
    v.leeftijd2 = *l2;
    return v;
}

} // namespace

#define DBV_ZONDER_ARGS                                                                                               \
    double *k, double *r, const TarvoUtf16 *s, int32_t j, int32_t *n, double d, int32_t g1, int32_t *l1, int32_t g2, \
        int32_t *l2, const TarvoUtf16 *, int32_t, TarvoUtf16 *a, int32_t c, int32_t *len
#define DBV_MET_ARGS                                                                                                 \
    double *k, double *r, const TarvoUtf16 *s, int32_t j, int32_t h, double *v, int32_t *n, int32_t, int32_t g1,    \
        int32_t *l1, int32_t g2, int32_t *l2, const TarvoUtf16 *, int32_t, TarvoUtf16 *a, int32_t c, int32_t *len

TARVO_COMPONENT_INGANG int32_t BerekenAanvraagZonderHoogLaag(DBV_ZONDER_ARGS)
{
    return dbvAntwoord(DBV_AANVRAAG_ZONDER, dbvZonder(k, r, s, j, n, d, g1, l1, g2, l2), false, a, c, len);
}

TARVO_COMPONENT_INGANG int32_t BerekenOverzichtZonderHoogLaag(DBV_ZONDER_ARGS)
{
    return dbvAntwoord(DBV_OVERZICHT_ZONDER, dbvZonder(k, r, s, j, n, d, g1, l1, g2, l2), true, a, c, len);
}

namespace {
si::dbvspaar::VraagT dbvMet(const double *k, const double *r, const TarvoUtf16 *s, int32_t j, int32_t h, const double *v,
                            const int32_t *n, int32_t g1, const int32_t *l1, int32_t g2, const int32_t *l2)
{
    si::dbvspaar::VraagT vr = dbvZonder(k, r, s, j, n, 0, g1, l1, g2, l2);
    vr.metHoogLaag = true;
    vr.maandenHoog = h;
    vr.verhouding = *v;
    return vr;
}
} // namespace

TARVO_COMPONENT_INGANG int32_t BerekenAanvraagMetHoogLaag(DBV_MET_ARGS)
{
    return dbvAntwoord(DBV_AANVRAAG_MET, dbvMet(k, r, s, j, h, v, n, g1, l1, g2, l2), false, a, c, len);
}

TARVO_COMPONENT_INGANG int32_t BerekenOverzichtMetHoogLaag(DBV_MET_ARGS)
{
    return dbvAntwoord(DBV_OVERZICHT_MET, dbvMet(k, r, s, j, h, v, n, g1, l1, g2, l2), true, a, c, len);
}
