#include "hdn/definitions/HDNVeldPlaatsen.h"

#include <QStringList>

#include <array>

namespace {

struct PlaatsT
{
    const char *tab;
    const char *pagina;
    const char *groep;
};

// The current home and its mortgage, as the inventory asks them.
constexpr PlaatsT kHuidigeWoning{"Onderpand", "Huidige koopwoning- en hypotheekgegevens", "Woninggegevens"};
constexpr PlaatsT kHuidigeHypotheek{"Onderpand", "Huidige koopwoning- en hypotheekgegevens", "Hypotheekgegevens"};
constexpr PlaatsT kHuidigeDelen{"Onderpand", "Huidige koopwoning- en hypotheekgegevens",
                                "Gegevens huidige leningdelen"};
constexpr PlaatsT kHuidigeVerkoop{"Onderpand", "Huidige koopwoning- en hypotheekgegevens", "Taxatie en verkoop"};
constexpr PlaatsT kHuidigeInschrijving{"Onderpand", "Huidige koopwoning- en hypotheekgegevens",
                                       "Hypothecaire inschrijving en vervreemdingssaldo"};

struct VeldPlaatsT
{
    const char *element;
    // The field as its page labels it, with what it belongs to.
    const char *veld;
    const PlaatsT &plaats;
};

const std::array kVeldPlaatsen = {
    VeldPlaatsT{"OorspronkelijkeIngDt", "\"Ingangsdatum\" van leningdeel 1", kHuidigeDelen},
    VeldPlaatsT{"FinancierBestaandeHyp", "\"Huidige financier\"", kHuidigeHypotheek},
    VeldPlaatsT{"OmschrFinancier", "\"Huidige financier\"", kHuidigeHypotheek},
    VeldPlaatsT{"NrBestaandeHyp", "\"Huidig hypotheeknummer\"", kHuidigeHypotheek},
    VeldPlaatsT{"SaldoBestaandeHyp", "\"(resterend) Bedrag Box1\" van de leningdelen", kHuidigeDelen},
    VeldPlaatsT{"OorsprHoofdsom", "\"(Oorspronkelijk) Leningbedrag\" van de leningdelen", kHuidigeDelen},
    VeldPlaatsT{"BedragHuidigLeningdeel", "\"(resterend) Bedrag Box1\" van het leningdeel", kHuidigeDelen},
    VeldPlaatsT{"RestantSaldoHuidigLeningdeel", "\"(resterend) Bedrag Box1\" van het leningdeel", kHuidigeDelen},
    VeldPlaatsT{"RentePctHuidigLeningdeel", "\"Rente %\" van het leningdeel", kHuidigeDelen},
    VeldPlaatsT{"DuurInMndHuidigLeningdeel", "\"Originele looptijd mnd\" van het leningdeel", kHuidigeDelen},
    VeldPlaatsT{"RenteVastInMndHuidigLeningdeel", "\"Oorspr. rentevastper. mnd\" van het leningdeel", kHuidigeDelen},
    VeldPlaatsT{"AflossingsVormHuidigLeningdeel", "\"Hypotheekvorm\" van het leningdeel", kHuidigeDelen},
    VeldPlaatsT{"BedragInschrijving", "\"Ruimte hypothecaire inschrijving\"", kHuidigeInschrijving},
    VeldPlaatsT{"MarktWaarde", "\"Marktwaarde\"", kHuidigeWoning},
    VeldPlaatsT{"ExecWaarde", "\"Executiewaarde\"", kHuidigeWoning},
    VeldPlaatsT{"VerkoopDt", "\"Einddatum ontbindende voorwaarden\"", kHuidigeVerkoop},
    VeldPlaatsT{"OntbVwdnDt", "\"Einddatum ontbindende voorwaarden\"", kHuidigeVerkoop},
};

} // namespace

QString HDNWaarInTeVullen(const QString &anElement)
{
    const QString naam = anElement.section(QLatin1Char('.'), -1).section(QLatin1Char('/'), -1).section(QLatin1Char('['), 0, 0);
    for (const VeldPlaatsT &v : kVeldPlaatsen) {
        if (naam != QLatin1String(v.element))
            continue;
        return QStringLiteral("vul %1 in op tab \"%2\", pagina \"%3\" (groep \"%4\")")
            .arg(QString::fromUtf8(v.veld), QString::fromUtf8(v.plaats.tab), QString::fromUtf8(v.plaats.pagina),
                 QString::fromUtf8(v.plaats.groep));
    }
    return QString();
}

QString HDNMetPlaats(const QString &aBevinding, const QStringList &someElementen)
{
    for (const QString &element : someElementen) {
        const QString waar = HDNWaarInTeVullen(element);
        if (waar.isEmpty())
            continue;
        QString uit = aBevinding;
        if (uit.endsWith(QLatin1Char('.')))
            uit.chop(1);
        return uit + QStringLiteral(": ") + waar + QLatin1Char('.');
    }
    return aBevinding;
}
