#include "pages/valuation/TaxatieFormulier.h"

#include "model/ModelHuidigeSituatie.h"
#include "pages/valuation/TaxatieDiensten.h"
#include "ui/adapters/ControlAdapterFramework.h"
#include "ui/controls/TarvoShowMessage.h"

#include <QLineEdit>

PageRowSpecT TaxatieRij(const char *aCaption, PageControlKindT aKind, const char *aNaam,
                        const char *anEenheid)
{
    PageControlSpecT control{aKind, QLatin1String(aNaam)};
    if (aKind == PageControlKindT::Amount)
        control.decimals = 2;
    return {QString::fromUtf8(aCaption), control, {}, QString::fromUtf8(anEenheid), {}};
}

PageGroupSpecT TaxatieGroep(const char *aNaam, const char *aCaption, QList<PageRowSpecT> someRijen)
{
    PageGroupSpecT groep;
    groep.name = QLatin1String(aNaam);
    groep.caption = QString::fromUtf8(aCaption);
    groep.rows = std::move(someRijen);
    return groep;
}

void ZetMaximaleLengtes(const PageFormControlsT &someControls,
                        std::initializer_list<std::pair<const char *, int>> someLengtes)
{
    for (const auto &[naam, lengte] : someLengtes)
        if (auto *edit = qobject_cast<QLineEdit *>(someControls.find(QLatin1String(naam))))
            edit->setMaxLength(lengte);
}

void ZetAan(ControlAdapterT &anAdapter, bool anAan, bool aVerplicht)
{
    anAdapter.SetEnabled(anAan);
    anAdapter.SetRequired(aVerplicht);
}

bool Aangevinkt(const BooleanControlAdapterT &anAdapter)
{
    return !anAdapter.IsEmpty() && anAdapter.GetValue();
}

int Gekozen(const EnumerationControlAdapterT &anAdapter)
{
    return anAdapter.IsEmpty() ? -1 : anAdapter.GetValue();
}

void MeldOntbrekendeKantoorgegevens(const std::optional<TaxatieKantoorT> &aKantoor)
{
    const QString mededeling = QStringLiteral("Mededeling");
    auto meld = [&](const QString &aTekst) {
        MessageBoxEx(aTekst, mededeling, MB_OK | MB_ICONINFORMATION);
    };
    if (!aKantoor || aKantoor->bedrijfsnaam.trimmed().isEmpty())
        meld(QStringLiteral("Er is geen kantoornaam ingevuld (zie kantoorinstellingen)!"));
    if (!aKantoor || aKantoor->straatnaam.trimmed().isEmpty())
        meld(QStringLiteral("Er is geen kantooradres ingevuld (zie kantoorinstellingen)!"));
    if (!aKantoor || aKantoor->email.trimmed().isEmpty())
        meld(QStringLiteral(
            "Het E-mailadres behorende bij uw kantoor is niet ingevuld (zie kantoorinstellingen)!"));
}

QString TaxatieObjectAdres(const PersoonsGegevensFieldT &aKlant)
{
    QStringList delen{aKlant.Straat.getValue(), aKlant.Huisnummer.getValue(),
                      aKlant.Huisnummertoevoeging.getValue()};
    delen.removeAll(QString());
    return delen.join(QLatin1Char(' '));
}
