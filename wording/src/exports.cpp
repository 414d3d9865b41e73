// SPDX-License-Identifier: MIT
#include "velmarin/wording/exports.h"

#include "velmarin/wording/wording.h"

#include <QCoreApplication>

namespace velmarin::wording {

QString formatLabel(material_export::Format format)
{
    using material_export::Format;
    switch (format) {
    case Format::Text:
        break;
    // The programs' own names, the same in every language.
    case Format::Tsv:
        return QStringLiteral("TSV");
    case Format::Mcnp:
        return QStringLiteral("MCNP");
    case Format::Phits:
        return QStringLiteral("PHITS");
    case Format::Geant4:
        return QStringLiteral("Geant4");
    case Format::OpenMc:
        return QStringLiteral("OpenMC");
    case Format::Egsnrc:
        return QStringLiteral("EGSnrc");
    }
    return QCoreApplication::translate(kContext,
                                       QT_TRANSLATE_NOOP("velmarin::wording", "テキスト"));
}

} // namespace velmarin::wording
