#include "shell/office/WebsiteInstellingen.h"

#include "core/model/ModelXml.h"
#include "model/ModelKantoor.h"
#include "model/ModelKantoorGeheimen.h"
#include "persistence/TarvoVersion.h"
#include "shell/office/KantoorController.h"
#include "ui/controls/Hourglass.h"
#include "ui/controls/TarvoShowMessage.h"

namespace {

const QString kRoot = QStringLiteral("Dravelin");
const QString kVersie = QStringLiteral("Versie");
const QString kKantoorElement = QStringLiteral("Kantoor");

void kopieer(const ModelXmlElementT &aBron, ModelXmlElementT &aDoel)
{
    aDoel.setText(aBron.text());
    for (const QString &naam : {QString::fromLatin1(ModelXml::kClassAttribute)})
        if (aBron.hasAttribute(naam))
            aDoel.setAttribute(naam, aBron.attribute(naam));
    for (int i = 0; i < aBron.childCount(); ++i)
        kopieer(aBron.child(i), aDoel.appendChild(aBron.child(i).name()));
}

} // namespace

QString KantoorNaarXML(const KantoorDataT &aKantoor)
{
    ModelXmlElementT root(kRoot);
    root.appendChild(kVersie).setText(TarvoVersionT::getInstance().versieText());
    const std::unique_ptr<ModelXmlElementT> kantoor = ModelXml::toElement(aKantoor, kKantoorElement);
    kopieer(*kantoor, root.appendChild(kantoor->name()));
    return QString::fromUtf8(root.toDocument());
}

bool KantoorVanXML(const QString &aDocument, KantoorDataT &aKantoor)
{
    const std::unique_ptr<ModelXmlElementT> root = ModelXmlElementT::parseDocument(aDocument.toUtf8());
    // "Versie" is written but not checked; the office is the second child.
    if (!root || root->childCount() < 2)
        return false;
    const ModelXmlElementT &element = root->child(1);
    ModelXmlElementT los(element.name());
    kopieer(element, los);

    // Read into a copy, then take over only the record's own plain fields.
    KantoorDataT gelezen;
    gelezen.assign(aKantoor);
    ModelXml::readDocument(gelezen, los.toDocument());
    for (int i = 0; i < aKantoor.getFieldCount(); ++i) {
        auto *doel = dynamic_cast<DataSimpleFieldT *>(&aKantoor.getFields(i));
        if (!doel || dynamic_cast<KantoorGeheimFieldT *>(doel) || doel == &aKantoor.kantoorId)
            continue;
        const auto *bron = dynamic_cast<const DataSimpleFieldT *>(&gelezen.getFields(i));
        if (bron)
            doel->assign(*bron);
    }
    return true;
}

bool WijzigWebsiteInstellingen(const KantoorBeheerDienstenT &aDiensten, PorlaDienstT &aPorla,
                               const QString &aLicentieCode, QWidget *aParent)
{
    KantoorOpslagT &opslag = *aDiensten.opslag;
    bool ophalen = true;
    if (aPorla.isLockedBy(aLicentieCode))
        ophalen = MessageBoxEx(WebsiteTeksten::kAlGelocked, WebsiteTeksten::kBevestig,
                               MB_YESNO | MB_ICONWARNING) == IDYES;
    if (ophalen) {
        HourglassGuardT bezig;
        const QString document = aPorla.readInstellingenXML(aLicentieCode, true);
        if (KantoorDataT *kantoor = opslag.eersteKantoor(); kantoor && KantoorVanXML(document, *kantoor))
            opslag.bewaar(*kantoor);
    }
    KantoorControllerT controller(aDiensten, aParent);
    if (controller.wijzigInstellingenKantoor()) {
        HourglassGuardT bezig;
        KantoorDataT *kantoor = opslag.eersteKantoor();
        aPorla.writeInstellingenXML(aLicentieCode, kantoor ? KantoorNaarXML(*kantoor) : QString(), true);
        return true;
    }
    aPorla.unlockInstellingen(aLicentieCode);
    return false;
}
