#include "reports/docx/DocxSamenvoeger.h"

#include "core/base/Exceptions.h"
#include "reports/docx/DocxPakket.h"
#include "reports/docx/DocxVuller.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSet>

#include <map>

namespace {

const QString kSamenTypen = QStringLiteral("[Content_Types].xml");
const QString kSamenRelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

QString samenRelatiesVan(const QString &aDeel)
{
    const QFileInfo deel(aDeel);
    const QString map = deel.path() == QLatin1String(".") ? QString() : deel.path() + QLatin1Char('/');
    return map + QStringLiteral("_rels/") + deel.fileName() + QStringLiteral(".rels");
}

// A relationship target relative to its part, as a package name.
QString samenDoelVan(const QString &aDeel, const QString &aTarget)
{
    if (aTarget.startsWith(QLatin1Char('/')))
        return aTarget.mid(1);
    const QString map = QFileInfo(aDeel).path();
    return QDir::cleanPath((map == QLatin1String(".") ? QString() : map + QLatin1Char('/')) + aTarget);
}

QString samenRelatiefDoel(const QString &aDeel, const QString &aPakketNaam)
{
    const QString map = QFileInfo(aDeel).path();
    if (map == QLatin1String(".") || map.isEmpty())
        return aPakketNaam;
    return QDir(QStringLiteral("/") + map).relativeFilePath(QStringLiteral("/") + aPakketNaam);
}

QDomDocument samenLeesOfLeeg(const DocxPakketT &aPakket, const QString &aDeel, const QString &aWortel,
                             const QString &aNs)
{
    if (aPakket.heeft(aDeel))
        return DocxVullerT::LeesDeel(aPakket, aDeel);
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"),
                                                    QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"")));
    QDomElement wortel = doc.createElement(aWortel);
    wortel.setAttribute(QStringLiteral("xmlns"), aNs);
    doc.appendChild(wortel);
    return doc;
}

std::vector<QDomElement> samenElementen(const QDomNode &aWortel, const QString &aNaam)
{
    std::vector<QDomElement> lijst;
    const QDomNodeList gevonden = aWortel.toElement().isNull() ? aWortel.toDocument().elementsByTagName(aNaam)
                                                               : aWortel.toElement().elementsByTagName(aNaam);
    for (int i = 0; i < gevonden.size(); ++i)
        lijst.push_back(gevonden.at(i).toElement());
    return lijst;
}

int samenMaxAttribuut(const QDomNode &aWortel, const QString &anElement, const QString &anAttribuut)
{
    int max = 0;
    for (const QDomElement &e : samenElementen(aWortel, anElement))
        max = std::max(max, e.attribute(anAttribuut).toInt());
    return max;
}

// The relationship of a given type of a part ("styles", "numbering").
QString samenDeelVanType(const QDomDocument &aRelaties, const QString &aDeel, const QString &aTypeEinde)
{
    for (const QDomElement &r : samenElementen(aRelaties, QStringLiteral("Relationship")))
        if (r.attribute(QStringLiteral("Type")).endsWith(QLatin1Char('/') + aTypeEinde))
            return samenDoelVan(aDeel, r.attribute(QStringLiteral("Target")));
    return {};
}

} // namespace

// The master as the joins leave it: its package and the parts every join
// changes, read once and kept as documents until the result is asked. A
// document of many chapters so reads and writes its growing body once
// instead of once per chapter.
struct DocxSamenvoegerT::MeesterT
{
    explicit MeesterT(DocxPakketT aPakket) : pakket(std::move(aPakket)) {}

    // Reads the kept parts on the first join.
    void lees();
    // A part kept as a document (styles, numbering); read on first use.
    QDomDocument &open(const QString &aDeel);
    void schrijfTerug();

    DocxPakketT pakket;
    bool gelezen = false;
    bool gewijzigd = false;
    QString hoofd;
    QDomDocument doc;
    QDomElement body;
    QDomDocument typen;
    QDomDocument rels;
    QSet<QString> relatieIds;
    std::map<QString, QDomDocument> open_;
    QSet<QString> gewijzigdeDelen;
    // The highest bookmark and drawing ids of the body.
    int bladwijzerMax = 0;
    int tekeningMax = 0;
};

namespace {

// The join of one package into the master.
class SamenvoegingT
{
public:
    SamenvoegingT(DocxSamenvoegerT::MeesterT &aMeester, const DocxPakketT &aDeel) : m(aMeester), fDeel(aDeel) {}

    void voerUit();

private:
    QString kopieerRelatie(const QString &aId);
    QString kopieerDeel(const QString &aDeelNaam);
    QString vrijeNaam(const QString &aNaam) const;
    QString nieuwRelatieId();
    void voegStijlenToe();
    std::map<QString, QString> voegNummeringToe();
    void herschrijf(QDomElement anElement, const std::map<QString, QString> &aNummers);

    DocxSamenvoegerT::MeesterT &m;
    const DocxPakketT &fDeel;
    QString fHoofdD;
    QDomDocument fTypenD;
    QDomDocument fRelsD;
    std::map<QString, QString> fRelatieKaart;
    std::map<QString, QString> fDeelKaart;
    int fVolgendeRel = 1;
    int fBladwijzerBasis = 0;
    int fTekeningBasis = 0;
};

QString SamenvoegingT::vrijeNaam(const QString &aNaam) const
{
    if (!m.pakket.heeft(aNaam))
        return aNaam;
    const QFileInfo info(aNaam);
    const QString map = info.path() == QLatin1String(".") ? QString() : info.path() + QLatin1Char('/');
    for (int n = 2;; ++n) {
        const QString kandidaat = map + info.completeBaseName() + QStringLiteral("_%1.").arg(n) + info.suffix();
        if (!m.pakket.heeft(kandidaat))
            return kandidaat;
    }
}

QString SamenvoegingT::nieuwRelatieId()
{
    QString id;
    do
        id = QStringLiteral("rIdSamen%1").arg(fVolgendeRel++);
    while (m.relatieIds.contains(id));
    m.relatieIds.insert(id);
    return id;
}

// Copies a part of the joined package (and what it refers to) into the
// master under a free name; answers the new name.
QString SamenvoegingT::kopieerDeel(const QString &aDeelNaam)
{
    if (const auto it = fDeelKaart.find(aDeelNaam); it != fDeelKaart.end())
        return it->second;
    if (!fDeel.heeft(aDeelNaam))
        throw ETarvoError(QStringLiteral("Het onderdeel %1 ontbreekt in het sjabloon").arg(aDeelNaam));
    const QString nieuw = vrijeNaam(aDeelNaam);
    fDeelKaart[aDeelNaam] = nieuw;
    m.pakket.zet(nieuw, fDeel.deel(aDeelNaam));

    // Its content type: an override of its own or the default of its extension.
    QDomElement typenM = m.typen.documentElement();
    bool gezet = false;
    for (const QDomElement &o : samenElementen(fTypenD, QStringLiteral("Override")))
        if (o.attribute(QStringLiteral("PartName")) == QLatin1Char('/') + aDeelNaam) {
            QDomElement kopie = m.typen.createElement(QStringLiteral("Override"));
            kopie.setAttribute(QStringLiteral("PartName"), QLatin1Char('/') + nieuw);
            kopie.setAttribute(QStringLiteral("ContentType"), o.attribute(QStringLiteral("ContentType")));
            typenM.appendChild(kopie);
            gezet = true;
        }
    if (!gezet) {
        const QString extensie = QFileInfo(nieuw).suffix().toLower();
        bool bekend = false;
        for (const QDomElement &d : samenElementen(m.typen, QStringLiteral("Default")))
            bekend = bekend || d.attribute(QStringLiteral("Extension")).toLower() == extensie;
        if (!bekend)
            for (const QDomElement &d : samenElementen(fTypenD, QStringLiteral("Default")))
                if (d.attribute(QStringLiteral("Extension")).toLower() == extensie) {
                    typenM.insertBefore(m.typen.importNode(d, true), typenM.firstChild());
                    break;
                }
    }

    // A part with relationships of its own (a header with a picture).
    const QString rels = samenRelatiesVan(aDeelNaam);
    if (fDeel.heeft(rels)) {
        QDomDocument eigen = DocxVullerT::LeesDeel(fDeel, rels);
        for (QDomElement r : samenElementen(eigen, QStringLiteral("Relationship"))) {
            if (r.attribute(QStringLiteral("TargetMode")) == QLatin1String("External"))
                continue;
            const QString doel = kopieerDeel(samenDoelVan(aDeelNaam, r.attribute(QStringLiteral("Target"))));
            r.setAttribute(QStringLiteral("Target"), samenRelatiefDoel(nieuw, doel));
        }
        DocxVullerT::SchrijfDeel(m.pakket, samenRelatiesVan(nieuw), eigen);
    }
    return nieuw;
}

// A relationship of the joined body as one of the master's main part.
QString SamenvoegingT::kopieerRelatie(const QString &aId)
{
    if (const auto it = fRelatieKaart.find(aId); it != fRelatieKaart.end())
        return it->second;
    QDomElement bron;
    for (const QDomElement &r : samenElementen(fRelsD, QStringLiteral("Relationship")))
        if (r.attribute(QStringLiteral("Id")) == aId)
            bron = r;
    if (bron.isNull())
        throw ETarvoError(QStringLiteral("Het sjabloon verwijst naar een onbekende relatie %1").arg(aId));
    QDomElement nieuw = m.rels.createElement(QStringLiteral("Relationship"));
    const QString id = nieuwRelatieId();
    nieuw.setAttribute(QStringLiteral("Id"), id);
    nieuw.setAttribute(QStringLiteral("Type"), bron.attribute(QStringLiteral("Type")));
    if (bron.attribute(QStringLiteral("TargetMode")) == QLatin1String("External")) {
        nieuw.setAttribute(QStringLiteral("Target"), bron.attribute(QStringLiteral("Target")));
        nieuw.setAttribute(QStringLiteral("TargetMode"), QStringLiteral("External"));
    } else {
        const QString doel = kopieerDeel(samenDoelVan(fHoofdD, bron.attribute(QStringLiteral("Target"))));
        nieuw.setAttribute(QStringLiteral("Target"), samenRelatiefDoel(m.hoofd, doel));
    }
    m.rels.documentElement().appendChild(nieuw);
    fRelatieKaart[aId] = id;
    return id;
}

void SamenvoegingT::voegStijlenToe()
{
    const QString stijlenM = samenDeelVanType(m.rels, m.hoofd, QStringLiteral("styles"));
    const QString stijlenD = samenDeelVanType(fRelsD, fHoofdD, QStringLiteral("styles"));
    if (stijlenM.isEmpty() || stijlenD.isEmpty() || !m.pakket.heeft(stijlenM) || !fDeel.heeft(stijlenD))
        return;
    QDomDocument &docM = m.open(stijlenM);
    const QDomDocument docD = DocxVullerT::LeesDeel(fDeel, stijlenD);
    QSet<QString> bekend;
    for (const QDomElement &s : samenElementen(docM, QStringLiteral("w:style")))
        bekend.insert(s.attribute(QStringLiteral("w:styleId")));
    bool gewijzigd = false;
    for (const QDomElement &s : samenElementen(docD, QStringLiteral("w:style"))) {
        const QString id = s.attribute(QStringLiteral("w:styleId"));
        if (bekend.contains(id))
            continue;
        bekend.insert(id);
        docM.documentElement().appendChild(docM.importNode(s, true));
        gewijzigd = true;
    }
    if (gewijzigd)
        m.gewijzigdeDelen.insert(stijlenM);
}

// The joined package's numbering after the master's; answers the old
// numbering ids with their new ones.
std::map<QString, QString> SamenvoegingT::voegNummeringToe()
{
    std::map<QString, QString> nummers;
    const QString nummeringD = samenDeelVanType(fRelsD, fHoofdD, QStringLiteral("numbering"));
    if (nummeringD.isEmpty() || !fDeel.heeft(nummeringD))
        return nummers;
    const QDomDocument docD = DocxVullerT::LeesDeel(fDeel, nummeringD);
    QString nummeringM = samenDeelVanType(m.rels, m.hoofd, QStringLiteral("numbering"));
    if (nummeringM.isEmpty()) {
        // The master has none: the joined package's numbering becomes its own.
        QString id;
        for (const QDomElement &r : samenElementen(fRelsD, QStringLiteral("Relationship")))
            if (r.attribute(QStringLiteral("Type")).endsWith(QStringLiteral("/numbering")))
                id = r.attribute(QStringLiteral("Id"));
        kopieerRelatie(id);
        for (const QDomElement &n : samenElementen(docD, QStringLiteral("w:num")))
            nummers[n.attribute(QStringLiteral("w:numId"))] = n.attribute(QStringLiteral("w:numId"));
        return nummers;
    }
    QDomDocument &docM = m.open(nummeringM);
    const int abstractBasis = samenMaxAttribuut(docM, QStringLiteral("w:abstractNum"), QStringLiteral("w:abstractNumId")) + 1;
    const int numBasis = samenMaxAttribuut(docM, QStringLiteral("w:num"), QStringLiteral("w:numId")) + 1;
    QDomElement wortel = docM.documentElement();
    const QDomElement eersteNum = wortel.firstChildElement(QStringLiteral("w:num"));
    for (const QDomElement &a : samenElementen(docD, QStringLiteral("w:abstractNum"))) {
        QDomElement kopie = docM.importNode(a, true).toElement();
        kopie.setAttribute(QStringLiteral("w:abstractNumId"),
                           a.attribute(QStringLiteral("w:abstractNumId")).toInt() + abstractBasis);
        if (eersteNum.isNull())
            wortel.appendChild(kopie);
        else
            wortel.insertBefore(kopie, eersteNum);
    }
    for (const QDomElement &n : samenElementen(docD, QStringLiteral("w:num"))) {
        QDomElement kopie = docM.importNode(n, true).toElement();
        const QString nieuw = QString::number(n.attribute(QStringLiteral("w:numId")).toInt() + numBasis);
        nummers[n.attribute(QStringLiteral("w:numId"))] = nieuw;
        kopie.setAttribute(QStringLiteral("w:numId"), nieuw);
        QDomElement abstract = kopie.firstChildElement(QStringLiteral("w:abstractNumId"));
        if (!abstract.isNull())
            abstract.setAttribute(QStringLiteral("w:val"), abstract.attribute(QStringLiteral("w:val")).toInt() + abstractBasis);
        wortel.appendChild(kopie);
    }
    m.gewijzigdeDelen.insert(nummeringM);
    return nummers;
}

void SamenvoegingT::herschrijf(QDomElement anElement, const std::map<QString, QString> &aNummers)
{
    const QDomNamedNodeMap attributen = anElement.attributes();
    for (int i = 0; i < attributen.count(); ++i) {
        QDomAttr a = attributen.item(i).toAttr();
        if (a.name().startsWith(QLatin1String("r:")))
            a.setValue(kopieerRelatie(a.value()));
    }
    const QString naam = anElement.tagName();
    if (naam == QLatin1String("w:bookmarkStart") || naam == QLatin1String("w:bookmarkEnd")) {
        const int id = anElement.attribute(QStringLiteral("w:id")).toInt() + fBladwijzerBasis;
        anElement.setAttribute(QStringLiteral("w:id"), id);
        m.bladwijzerMax = std::max(m.bladwijzerMax, id);
    } else if (naam == QLatin1String("wp:docPr")) {
        const int id = anElement.attribute(QStringLiteral("id")).toInt() + fTekeningBasis;
        anElement.setAttribute(QStringLiteral("id"), id);
        m.tekeningMax = std::max(m.tekeningMax, id);
    }
    else if (naam == QLatin1String("w:numId")) {
        const auto it = aNummers.find(anElement.attribute(QStringLiteral("w:val")));
        if (it != aNummers.end())
            anElement.setAttribute(QStringLiteral("w:val"), it->second);
    }
    for (QDomElement kind = anElement.firstChildElement(); !kind.isNull(); kind = kind.nextSiblingElement())
        herschrijf(kind, aNummers);
}

// A chapter that is a heading and nothing else: one heading paragraph, no
// other text, no table and no bookmark the fill could put contents at.
bool alleenEenKop(const QDomElement &aBody)
{
    int koppen = 0;
    for (QDomElement kind = aBody.firstChildElement(); !kind.isNull(); kind = kind.nextSiblingElement()) {
        if (kind.tagName() == QLatin1String("w:sectPr"))
            continue;
        if (kind.tagName() != QLatin1String("w:p") || !kind.elementsByTagName(QStringLiteral("w:bookmarkStart")).isEmpty()
            || !kind.elementsByTagName(QStringLiteral("w:drawing")).isEmpty())
            return false;
        QString tekst;
        const QDomNodeList t = kind.elementsByTagName(QStringLiteral("w:t"));
        for (int i = 0; i < t.count(); ++i)
            tekst += t.at(i).toElement().text();
        if (tekst.trimmed().isEmpty())
            continue;
        const QString stijl = kind.firstChildElement(QStringLiteral("w:pPr"))
                                  .firstChildElement(QStringLiteral("w:pStyle"))
                                  .attribute(QStringLiteral("w:val"));
        if (!stijl.startsWith(QLatin1String("Heading")) || ++koppen > 1)
            return false;
    }
    return koppen == 1;
}

void SamenvoegingT::voerUit()
{
    m.lees();
    const QStringList delenD = DocxVullerT::TekstDelen(fDeel);
    if (delenD.isEmpty())
        throw ETarvoError(QStringLiteral("Een sjabloon heeft geen hoofddeel"));
    fHoofdD = delenD.first();
    fTypenD = DocxVullerT::LeesDeel(fDeel, kSamenTypen);
    fRelsD = samenLeesOfLeeg(fDeel, samenRelatiesVan(fHoofdD), QStringLiteral("Relationships"), kSamenRelNs);

    QDomDocument &docM = m.doc;
    QDomElement &bodyM = m.body;
    const QDomDocument docD = DocxVullerT::LeesDeel(fDeel, fHoofdD);
    const QDomElement bodyD = docD.documentElement().firstChildElement(QStringLiteral("w:body"));
    if (bodyD.isNull())
        throw ETarvoError(QStringLiteral("Een sjabloon heeft geen tekst (w:body)"));
    m.gewijzigd = true;
    // Namespaces the joined body uses and the master's root lacks.
    const QDomNamedNodeMap nsD = docD.documentElement().attributes();
    for (int i = 0; i < nsD.count(); ++i) {
        const QDomAttr a = nsD.item(i).toAttr();
        if (a.name().startsWith(QLatin1String("xmlns")) && !docM.documentElement().hasAttribute(a.name()))
            docM.documentElement().setAttribute(a.name(), a.value());
    }

    fBladwijzerBasis = m.bladwijzerMax + 1;
    fTekeningBasis = m.tekeningMax + 1;

    voegStijlenToe();
    const std::map<QString, QString> nummers = voegNummeringToe();

    const QDomElement sectieM = bodyM.lastChildElement(QStringLiteral("w:sectPr"));
    for (QDomElement kind = bodyD.firstChildElement(); !kind.isNull(); kind = kind.nextSiblingElement()) {
        if (kind.tagName() == QLatin1String("w:sectPr") && kind.nextSiblingElement().isNull())
            continue; // the joined template's closing section: the master's sections hold
        QDomElement kopie = docM.importNode(kind, true).toElement();
        herschrijf(kopie, nummers);
        if (sectieM.isNull())
            bodyM.appendChild(kopie);
        else
            bodyM.insertBefore(kopie, sectieM);
    }

    if (alleenEenKop(bodyD)) {
        QDomElement alinea = docM.createElement(QStringLiteral("w:p"));
        QDomElement run = docM.createElement(QStringLiteral("w:r"));
        QDomElement tekst = docM.createElement(QStringLiteral("w:t"));
        tekst.appendChild(docM.createTextNode(DocxSamenvoegerT::kGeenHoofdstukTekst));
        run.appendChild(tekst);
        alinea.appendChild(run);
        if (sectieM.isNull())
            bodyM.appendChild(alinea);
        else
            bodyM.insertBefore(alinea, sectieM);
    }
}

} // namespace

void DocxSamenvoegerT::MeesterT::lees()
{
    if (gelezen)
        return;
    const QStringList delen = DocxVullerT::TekstDelen(pakket);
    if (delen.isEmpty())
        throw ETarvoError(QStringLiteral("Een sjabloon heeft geen hoofddeel"));
    hoofd = delen.first();
    typen = DocxVullerT::LeesDeel(pakket, kSamenTypen);
    rels = samenLeesOfLeeg(pakket, samenRelatiesVan(hoofd), QStringLiteral("Relationships"), kSamenRelNs);
    for (const QDomElement &r : samenElementen(rels, QStringLiteral("Relationship")))
        relatieIds.insert(r.attribute(QStringLiteral("Id")));
    doc = DocxVullerT::LeesDeel(pakket, hoofd);
    body = doc.documentElement().firstChildElement(QStringLiteral("w:body"));
    if (body.isNull())
        throw ETarvoError(QStringLiteral("Een sjabloon heeft geen tekst (w:body)"));
    bladwijzerMax = std::max(samenMaxAttribuut(doc, QStringLiteral("w:bookmarkStart"), QStringLiteral("w:id")),
                             samenMaxAttribuut(doc, QStringLiteral("w:bookmarkEnd"), QStringLiteral("w:id")));
    tekeningMax = samenMaxAttribuut(doc, QStringLiteral("wp:docPr"), QStringLiteral("id"));
    gelezen = true;
}

QDomDocument &DocxSamenvoegerT::MeesterT::open(const QString &aDeel)
{
    auto it = open_.find(aDeel);
    if (it == open_.end())
        it = open_.emplace(aDeel, DocxVullerT::LeesDeel(pakket, aDeel)).first;
    return it->second;
}

void DocxSamenvoegerT::MeesterT::schrijfTerug()
{
    if (!gewijzigd)
        return;
    DocxVullerT::SchrijfDeel(pakket, hoofd, doc);
    DocxVullerT::SchrijfDeel(pakket, samenRelatiesVan(hoofd), rels);
    DocxVullerT::SchrijfDeel(pakket, kSamenTypen, typen);
    for (const QString &deel : gewijzigdeDelen)
        DocxVullerT::SchrijfDeel(pakket, deel, open_.at(deel));
    gewijzigdeDelen.clear();
    gewijzigd = false;
}

DocxSamenvoegerT::DocxSamenvoegerT(DocxPakketT aMeester) : m(std::make_unique<MeesterT>(std::move(aMeester))) {}

DocxSamenvoegerT::~DocxSamenvoegerT() = default;

void DocxSamenvoegerT::voegToe(const DocxPakketT &aDeel)
{
    SamenvoegingT samenvoeging(*m, aDeel);
    samenvoeging.voerUit();
}

DocxPakketT DocxSamenvoegerT::resultaat()
{
    m->schrijfTerug();
    return m->pakket;
}

void DocxSamenvoegerT::VoegToe(DocxPakketT &aMeester, const DocxPakketT &aDeel)
{
    DocxSamenvoegerT samen(aMeester);
    samen.voegToe(aDeel);
    aMeester = samen.resultaat();
}
