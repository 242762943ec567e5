#include "pages/income/AftrekpostenPage.h"

#include "model/ModelInkomen.h"
#include "ui/adapters/ControlAdapterFramework.h"

namespace aftrekposten {

using K = PageControlKindT;
using SpecT = SpecificatieInkomenFieldT;
using ItemT = BijAfVerItemDataT;
using FieldT = DataSimpleFieldT;

enum BlokT { Alimentatie, Lijfrente, Overig };

const PersoonBlokT kBlokken[] = {
    {"grpAlimentatieVerplichtingen", "Alimentatieverplichtingen (aan ex-partner):", [](const SpecT &s) -> const DataBooleanFieldT & { return s.AftrekpostAlimentatie; }},
    {"grpLijfrentepremies", "Lijfrentepremies:", [](const SpecT &s) -> const DataBooleanFieldT & { return s.AftrekpostLijfrente; }},
    {"grpOverigeAftrekposten", "Overige aftrekposten:", [](const SpecT &s) -> const DataBooleanFieldT & { return s.AftrekpostOverig; }},
};

const PersoonBlokRijT kRijen[] = {
    {Alimentatie, "Bedrag", "edtClientAlVerplichtingenBedrag", "edtPartnerAlVerplichtingenBedrag", K::Amount,
     "per jaar", [](ItemT &i) -> FieldT & { return i.AlimentatieVerplichtingen.Bedrag; }, true},
    {Alimentatie, "Resterende duur", "edtClientAlVerplichtingenDuur", "edtPartnerAlVerplichtingenDuur",
     K::Number, "in maanden", [](ItemT &i) -> FieldT & { return i.AlimentatieVerplichtingen.Duur; }},
    {Lijfrente, "Bedrag", "edtClientLijfBedrag", "edtPartnerLijfBedrag", K::Amount, "per jaar",
     [](ItemT &i) -> FieldT & { return i.Lijfrentepremies.Bedrag; }, true},
    {Lijfrente, "Resterende duur", "edtClientLijfDuur", "edtPartnerLijfDuur", K::Number, "in maanden",
     [](ItemT &i) -> FieldT & { return i.Lijfrentepremies.Duur; }},
    {Overig, "Bedrag", "edtClientOverigBedrag", "edtPartnerOverigBedrag", K::Amount, "per jaar",
     [](ItemT &i) -> FieldT & { return i.OverigeAftrekposten.Bedrag; }, true},
    {Overig, "Resterende duur", "edtClientOverigDuur", "edtPartnerOverigDuur", K::Number, "in maanden",
     [](ItemT &i) -> FieldT & { return i.OverigeAftrekposten.Duur; }},
    {Overig, "Omschrijving:", "edtClientOverigInkomenOmschrijving", "edtPartnerOverigInkomenOmschrijving",
     K::Text, "", [](ItemT &i) -> FieldT & { return i.OverigeAftrekposten.Omschrijving; }, true},
};

const QString kPersoon[2] = {QStringLiteral("Cliënt - "), QStringLiteral("Partner - ")};

} // namespace aftrekposten

TfrmAftrekposten::TfrmAftrekposten()
    : TfrmPersoonBlokken(AftrekpostenPageControllerT::Pagina(), QStringLiteral("frmAftrekposten"))
{
}

const PersoonBlokPaginaT &AftrekpostenPageControllerT::Pagina()
{
    static const PersoonBlokPaginaT pagina{"I.5", "Aftrekposten", "Hier kunt u de aftrekposten invullen.",
                                           aftrekposten::kBlokken, aftrekposten::kRijen};
    return pagina;
}

AftrekpostenPageControllerT::AftrekpostenPageControllerT() : PersoonBlokPageControllerT(Pagina()) {}

std::vector<std::pair<int, int>> AftrekpostenPageControllerT::focusVolgorde() const
{
    return {{AlimentatieBedrag, 0}, {LijfrenteBedrag, 0}, {OverigOmschrijving, 0},
            {AlimentatieBedrag, 1}, {LijfrenteBedrag, 1}, {OverigOmschrijving, 1}};
}

bool AftrekpostenPageControllerT::Validate()
{
    using namespace WizardRules;
    if (!PersoonBlokPageControllerT::Validate())
        return false;
    PersoonBlokViewPlaneT &plane = Plane();
    auto duur = [&](int aRij, int p) -> IntegerControlAdapterT & {
        return *static_cast<IntegerControlAdapterT *>(plane.Veld(aRij, p));
    };
    // Block by block, the client before the partner.
    const struct
    {
        int bedrag, duur, omschrijving;
        const char *naam;
    } blokken[] = {{AlimentatieBedrag, AlimentatieDuur, -1, "Alimentatieverplichtingen - "},
                   {LijfrenteBedrag, LijfrenteDuur, -1, "Lijfrentepremies - "},
                   {OverigBedrag, OverigDuur, OverigOmschrijving, "Overige aftrekposten - "}};
    for (const auto &blok : blokken)
        for (int p = 0; p < 2; ++p) {
            const QString wie = aftrekposten::kPersoon[p] + QString::fromLatin1(blok.naam);
            if (blok.omschrijving >= 0
                && !CheckText(plane.Tekst(blok.omschrijving, p), wie + QStringLiteral("Omschrijving"),
                              kVeldIngevuld))
                return false;
            if (!CheckFloat(plane.Bedrag(blok.bedrag, p), wie + QStringLiteral("Bedrag"), 0, kGroterDanNul)
                || !CheckInteger(duur(blok.duur, p), wie + QStringLiteral("Duur"), 0, kLeegOfGroterDanNul))
                return false;
        }
    return true;
}
