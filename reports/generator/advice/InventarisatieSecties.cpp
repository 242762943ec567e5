#include "reports/generator/advice/InventarisatieSecties.h"

#include "model/ModelUitgaven.h"
#include "model/ModelUitgavenGroepen.h"

#include "calculation/engine/FormatBedrag.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHuidigeWoonsituatie.h"
#include "model/ModelInkomen.h"
#include "model/ModelOnderpand.h"
#include "model/ModelZelfstandigInkomen.h"
#include "model/WoningOZB.h"
#include "products/controller/BlackboxController.h"
#include "products/controller/MijDB.h"
#include "products/records/BlackboxRecords.h"
#include "reports/framework/Report.h"
#include "reports/framework/Word97Line.h"
#include "reports/generator/UitvoerCache.h"
#include "reports/generator/advice/GeldverstrekkerBron.h"
#include "reports/generator/advice/GeneratorTeksten.h"
#include "reports/generator/advice/InventarisatieRegels.h"
#include "reports/generator/advice/OnderpandVariabelen.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <array>
#include <exception>
#include <memory>
#include <utility>

namespace {

constexpr int kInvKop = AbstactLineT::kBold | AbstactLineT::kUnderline;
constexpr int kInvVet = AbstactLineT::kBold;
// The kinds of the client's current housing that have a paragraph.
constexpr int kInvKoopwoning = 1;
constexpr int kInvHuurwoning = 2;

void invVoeg(LineListT &aLijst, std::unique_ptr<Word97LineT> aRegel)
{
    aLijst.push_back(std::move(aRegel));
}

void invLabel(LineListT &aLijst, const QString &aLabel, int aStijl, int anIndent)
{
    invVoeg(aLijst, Word97LineT::CreateLabel(aLabel, aStijl, anIndent));
}

// One text line of a person: its label key and how its value is read.
struct InvPersoonRegelT
{
    const char *Sleutel;
    QString (*Waarde)(const PersoonsGegevensFieldT &);
};

// The name lines every person has; the partner's birth name reads
// "Gebortenaam:", as the document has always shown it.
const std::array<InvPersoonRegelT, 4> &invNaamRegels()
{
    static const std::array<InvPersoonRegelT, 4> regels{{
        {"InvAchternaam", [](const PersoonsGegevensFieldT &p) { return p.Achternaam.getValue(); }},
        {"InvGeboortenaam",
         [](const PersoonsGegevensFieldT &p) { return p.Geboortenaam.getValue(); }},
        {"InvVoorvoegsel",
         [](const PersoonsGegevensFieldT &p) { return p.Voorvoegsel.getValue(); }},
        {"InvVoorletters", [](const PersoonsGegevensFieldT &p) { return p.Voornaam.getValue(); }},
    }};
    return regels;
}

const std::array<InvPersoonRegelT, 5> &invAdresRegels()
{
    static const std::array<InvPersoonRegelT, 5> regels{{
        {"InvStraat", [](const PersoonsGegevensFieldT &p) { return p.Straat.getValue(); }},
        {"InvHuisnummer", [](const PersoonsGegevensFieldT &p) { return p.Huisnummer.getValue(); }},
        {"InvHuisnummerToevoeging",
         [](const PersoonsGegevensFieldT &p) { return p.Huisnummertoevoeging.getValue(); }},
        {"InvPostcode", [](const PersoonsGegevensFieldT &p) { return p.Postcode.getValue(); }},
        {"InvWoonplaats", [](const PersoonsGegevensFieldT &p) { return p.Plaats.getValue(); }},
    }};
    return regels;
}

const BijAfVerItemDataT &invBijAfVer(const AnalyseInkomenFieldT &anInkomen, bool isClient)
{
    return (isClient ? anInkomen.getBijAfVersClient() : anInkomen.getBijAfVersPartner())
        .getObject();
}

const SpecificatieInkomenFieldT &invSpec(const AnalyseInkomenFieldT &anInkomen, bool isClient)
{
    return isClient ? anInkomen.getSpecInkomenClient() : anInkomen.getSpecInkomenPartner();
}

bool invHeeftBijtelling(const SpecificatieInkomenFieldT &aSpec)
{
    return aSpec.BijtellingAlimentatie.getValue() || aSpec.BijtellingAuto.getValue() ||
           aSpec.BijtellingOverig.getValue();
}

bool invHeeftAftrekpost(const SpecificatieInkomenFieldT &aSpec)
{
    return aSpec.AftrekpostAlimentatie.getValue() || aSpec.AftrekpostLijfrente.getValue() ||
           aSpec.AftrekpostOverig.getValue();
}

bool invHeeftKrediet(const SpecificatieInkomenFieldT &aSpec)
{
    return aSpec.VerplichtingDK.getValue() || aSpec.VerplichtingPL.getValue();
}

// Whether the client, or the partner when there is one, has it.
bool invIemandHeeft(const AnalyseInkomenFieldT &anInkomen, bool aPartner,
                    bool (*aHeeft)(const SpecificatieInkomenFieldT &))
{
    return aHeeft(anInkomen.getSpecInkomenClient()) ||
           (aPartner && aHeeft(anInkomen.getSpecInkomenPartner()));
}

} // namespace

InventarisatieSectiesT::InventarisatieSectiesT(InventarisatieBronT aBron) : fBron(std::move(aBron))
{
}

bool InventarisatieSectiesT::heeftPartner() const
{
    return fBron.Situatie.heeftPartner();
}

void InventarisatieSectiesT::bedrag(LineListT &aLijst, const QString &aLabel, double aBedrag,
                                    int anIndent, bool aMetCenten) const
{
    const bool teken = fBron.MetValutaTeken ? fBron.MetValutaTeken() : true;
    invVoeg(aLijst, Word97LineT::CreateAmount(true, aLabel, aBedrag, 0, anIndent, teken, false,
                                              aMetCenten, false));
}

// ---- Algemeen

LineListT InventarisatieSectiesT::BuildInventarisatieAlgemeen() const
{
    LineListT lijst;
    invLabel(lijst, inventarisatie::Tekst("InvAlgemeen"), kInvKop, 0);
    const AnalyseAlgemeenDataT &algemeen =
        fBron.Situatie.getHuidigeSituatie().AlgemeneGegevens.getAnalyseAlgemeen();
    inventarisatie::TekstRegel(lijst, "InvOmschrijving", algemeen.Omschrijving.getValue(), 0);
    if (fBron.Item)
        invVoeg(lijst, Word97LineT::CreateDate(inventarisatie::Tekst("InvPasseerdatum"),
                                               fBron.Item->getIngangsdatum(), 0, 0));
    return lijst;
}

// ---- Persoonlijk

void InventarisatieSectiesT::addPersoonLines(LineListT &aLijst,
                                             const PersoonsGegevensFieldT &aPersoon, bool isClient,
                                             int anIndent) const
{
    const HuidigeSituatieDataT &hs = fBron.Situatie.getHuidigeSituatie();
    const AnalyseAlgemeenDataT &algemeen = hs.AlgemeneGegevens.getAnalyseAlgemeen();
    for (const InvPersoonRegelT &r : invNaamRegels()) {
        const bool gebortenaam =
            !isClient && QLatin1String(r.Sleutel) == QLatin1String("InvGeboortenaam");
        inventarisatie::TekstRegel(aLijst, gebortenaam ? "InvGeboortenaamPartner" : r.Sleutel,
                                   r.Waarde(aPersoon), anIndent);
    }
    if (!isClient && algemeen.PartnerHeeftAdresClient.getValue())
        inventarisatie::TekstRegel(aLijst, "InvAdres", inventarisatie::Tekst("InvAdresGelijk"),
                                   anIndent);
    else
        for (const InvPersoonRegelT &r : invAdresRegels())
            inventarisatie::TekstRegel(aLijst, r.Sleutel, r.Waarde(aPersoon), anIndent);
    inventarisatie::TekstRegel(aLijst, "InvGeslacht", aPersoon.Geslacht.getDisplayName(), anIndent);
    invVoeg(aLijst, Word97LineT::CreateDate(inventarisatie::Tekst("InvGeboortedatum"),
                                            aPersoon.GeboorteDatum.getValue(), 0, anIndent));
    inventarisatie::TekstRegel(aLijst, "InvBurgerservicenummer", aPersoon.Sofinummer.getValue(),
                               anIndent);
    if (isClient)
        inventarisatie::TekstRegel(aLijst, "InvBurgerlijkeStaat",
                                   algemeen.BurgerlijkeStaat.getDisplayName(), anIndent);
    const AnalyseInkomenFieldT &inkomen = hs.InkomenGegevens;
    // A profession may be left open without the HDN checks: no empty line then.
    if (const QString beroepen = isClient ? inkomen.getBeroepenClient() : inkomen.getBeroepenPartner();
        !beroepen.isEmpty())
        inventarisatie::TekstRegel(aLijst, "InvBeroep", beroepen, anIndent);
    inventarisatie::TekstRegel(aLijst, "InvRoker", inventarisatie::JaNee(aPersoon.Roker.getValue()),
                               anIndent);
}

LineListT InventarisatieSectiesT::BuildInventarisatiePersoonlijk() const
{
    LineListT lijst;
    const bool partner = heeftPartner();
    const int d = partner ? 1 : 0;
    const AnalyseAlgemeenFieldT &algemeen = fBron.Situatie.getHuidigeSituatie().AlgemeneGegevens;
    invLabel(lijst, inventarisatie::Tekst("InvPersoonlijk"), kInvKop, 0);
    if (partner)
        invLabel(lijst, inventarisatie::Tekst("InvClient"), kInvVet, 0);
    addPersoonLines(lijst, algemeen.getClientGegevens(), true, d);
    if (partner) {
        invLabel(lijst, inventarisatie::Tekst("InvPartner"), kInvVet, 0);
        addPersoonLines(lijst, algemeen.getPartnerGegevens(), false, d);
    }
    return lijst;
}

// ---- Inkomen

void InventarisatieSectiesT::AddLoonInkomenLines(
    LineListT &aLijst, const InkomenItemDataT &anInkomen,
    const ZelfstandigInkomenGegevensFieldT *aZelfstandig, int anIndent) const
{
    const int d = anIndent;
    inventarisatie::TekstRegel(aLijst, "InvTermijn", anInkomen.InkomenTermijn.getDisplayName(), d);
    // A pension has only its yearly amount (the income page hides the salary
    // of that kind): the block shows that amount where a salary stands.
    if (anInkomen.isPensioen())
        bedrag(aLijst, inventarisatie::Tekst("InvPensioenJaarinkomen"), anInkomen.getPensioen(), d);
    else
        bedrag(aLijst, inventarisatie::Tekst("InvSalaris"), anInkomen.Inkomen.getValue(), d);
    inventarisatie::TekstRegel(aLijst, "InvMaand13",
                               inventarisatie::JaNee(anInkomen.Maand13.getValue()), d);
    inventarisatie::TekstRegel(aLijst, "InvMaand14",
                               inventarisatie::JaNee(anInkomen.Maand14.getValue()), d);
    invVoeg(aLijst, Word97LineT::CreateFloat(inventarisatie::Tekst("InvVakantiegeld"),
                                             anInkomen.Vakantiegeld.getValue(), 0, d));
    bedrag(aLijst, inventarisatie::Tekst("InvVastEindeJaar"), anInkomen.VastEindeJaar.getValue(),
           d);
    bedrag(aLijst, inventarisatie::Tekst("InvOnregelmatigheid"),
           anInkomen.OnregelmatigheidsToeslag.getValue(), d);
    bedrag(aLijst, inventarisatie::Tekst("InvOverwerk"), anInkomen.Overwerk.getValue(), d);
    inventarisatie::TekstRegel(aLijst, "InvZelfstandig",
                               aZelfstandig ? aZelfstandig->getOmschrijving() : QString(), d);
    invVoeg(aLijst, Word97LineT::CreateDate(inventarisatie::Tekst("InvInDienst"),
                                            anInkomen.DatumInDienst.getValue(), 0, d));
    inventarisatie::TekstRegel(aLijst, "InvDienstverband",
                               anInkomen.SoortDienstverband.getDisplayName(), d);
    inventarisatie::TekstRegel(aLijst, "InvNaamWerkgever", anInkomen.NaamWerkgever.getValue(), d);
    inventarisatie::TekstRegel(aLijst, "InvPlaatsWerkgever", anInkomen.PLaatsWerkgever.getValue(),
                               d);
}

void InventarisatieSectiesT::AddOverigInkomenLines(LineListT &aLijst,
                                                   const BijAfVerItemDataT &aRecord,
                                                   int anIndent) const
{
    const std::array<const OverigInkomenFieldT *, 3> posten{
        &aRecord.OverigInkomen1, &aRecord.OverigInkomen2, &aRecord.OverigInkomen3};
    for (std::size_t i = 0; i < posten.size(); ++i) {
        const OverigInkomenFieldT &post = *posten[i];
        const QString soort = post.Soort.getDisplayName();
        const QString label = soort.isEmpty() ? GeneratorTekst(QStringLiteral("InvOverigInkomenN"),
                                                               {{"nummer", QString::number(i + 1)}})
                                              : soort;
        bedrag(aLijst, label + QLatin1Char(':'), post.Bedrag.getValue(), anIndent);
        invVoeg(aLijst, Word97LineT::CreateInteger(inventarisatie::Tekst("InvDuur"),
                                                   post.Duur.getValue(), 0, anIndent + 1));
    }
}

// Every employment that counts (its switch set and its record present) gets
// its own "Loon inkomen" block; the self-employed amounts go with the first.
void InventarisatieSectiesT::addLoonBlokken(LineListT &aLijst, bool isClient, int anIndent) const
{
    const AnalyseInkomenFieldT &inkomen = fBron.Situatie.getHuidigeSituatie().InkomenGegevens;
    const SpecificatieInkomenFieldT &spec = invSpec(inkomen, isClient);
    const InkomenArrayFieldT &lonen =
        isClient ? inkomen.getLoonInkomensClient() : inkomen.getLoonInkomensPartner();
    const AnalyseZelfstandigInkomenFieldT &zelfstandig = inkomen.getZelfstandigInkomenGegevens();
    const ZelfstandigInkomenGegevensFieldT &eigen =
        isClient ? zelfstandig.getClientGegevens() : zelfstandig.getPartnerGegevens();
    bool eerste = true;
    for (int i = 0; i < 3 && i < lonen.getCount(); ++i) {
        if (!spec.getInkLoon(i).getValue())
            continue;
        // The partner's first heading is already written.
        if (isClient || !eerste)
            invLabel(aLijst, inventarisatie::Tekst("InvLoonInkomen"), kInvVet, anIndent - 1);
        AddLoonInkomenLines(aLijst, lonen.getItems(i), eerste ? &eigen : nullptr, anIndent);
        eerste = false;
    }
}

LineListT InventarisatieSectiesT::BuildInventarisatieInkomen() const
{
    LineListT lijst;
    const bool partner = heeftPartner();
    const int d = partner ? 2 : 1;
    const AnalyseInkomenFieldT &inkomen = fBron.Situatie.getHuidigeSituatie().InkomenGegevens;
    invLabel(lijst, inventarisatie::Tekst("InvInkomenKop"), kInvKop, 0);
    if (partner)
        invLabel(lijst, inventarisatie::Tekst("InvClient"), kInvVet, 0);

    const SpecificatieInkomenFieldT &client = inkomen.getSpecInkomenClient();
    const bool loon = client.InkomenLoon.getValue();
    const bool overig = client.InkomenOverig.getValue();
    if (loon)
        addLoonBlokken(lijst, true, d);
    if (overig) {
        invLabel(lijst, inventarisatie::Tekst("InvOverigInkomen"), kInvVet, d - 1);
        AddOverigInkomenLines(lijst, invBijAfVer(inkomen, true), d);
    }
    if (!loon && !overig)
        bedrag(lijst, inventarisatie::Tekst("InvInkomen"), client.Inkomen.getValue(), 0);

    if (partner) {
        const SpecificatieInkomenFieldT &spec = inkomen.getSpecInkomenPartner();
        invLabel(lijst, inventarisatie::Tekst("InvPartner"), kInvVet, 0);
        invLabel(lijst, inventarisatie::Tekst("InvLoonInkomen"), kInvVet, d - 1);
        if (spec.InkomenLoon.getValue())
            addLoonBlokken(lijst, false, d);
        else
            bedrag(lijst, inventarisatie::Tekst("InvInkomen"), spec.Inkomen.getValue(), 0);
        if (spec.InkomenOverig.getValue()) {
            invLabel(lijst, inventarisatie::Tekst("InvOverigInkomen"), kInvVet, d - 1);
            AddOverigInkomenLines(lijst, invBijAfVer(inkomen, false), d);
        }
    }
    return lijst;
}

// ---- Bijtellingen

void InventarisatieSectiesT::AddBijtellingLines(LineListT &aLijst, const BijAfVerItemDataT &aRecord,
                                                int anIndent) const
{
    const int d = anIndent;
    bedrag(aLijst, inventarisatie::Tekst("InvAlimentatieOntvangsten"),
           aRecord.AlimentatieOntvangsten.Bedrag.getValue(), d);
    invVoeg(aLijst,
            Word97LineT::CreateInteger(inventarisatie::Tekst("InvDuur"),
                                       aRecord.AlimentatieOntvangsten.Duur.getValue(), 0, d + 1));
    invLabel(aLijst, inventarisatie::Tekst("InvOverigeBijtellingen"), 0, d);
    bedrag(aLijst, aRecord.OverigeBijtellingen.Omschrijving.getValue(),
           aRecord.OverigeBijtellingen.Bedrag.getValue(), d + 1);
    invVoeg(aLijst,
            Word97LineT::CreateInteger(inventarisatie::Tekst("InvDuur"),
                                       aRecord.OverigeBijtellingen.Duur.getValue(), 0, d + 1));
}

void InventarisatieSectiesT::AddAutoLines(LineListT &aLijst, const BijAfVerItemDataT &aRecord,
                                          int anIndent) const
{
    inventarisatie::TekstRegel(aLijst, "InvAutoVanDeZaak", inventarisatie::Tekst("InvAutoJa"),
                               anIndent);
    bedrag(aLijst, inventarisatie::Tekst("InvCataloguswaarde"),
           aRecord.AutoCatalogusWaarde.getValue(), anIndent + 1);
    bedrag(aLijst, inventarisatie::Tekst("InvEigenBijdrage"), aRecord.AutoEigenBijdrage.getValue(),
           anIndent + 1);
    invVoeg(aLijst, Word97LineT::CreateInteger(inventarisatie::Tekst("InvPercentageBijtelling"),
                                               aRecord.AutoPercentage.getValue(), 0, anIndent + 1));
}

// Written when either person has any addition (alimony, a company car or
// another addition), so that no addition goes unreported.
LineListT InventarisatieSectiesT::BuildInventarisatieBijtellingen() const
{
    LineListT lijst;
    const bool partner = heeftPartner();
    const int d = partner ? 1 : 0;
    const AnalyseInkomenFieldT &inkomen = fBron.Situatie.getHuidigeSituatie().InkomenGegevens;
    if (!invIemandHeeft(inkomen, partner, invHeeftBijtelling))
        return lijst;
    invLabel(lijst, inventarisatie::Tekst("InvBijtellingen"), kInvKop, 0);
    for (const bool isClient : {true, false}) {
        if (!isClient && !partner)
            break;
        if (partner)
            invLabel(lijst, inventarisatie::Tekst(isClient ? "InvClient" : "InvPartner"), kInvVet,
                     0);
        const BijAfVerItemDataT &record = invBijAfVer(inkomen, isClient);
        AddBijtellingLines(lijst, record, d);
        if (invSpec(inkomen, isClient).BijtellingAuto.getValue())
            AddAutoLines(lijst, record, d);
    }
    return lijst;
}

// ---- Aftrekposten

void InventarisatieSectiesT::AddAftrekpostLines(LineListT &aLijst, const BijAfVerItemDataT &aRecord,
                                                int anIndent) const
{
    const int d = anIndent;
    const std::array<std::pair<const char *, const DuurBedragFieldT *>, 2> posten{
        {{"InvAlimentatieVerplichtingen", &aRecord.AlimentatieVerplichtingen},
         {"InvLijfrentepremies", &aRecord.Lijfrentepremies}}};
    for (const auto &[sleutel, post] : posten) {
        bedrag(aLijst, inventarisatie::Tekst(sleutel), post->Bedrag.getValue(), d);
        invVoeg(aLijst, Word97LineT::CreateInteger(inventarisatie::Tekst("InvDuur"),
                                                   post->Duur.getValue(), 0, d + 1));
    }
    const DuurBedragFieldT &overig = aRecord.OverigeAftrekposten;
    if (overig.Omschrijving.getValue().isEmpty()) {
        bedrag(aLijst, inventarisatie::Tekst("InvOverigeAftrekposten"), overig.Bedrag.getValue(),
               d);
    } else {
        invLabel(aLijst, inventarisatie::Tekst("InvOverigeAftrekposten"), 0, d);
        bedrag(aLijst, overig.Omschrijving.getValue(), overig.Bedrag.getValue(), d + 1);
    }
    invVoeg(aLijst, Word97LineT::CreateInteger(inventarisatie::Tekst("InvDuur"),
                                               overig.Duur.getValue(), 0, d + 1));
}

LineListT InventarisatieSectiesT::BuildInventarisatieAftrekposten() const
{
    LineListT lijst;
    const bool partner = heeftPartner();
    const int d = partner ? 1 : 0;
    const AnalyseInkomenFieldT &inkomen = fBron.Situatie.getHuidigeSituatie().InkomenGegevens;
    const bool client = invHeeftAftrekpost(inkomen.getSpecInkomenClient());
    const bool partnerPosten = partner && invHeeftAftrekpost(inkomen.getSpecInkomenPartner());
    if (!client && !partnerPosten)
        return lijst;
    invLabel(lijst, inventarisatie::Tekst("InvAftrekposten"), kInvKop, 0);
    if (client) {
        if (partner)
            invLabel(lijst, inventarisatie::Tekst("InvClient"), kInvVet, 0);
        AddAftrekpostLines(lijst, invBijAfVer(inkomen, true), d);
    }
    if (partnerPosten) {
        invLabel(lijst, inventarisatie::Tekst("InvPartner"), kInvVet, 0);
        AddAftrekpostLines(lijst, invBijAfVer(inkomen, false), d);
    }
    return lijst;
}

// ---- Verplichtingen

void InventarisatieSectiesT::AddVerplichtingLines(LineListT &aLijst,
                                                  const BijAfVerItemDataT &aRecord,
                                                  int anIndent) const
{
    const std::array<std::pair<const char *, const VerplichtingFieldT *>, 2> kredieten{
        {{"InvDoorlopendKrediet", &aRecord.ConsumptiefKrediet1},
         {"InvAflopendKrediet", &aRecord.ConsumptiefKrediet2}}};
    for (const auto &[sleutel, krediet] : kredieten) {
        bedrag(aLijst, inventarisatie::Tekst(sleutel), krediet->Bedrag.getValue(), anIndent);
        invVoeg(aLijst, Word97LineT::CreateInteger(inventarisatie::Tekst("InvDuur"),
                                                   krediet->Duur.getValue(), 0, anIndent + 1));
    }
}

// Written when either person has a credit, so a partner's credits are not
// lost when the client has none.
LineListT InventarisatieSectiesT::BuildInventarisatieVerplichtingen() const
{
    LineListT lijst;
    const bool partner = heeftPartner();
    const int d = partner ? 1 : 0;
    const AnalyseInkomenFieldT &inkomen = fBron.Situatie.getHuidigeSituatie().InkomenGegevens;
    if (!invIemandHeeft(inkomen, partner, invHeeftKrediet))
        return lijst;
    invLabel(lijst, inventarisatie::Tekst("InvVerplichtingen"), kInvKop, 0);
    // Each credit under its own borrower: a person without one has no
    // heading, so what follows it is never read as that person's.
    if (invHeeftKrediet(inkomen.getSpecInkomenClient())) {
        if (partner)
            invLabel(lijst, inventarisatie::Tekst("InvClient"), kInvVet, 0);
        AddVerplichtingLines(lijst, invBijAfVer(inkomen, true), d);
    }
    if (partner && invHeeftKrediet(inkomen.getSpecInkomenPartner())) {
        invLabel(lijst, inventarisatie::Tekst("InvPartner"), kInvVet, 0);
        AddVerplichtingLines(lijst, invBijAfVer(inkomen, false), d);
    }
    return lijst;
}

// ---- Huidige woonsituatie

void InventarisatieSectiesT::addKoopLines(LineListT &aLijst, const HSKoopFieldT &aKoop) const
{
    bedrag(aLijst, inventarisatie::Tekst("InvVrijeVerkoopwaarde"), aKoop.VVW.getValue(), 0);
    bedrag(aLijst, inventarisatie::Tekst("InvExecutiewaarde"), aKoop.Executiewaarde.getValue(), 0);
    bedrag(aLijst, inventarisatie::Tekst("InvWOZ"), aKoop.WOZwaarde.getValue(), 0);
    invVoeg(aLijst, Word97LineT::CreateFloat(inventarisatie::Tekst("InvOphogingWOZ"),
                                             aKoop.OphogingWOZ.getValue(), 0, 0));
    bedrag(aLijst, inventarisatie::Tekst("InvOZB"), OZBPerJaar(aKoop), 0);
    inventarisatie::TekstRegel(aLijst, "InvBewoning", aKoop.Bewoning.getDisplayName(), 0);
    inventarisatie::TekstRegel(aLijst, "InvErfpacht",
                               inventarisatie::JaNee(aKoop.Erfpacht.getValue()), 0);
    if (aKoop.Erfpacht.getValue()) {
        bedrag(aLijst, inventarisatie::Tekst("InvCanon"), aKoop.Erfpachtcanon.getValue(), 1);
        invVoeg(aLijst, Word97LineT::CreateDate(inventarisatie::Tekst("InvAfgekochtTot"),
                                                aKoop.ErfpachtAfgekochtTot.getValue(), 0, 1));
        invVoeg(aLijst, Word97LineT::CreateDate(inventarisatie::Tekst("InvEinddatum"),
                                                aKoop.Erfpachteinddatum.getValue(), 0, 1));
    }
    invLabel(aLijst, inventarisatie::Tekst("InvFinanciering"), 0, 0);
    const std::array<const KoopLeningdeelVeldenT *, 4> delen{&aKoop.Deel1, &aKoop.Deel2,
                                                             &aKoop.Deel3, &aKoop.Deel4};
    // Each part at what it still owes when the advice starts, the one
    // current debt the documents name; without an advice, as entered.
    const TDateTime start = fBron.Item ? fBron.Item->getIngangsdatum() : TDateTime(0.0);
    for (std::size_t i = 0; i < delen.size(); ++i) {
        const KoopLeningdeelVeldenT &deel = *delen[i];
        const double aandeel = deel.aandeelOp(start);
        const double box1 = deel.BedragBox1->getValue() * aandeel;
        const double box3 = deel.BedragBox3->getValue() * aandeel;
        // Part 1 is always listed; the others only when they hold an amount.
        if (i > 0 && box1 + box3 <= 0.0)
            continue;
        invLabel(
            aLijst,
            GeneratorTekst(QStringLiteral("InvLeningdeelN"), {{"nummer", QString::number(i + 1)}}),
            0, 1);
        bedrag(aLijst, inventarisatie::Tekst("InvBedragBox1"), box1, 2);
        bedrag(aLijst, inventarisatie::Tekst("InvBedragBox3"), box3, 2);
        invVoeg(aLijst, Word97LineT::CreateFloat(inventarisatie::Tekst("InvRente"),
                                                 deel.Rente->getValue(), 0, 2));
        inventarisatie::TekstRegel(aLijst, "InvHypotheekvorm",
                                   deel.SoortHypotheek->getDisplayName(), 2);
    }
    bedrag(aLijst, inventarisatie::Tekst("InvNietAftrekbaar"),
           aKoop.NietAftrekbareLasten.getValue(), 1);
}

LineListT InventarisatieSectiesT::BuildInventarisatieHuidigeWoonsituatie() const
{
    LineListT lijst;
    const HuidigeSituatieDataT &hs = fBron.Situatie.getHuidigeSituatie();
    const int soort = hs.getSpecificatie().HuidigeWoonSituatieClient.getValue();
    const HuidigeWoonsituatieFieldT &woning = hs.getHuidigeWoonsituatie();
    if (soort == kInvKoopwoning) {
        invLabel(lijst, inventarisatie::Tekst("InvKoopwoning"), kInvKop, 0);
        addKoopLines(lijst, woning.Koop);
    } else if (soort == kInvHuurwoning) {
        invLabel(lijst, inventarisatie::Tekst("InvHuurwoning"), kInvKop, 0);
        bedrag(lijst, inventarisatie::Tekst("InvHuur"), woning.Huur.Huur.getValue(), 0);
        invVoeg(lijst, Word97LineT::CreateFloat(inventarisatie::Tekst("InvStijging"),
                                                woning.Huur.Stijging.getValue(), 0, 0));
    }
    return lijst;
}

// ---- Onderpand

LineListT InventarisatieSectiesT::BuildInventarisatieOnderpand() const
{
    LineListT lijst;
    const HuidigeSituatieDataT &hs = fBron.Situatie.getHuidigeSituatie();
    const OnderpandItemDataT &o = hs.OnderpandGegevens.getOnderpand().getOnderpandItem();
    // An increase, a second mortgage or a refinancing is secured on the home
    // the client lives in: the collateral is that home, as it was typed with
    // the current situation (the purchase's collateral stays empty).
    const bool huidig = fBron.Item && fBron.Item->isBestaandeWoning();
    invLabel(lijst, inventarisatie::Tekst("InvOnderpand"), kInvKop, 0);
    inventarisatie::TekstRegel(lijst, "InvHuidigeWoning",
                               inventarisatie::JaNee(huidig || o.HuidigeWoning.getValue()), 0);
    const auto woning = [&](const auto &w, const QString &aStraat, const QString &aPostcode, const QString &aPlaats,
                            const QString &aBewoning, double aMarktwaarde, double anExecutiewaarde) {
        inventarisatie::TekstRegel(lijst, "InvStraat", aStraat, 0);
        inventarisatie::TekstRegel(lijst, "InvPostcode", aPostcode, 0);
        inventarisatie::TekstRegel(lijst, "InvPlaats", aPlaats, 0);
        inventarisatie::TekstRegel(lijst, "InvSoortWoning", w.SoortWoning.getDisplayName(), 0);
        inventarisatie::TekstRegel(lijst, "InvBewoning", aBewoning, 0);
        bedrag(lijst, inventarisatie::Tekst("InvVrijeVerkoopwaarde"), aMarktwaarde, 0);
        bedrag(lijst, inventarisatie::Tekst("InvExecutiewaarde"), anExecutiewaarde, 0);
        invVoeg(lijst, Word97LineT::CreateDate(inventarisatie::Tekst("InvTaxatiedatum"), w.Taxatiedatum.getValue(), 0, 0));
        bedrag(lijst, inventarisatie::Tekst("InvWOZ"), w.WOZwaarde.getValue(), 0);
        invVoeg(lijst,
                Word97LineT::CreateFloat(inventarisatie::Tekst("InvOphogingWOZ"), w.OphogingWOZ.getValue(), 0, 0));
        bedrag(lijst, inventarisatie::Tekst("InvOZB"), OZBPerJaar(w), 0);
        inventarisatie::TekstRegel(lijst, "InvErfpacht", inventarisatie::JaNee(w.Erfpacht.getValue()), 0);
        if (w.Erfpacht.getValue()) {
            bedrag(lijst, inventarisatie::Tekst("InvCanon"), w.Erfpachtcanon.getValue(), 1);
            invVoeg(lijst, Word97LineT::CreateDate(inventarisatie::Tekst("InvAfgekochtTot"),
                                                   w.ErfpachtAfgekochtTot.getValue(), 0, 1));
            invVoeg(lijst, Word97LineT::CreateDate(inventarisatie::Tekst("InvEinddatum"),
                                                   w.Erfpachteinddatum.getValue(), 0, 1));
        }
    };
    if (huidig) {
        const PersoonsGegevensFieldT &client = hs.AlgemeneGegevens.getClientGegevens();
        const HSKoopFieldT &koop = hs.getHuidigeWoonsituatie().Koop;
        woning(koop, client.getAdresregel(), client.Postcode.getValue(), client.Plaats.getValue(), QString(),
               koop.VVW.getValue(), koop.Executiewaarde.getValue());
    } else if (fBron.Item && fBron.Item->getFinancieringSoort() == FinancieringSoortT::Nieuwbouw) {
        // A new build is worth its price with the extra work, as the
        // financing and the lender value it; the value typed with the plot
        // is only the price.
        woning(o, o.Straat.getValue(), o.Postcode.getValue(), o.Plaats.getValue(), o.Bewoning.getDisplayName(),
               fBron.Item->getMarktwaarde(fBron.Situatie),
               DocumentExecutiewaarde(*fBron.Item, fBron.Situatie, fBron.Geldverstrekker));
    } else {
        woning(o, o.Straat.getValue(), o.Postcode.getValue(), o.Plaats.getValue(), o.Bewoning.getDisplayName(),
               o.VVW.getValue(), o.Executiewaarde.getValue());
    }
    return lijst;
}

// ---- The dispatch

const std::vector<InventarisatieSectieT> &InventarisatieSecties()
{
    using S = InventarisatieSectiesT;
    static const std::vector<InventarisatieSectieT> secties{
        {"InventarisatieAlgemeen", &S::BuildInventarisatieAlgemeen, 2},
        {"InventarisatiePersoonlijk", &S::BuildInventarisatiePersoonlijk, 2},
        {"InventarisatieInkomen", &S::BuildInventarisatieInkomen, 2},
        {"InventarisatieBijtellingen", &S::BuildInventarisatieBijtellingen, 2},
        {"InventarisatieAftrekposten", &S::BuildInventarisatieAftrekposten, 2},
        {"InventarisatieVerplichtingen", &S::BuildInventarisatieVerplichtingen, 2},
        {"InventarisatieHuidigeWoonsituatie", &S::BuildInventarisatieHuidigeWoonsituatie, 2},
        {"InventarisatieOnderpand", &S::BuildInventarisatieOnderpand, 2},
        {"InventarisatieScenario", &S::BuildInventarisatieScenario, 2},
        {"InventarisatieKosten", &S::BuildInventarisatieKosten, 4},
        {"InventarisatieKinderen", &S::BuildChildrenParagraph, 3, &S::HeeftKinderen},
        {"InventarisatieUitgaven0", &S::BuildExpenditure0, 2, &S::HeeftUitgavenKeuze},
        {"InventarisatieUitgaven1", &S::BuildExpenditure1, 2},
        {"InventarisatieUitgaven2", &S::BuildExpenditure2, 2},
    };
    return secties;
}

void PlaatsInventarisatieSecties(ReportT &aReport, const InventarisatieSectiesT &aSecties,
                                 bool anEuro)
{
    for (const InventarisatieSectieT &sectie : InventarisatieSecties()) {
        const QString bladwijzer = QString::fromLatin1(sectie.Bladwijzer);
        if (!aReport.Contains(bladwijzer))
            continue;
        if (sectie.Voorwaarde && !(aSecties.*sectie.Voorwaarde)())
            continue;
        aReport.InsertParagraph(bladwijzer, (aSecties.*sectie.Bouw)(), sectie.Opmaak, anEuro);
    }
}

bool UseCurrencySign(ReportGeneratorT &aGenerator)
{
    if (aGenerator.PdfMode())
        return true;
    const bool teken = !aGenerator.Heeft(QStringLiteral("DocVarGeenValutaTeken"));
    aGenerator.DocVar().ShowCurrencySign = teken;
    return teken;
}

namespace {

// The lender of the advice's arrangement; -1 without one or where the
// product database cannot be read.
int AdviesGeldverstrekker(const HypotheekBerekeningItemDataT *anItem)
{
    if (!anItem)
        return -1;
    try {
        const ArrangementBlackboxP arrangement =
            TMijDB::Instance().Controller().GetArrangement(anItem->ArrangementId.getValue());
        return arrangement ? ArrangementGeldverstrekker(*arrangement) : -1;
    } catch (const std::exception &) {
        return -1;
    }
}

} // namespace

void FillInventorySections(ReportGeneratorT &aGenerator)
{
    // The product database answers empty names when it cannot be read.
    const auto leningNaam = [](const QString &anArrangement) {
        try {
            const std::unique_ptr<HypotheekVerkortT> verkort =
                TMijDB::Instance().Controller().GetHypotheekVerkort(anArrangement);
            return verkort ? verkort->naam : QString();
        } catch (const std::exception &) {
            return QString();
        }
    };
    const auto productNaam = [](const QString &aCode) {
        try {
            return TMijDB::Instance().Controller().GetProductNaam(aCode);
        } catch (const std::exception &) {
            return QString();
        }
    };
    const InventarisatieSectiesT secties({aGenerator.Situatie(), aGenerator.Item(),
                                          [&aGenerator] { return UseCurrencySign(aGenerator); },
                                          leningNaam, productNaam,
                                          aGenerator.Heeft(QStringLiteral("TabelFinancieringsopzet")),
                                          AdviesGeldverstrekker(aGenerator.Item())});
    // The generator's amounts are euros.
    PlaatsInventarisatieSecties(aGenerator.Report(), secties, true);
    // The heading over the living costs only when there is something under
    // it: the budget choice or a cost entered (the tables of zeros are gone).
    const AnalyseUitgavenDataT &uitgaven =
        aGenerator.Situatie().getHuidigeSituatie().UitgavenGegevens.getAnalyseUitgaven();
    aGenerator.Report().SetVariable(
        QStringLiteral("HeeftUitgavenGegevens"),
        QVariant(secties.HeeftUitgavenKeuze() || LevensonderhoudTotalen(uitgaven).totaal() != 0.0));
}
