#pragma once

#include <memory>

// Numbered values of the product database (its table of miscellaneous values),
// as the enumerations that depend on product data read them. The product layer
// installs its reader with setCurrent(); until then every question gets its
// default, so these lookups never fail.
class ProductValuesSourceT
{
public:
    virtual ~ProductValuesSourceT() = default;

    // The number stored under anId; aDefault when there is none.
    virtual double waarde(int anId, double aDefault) const = 0;

    // The source in use right now (the default one when none is installed).
    static std::shared_ptr<const ProductValuesSourceT> current();
    // Installs a source; nullptr puts the default back.
    static void setCurrent(std::shared_ptr<const ProductValuesSourceT> aSource);
};

// The source without product data: answers every default.
class DefaultProductValuesSourceT final : public ProductValuesSourceT
{
public:
    double waarde(int anId, double aDefault) const override;
};
