#include "ui/controls/QuantumGridStyles.h"

#include "ui/controls/QuantumGridComponents.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPalette>
#include <QTableView>

namespace {

struct QgStijlRijT
{
    const char *name;
    QColor background;
    QColor text;
    bool font;
    bool bold;
};

const QColor kQgWit(Qt::white);
const QColor kQgZwart(Qt::black);

// Name, background, text, own font ("MS Sans Serif" 8 point), bold.
const QgStijlRijT kQgStijlen[] = {
    {"stBlueDarkBold", QColor(49, 106, 197), kQgWit, true, true},
    {"stBlueDark", QColor(49, 106, 197), kQgWit, false, false},
    {"stBlueLight", QColor(217, 234, 247), kQgZwart, false, false},
    {"stBlueBright", QColor(61, 149, 255), kQgWit, false, false},
    {"stBlueSky", QColor(164, 196, 235), kQgZwart, false, false},
    {"stYellowLight", QColor(255, 255, 225), kQgZwart, false, false},
    {"stGreyLight", QColor(241, 239, 226), QColor(), false, false},
    {"stWhite", kQgWit, kQgZwart, false, false},
    {"stGold", QColor(254, 213, 71), kQgZwart, true, false},
};

} // namespace

const QuantumStyleT *QuantumStyleRepositoryT::Find(const QString &aName) const
{
    for (const QuantumStyleT &style : fStyles)
        if (style.name == aName)
            return &style;
    return nullptr;
}

const QuantumViewStylesT TQuantumGridStyles::kBanded = {"stBlueLight", "stBlueLight", "stYellowLight",
                                                        "stBlueSky",   "stBlueDark",  "stBlueDarkBold"};
const QuantumViewStylesT TQuantumGridStyles::kFunds = {"stGreyLight", "stBlueBright", "stYellowLight",
                                                       "stBlueSky",   "stBlueLight",  "stBlueDarkBold"};

TQuantumGridStyles::TQuantumGridStyles()
    : fRepository(std::make_unique<QuantumStyleRepositoryT>())
{
    fRepository->setObjectName(QStringLiteral("StyleRepository"));
    for (const QgStijlRijT &row : kQgStijlen) {
        QuantumStyleT style{QString::fromLatin1(row.name), row.background, row.text, row.font, QFont()};
        if (row.font) {
            style.font = QFont(QStringLiteral("MS Sans Serif"), 8);
            style.font.setBold(row.bold);
        }
        fRepository->Add(style);
    }
}

TQuantumGridStyles::~TQuantumGridStyles() = default;

const QuantumStyleT &TQuantumGridStyles::Style(const char *aName) const
{
    const QuantumStyleT *style = fRepository->Find(QString::fromLatin1(aName));
    Q_ASSERT(style);
    return *style;
}

void TQuantumGridStyles::Apply(const QuantumViewStylesT &aStyles, QAbstractItemView &aView, QWidget *aBandRow) const
{
    const QuantumStyleT &content = Style(aStyles.content);
    const QuantumStyleT &selection = Style(aStyles.selection);
    const QuantumStyleT &inactive = Style(aStyles.inactive);
    const QuantumStyleT &background = Style(aStyles.background);
    const QuantumStyleT &header = Style(aStyles.header);
    QPalette palette = aView.palette();
    palette.setColor(QPalette::Base, content.background);
    if (content.text.isValid())
        palette.setColor(QPalette::Text, content.text);
    palette.setColor(QPalette::Window, background.background);
    palette.setColor(QPalette::Active, QPalette::Highlight, selection.background);
    palette.setColor(QPalette::Active, QPalette::HighlightedText, selection.text);
    palette.setColor(QPalette::Inactive, QPalette::Highlight, inactive.background);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, inactive.text);
    aView.setPalette(palette);
    aView.viewport()->setPalette(palette);

    const QString sectionStyle = QStringLiteral("QHeaderView::section { background-color: %1; color: %2; "
                                                "font-family: \"%3\"; font-size: %4pt; font-weight: %5; }")
                                     .arg(header.background.name(), header.text.name(), header.font.family())
                                     .arg(header.font.pointSize())
                                     .arg(header.font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
    if (auto *table = qobject_cast<QTableView *>(&aView))
        table->horizontalHeader()->setStyleSheet(sectionStyle);
    if (aBandRow) {
        QPalette band = aBandRow->palette();
        band.setColor(QPalette::Window, header.background);
        band.setColor(QPalette::WindowText, header.text);
        aBandRow->setPalette(band);
        aBandRow->setFont(header.font);
    }
}
