// SPDX-License-Identifier: MIT
// The data references window (Form2) and its lifecycle: created on first
// opening, hidden by its "閉じる" button, destroyed by its close box.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <span>

#include "velmarin/designed_forms/designed_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace velmarin::references_window {

// Hosts of the cited web addresses, kept in one place; the paths are fixed.
struct ReferenceHosts {
    static constexpr const char16_t *stoppingPower = u"physics.nist.gov";
    static constexpr const char16_t *attenuation = u"www.nist.gov";
    static constexpr const char16_t *trs398 = u"www-pub.iaea.org";
};

QString stoppingPowerAddress(); // Text1
QString attenuationAddress();   // Text2
QString trs398Address();        // Text3

class Form2 : public designed_forms::DesignedForm {
    Q_OBJECT
public:
    // The controls of the design table, under their design names.
    struct Controls {
        QLabel *Label1;
        QPushButton *Command1;
        QLabel *Label2, *Label3, *Label9, *Label8, *Label10;
        QLineEdit *Text2;
        QLabel *Label4, *Label5;
        QLineEdit *Text3;
        QLabel *Label6, *Label7;
        QLineEdit *Text1;
        QLabel *Label11;
    };

    explicit Form2(QWidget *parent = nullptr);

    static std::span<const designed_forms::ControlDesign> controlDesign();

    const Controls &controls() const { return m_ui; }

private:
    Controls m_ui{};
};

class DataReferences : public QObject {
    Q_OBJECT
public:
    explicit DataReferences(QObject *parent = nullptr);
    ~DataReferences() override;

    // Creates the window if it is not loaded, resets Text1 and Text2, shows it
    // in front. Text3 keeps what the user typed while the window stays loaded.
    void open();
    // The loaded window, or nullptr when it is not loaded.
    Form2 *window() const { return m_window.data(); }

private:
    QPointer<Form2> m_window;
};

} // namespace velmarin::references_window
