#pragma once

// The adviser's road through the data pages of the HDN process to its send
// page: on each page what the lender requires is filled in (a choice gets
// its first offered value, an amount 0, a text, a number, today's date),
// the applicants are jointly liable, the reward follows the construction's
// commission, and the adviser goes forward.

#include "core/base/Clock.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelDossier.h"
#include "model/ModelKantoor.h"
#include "pages/hdn/HDNProces.h"
#include "ui/adapters/ControlAdapters.h"

#include <cmath>

namespace hdn_walk {

// The office user the application names as its contact person (the
// logged-in one, else the first) with the adviser's name, as the tab
// "Gebruikers" of the office settings keeps it: without one the send stops.
inline void noemContactpersoon(KantoorDataT &aKantoor, const QString &anInlognaam)
{
    GebruikerDataT *gebruiker = aKantoor.getGebruiker(anInlognaam);
    if (!gebruiker && aKantoor.Gebruikers.getCount() > 0)
        gebruiker = &aKantoor.Gebruikers.getGebruiker(0);
    if (!gebruiker)
        gebruiker = &aKantoor.Gebruikers.addNew();
    gebruiker->Achternaam.setValue(QStringLiteral("Visser"));
    gebruiker->Voorletters.setValue(QStringLiteral("A."));
}

inline void vulVerplicht(ViewPlaneT &aPlane)
{
    for (int i = 0; i < aPlane.getControlCount(); ++i) {
        ControlAdapterT *a = aPlane.getControls(i);
        auto *simple = dynamic_cast<SimpleDataControlAdapterT *>(a);
        if (!simple || !a->IsRequired() || !a->GetEnabled() || !a->GetVisible() || !simple->IsEmpty())
            continue;
        if (auto *keuze = dynamic_cast<EnumerationControlAdapterT *>(a))
            keuze->SelectFirst();
        else if (auto *bedrag = dynamic_cast<FloatControlAdapterT *>(a))
            bedrag->SetValue(0);
        else if (auto *getal = dynamic_cast<IntegerControlAdapterT *>(a))
            getal->SetValue(1);
        else if (auto *datum = dynamic_cast<DateTimeControlAdapterT *>(a))
            datum->SetValue(std::floor(Now()));
        else if (auto *tekst = dynamic_cast<StringControlAdapterT *>(a))
            tekst->SetText(QStringLiteral("Almere"));
    }
}

// Fills the shown HDN data page; false on any other page.
inline bool vulHDNPagina(WizardPageControllerT *aPage, NewDossierDataT &aDossier)
{
    if (auto *h = dynamic_cast<HDNHeaderPageControllerT *>(aPage)) {
        HDNHeaderViewPlaneT &p = h->Plane();
        if (p.Adviesmatch->IsEmpty()) {
            p.Adviesmatch->SetValue(0);
            h->Changed(p.Adviesmatch);
        }
        const HypotheekBerekeningItemDataT *b = aDossier.getHypotheekBerekening();
        if (p.BeloningVariant->GetEnabled() && p.BeloningVariant->GetAllowedValues().count() > 1)
            p.BeloningVariant->SetValue(b && b->getAfsluitprovisie() > 0 ? 1 : 0);
        vulVerplicht(p);
        return true;
    }
    if (auto *o = dynamic_cast<HDNOnderpandPageControllerT *>(aPage)) {
        HDNOnderpandViewPlaneT &p = o->Plane();
        if (p.VerbouwDepot->IsEmpty()) {
            p.VerbouwDepot->SetValue(1);
            o->Changed(p.VerbouwDepot);
        }
        vulVerplicht(p);
        return true;
    }
    if (auto *a = dynamic_cast<HDNAanvragerPageControllerT *>(aPage)) {
        HDNAanvragerViewPlaneT &p = a->Plane();
        for (HDNAanvragerPersoonT *r : {&p.Client, &p.Partner})
            if (r->HoofdAanspr->GetEnabled())
                r->HoofdAanspr->SetValue(true);
        vulVerplicht(p);
        return true;
    }
    if (auto *w = dynamic_cast<HDNWerkgeverPageControllerT *>(aPage)) {
        vulVerplicht(w->Plane());
        return true;
    }
    return false;
}

} // namespace hdn_walk
