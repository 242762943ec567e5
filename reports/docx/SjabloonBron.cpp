#include "reports/docx/SjabloonBron.h"

#include "core/base/Exceptions.h"
#include "reports/docx/DocxPakket.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kSjabloonW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString kSjabloonR = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

QString sjabloonXmlTekst(const QString &aTekst)
{
    return aTekst.toHtmlEscaped();
}

QString sjabloonRun(const QString &aTekst)
{
    return aTekst.isEmpty() ? QString()
                            : QStringLiteral("<w:r><w:t xml:space=\"preserve\">%1</w:t></w:r>").arg(sjabloonXmlTekst(aTekst));
}

// Text with {Naam} as DOCVARIABLE fields.
QString sjabloonTekstMetVelden(const QString &aTekst)
{
    static const QRegularExpression kVeld(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
    QString xml;
    qsizetype vanaf = 0;
    for (auto it = kVeld.globalMatch(aTekst); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        xml += sjabloonRun(aTekst.mid(vanaf, m.capturedStart() - vanaf));
        xml += QStringLiteral("<w:fldSimple w:instr=\" DOCVARIABLE %1 \"><w:r><w:t>%1</w:t></w:r></w:fldSimple>")
                   .arg(m.captured(1));
        vanaf = m.capturedEnd();
    }
    return xml + sjabloonRun(aTekst.mid(vanaf));
}

class SjabloonSchrijverT
{
public:
    QString alinea(const QString &aInhoud, const QString &aPPr = QString())
    {
        return QStringLiteral("<w:p>%1%2</w:p>").arg(aPPr.isEmpty() ? QString() : QStringLiteral("<w:pPr>") + aPPr + QStringLiteral("</w:pPr>"), aInhoud);
    }
    QString bladwijzer(const QString &aNaam, const QString &aInhoud)
    {
        const int id = fVolgendId++;
        return QStringLiteral("<w:bookmarkStart w:id=\"%1\" w:name=\"%2\"/>%3<w:bookmarkEnd w:id=\"%1\"/>")
            .arg(id)
            .arg(sjabloonXmlTekst(aNaam), aInhoud);
    }
    int volgendeAls() { return ++fAls; }
    // The paragraph style of a heading of aNiveau "=" signs.
    static QString kopStijl(int aNiveau, int aRegel)
    {
        if (aNiveau > 3)
            throw ETarvoError(QStringLiteral("Regel %1: een kop heeft hoogstens drie =-tekens").arg(aRegel));
        static const char *const kStijlen[] = {"Title", "Heading1", "Heading2"};
        return QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(QLatin1String(kStijlen[aNiveau - 1]));
    }

    // Text with fields and parts {?...} that go when their fields are empty.
    QString tekst(const QString &aTekst)
    {
        QString xml;
        qsizetype vanaf = 0;
        for (qsizetype begin = aTekst.indexOf(QStringLiteral("{?")); begin >= 0;
             begin = aTekst.indexOf(QStringLiteral("{?"), vanaf)) {
            qsizetype diepte = 0;
            qsizetype eind = begin;
            for (; eind < aTekst.size(); ++eind) {
                if (aTekst.at(eind) == QLatin1Char('{'))
                    ++diepte;
                else if (aTekst.at(eind) == QLatin1Char('}') && --diepte == 0)
                    break;
            }
            if (eind >= aTekst.size())
                throw ETarvoError(QStringLiteral("\"{?\" zonder \"}\" in: %1").arg(aTekst));
            xml += sjabloonTekstMetVelden(aTekst.mid(vanaf, begin - vanaf));
            xml += bladwijzer(SjabloonBronT::kDeelPrefix + QString::number(++fDeel),
                              tekst(aTekst.mid(begin + 2, eind - begin - 2)));
            vanaf = eind + 1;
        }
        return xml + sjabloonTekstMetVelden(aTekst.mid(vanaf));
    }

    // One line of the source as a paragraph; aRegel is the line number for
    // messages.
    QString regel(const QString &aTekst, int aRegel)
    {
        static const QRegularExpression kKop(QStringLiteral("^(=+)\\s*(.*)$"));
        static const QRegularExpression kMarker(QStringLiteral("^\\[\\[([A-Za-z0-9_]+)\\]\\]$"));
        static const QRegularExpression kBladwijzer(QStringLiteral("^\\[([A-Za-z0-9_]+)\\](?:\\s+tabs((?:\\s+\\d+)+))?$"));
        static const QRegularExpression kAls(QStringLiteral("^\\?(!?)([A-Za-z0-9_]+):\\s?(.*)$"));
        if (const auto m = kKop.match(aTekst); m.hasMatch())
            return alinea(tekst(m.captured(2)), kopStijl(int(m.captured(1).size()), aRegel));
        if (const auto m = kMarker.match(aTekst); m.hasMatch())
            return alinea(bladwijzer(m.captured(1), QString()), QStringLiteral("<w:rPr><w:vanish/></w:rPr>"));
        if (const auto m = kBladwijzer.match(aTekst); m.hasMatch()) {
            QString pPr;
            if (!m.captured(2).isEmpty()) {
                pPr = QStringLiteral("<w:tabs>");
                for (const QString &pos : m.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    pPr += QStringLiteral("<w:tab w:val=\"left\" w:pos=\"%1\"/>").arg(pos.toInt());
                pPr += QStringLiteral("</w:tabs>");
            }
            return alinea(bladwijzer(m.captured(1), sjabloonRun(QLatin1Char('[') + m.captured(1) + QLatin1Char(']'))), pPr);
        }
        if (const auto m = kAls.match(aTekst); m.hasMatch()) {
            // A heading kept only with its variable: a chapter whose subject
            // the dossier may not have.
            QString inhoud = m.captured(3);
            QString pPr;
            if (const auto kop = kKop.match(inhoud); kop.hasMatch()) {
                pPr = kopStijl(int(kop.captured(1).size()), aRegel);
                inhoud = kop.captured(2);
            }
            const QString voorwaarde =
                (m.captured(1).isEmpty() ? QString() : SjabloonBronT::kNietPrefix) + m.captured(2);
            return alinea(bladwijzer(SjabloonBronT::kAlsPrefix + voorwaarde + QLatin1Char('_') + QString::number(volgendeAls()),
                                     tekst(inhoud)),
                          pPr);
        }
        // An empty paragraph: keeps two tables placed at consecutive
        // bookmarks apart (adjacent tables would run together).
        if (aTekst == QLatin1String("~"))
            return alinea(QString());
        if (aTekst == QLatin1String("---"))
            return alinea(QStringLiteral("<w:r><w:br w:type=\"page\"/></w:r>"));
        if (aTekst == QLatin1String("{{inhoudsopgave}}"))
            return alinea(QStringLiteral("<w:fldSimple w:instr=\" TOC \\o &quot;1-3&quot; \\h \\z \\u \">"
                                         "<w:r><w:t>Inhoudsopgave</w:t></w:r></w:fldSimple>"));
        if (aTekst.startsWith(QLatin1Char('[')))
            throw ETarvoError(QStringLiteral("Regel %1: \"%2\" is geen bladwijzer").arg(aRegel).arg(aTekst));
        return alinea(tekst(aTekst));
    }

private:
    int fVolgendId = 1;
    int fAls = 0;
    int fDeel = 0;
};

QByteArray sjabloonDeel(const QString &aXml)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n") + aXml).toUtf8();
}

} // namespace

QString SjabloonBronT::SjabloonNaam(const QString &aBronPad)
{
    QString naam = aBronPad;
    if (naam.endsWith(QLatin1String(".sjabloon")))
        naam.chop(int(qstrlen(".sjabloon")));
    return naam + QStringLiteral(".dotx");
}

DocxPakketT SjabloonBronT::Bouw(const QString &aBron, const QByteArray &aStijlen, const QByteArray &aStandaardKop)
{
    SjabloonSchrijverT schrijver;
    QString body;
    QString kop;
    QString voet;
    const QStringList regels = QString(aBron).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (int i = 0; i < regels.size(); ++i) {
        const QString regel = regels[i].trimmed();
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        if (regel.startsWith(QLatin1String("kop:")))
            kop += schrijver.regel(regel.mid(4).trimmed(), i + 1);
        else if (regel.startsWith(QLatin1String("voet:")))
            voet += schrijver.regel(regel.mid(5).trimmed(), i + 1);
        else
            body += schrijver.regel(regel, i + 1);
    }
    if (kop.isEmpty())
        kop = QString::fromUtf8(aStandaardKop);

    QString sectie = QStringLiteral("<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdKop\"/>");
    if (!voet.isEmpty())
        sectie += QStringLiteral("<w:footerReference w:type=\"default\" r:id=\"rIdVoet\"/>");
    sectie += QStringLiteral("<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" "
                             "w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>");

    DocxPakketT p;
    QString typen = QStringLiteral(
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "<Override PartName=\"/word/settings.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml\"/>"
        "<Override PartName=\"/word/header1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>");
    if (!voet.isEmpty())
        typen += QStringLiteral("<Override PartName=\"/word/footer1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>");
    p.zet(QStringLiteral("[Content_Types].xml"), sjabloonDeel(typen + QStringLiteral("</Types>")));
    p.zet(QStringLiteral("_rels/.rels"),
          sjabloonDeel(QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                      "<Relationship Id=\"rId1\" Type=\"%1/officeDocument\" Target=\"word/document.xml\"/>"
                                      "</Relationships>")
                           .arg(kSjabloonR)));
    QString relaties = QStringLiteral("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                      "<Relationship Id=\"rIdStijlen\" Type=\"%1/styles\" Target=\"styles.xml\"/>"
                                      "<Relationship Id=\"rIdInstellingen\" Type=\"%1/settings\" Target=\"settings.xml\"/>"
                                      "<Relationship Id=\"rIdKop\" Type=\"%1/header\" Target=\"header1.xml\"/>")
                           .arg(kSjabloonR);
    if (!voet.isEmpty())
        relaties += QStringLiteral("<Relationship Id=\"rIdVoet\" Type=\"%1/footer\" Target=\"footer1.xml\"/>").arg(kSjabloonR);
    p.zet(QStringLiteral("word/_rels/document.xml.rels"), sjabloonDeel(relaties + QStringLiteral("</Relationships>")));
    p.zet(QStringLiteral("word/document.xml"),
          sjabloonDeel(QStringLiteral("<w:document xmlns:w=\"%1\" xmlns:r=\"%2\"><w:body>%3%4</w:body></w:document>")
                           .arg(kSjabloonW, kSjabloonR, body, sectie)));
    p.zet(QStringLiteral("word/styles.xml"), aStijlen);
    p.zet(QStringLiteral("word/settings.xml"),
          sjabloonDeel(QStringLiteral("<w:settings xmlns:w=\"%1\"><w:defaultTabStop w:val=\"709\"/></w:settings>").arg(kSjabloonW)));
    p.zet(QStringLiteral("word/header1.xml"),
          sjabloonDeel(QStringLiteral("<w:hdr xmlns:w=\"%1\" xmlns:r=\"%2\">%3</w:hdr>").arg(kSjabloonW, kSjabloonR, kop)));
    if (!voet.isEmpty())
        p.zet(QStringLiteral("word/footer1.xml"),
              sjabloonDeel(QStringLiteral("<w:ftr xmlns:w=\"%1\" xmlns:r=\"%2\">%3</w:ftr>").arg(kSjabloonW, kSjabloonR, voet)));
    return p;
}
