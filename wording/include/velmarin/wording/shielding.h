// SPDX-License-Identifier: MIT
// The words for shielding: the refusals and flags of photon_processes,
// buildup and point_kernel, and the typed quantities' errors, one sentence
// each, filled with the reason's values.
#pragma once

#include "velmarin/buildup/buildup.h"
#include "velmarin/photon_processes/photon_processes.h"
#include "velmarin/point_kernel/point_kernel.h"
#include "velmarin/point_kernel/typed.h"

#include <QString>
#include <QStringList>

#include <cstddef>

namespace velmarin::wording {

QString say(const photon_processes::Error &error);
QString say(const buildup::Error &error);
QString say(const point_kernel::Error &error);
QString say(const point_kernel::TypedError &error);

// One flag (a single bit) of buildup::Result::flags or of point_kernel's.
QString say(buildup::Flag flag);
QString say(point_kernel::Flag flag);

// The limits a result touched, each once, with the line energies where: the
// buildup refused (outside its energies), buildup's flags (beyond 40 mfp, the
// fit's deviation near a K edge ...) and one material's buildup for several
// layers, that layer numbered from 1 after `firstShown` hidden ones.
QStringList limits(const point_kernel::Result &result, std::size_t firstShown = 0);

} // namespace velmarin::wording
