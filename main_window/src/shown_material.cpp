// SPDX-License-Identifier: MIT
#include "velmarin/main_window/shown_material.h"

#include "velmarin/material/shown_table.h"
#include "velmarin/wording/material.h"

namespace velmarin::main_window {

ShownMaterial::ShownMaterial(QObject *parent) : QObject(parent) {}

const material::Composition *ShownMaterial::composition() const
{
    return m_result.composition ? &*m_result.composition : nullptr;
}

void ShownMaterial::clear()
{
    m_shown = false;
    m_path.clear();
    m_lines.clear();
    m_result = {};
    emit changed();
}

void ShownMaterial::show(const QByteArray &path, std::vector<std::u16string> lines, bool cut,
                         const std::optional<composition_data::FileError> &error)
{
    m_shown = true;
    m_path = path;
    m_lines = std::move(lines);
    m_result = material::parseReadLines(m_lines, error, cut);
    emit changed();
}

QString ShownMaterial::whyNoComposition() const
{
    if (!m_shown)
        return tr("ファイルが表示されていません");
    if (composition())
        return {};
    return tr("組成表として読めません: %1").arg(wording::say(m_result.error));
}

} // namespace velmarin::main_window
