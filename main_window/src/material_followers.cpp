// SPDX-License-Identifier: MIT
#include "velmarin/main_window/material_followers.h"

#include "velmarin/attenuation_window/attenuation_window.h"
#include "velmarin/electrons_window/electrons_window.h"
#include "velmarin/material_window/material_window.h"

namespace velmarin::main_window {

void giveFollowers(material_window::MaterialWindow &window)
{
    window.setAttenuationMaker([](QWidget *parent) {
        auto *attenuation = new attenuation_window::AttenuationWindow(parent);
        return material_window::Follower{
            attenuation,
            [attenuation](const material::Composition &composition, const QString &title,
                          const QString &) { attenuation->showMaterial(composition, title); },
            [attenuation](const QString &why) { attenuation->clearMaterial(why); }};
    });
    window.setElectronsMaker([](QWidget *parent) {
        auto *electrons = new electrons_window::ElectronsWindow(parent);
        // The material follows the inputs: an I the user gave stays while they change.
        return material_window::Follower{
            electrons,
            [electrons](const material::Composition &composition, const QString &title,
                        const QString &from) {
                electrons->showMaterial(composition, title, from, true);
            },
            [electrons](const QString &why) { electrons->clearMaterial(why); }};
    });
}

} // namespace velmarin::main_window
