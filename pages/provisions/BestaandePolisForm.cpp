#include "pages/provisions/BestaandePolisForm.h"

#include "ui/controls/BaseForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace polis_form {

using KindT = PageControlKindT;

PageControlSpecT BedragVeld(const QString &aNaam, int aDecimalen)
{
    PageControlSpecT spec{KindT::Amount, aNaam};
    spec.decimals = aDecimalen;
    return spec;
}

PageControlSpecT Vinkje(const QString &aNaam, const QString &aTekst)
{
    PageControlSpecT spec{KindT::Check, aNaam};
    spec.text = aTekst;
    return spec;
}

PageGroupSpecT RisicoDekking(const QString &aPersoon, const PageControlSpecT &aPercentage,
                             const QString &aPremievrij)
{
    PageGroupSpecT groep;
    groep.name = QStringLiteral("grpDekking") + aPersoon;
    groep.caption = QStringLiteral("Risicodekking ") + aPersoon;
    groep.rows = {
        {QStringLiteral("Risicodekking"), {KindT::List, QStringLiteral("cmbDekking") + aPersoon, 240}},
        {QStringLiteral("Kapitaal bij overlijden"), BedragVeld(QStringLiteral("edtBedrag") + aPersoon)},
        {QStringLiteral("Percentage van annuitaire daling"), aPercentage, {}, QStringLiteral("%")},
        {QStringLiteral("Kapitaal daalt naar"), BedragVeld(QStringLiteral("edtDaaltNaar") + aPersoon)},
        {QString(), Vinkje(aPremievrij + aPersoon, QStringLiteral("Premievrij bij arbeidsongeschiktheid"))},
    };
    return groep;
}

QList<PageRowSpecT> LooptijdRijen(const QString &aJaren, const QString &aPremieJaren)
{
    const QString maanden = QStringLiteral("maanden");
    return {
        {aJaren, {KindT::Number, QStringLiteral("edtLooptijd")}},
        {QStringLiteral("en"), {KindT::Number, QStringLiteral("edtLooptijdMnd")}, {}, maanden},
        {aPremieJaren, {KindT::Number, QStringLiteral("edtLooptijdPremie")}},
        {QStringLiteral("en"), {KindT::Number, QStringLiteral("edtLooptijdPremieMnd")}, {}, maanden},
    };
}

PageGroupSpecT Fondsen()
{
    PageGroupSpecT fondsen;
    fondsen.name = QStringLiteral("grpFondsen");
    fondsen.caption = QStringLiteral("Fondsen");
    fondsen.layout = PageGroupSpecT::LayoutT::Numbered;
    fondsen.count = 4;
    fondsen.columns = {
        {QStringLiteral("Fonds: Naam"), {KindT::Text, QStringLiteral("edtFondsNaam%1"), 240}},
        {QStringLiteral("%"), {KindT::Number, QStringLiteral("edtFondsPerc%1")}},
    };
    return fondsen;
}

QLabel *VoegGekoppeldToe(TbaseForm &aForm, const QString &aTekst)
{
    auto *stapel = static_cast<QVBoxLayout *>(aForm.referentiePanel()->layout());
    auto *label = new QLabel(aTekst, aForm.referentiePanel());
    label->setObjectName(QStringLiteral("lblGekoppeld"));
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    stapel->insertWidget(stapel->count() - 1, label);
    return label;
}

CelT CelVan(const QGridLayout &aGrid, QWidget *aWidget)
{
    CelT cel;
    int rijen = 0, kolommen = 0;
    aGrid.getItemPosition(aGrid.indexOf(aWidget), &cel.rij, &cel.kolom, &rijen, &kolommen);
    return cel;
}

void AllesAlleenLezen(ViewPlaneT &aPlane)
{
    for (int i = 0; i < aPlane.getControlCount(); ++i)
        if (auto *veld = dynamic_cast<SimpleDataControlAdapterT *>(aPlane.getControls(i)))
            veld->SetReadOnly(true);
}

QWidget *VeldenT::Widget(const char *aNaam) const
{
    return fControls.find(QString::fromLatin1(aNaam));
}

QLabel *VeldenT::Label(const char *aNaam) const
{
    return fControls.label(QString::fromLatin1(aNaam));
}

QWidget *VeldenT::labelWidget(const char *aNaam) const
{
    return Label(aNaam);
}

StringControlAdapterT *VeldenT::String(const char *aNaam) const
{
    return fPlane.AddString(Widget(aNaam), Label(aNaam));
}

FloatControlAdapterT *VeldenT::Float(const char *aNaam) const
{
    return fPlane.AddFloat(Widget(aNaam), Label(aNaam));
}

FloatControlAdapterT *VeldenT::Centen(const char *aNaam) const
{
    FloatControlAdapterT *bedrag = Float(aNaam);
    bedrag->SetShowDecimals(true);
    return bedrag;
}

IntegerControlAdapterT *VeldenT::Integer(const char *aNaam) const
{
    return fPlane.AddInteger(Widget(aNaam), Label(aNaam));
}

DateTimeControlAdapterT *VeldenT::Date(const char *aNaam) const
{
    return fPlane.AddDate(Widget(aNaam), Label(aNaam));
}

void VeldenT::Looptijden(IntegerControlAdapterT *&aJaren, IntegerControlAdapterT *&aPremieJaren,
                         IntegerControlAdapterT *&aMaanden, IntegerControlAdapterT *&aPremieMaanden) const
{
    aJaren = Integer("edtLooptijd");
    aPremieJaren = Integer("edtLooptijdPremie");
    aMaanden = Integer("edtLooptijdMnd");
    aPremieMaanden = Integer("edtLooptijdPremieMnd");
}

BooleanControlAdapterT *VeldenT::Vinkje(const char *aNaam) const
{
    return fPlane.AddBoolean(Widget(aNaam));
}

ContainerControlAdapterT *VeldenT::Groep(const char *aNaam) const
{
    return fPlane.AddContainer(fControls.group(QString::fromLatin1(aNaam)));
}

} // namespace polis_form
