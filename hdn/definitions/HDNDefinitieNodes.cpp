#include "hdn/definitions/HDNDefinitieNodes.h"

#include <QRegularExpression>

namespace {

// No message nests this deep; a deeper file is not a definition.
constexpr int kMaxDiepte = 24;

QString attribuut(const QDomElement &aNode, const char *aNaam)
{
    return aNode.attribute(QString::fromLatin1(aNaam));
}

// A count attribute: absent or empty gives 0, anything but a whole number
// stops the loading.
int aantal(const QDomElement &aNode, const char *aNaam, const QString &anEntiteit)
{
    const QString tekst = attribuut(aNode, aNaam).trimmed();
    if (tekst.isEmpty())
        return 0;
    bool ok = false;
    const int waarde = tekst.toInt(&ok);
    if (!ok)
        throw EHDNDefinitieFout(QStringLiteral("de entiteit \"%1\" heeft bij %2 de waarde \"%3\", dat is geen geheel getal")
                                    .arg(anEntiteit, QString::fromLatin1(aNaam), tekst));
    return waarde;
}

// A name becomes an element name of the message: only a plain XML name may.
void controleerNaam(const QString &aNaam, const char *aSoort)
{
    static const QRegularExpression geldig(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.\\-]*$"));
    if (!geldig.match(aNaam).hasMatch())
        throw EHDNDefinitieFout(QStringLiteral("%1 met de naam \"%2\" kan geen element van een bericht worden")
                                    .arg(QString::fromLatin1(aSoort), aNaam));
}

} // namespace

std::vector<QDomElement> HDNElementKinderen(const QDomNode &aNode)
{
    std::vector<QDomElement> kinderen;
    for (QDomElement kind = aNode.firstChildElement(); !kind.isNull(); kind = kind.nextSiblingElement())
        kinderen.push_back(kind);
    return kinderen;
}

// ---- HDNVeldT -----------------------------------------------------------------

HDNVeldT::HDNVeldT(const QString &aKantoorId)
    : KantoorId(aKantoorId)
{
}

void HDNVeldT::LoadFromNode(const QDomElement &aNode, int aPositie)
{
    Positie = aPositie;
    Naam = attribuut(aNode, "naam");
    Label = attribuut(aNode, "label");
    Omschrijving = attribuut(aNode, "omschrijving");
    IsCodelijst = attribuut(aNode, "codelijst") == QLatin1String("ja");
    const QString verplicht = attribuut(aNode, "verplicht");
    if (verplicht == QLatin1String("ja"))
        Verplicht = hdnVerplicht;
    else if (verplicht == QLatin1String("nee"))
        Verplicht = hdnOptioneel;
    else
        Verplicht = hdnConditioneel;
    Conditie = Verplicht == hdnConditioneel ? attribuut(aNode, "conditie") : QString();
    Waarde = HDNWaardeT();
}

std::unique_ptr<HDNVeldT> HDNVeldT::Clone() const
{
    // The definition, the value and its flags travel; what a resolver records
    // of its walk stays behind.
    auto kloon = std::make_unique<HDNVeldT>(*this);
    kloon->Entiteit = nullptr;
    kloon->Berekening = nullptr;
    kloon->HuidigeSituatie = nullptr;
    kloon->AanvraagVolgNrVeld = nullptr;
    kloon->KantoorId.clear();
    kloon->ToolExport = false;
    return kloon;
}

// ---- HDNControleFoutObjectT -----------------------------------------------------

void HDNControleFoutObjectT::LoadFromNode(const QDomElement &aNode, int aPositie)
{
    Positie = aPositie;
    Naam = attribuut(aNode, "naam");
    FoutConditie = attribuut(aNode, "foutConditie");
    FoutType = attribuut(aNode, "foutType");
    FoutOmschrijving = attribuut(aNode, "foutOmschrijving");
}

std::unique_ptr<HDNControleFoutObjectT> HDNControleFoutObjectT::Clone() const
{
    return std::make_unique<HDNControleFoutObjectT>(*this);
}

// ---- HDNEntiteitT ---------------------------------------------------------------

void HDNEntiteitT::LoadFromNode(const QDomElement &aNode, int aPositie)
{
    laad(aNode, aPositie, 0);
}

void HDNEntiteitT::laad(const QDomElement &aNode, int aPositie, int aDiepte)
{
    Naam = attribuut(aNode, "naam");
    controleerNaam(Naam, "een entiteit");
    if (aDiepte > kMaxDiepte)
        throw EHDNDefinitieFout(QStringLiteral("de entiteit \"%1\" ligt dieper dan %2 niveaus").arg(Naam).arg(kMaxDiepte));
    Label = attribuut(aNode, "label");
    Omschrijving = attribuut(aNode, "omschrijving");
    MinAantal = aantal(aNode, "minAantal", Naam);
    MaxAantal = aantal(aNode, "maxAantal", Naam);
    Positie = aPositie;
    IsKloon = false;

    // Only element children take a position: a comment or text between two
    // fields must not shift the fields after it.
    const std::vector<QDomElement> kinderen = HDNElementKinderen(aNode);
    for (int i = 0; i < int(kinderen.size()); ++i) {
        const QDomElement &kind = kinderen[std::size_t(i)];
        const QString soort = kind.tagName();
        if (soort == QLatin1String("Veld")) {
            auto veld = std::make_unique<HDNVeldT>(QString());
            veld->LoadFromNode(kind, i);
            controleerNaam(veld->Naam, "een veld");
            const QString naam = veld->Naam;
            Velden.Voegtoe(naam, std::move(veld));
        } else if (soort == QLatin1String("Entiteit")) {
            auto entiteit = std::make_unique<HDNEntiteitT>();
            entiteit->laad(kind, i, aDiepte + 1);
            const QString naam = entiteit->Naam;
            Entiteiten.Voegtoe(naam, std::move(entiteit));
        } else if (soort == QLatin1String("Controle")) {
            auto controle = std::make_unique<HDNControleFoutObjectT>();
            controle->LoadFromNode(kind, i);
            const QString naam = controle->Naam;
            Controles.Voegtoe(naam, std::move(controle));
        }
    }
}

std::unique_ptr<HDNEntiteitT> HDNEntiteitT::Clone() const
{
    auto kloon = std::make_unique<HDNEntiteitT>();
    kloon->Naam = Naam;
    kloon->Label = Label;
    kloon->Omschrijving = Omschrijving;
    kloon->MinAantal = MinAantal;
    kloon->MaxAantal = MaxAantal;
    kloon->Opnemen = Opnemen;
    kloon->Genummerd = Genummerd;
    kloon->Volgnummer = Volgnummer;
    kloon->Positie = Positie;
    kloon->IsKloon = true;
    for (const auto &[naam, veld] : Velden)
        kloon->Velden.Voegtoe(naam, veld->Clone());
    for (const auto &[naam, entiteit] : Entiteiten)
        kloon->Entiteiten.Voegtoe(naam, entiteit->Clone());
    for (const auto &[naam, controle] : Controles)
        kloon->Controles.Voegtoe(naam, controle->Clone());
    return kloon;
}
