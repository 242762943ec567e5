#include "model/databases/KlantProfielVragenVulling.h"

#include "persistence/DatabaseSession.h"
#include "persistence/SQLResultSet.h"

#include <QString>
#include <QVariant>

namespace kpvragen_vulling {

// The questionnaire's themes, in its order.
constexpr const char *kGroepen[] = {"Algemeen",         "Doelstellingen", "Inkomensvoorzieningen", "Risicobereidheid",
                                    "Hypotheken",       "Vermogensopbouw", "Arbeidsongeschiktheid", "Pensioen",
                                    "Nabestaanden",     "Werkloosheid"};

struct AntwoordT
{
    const char *tekst;
    int type; // 0 "Radiocheckbox" ... 5 "Edit + label"
};

struct VraagT
{
    int groep; // position in the groups' order
    const char *vraag;
    const char *omschrijving;
    int volgorde;
    bool pfa, actief, basis, verplicht;
    std::initializer_list<AntwoordT> antwoorden;
};

const VraagT kVragen[] = {
    {0, "Hoe wilt u bij voorkeur door ons geïnformeerd worden?", "Demonstratievraag (basis)", 1, true, true, true, true,
     {{"Per e-mail", 0}, {"Telefonisch", 0}, {"Anders, namelijk", 1}}},
    {1, "Wat is het belangrijkste doel van uw financiering?", "Demonstratievraag", 1, true, true, false, true,
     {{"Zo laag mogelijke maandlasten", 0}, {"Zo snel mogelijk schuldenvrij", 0}, {"Toelichting", 2}}},
    {3, "Hoe vangt u een tegenvaller in uw inkomen op?", "Demonstratievraag", 1, false, true, false, false,
     {{"Uit mijn spaargeld", 0}, {"Door mijn uitgaven te beperken", 0}, {"Dat kan ik niet", 0}}},
    {7, "Weet u welk pensioen u later ontvangt?", "Demonstratievraag (niet actief)", 1, false, false, false, false,
     {{"Bedrag per jaar", 5}}},
};

QString utf8(const char *aTekst) { return QString::fromUtf8(aTekst); }

} // namespace kpvragen_vulling

using namespace kpvragen_vulling;

namespace KlantProfielVragenVulling {

void groepen(DatabaseSessionT &aSession)
{
    int volgorde = 0;
    for (const char *groep : kGroepen)
        aSession.execute(QStringLiteral("INSERT INTO KlProfGroep (ProfielOms, Volgorde) VALUES (?, ?)"),
                         {utf8(groep), ++volgorde});
}

void vragen(DatabaseSessionT &aSession)
{
    for (const VraagT &v : kVragen)
        aSession.execute(QStringLiteral("INSERT INTO klprofvraag (ProfGroepID, V1, V2, M1, M2, PFA, Volgorde, Actief, "
                                        "Basis, Score, Verplicht) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {v.groep, utf8(v.vraag), utf8(v.omschrijving), QString(), QString(), int(v.pfa), v.volgorde,
                          int(v.actief), int(v.basis), 0, int(v.verplicht)});
}

void antwoorden(DatabaseSessionT &aSession)
{
    for (const VraagT &v : kVragen) {
        const SQLRowSetPtr rijen =
            aSession.select(QStringLiteral("SELECT ID FROM klprofvraag WHERE V1 = ?"), {utf8(v.vraag)});
        if (!rijen || rijen->rows.empty())
            continue;
        const QVariant id = rijen->rows.front().value(0);
        int volgorde = 0;
        for (const AntwoordT &a : v.antwoorden)
            aSession.execute(
                QStringLiteral("INSERT INTO klprofantw (ProfVraagID, V1, Volgorde, VraagType) VALUES (?, ?, ?, ?)"),
                {id, utf8(a.tekst), ++volgorde, a.type});
    }
}

} // namespace KlantProfielVragenVulling
