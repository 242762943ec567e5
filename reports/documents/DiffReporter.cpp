#include "reports/documents/DiffReporter.h"

#include "calculation/engine/FormatBedrag.h"
#include "core/base/Numbers.h"
#include "core/base/ProgramFormat.h"
#include "core/model/ModelObject.h"
#include "model/ModelAOV.h"
#include "model/ModelBeleggingsrekening.h"
#include "model/ModelBerekeningItem.h"
#include "model/ModelBijAfVer.h"
#include "model/ModelDossier.h"
#include "model/ModelFinanciering.h"
#include "model/ModelGemengdeVerzekering.h"
#include "model/ModelHuidigeSituatie.h"
#include "model/ModelHypConstructie.h"
#include "model/ModelInkomen.h"
#include "model/ModelKlantProfiel.h"
#include "model/ModelOnderpand.h"
#include "model/ModelRisicoVerzekering.h"

#include <cmath>

namespace {

const QString kDiffGeenWaarde = QStringLiteral("---");
constexpr int kDiffInspringing = 5;

const DataSimpleFieldT *diffSimpleField(const DataFieldT *aField)
{
    return dynamic_cast<const DataSimpleFieldT *>(aField);
}

// The title of an object by its class; the first class that matches counts,
// so a derived class is listed before its base.
struct DiffTitelT
{
    bool (*matches)(const DataObjectT &);
    const char *title;
};

template <class T> bool diffIs(const DataObjectT &anObject)
{
    return dynamic_cast<const T *>(&anObject) != nullptr;
}

const DiffTitelT kDiffTitels[] = {
    {diffIs<NewDossierDataT>, "HypotheekDataT"},
    {diffIs<HuidigeSituatieDataT>, "Huidige situatie"},
    {diffIs<AnalyseAlgemeenDataT>, "Algemene gegevens"},
    {diffIs<AnalyseInkomenDataT>, "Inkomensgegevens"},
    {diffIs<InkomenItemDataT>, "Inkomen uit loondienst"},
    {diffIs<AnalyseOnderpandDataT>, "Huidige woonsituatie"},
    {diffIs<OnderpandItemDataT>, "Toekomstige woonsituatie"},
    {diffIs<BijAfVerItemDataT>, "Bijtellingen, aftrekposten en verplichtingen"},
    {diffIs<HypotheekBerekeningItemDataT>, "Toekomstige situatie"},
    {diffIs<HypConstructieItemDataT>, "Hypotheek constructie"},
    {diffIs<LeningdeelDataT>, nullptr}, // the display text of its kind
    {diffIs<GemengdeVerzekeringDataT>, "Gemengde verzekering"},
    {diffIs<RisicoVerzekeringDataT>, "Risico verzekering"},
    {diffIs<BeleggingsrekeningDataT>, "Beleggingsrekening"},
    {diffIs<AOVDataT>, "Woon AOV"},
    {diffIs<FondsDataT>, "Fondsinfo"},
    {diffIs<BestaandeBouwDataT>, "Bestaande bouw"},
    {diffIs<NieuwbouwDataT>, "Nieuwbouw"},
    {diffIs<ExtraStortingDataT>, "Extra Storting"},
    {diffIs<KlantProfielDataT>, "Klantprofiel"},
};

// Objects whose value column stays empty ("---").
const std::initializer_list<bool (*)(const DataObjectT &)> kDiffZonderWaarde = {
    diffIs<ExtraStortingDataT>,       diffIs<LeningdeelDataT>,         diffIs<GemengdeVerzekeringDataT>,
    diffIs<RisicoVerzekeringDataT>, diffIs<BeleggingsrekeningDataT>, diffIs<AOVDataT>,
};

} // namespace

DiffItemT DiffItemT::Create(quint8 aKind, const QString &aDescription, const QString &anOwnValue,
                            const QString &anOtherValue)
{
    return DiffItemT{aKind, aDescription, anOwnValue, anOtherValue};
}

DiffItemT DiffItemT::CreateHeading(quint8 aKind, const QString &aDescription)
{
    return DiffItemT{aKind, aDescription, {}, {}};
}

DiffReporterT::DiffReporterT(bool anEuro) : fEuro(anEuro) {}

DiffItemListT DiffReporterT::buildReport(const DataDiffListT &aDifferences)
{
    DiffItemListT rows;
    for (const DataDiffT &entry : aDifferences)
        addRow(rows, entry);
    return rows;
}

void DiffReporterT::addRow(DiffItemListT &aRows, const DataDiffT &anEntry)
{
    const DataSimpleFieldT *own = diffSimpleField(anEntry.ownField);
    const DataSimpleFieldT *other = diffSimpleField(anEntry.otherField);
    switch (anEntry.kind) {
    case DataDiffT::ValueChanged:
        if (dynamic_cast<const AnalyseAlgemeenFieldT *>(anEntry.ownField))
            aRows.push_back(DiffItemT::CreateHeading(DiffItemT::Heading, describe(QStringLiteral("Algemene gegevens"))));
        else if (own && other) {
            if (isSignificant(anEntry))
                aRows.push_back(DiffItemT::Create(DiffItemT::Changed, describe(own->getName()), valueText(*own),
                                                  valueText(*other)));
        } else if (anEntry.ownObject) {
            const DataContainerFieldT *holder = anEntry.ownObject->getOwnerField();
            aRows.push_back(DiffItemT::Create(DiffItemT::Changed, describe(holder ? holder->getName() : QString()), {}, {}));
        }
        return;
    case DataDiffT::OtherNull:
        if (own)
            aRows.push_back(DiffItemT::Create(DiffItemT::OnlyHere, describe(own->getName()), valueText(*own), kDiffGeenWaarde));
        else if (anEntry.ownObject)
            aRows.push_back(DiffItemT::Create(DiffItemT::OnlyHere, describe(objectTitle(*anEntry.ownObject)),
                                              objectValueText(*anEntry.ownObject), kDiffGeenWaarde));
        return;
    case DataDiffT::OwnNull:
        if (other)
            aRows.push_back(DiffItemT::Create(DiffItemT::OnlyOther, describe(other->getName()), kDiffGeenWaarde,
                                              valueText(*other)));
        else if (anEntry.otherObject)
            aRows.push_back(DiffItemT::Create(DiffItemT::OnlyOther, describe(objectTitle(*anEntry.otherObject)),
                                              kDiffGeenWaarde, objectValueText(*anEntry.otherObject)));
        return;
    case DataDiffT::Level:
        changeLevel(anEntry.level);
        return;
    default:
        if (anEntry.kind == DataDiffT::Heading && anEntry.caption.trimmed().isEmpty() && anEntry.ownObject)
            aRows.push_back(DiffItemT::CreateHeading(DiffItemT::Heading, describe(objectTitle(*anEntry.ownObject))));
        else
            aRows.push_back(DiffItemT::CreateHeading(DiffItemT::Heading, describe(anEntry.caption)));
        return;
    }
}

void DiffReporterT::changeLevel(int aLevel)
{
    const int length = std::max(0, int(fIndentation.size()) + kDiffInspringing * aLevel);
    if (aLevel > 0)
        fIndentation = fIndentation.leftJustified(length, u' ');
    else
        fIndentation.truncate(length);
}

QString DiffReporterT::describe(const QString &aText) const
{
    qsizetype start = 0;
    while (start < aText.size() && aText.at(start).isSpace())
        ++start;
    return fIndentation + aText.mid(start);
}

bool DiffReporterT::isSignificant(const DataDiffT &anEntry)
{
    const DataSimpleFieldT *own = diffSimpleField(anEntry.ownField);
    const DataSimpleFieldT *other = diffSimpleField(anEntry.otherField);
    if (own && other && own->value().kind() == DataValueKindT::Float && other->value().kind() == DataValueKindT::Float)
        return std::abs(own->value().floatValue() - other->value().floatValue()) >= MinimumBedrag();
    return true;
}

QString DiffReporterT::valueText(const DataSimpleFieldT &aField) const
{
    if (aField.isNull())
        return kDiffGeenWaarde;
    if (const auto *enumeration = dynamic_cast<const DataEnumerationFieldT *>(&aField))
        return enumeration->getDisplayName();
    const DataValueT &value = aField.value();
    switch (value.kind()) {
    case DataValueKindT::Integer:
        return QString::number(value.integerValue());
    case DataValueKindT::Boolean:
        return value.booleanValue() ? QStringLiteral("Ja") : QStringLiteral("Nee");
    case DataValueKindT::Float:
        if (dynamic_cast<const DataPercentageFieldT *>(&aField))
            return ProgramFormatT().algemeen(value.floatValue()) + QStringLiteral(" %");
        return FormatBedragKaal(fEuro, true, value.floatValue());
    case DataValueKindT::DateTime:
        return ProgramFormatT().datum(value.dateTimeValue());
    case DataValueKindT::Text:
        return value.textValue();
    default:
        return QStringLiteral("onbekende simplefield class");
    }
}

QString DiffReporterT::objectValueText(const DataObjectT &anObject)
{
    if (const auto *fonds = dynamic_cast<const FondsDataT *>(&anObject))
        return fonds->FondsId.getValue();
    for (const auto matches : kDiffZonderWaarde)
        if (matches(anObject))
            return kDiffGeenWaarde;
    return QStringLiteral("onbekende dataobject class ") + anObject.className();
}

QString DiffReporterT::objectTitle(const DataObjectT &anObject)
{
    for (const DiffTitelT &titel : kDiffTitels) {
        if (!titel.matches(anObject))
            continue;
        if (!titel.title)
            return static_cast<const LeningdeelDataT &>(anObject).Soort.getDisplayName();
        return QString::fromUtf8(titel.title);
    }
    return QStringLiteral("onbekende class: ") + anObject.className();
}
