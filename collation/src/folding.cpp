// SPDX-License-Identifier: MIT
#include "velmarin/collation/folding.h"

#include <QString>

namespace velmarin::collation {

std::u16string foldCompatibilityAndCase(std::u16string_view text)
{
    // Qt Core's normalisation and case folding, from the Unicode Character
    // Database tables Qt keeps up to date; no tables of our own.
    const QString source = QString::fromUtf16(text.data(), qsizetype(text.size()));
    return source.normalized(QString::NormalizationForm_KC).toCaseFolded().toStdU16String();
}

} // namespace velmarin::collation
