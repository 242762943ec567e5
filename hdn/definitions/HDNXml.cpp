#include "hdn/definitions/HDNXml.h"

#include "core/platform/MiscClasses.h"
#include "hdn/definitions/HDNDefinitieNodes.h"

#include <functional>

namespace {

void toonLaadFout(const QString &aPad, const QString &aTekst)
{
    ShowTarvoMessage(QStringLiteral("HDN Businessrule ") + aPad + QStringLiteral(": ") + aTekst);
}

template <typename T>
std::unique_ptr<HDNEntiteitT> maak()
{
    return std::make_unique<T>();
}

struct TopEntiteitT
{
    const char *naam;
    std::unique_ptr<HDNEntiteitT> (*maak)();
    HDNSlotT slot;
};

// Which top-level name gets which kind and slot; compared exactly.
constexpr TopEntiteitT kTopEntiteiten[] = {
    {"Header", &maak<HDNEntiteitT>, HDNSlotT::Header},
    {"RoerendeOnroerendeZaken", &maak<HDNEntiteitT>, HDNSlotT::RoerendeOnroerendeZaken},
    {"Taxatie", &maak<HDNTaxatieEntiteitT>, HDNSlotT::Taxatie},
    {"Opdrachtgever", &maak<HDNOpdrachtgeverEntiteitT>, HDNSlotT::Opdrachtgever},
    {"VerzekeringNemer", &maak<HDNVerzekeringnemerEntiteitT>, HDNSlotT::VerzekeringNemer},
    {"Verzekerde", &maak<HDNVerzekerdeEntiteitT>, HDNSlotT::Verzekerde},
    {"PremieBetaler", &maak<HDNPremieBetalerEntiteitT>, HDNSlotT::PremieBetaler},
    {"HuidigObject", &maak<HDNHuidigObjectEntiteitT>, HDNSlotT::HuidigObject},
    {"Aanvrager", &maak<HDNAanvragerEntiteitT>, HDNSlotT::Aanvrager},
    {"Hypotheekgever", &maak<HDNAanvragerEntiteitT>, HDNSlotT::Aanvrager},
    {"Borgsteller", &maak<HDNEntiteitT>, HDNSlotT::Borgsteller},
    {"PartijNAWData", &maak<HDNPartijNAWDataEntiteitT>, HDNSlotT::PartijNAWData},
    {"Makelaar", &maak<HDNMakelaarEntiteitT>, HDNSlotT::Makelaar},
    {"Notaris", &maak<HDNNotarisEntiteitT>, HDNSlotT::Notaris},
    {"TussenPersoon", &maak<HDNEntiteitT>, HDNSlotT::TussenPersoon},
    {"Verzorger", &maak<HDNVerzorgerEntiteitT>, HDNSlotT::Verzorger},
    {"Object", &maak<HDNObjectEntiteitT>, HDNSlotT::Object},
    {"Lening", &maak<HDNLeningEntiteitT>, HDNSlotT::Lening},
    {"FinancieleDekking", &maak<HDNFinancieleDekkingEntiteitT>, HDNSlotT::FinancieleDekking},
    {"WoonAOV", &maak<HDNWoonlastenverzekeringEntiteitT>, HDNSlotT::WoonAOV},
    {"AOV", &maak<HDNWoonlastenverzekeringEntiteitT>, HDNSlotT::WoonAOV},
    {"WoonlastenVerzekering", &maak<HDNWLVEntiteitT>, HDNSlotT::WoonlastenVerzekering},
};

// Per message kind, in the order of HDNBerichtSoortT: the root attribute
// "bericht" of its definitions, the root element of its messages and what the
// error callback hears when a definition is of another kind.
struct BerichtSoortT
{
    const char *tekst;
    const char *root;
    const char *geenDefinitie;
};
constexpr BerichtSoortT kSoorten[] = {
    {"AX", "OfferteAanvraag", "Het bestand is geen businessrule offerteaanvraag bestand"},
    {"LX", "LevenAanvraag", "Het bestand is geen businessrule Levenverzekeringaanvraag bestand"},
    {"TX", "TaxatieAanvraag", "Het bestand is geen businessrule Taxatieaanvraag bestand"},
};

} // namespace

QString HDNBerichtSoortTekst(HDNBerichtSoortT aSoort)
{
    return QString::fromLatin1(kSoorten[std::size_t(aSoort)].tekst);
}

QString HDNBerichtRoot(HDNBerichtSoortT aSoort)
{
    return QString::fromLatin1(kSoorten[std::size_t(aSoort)].root);
}

// ---- hdnxmlT ------------------------------------------------------------------

QDomDocument *hdnxmlT::LoadDefinition(const QString &aFileName)
{
    try {
        LaadBestand(aFileName);
    } catch (const EMyXMLFout &fout) {
        toonLaadFout(aFileName, fout.message());
        return nullptr;
    }
    return &fDocument;
}

HDNControleUitkomstT hdnxmlT::Check(HDNBerichtSoortT aSoort) const
{
    if (RootElement().attribute(QStringLiteral("bericht")) == HDNBerichtSoortTekst(aSoort))
        return {};
    return {1, QString::fromUtf8(kSoorten[std::size_t(aSoort)].geenDefinitie)};
}

HDNControleUitkomstT hdnxmlT::CheckAX() const
{
    return Check(HDNBerichtSoortT::AX);
}

HDNControleUitkomstT hdnxmlT::CheckLX() const
{
    return Check(HDNBerichtSoortT::LX);
}

HDNControleUitkomstT hdnxmlT::CheckTX() const
{
    return Check(HDNBerichtSoortT::TX);
}

// ---- BusinessruleObjectT ----------------------------------------------------------

BusinessruleObjectT::~BusinessruleObjectT() = default;

void BusinessruleObjectT::LoadEntities(const QDomElement &aRoot)
{
    const std::vector<QDomElement> kinderen = HDNElementKinderen(aRoot);
    for (int i = 0; i < int(kinderen.size()); ++i) {
        const QDomElement &node = kinderen[std::size_t(i)];
        const QString naam = node.attribute(QStringLiteral("naam"));
        for (const TopEntiteitT &top : kTopEntiteiten) {
            if (naam != QLatin1String(top.naam))
                continue;
            std::unique_ptr<HDNEntiteitT> entiteit = top.maak();
            entiteit->LoadFromNode(node, i);
            fSlots[std::size_t(top.slot)] = std::move(entiteit);
            break;
        }
    }
}

std::unique_ptr<BusinessruleObjectT> LaadBusinessrules(hdnxmlT &aXml, const QString &aPad, HDNBerichtSoortT aSoort)
{
    if (!aXml.LoadDefinition(aPad))
        return nullptr;
    const HDNControleUitkomstT controle = aXml.Check(aSoort);
    if (!controle.isGoed()) {
        aXml.Melding(controle.melding);
        return nullptr;
    }
    auto businessrules = std::make_unique<BusinessruleObjectT>();
    try {
        businessrules->LoadEntities(aXml.RootElement());
    } catch (const EHDNDefinitieFout &fout) {
        toonLaadFout(aPad, fout.message());
        return nullptr;
    }
    return businessrules;
}
