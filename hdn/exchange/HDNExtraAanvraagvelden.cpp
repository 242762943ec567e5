#include "hdn/exchange/HDNExtraAanvraagvelden.h"

#include "core/base/Numbers.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelInkomen.h"

#include <utility>

namespace {

constexpr int kWFDTekstLengte = 35;
constexpr int kWFDWerksituaties = 3;

// The texts of the header page's choices, by value.
using WFDKeuzeT = std::pair<int, const char *>;
constexpr WFDKeuzeT kWFDComplex[] = {{0, "01 Complex"}, {1, "02 Niet Complex"}};
constexpr WFDKeuzeT kWFDBeloning[] = {{1, "01 Provisie"}, {0, "02 Netto"}, {2, "03 Disagio"}};
constexpr WFDKeuzeT kWFDOnderpand[] = {
    {1, "01 Aankoop Bestaande bouw"}, {0, "02 Aankoop Nieuwbouw"},
    {4, "03 Oversluiten Hypotheek"},  {2, "04 Tweede Hypotheek"},
    {3, "05 Onderhandse Verhoging"},  {9, "06 Eerste Hypotheek"}};

template <std::size_t N> QString wfdKeuze(const WFDKeuzeT (&aTabel)[N], int aWaarde)
{
    for (const WFDKeuzeT &rij : aTabel)
        if (rij.first == aWaarde)
            return QString::fromUtf8(rij.second);
    return QString();
}

class WFDSchrijverT
{
public:
    explicit WFDSchrijverT(QDomDocument &aDocument) : fDocument(aDocument) {}

    QDomElement element(QDomElement &anOuder, const QString &aNaam)
    {
        QDomElement e = fDocument.createElement(aNaam);
        anOuder.appendChild(e);
        return e;
    }
    void tekst(QDomElement &anOuder, const QString &aNaam, const QString &aTekst)
    {
        QDomElement e = element(anOuder, aNaam);
        if (!aTekst.isEmpty())
            e.appendChild(fDocument.createTextNode(aTekst));
    }
    void kort(QDomElement &anOuder, const QString &aNaam, const QString &aTekst)
    {
        tekst(anOuder, aNaam, aTekst.left(kWFDTekstLengte));
    }
    void bedrag(QDomElement &anOuder, const QString &aNaam, double aBedrag)
    {
        tekst(anOuder, aNaam, FloatToDotText(aBedrag));
    }

    void hypotheekgever(QDomElement &aWFD, int aVolgnummer, const QString &aRef,
                        const InkomenArrayFieldT &someInkomens)
    {
        QDomElement gever = element(aWFD, QStringLiteral("Hypotheekgever"));
        gever.setAttribute(QStringLiteral("Volgnummer"), aVolgnummer);
        element(gever, QStringLiteral("RefPartijNAWData"))
            .setAttribute(QStringLiteral("IDREF"), aRef);
        for (int i = 0; i < kWFDWerksituaties; ++i) {
            QDomElement werk = element(gever, QStringLiteral("Werksituatie"));
            werk.setAttribute(QStringLiteral("Volgnummer"), i + 1);
            const InkomenItemDataT *inkomen =
                i < someInkomens.getCount() ? &someInkomens.getItems(i) : nullptr;
            bedrag(werk, QStringLiteral("DertiendeMaand"),
                   inkomen && inkomen->Maand13.getValue() ? inkomen->getInkomenPerMaand() : 0.0);
            bedrag(werk, QStringLiteral("VeertiendeMaand"),
                   inkomen && inkomen->Maand14.getValue() ? inkomen->getInkomenPerMaand() : 0.0);
            bedrag(werk, QStringLiteral("Brutojaarsalaris"),
                   inkomen ? inkomen->getJaarInkomen() : 0.0);
        }
    }

private:
    QDomDocument &fDocument;
};

} // namespace

QString WFDOnderpandTekst(int aSoortScenario)
{
    return wfdKeuze(kWFDOnderpand, aSoortScenario);
}

void SchrijfExtraAanvraagvelden(QDomDocument &aDocument, QDomElement &aWFD,
                                const NewDossierDataT &aDossier)
{
    WFDSchrijverT w(aDocument);
    const HypotheekBerekeningItemDataT *berekening = aDossier.getHypotheekBerekening();

    QDomElement algemeen = w.element(aWFD, QStringLiteral("Algemeen"));
    w.kort(algemeen, QStringLiteral("Verzender"), QStringLiteral("01 Welke FD"));

    QDomElement beloning = w.element(aWFD, QStringLiteral("Beloningstelsel"));
    const HypotheekBerekeningVervolgItemDataT *vervolg =
        berekening ? &berekening->getScenariosVervolg() : nullptr;
    w.kort(beloning, QStringLiteral("AdviesMatch"),
           vervolg ? wfdKeuze(kWFDComplex, vervolg->AdviesMatch.getValue()) : QString());
    w.kort(beloning, QStringLiteral("AdviesOverruleAanwezig"),
           vervolg && vervolg->AdviesmatchOveruleAanwezig.getValue() ? QStringLiteral("J Ja")
                                                                     : QStringLiteral("N Nee"));
    w.kort(beloning, QStringLiteral("Uitbetaling"),
           vervolg ? wfdKeuze(kWFDComplex, vervolg->UitbetalingSoort.getValue()) : QString());
    w.kort(beloning, QStringLiteral("BeloningVariant"),
           vervolg ? wfdKeuze(kWFDBeloning, vervolg->BeloningVariant.getValue()) : QString());

    const AnalyseInkomenDataT &inkomen =
        aDossier.HuidigeSituatie.getHuidigeSituatie().InkomenGegevens.getAnalyseInkomen();
    w.hypotheekgever(aWFD, 1, QStringLiteral("ref2"), inkomen.LoonInkomensClient);
    w.hypotheekgever(aWFD, 2, QStringLiteral("ref3"), inkomen.LoonInkomensPartner);

    QDomElement opzet = w.element(aWFD, QStringLiteral("FinancieringsOpzet"));
    const int soort = berekening ? berekening->SoortScenario.getValue() : -1;
    const auto waarde = [berekening](double (HypotheekBerekeningItemDataT::*aGetter)() const) {
        return berekening ? (berekening->*aGetter)() : 0.0;
    };
    w.tekst(opzet, QStringLiteral("Onderpand"), WFDOnderpandTekst(soort));
    w.bedrag(opzet, QStringLiteral("Verbouwingskosten"),
             waarde(&HypotheekBerekeningItemDataT::getVerbouwingskosten));
    w.bedrag(opzet, QStringLiteral("Boeterente"),
             soort == ssOversluiten ? berekening->Oversluiten.getOversluiten().Boeterente.getValue()
                                    : 0.0);
    const bool nieuwbouw = soort == ssAankoopNieuwbouw;
    w.bedrag(opzet, QStringLiteral("Meerwerk"),
             nieuwbouw ? berekening->AankoopNieuwbouw.getNieuwbouw().Meerwerk.getValue() : 0.0);
    w.bedrag(opzet, QStringLiteral("MeerwerkVolumeVergrotend"),
             nieuwbouw ? berekening->AankoopNieuwbouw.getNieuwbouw().VolumeMeerwerk.getValue()
                       : 0.0);
    using G = double (HypotheekBerekeningItemDataT::*)() const;
    static const std::pair<const char *, G> kKosten[] = {
        {"EBV", &HypotheekBerekeningItemDataT::getEnergieBesparendeVoorzieningen},
        {"NotariskostenHypotheek", &HypotheekBerekeningItemDataT::getNotariskostenHypotheek},
        {"Taxatiekosten", &HypotheekBerekeningItemDataT::getTaxatiekosten},
        {"Afsluitprovisie", &HypotheekBerekeningItemDataT::getAfsluitprovisieBedrag},
        {"BorgtochtprovisieNHG", &HypotheekBerekeningItemDataT::getBorgtochtprovisieNHG},
        {"Makelaarscourtage", &HypotheekBerekeningItemDataT::getMakelaarscourtage},
        {"Overdrachtsbelasting", &HypotheekBerekeningItemDataT::getOverdrachtsbelasting},
        {"NotariskostenLevering", &HypotheekBerekeningItemDataT::getNotariskostenLevering},
        {"Bereidstellingsprovisie", &HypotheekBerekeningItemDataT::getBereidstellingsProvisie},
        {"OverigeFinancieringskosten",
         &HypotheekBerekeningItemDataT::getOverigeFinancieringskosten},
    };
    for (const auto &[naam, getter] : kKosten)
        w.bedrag(opzet, QString::fromLatin1(naam), waarde(getter));
}
