#include "reports/variables/DocVarSets.h"

#include "reports/framework/Report.h"
#include "reports/variables/DocVarMarkers.h"

DocVarPersoonT::DocVarPersoonT(bool aIsClient) : IsClient(aIsClient)
{
    SetPrefixes({aIsClient ? QStringLiteral("client") : QStringLiteral("partner")});
}

bool DocVarPersoonT::Validate(QString &aMessage)
{
    const bool base = DocVarBasisT::Validate(aMessage);
    if (Absent)
        return base;
    const auto asks = [this](const char *aMarker) {
        return Report() && Report()->Contains(QString::fromLatin1(aMarker));
    };
    const auto blank = [](const QString &aText) { return aText.trimmed().isEmpty(); };

    // A later finding replaces an earlier one.
    QString missing;
    if (asks(docvar_marker::kSofiVerplicht) && blank(Sofinummer))
        missing = QStringLiteral("Het burgerservicenummer");
    if (asks(docvar_marker::kNAWVerplicht)) {
        const std::pair<const QString *, const char *> address[] = {{&Naam, "De naam"},
                                                                    {&Adres, "Het adres"},
                                                                    {&Postcode, "De postcode"},
                                                                    {&Woonplaats, "De woonplaats"}};
        for (const auto &[value, text] : address)
            if (blank(*value)) {
                missing = QString::fromLatin1(text);
                break;
            }
    }
    if (asks(docvar_marker::kNaamVerplicht) && blank(Naam))
        missing = QStringLiteral("De naam");
    if (missing.isEmpty())
        return base;
    aMessage =
        missing +
        (IsClient ? QStringLiteral(" van de cliënt is een verplicht gegeven voor dit document.")
                  : QStringLiteral(" van de partner is een verplicht gegeven voor dit document."));
    return false;
}

DocVarInkomenT::DocVarInkomenT(bool aIsClient, int anIndex) : IsClient(aIsClient), Index(anIndex)
{
    const QString numbered = (aIsClient ? QStringLiteral("inkCl") : QStringLiteral("inkPa")) +
                             QString::number(anIndex + 1);
    SetPrefixes({QString(), numbered});
}

void WriteGoudseVersion(DocVarGoudseRisicoVerzekeringT &aSet)
{
    aSet.SetVariable(QStringLiteral("bbversie"), QStringLiteral("goudse"));
}

void WriteGoudseFlexxVersion(DocVarFlexxT &aSet)
{
    aSet.SetVariable(QStringLiteral("bbversie"), QStringLiteral("goudse"));
    aSet.SetVariable(QStringLiteral("VerzProvisiecode"), QStringLiteral("flexx"));
}
