#include "pages/housing/WoningPaginaHulp.h"

#include "core/base/Clock.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <cmath>

namespace woning_pagina {

PageRowSpecT Rij(const char *aCaption, PageControlKindT aKind, const QString &aNaam, const char *aEenheid,
                 const char *anInfo)
{
    PageControlSpecT control{aKind, aNaam};
    // Every amount of the home's pages is in euros: "€ 467" beside "€ 425.000",
    // never a bare "467" that could be a count or a percentage.
    control.currency = aKind == PageControlKindT::Amount;
    return {QString::fromUtf8(aCaption), control, {}, QString::fromUtf8(aEenheid), QLatin1String(anInfo)};
}

PageGroupSpecT Groep(const char *aNaam, const char *aCaption, QList<PageRowSpecT> someRijen)
{
    PageGroupSpecT g;
    g.name = QLatin1String(aNaam);
    g.caption = QString::fromUtf8(aCaption);
    g.rows = std::move(someRijen);
    return g;
}

void MaakErfpachtKnop(QPushButton &aKnop)
{
    aKnop.setIcon(aKnop.style()->standardIcon(QStyle::SP_MessageBoxWarning));
    aKnop.setToolTip(QStringLiteral("Erfpacht"));
}

bool ErfpachtLooptAf(const DateTimeControlAdapterT &anEinddatum, TDateTime aNu)
{
    if (anEinddatum.IsEmpty())
        return false;
    const TDateTime einde = anEinddatum.GetValue();
    return einde > aNu && std::floor((einde - aNu) / 365.25) < 30;
}

QString BouwjaarMelding(int aJaar, BouwjaarMinimumT aMinimum)
{
    if (aJaar < 1001) {
        switch (aMinimum) {
        case BouwjaarMinimumT::Verplicht:
            return QStringLiteral("Het bouwjaar moet minimaal 1001 zijn.");
        case BouwjaarMinimumT::OfLeeg:
            return QStringLiteral("Het bouwjaar moet minimaal 1001 zijn of leeg.");
        case BouwjaarMinimumT::Geen:
            return {};
        }
    }
    const int maximaal = CurrentYear() + 2;
    return aJaar > maximaal ? QStringLiteral("Het bouwjaar mag maximaal %1 zijn.").arg(maximaal) : QString();
}

double Waarde(const FloatControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? 0.0 : anAdapter.GetValue();
}

void Markeer(ControlAdapterT &anAdapter, bool anAan)
{
    if (anAan)
        anAdapter.Highlight();
    else
        anAdapter.Unhighlight();
}

QWidget *VeldenT::Veld(const char *aNaam) const
{
    return fControls.find(QLatin1String(aNaam));
}

QLabel *VeldenT::Label(const char *aNaam) const
{
    return fControls.label(QLatin1String(aNaam));
}

StringControlAdapterT *VeldenT::Tekst(const char *aNaam) const
{
    return fPlane.AddString(Veld(aNaam), Label(aNaam));
}

FloatControlAdapterT *VeldenT::Bedrag(const char *aNaam) const
{
    return fPlane.AddFloat(Veld(aNaam), Label(aNaam));
}

IntegerControlAdapterT *VeldenT::Getal(const char *aNaam) const
{
    return fPlane.AddInteger(Veld(aNaam), Label(aNaam));
}

DateTimeControlAdapterT *VeldenT::Datum(const char *aNaam) const
{
    return fPlane.AddDate(Veld(aNaam), Label(aNaam));
}

BooleanControlAdapterT *VeldenT::Vink(const char *aNaam) const
{
    return fPlane.AddBoolean(Veld(aNaam), Label(aNaam));
}

} // namespace woning_pagina
