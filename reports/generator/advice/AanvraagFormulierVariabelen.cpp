#include "reports/generator/advice/AanvraagFormulierVariabelen.h"

#include "core/base/Exceptions.h"
#include "reports/framework/Report.h"
#include "reports/generator/advice/ReportGenerator.h"
#include "reports/variables/DocVar.h"

#include <QDir>
#include <QFile>

namespace {

const QString kMap = QStringLiteral(":/rapport/formuliervariabelen");

// The list's set names and the slot each reads; the main and person sets
// have none.
struct SetRijT
{
    const char *naam;
    int slot;
};
constexpr int kGeenSlot = -1;
const SetRijT kSets[] = {
    {"hoofd", kGeenSlot},
    {"client", kGeenSlot},
    {"partner", kGeenSlot},
    {"lening1", DocVarT::kSlotLeningdeel},
    {"lening2", DocVarT::kSlotLeningdeel + 1},
    {"lening3", DocVarT::kSlotLeningdeel + 2},
    {"lening4", DocVarT::kSlotLeningdeel + 3},
    {"lening5", DocVarT::kSlotLeningdeel + 4},
    {"verz1", DocVarT::kSlotGemVerzekering},
    {"spaar", DocVarT::kSlotSpaarHypotheek},
    {"bel", DocVarT::kSlotBeleggingsrekening},
    {"aov", DocVarT::kSlotAOVVerzekering},
};

const SetRijT *setRij(const QString &aNaam)
{
    for (const SetRijT &rij : kSets)
        if (aNaam == QLatin1String(rij.naam))
            return &rij;
    return nullptr;
}

} // namespace

bool IsFormulierSetNaam(const QString &aSetNaam)
{
    return setRij(aSetNaam) != nullptr;
}

DocVarBasisT *FormulierSet(DocVarT &aDocVar, const QString &aSetNaam)
{
    const SetRijT *rij = setRij(aSetNaam);
    if (!rij)
        return nullptr;
    if (rij->slot != kGeenSlot)
        return aDocVar.SubSet(rij->slot);
    if (aSetNaam == QLatin1String("hoofd"))
        return &aDocVar;
    // The person data leave the set of a person who is not there (no
    // partner) empty and mark it absent: it writes nothing.
    DocVarPersoonT *persoon = aSetNaam == QLatin1String("client") ? aDocVar.ClientSet() : aDocVar.PartnerSet();
    return persoon && !persoon->Absent ? persoon : nullptr;
}

FormulierSelectieT LeesFormulierSelectie(const QString &aTekst)
{
    FormulierSelectieT selectie;
    const QStringList regels = aTekst.split(QLatin1Char('\n'));
    for (int i = 0; i < regels.size(); ++i) {
        const QString regel = regels[i].trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        const auto fout = [&](const QString &aReden) {
            return ETarvoError(QStringLiteral("Regel %1 van een formulierselectie: %2").arg(i + 1).arg(aReden));
        };
        if (regel.startsWith(QStringLiteral("document="))) {
            selectie.document = regel.mid(9).trimmed().toLower();
        } else if (regel.startsWith(QLatin1Char('[')) && regel.endsWith(QLatin1Char(']'))) {
            FormulierSelectieT::BlokT blok;
            blok.sets = regel.mid(1, regel.size() - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString &set : blok.sets)
                if (!IsFormulierSetNaam(set))
                    throw fout(QStringLiteral("onbekende set \"%1\"").arg(set));
            selectie.blokken.push_back(blok);
        } else if (selectie.blokken.empty()) {
            throw fout(QStringLiteral("\"%1\" staat niet onder een set").arg(regel));
        } else {
            selectie.blokken.back().namen << regel;
        }
    }
    if (selectie.document.isEmpty())
        throw ETarvoError(QStringLiteral("Een formulierselectie zonder \"document=\""));
    return selectie;
}

const std::vector<FormulierSelectieT> &FormulierSelecties()
{
    static const std::vector<FormulierSelectieT> selecties = [] {
        std::vector<FormulierSelectieT> lijst;
        const QDir map(kMap);
        for (const QString &naam : map.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
            QFile bestand(map.filePath(naam));
            if (bestand.open(QIODevice::ReadOnly))
                lijst.push_back(LeesFormulierSelectie(QString::fromUtf8(bestand.readAll())));
        }
        return lijst;
    }();
    return selecties;
}

bool SchrijfFormulierSelecties(const QString &aDocumentNaam, DocVarT &aDocVar,
                               const std::vector<FormulierSelectieT> &someSelecties)
{
    const QString naam = aDocumentNaam.toLower();
    bool geschreven = false;
    for (const FormulierSelectieT &selectie : someSelecties) {
        if (!naam.contains(selectie.document))
            continue;
        geschreven = true;
        for (const FormulierSelectieT::BlokT &blok : selectie.blokken)
            for (const QString &setNaam : blok.sets)
                if (DocVarBasisT *set = FormulierSet(aDocVar, setNaam))
                    for (const QString &variabele : blok.namen)
                        set->FillVariable(variabele);
    }
    return !geschreven;
}

bool FillApplicationFormVariables(ReportGeneratorT &aGenerator)
{
    return SchrijfFormulierSelecties(aGenerator.Report().DocumentName, aGenerator.DocVar(), FormulierSelecties());
}
