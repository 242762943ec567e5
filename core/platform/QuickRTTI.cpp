#include "core/platform/QuickRTTI.h"

#include "core/base/Texts.h"
#include "core/platform/MiscClasses.h"
#include "core/platform/Utility.h"

#include <QDate>
#include <QDateTime>
#include <QMetaEnum>
#include <QXmlStreamReader>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\"?>");
const QString kDateFormat = QStringLiteral("dd-MM-yyyy");
const QString kDateTimeFormat = QStringLiteral("dd-MM-yyyy hh:mm:ss");

EConvertError notConvertible(const QString &aText, const QString &aName)
{
    return EConvertError(QStringLiteral("'%1' is geen geldige waarde voor %2").arg(aText, aName));
}

// The value of a text for the property's type; nothing when it does not convert.
std::optional<QVariant> fromText(const QMetaProperty &aProperty, const QString &aText)
{
    const QString text = aText.trimmed();
    if (aProperty.isEnumType()) {
        const QMetaEnum enumerator = aProperty.enumerator();
        bool ok = false;
        int value = 0;
        if (aProperty.isFlagType())
            value = enumerator.keysToValue(QString(text).replace(QLatin1Char(','), QLatin1Char('|')).toLatin1(), &ok);
        else
            value = enumerator.keyToValue(text.toLatin1(), &ok);
        if (!ok)
            return std::nullopt;
        return QVariant(value);
    }
    bool ok = true;
    switch (aProperty.metaType().id()) {
    case QMetaType::Bool:
        if (SameTextI(text, QStringLiteral("True")))
            return QVariant(true);
        if (SameTextI(text, QStringLiteral("False")))
            return QVariant(false);
        return std::nullopt;
    case QMetaType::Int: {
        const int value = text.toInt(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::UInt: {
        const uint value = text.toUInt(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::LongLong: {
        const qlonglong value = text.toLongLong(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::ULongLong: {
        const qulonglong value = text.toULongLong(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double value = text.toDouble(&ok);
        return ok ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::QDate: {
        const QDate value = QDate::fromString(text, kDateFormat);
        return value.isValid() ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::QDateTime: {
        const QDateTime value = QDateTime::fromString(text, kDateTimeFormat);
        return value.isValid() ? std::optional<QVariant>(value) : std::nullopt;
    }
    case QMetaType::QChar:
        return aText.size() == 1 ? std::optional<QVariant>(aText.at(0)) : std::nullopt;
    default: {
        QVariant value(aText);
        if (aProperty.metaType() != QMetaType::fromType<QString>() && !value.convert(aProperty.metaType()))
            return std::nullopt;
        return value;
    }
    }
}

} // namespace

QString XmlEscaped(const QString &aText)
{
    return aText.toHtmlEscaped();
}

// ---------------------------------------------------------------------------
// TMiddleXNode

TMiddleXNode &TMiddleXNode::addChild()
{
    fChildren.push_back(std::make_unique<TMiddleXNode>());
    fChildren.back()->parent = this;
    fChildren.back()->shortTags = shortTags;
    return *fChildren.back();
}

int TMiddleXNode::indexOfChild(const QString &aName) const
{
    for (int i = 0; i < childCount(); ++i)
        if (SameTextI(child(i).tag, aName))
            return i;
    return -1;
}

QString TMiddleXNode::attribute(const QString &aName) const
{
    for (const QString &line : properties) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && SameTextI(line.left(equals), aName))
            return line.mid(equals + 1);
    }
    return QString();
}

void TMiddleXNode::clear()
{
    tag.clear();
    body.clear();
    properties.clear();
    fChildren.clear();
}

QString TMiddleXNode::getXML() const
{
    QString attributes;
    for (const QString &line : properties) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        attributes += QLatin1Char(' ') + line.left(equals) + QStringLiteral("=\"") + XmlEscaped(line.mid(equals + 1))
            + QLatin1Char('"');
    }
    if (!fChildren.empty() || !body.isEmpty()) {
        QString text = QLatin1Char('<') + tag + attributes + QLatin1Char('>') + XmlEscaped(body);
        for (const auto &node : fChildren)
            text += node->getXML();
        return text + QStringLiteral("</") + tag + QLatin1Char('>') + kCrLf;
    }
    if (shortTags)
        return tag.isEmpty() ? QString() : QLatin1Char('<') + tag + attributes + QStringLiteral(" />") + kCrLf;
    return QLatin1Char('<') + tag + attributes + QStringLiteral("></") + tag + QLatin1Char('>') + kCrLf;
}

QString TMiddleXNode::getStoredValue() const
{
    QString text = body;
    for (const auto &node : fChildren)
        text += node->getXML();
    return text;
}

void TMiddleXNode::setXML(const QString &aText)
{
    if (!buildChildren)
        return;
    clear();
    QXmlStreamReader reader(aText);
    TMiddleXNode *current = nullptr;
    std::vector<QString> texts;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            current = current ? &current->addChild() : this;
            current->tag = reader.name().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                current->properties.append(attribute.qualifiedName().toString() + QLatin1Char('=')
                                           + attribute.value().toString());
            texts.emplace_back();
            break;
        }
        case QXmlStreamReader::Characters:
            if (!texts.empty())
                texts.back() += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            current->body = texts.back().trimmed();
            texts.pop_back();
            current = current == this ? nullptr : current->parent;
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        throw EXMLReadError(QStringLiteral("De XML kan niet worden gelezen (regel %1): %2")
                                .arg(reader.lineNumber())
                                .arg(reader.errorString()));
}

// ---------------------------------------------------------------------------
// TRTTIEnabler

QString TRTTIEnabler::classTagName(const QObject *anObject)
{
    QString name = QString::fromLatin1(anObject->metaObject()->className());
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    if (scope >= 0)
        name = name.mid(scope + 2);
    return name.mid(1);
}

bool TRTTIEnabler::holdsObject(const QMetaProperty &aProperty)
{
    return aProperty.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

bool TRTTIEnabler::holdsStringList(const QMetaProperty &aProperty)
{
    return aProperty.metaType() == QMetaType::fromType<QStringList>();
}

void TRTTIEnabler::setRTTIObject(QObject *anObject)
{
    fObject = anObject;
    fNames.clear();
    fProperties.clear();
    tagClassType = QStringLiteral("nil");
    if (!anObject) {
        if (tagName.isEmpty())
            tagName = QStringLiteral("NULL");
        return;
    }
    if (tagName.isEmpty())
        tagName = classTagName(anObject);
    tagClassType = QString::fromLatin1(anObject->metaObject()->className());
    const QMetaObject *meta = anObject->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty candidate = meta->property(i);
        if (!candidate.isReadable())
            continue;
        fNames.append(UpperCaseAscii(QString::fromLatin1(candidate.name())));
        fProperties.push_back(candidate);
    }
}

std::optional<QMetaProperty> TRTTIEnabler::property(const QString &aName) const
{
    const QString wanted = UpperCaseAscii(aName);
    for (size_t i = 0; i < fProperties.size(); ++i)
        if (fNames.at(qsizetype(i)) == wanted)
            return fProperties[i];
    return std::nullopt;
}

QString TRTTIEnabler::getValue(const QString &aName) const
{
    const std::optional<QMetaProperty> found = property(aName);
    if (!fObject || !found)
        return QString();
    const QVariant value = found->read(fObject);
    if (found->isEnumType()) {
        const QMetaEnum enumerator = found->enumerator();
        if (found->isFlagType())
            return QString::fromLatin1(enumerator.valueToKeys(value.toInt())).replace(QLatin1Char('|'), QLatin1Char(','));
        return QString::fromLatin1(enumerator.valueToKey(value.toInt()));
    }
    switch (found->metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDate:
        return value.toDate().toString(kDateFormat);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(kDateTimeFormat);
    default:
        return value.toString();
    }
}

void TRTTIEnabler::setValue(const QString &aName, const QString &aText)
{
    const std::optional<QMetaProperty> found = property(aName);
    if (!fObject || !found || !found->isWritable())
        return;
    if (!aText.isEmpty()) {
        const std::optional<QVariant> value = fromText(*found, aText);
        if (!value || !found->write(fObject, *value))
            throw notConvertible(aText, QString::fromLatin1(found->name()));
        return;
    }
    // Empty: the first value of an enumeration, false, the empty set, or the
    // type's empty value.
    QVariant empty(found->metaType());
    if (found->isEnumType() && !found->isFlagType() && found->enumerator().keyCount() > 0)
        empty = found->enumerator().value(0);
    else if (found->isEnumType())
        empty = 0;
    if (!found->write(fObject, empty))
        ShowTarvoMessage(QStringLiteral("Fout bij het zetten van %1 op een lege waarde").arg(QString::fromLatin1(found->name())));
}

// ---------------------------------------------------------------------------
// TMiddleXQuickRTTI

bool TMiddleXQuickRTTI::isInTag(const QString &aName) const
{
    if (inTagProperties.isEmpty())
        return false;
    for (const QString &name : inTagProperties.split(QLatin1Char(',')))
        if (UpperCaseAscii(name.trimmed()) == aName)
            return true;
    return false;
}

QString TMiddleXQuickRTTI::getXML()
{
    QString xml = QLatin1Char('<') + tagName;
    if (showType)
        xml += QStringLiteral(" TYPE=\"") + XmlEscaped(tagClassType) + QLatin1Char('"');
    if (!objectID.isEmpty())
        xml += QStringLiteral(" ID=\"") + XmlEscaped(objectID) + QLatin1Char('"');
    for (size_t i = 0; i < fProperties.size(); ++i) {
        const QString &name = fNames.at(qsizetype(i));
        if (!holdsObject(fProperties[i]) && !holdsStringList(fProperties[i]) && isInTag(name))
            xml += QLatin1Char(' ') + name + QStringLiteral("=\"") + XmlEscaped(getValue(name)) + QStringLiteral("\" ");
    }
    xml += QLatin1Char('>') + kCrLf;

    for (size_t i = 0; i < fProperties.size(); ++i) {
        const QMetaProperty &meta = fProperties[i];
        const QString &name = fNames.at(qsizetype(i));
        if (holdsObject(meta)) {
            QObject *nested = meta.read(fObject).value<QObject *>();
            if (!nested)
                continue;
            TMiddleXQuickRTTI writer;
            writer.tagName = name;
            writer.setRTTIObject(nested);
            try {
                xml += writer.getXML();
            } catch (const ETarvoError &) {
                throw ETarvoError(QStringLiteral("Error Outputting for property [") + name + QLatin1Char(']'));
            }
        } else if (holdsStringList(meta)) {
            const QStringList lines = meta.read(fObject).toStringList();
            xml += QLatin1Char('<') + name + QStringLiteral(" TYPE=\"TStringList\">") + kCrLf;
            for (int line = 0; line < lines.size(); ++line)
                xml += QStringLiteral("<LINE INDEX=\"%1\">").arg(line) + XmlEscaped(lines.at(line)) + QStringLiteral("</LINE>");
            xml += QStringLiteral("</") + name + QLatin1Char('>') + kCrLf;
        } else if (!isInTag(name)) {
            xml += QLatin1Char('<') + name + QLatin1Char('>') + XmlEscaped(getValue(name)) + QStringLiteral("</") + name
                + QLatin1Char('>') + kCrLf;
        }
    }
    return xml + QStringLiteral("</") + tagName + QLatin1Char('>') + kCrLf;
}

void TMiddleXQuickRTTI::setXML(const QString &aText)
{
    TMiddleXNode root;
    root.setXML(aText);
    if (fObject)
        readNode(root);
}

void TMiddleXQuickRTTI::readNode(const TMiddleXNode &aNode)
{
    for (size_t i = 0; i < fProperties.size(); ++i) {
        const QMetaProperty &meta = fProperties[i];
        const QString &name = fNames.at(qsizetype(i));
        if (isInTag(name) && !aNode.attribute(name).isNull() && !holdsObject(meta)) {
            setValue(name, aNode.attribute(name));
            continue;
        }
        const int index = aNode.indexOfChild(name);
        if (index < 0)
            continue;
        const TMiddleXNode &child = aNode.child(index);
        if (holdsObject(meta)) {
            // An absent object is not created.
            if (QObject *nested = meta.read(fObject).value<QObject *>()) {
                TMiddleXQuickRTTI reader;
                reader.tagName = name;
                reader.setRTTIObject(nested);
                reader.readNode(child);
            }
        } else if (holdsStringList(meta)) {
            QStringList lines;
            for (int line = 0; line < child.childCount(); ++line)
                lines.append(child.child(line).body);
            meta.write(fObject, lines);
        } else {
            setValue(name, child.body);
        }
    }
}

// ---------------------------------------------------------------------------

QString TUtility::ObjectToXML(QObject *anObject, bool aDeclaration)
{
    TMiddleXQuickRTTI writer;
    writer.setRTTIObject(anObject);
    const QString xml = anObject ? writer.getXML() : QString();
    return aDeclaration ? kDeclaration + kCrLf + xml : xml;
}

void TUtility::XMLToObject(QObject *anObject, const QString &aText)
{
    QString text = aText;
    if (text.startsWith(kDeclaration)) {
        const qsizetype second = text.indexOf(QLatin1Char('<'), 1);
        text = second >= 0 ? text.mid(second) : QString();
    }
    TMiddleXQuickRTTI reader;
    reader.setRTTIObject(anObject);
    reader.setXML(text);
}
