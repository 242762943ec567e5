#pragma once

// The colours of the results grids: a repository of named styles and the
// style each part of a banded level view and of a funds view takes.

#include <QString>

#include <memory>

class QAbstractItemView;
class QWidget;
class QuantumStyleRepositoryT;
struct QuantumStyleT;

// The parts of a view a style is given to.
struct QuantumViewStylesT
{
    const char *background;
    const char *content;
    const char *filterBox;
    const char *inactive;
    const char *selection;
    const char *header;
};

class TQuantumGridStyles
{
public:
    TQuantumGridStyles();
    ~TQuantumGridStyles();

    // The repository "StyleRepository" with every style of the table.
    QuantumStyleRepositoryT &Repository() const { return *fRepository; }
    const QuantumStyleT &Style(const char *aName) const;

    static const QuantumViewStylesT kBanded;
    static const QuantumViewStylesT kFunds;

    // Gives the view the colours of its parts; aBandRow (may be null) is
    // drawn as the header.
    void Apply(const QuantumViewStylesT &aStyles, QAbstractItemView &aView, QWidget *aBandRow) const;

private:
    std::unique_ptr<QuantumStyleRepositoryT> fRepository;
};
