// SPDX-License-Identifier: MIT
#include "velmarin/references_window/data_references.h"

#include "velmarin/resources/pictures.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace velmarin::references_window {

using designed_forms::Charset;
using designed_forms::Colour;
using designed_forms::ControlDesign;
using designed_forms::ControlFlag;
using designed_forms::ControlFlags;
using designed_forms::ControlKind;
using designed_forms::FontSpec;

namespace {

QString secureAddress(const char16_t *host, QStringView path)
{
    return QStringLiteral("https://") + QString::fromUtf16(host) + path.toString();
}

constexpr FontSpec kWindowFont{u"メイリオ", 12, Charset::ShiftJis};
constexpr FontSpec kCitation{u"Times New Roman", 14.25, Charset::Western};
constexpr Colour kBlue = Colour::rgb(0, 0, 255);
constexpr Colour kButtonFace = Colour::sys(Colour::System::ButtonFace);
constexpr ControlFlags kLabel = ControlFlag::Transparent | ControlFlag::AutoSize;
constexpr ControlFlags kAddressBox = ControlFlag::AlignCentre;

// The address boxes' design text is filled in from the addresses at build time.
// clang-format off
constexpr ControlDesign kControls[] = {
 // kind                        name        in       left, top, width, height    caption                                                                        font                                    text colour  back colour                  tab flags
    {ControlKind::Label,         "Label1",   nullptr, {360, 240, 1425, 420},     QT_TRANSLATE_NOOP("velmarin::Design", "データ出典"),                                                                  {u"メイリオ", 14.25, Charset::ShiftJis}, kBlue,       {},                          -1, kLabel},
    {ControlKind::CommandButton, "Command1", nullptr, {11760, 240, 1215, 480},   QT_TRANSLATE_NOOP("velmarin::Design", "閉じる"),                                                                      {},                                     {},          Colour::rgb(255, 255, 192),  8,  ControlFlag::Graphical},
    {ControlKind::Label,         "Label2",   nullptr, {480, 840, 8940, 315},     "ICRU Report 37 : Stopping Powers for Electrons and Positrons. ICRU, (1984).", kCitation, {}, {}, -1, kLabel},
    {ControlKind::Label,         "Label3",   nullptr, {480, 1440, 10575, 315},   "ICRU Report 44 : Tissue Substitutes in Radiation Dosimetry and Measurement. ICRU, (1989).", kCitation, {}, {}, -1, kLabel},
    {ControlKind::Label,         "Label9",   nullptr, {480, 2040, 11565, 315},   "J.H. Hubbell and S.M. Seltzer, Tables of X-Ray mass attenuation coefficients and mass energy-absorption", kCitation, {}, {}, -1, kLabel},
    {ControlKind::Label,         "Label8",   nullptr, {480, 2400, 12480, 315},   "coefficients from 1 keV to 20 MeV for elements Z = 1 to 92 and 48 additional substances of dosimetric interest.", kCitation, {}, {}, -1, kLabel},
    {ControlKind::Label,         "Label10",  nullptr, {480, 2760, 5355, 315},    "NIST Standard Reference Database 126. (2004)",                              kCitation,                              {},          {},                          -1, kLabel},
    {ControlKind::TextBox,       "Text2",    nullptr, {6000, 2760, 7215, 375},   "",                                                                          kCitation,                              kBlue,       kButtonFace,                 12, kAddressBox},
    {ControlKind::Label,         "Label4",   nullptr, {480, 3360, 8850, 315},    "IAEA TRS-398 : Absorbed dose determination in external beam radiotherapy ; ", kCitation, {}, {}, -1, kLabel},
    {ControlKind::Label,         "Label5",   nullptr, {480, 3720, 12255, 315},   "An international code of practice for dosimetry based on standards of absorbed dose to water. IAEA, (2006).", kCitation, {}, {}, -1, kLabel},
    {ControlKind::TextBox,       "Text3",    nullptr, {5160, 4080, 8055, 375},   "",                                                                          kCitation,                              kBlue,       kButtonFace,                 13, kAddressBox},
    {ControlKind::Label,         "Label6",   nullptr, {480, 4680, 13005, 315},   "M.J. Berger, J.S. Coursey, M.A. Zucker et al. Stopping-power and range tables for electrons, protons, and Helium ions.", kCitation, {}, {}, -1, kLabel},
    {ControlKind::Label,         "Label7",   nullptr, {480, 5040, 5355, 315},    "NIST Standard Reference Database 124. (2017)",                              kCitation,                              {},          {},                          -1, kLabel},
    {ControlKind::TextBox,       "Text1",    nullptr, {6000, 5040, 7215, 375},   "",                                                                          kCitation,                              kBlue,       kButtonFace,                 9,  kAddressBox},
    {ControlKind::Label,         "Label11",  nullptr, {480, 5640, 720, 360},     QT_TRANSLATE_NOOP("velmarin::Design", "その他"),                                                                     {},                                     Colour::rgb(0, 0, 0), {},                 -1, kLabel},
};
// clang-format on

constexpr designed_forms::FormDesign kForm{"Data references", 13635, 6210, kWindowFont};
constexpr int kLeftTwips = 150;
constexpr int kTopTwips = 495;

} // namespace

QString stoppingPowerAddress()
{
    return secureAddress(ReferenceHosts::stoppingPower, u"/PhysRefData/Star/Text/ESTAR.html");
}

QString attenuationAddress()
{
    return secureAddress(ReferenceHosts::attenuation, u"/pml/x-ray-mass-attenuation-coefficients");
}

QString trs398Address()
{
    return secureAddress(ReferenceHosts::trs398, u"/MTCD/publications/PDF/TRS398_scr.pdf");
}

std::span<const ControlDesign> Form2::controlDesign()
{
    return kControls;
}

Form2::Form2(QWidget *parent) : designed_forms::DesignedForm(kForm, kControls, parent)
{
    m_ui.Label1 = designed<QLabel>("Label1");
    m_ui.Command1 = designed<QPushButton>("Command1");
    m_ui.Label2 = designed<QLabel>("Label2");
    m_ui.Label3 = designed<QLabel>("Label3");
    m_ui.Label9 = designed<QLabel>("Label9");
    m_ui.Label8 = designed<QLabel>("Label8");
    m_ui.Label10 = designed<QLabel>("Label10");
    m_ui.Text2 = designed<QLineEdit>("Text2");
    m_ui.Label4 = designed<QLabel>("Label4");
    m_ui.Label5 = designed<QLabel>("Label5");
    m_ui.Text3 = designed<QLineEdit>("Text3");
    m_ui.Label6 = designed<QLabel>("Label6");
    m_ui.Label7 = designed<QLabel>("Label7");
    m_ui.Text1 = designed<QLineEdit>("Text1");
    m_ui.Label11 = designed<QLabel>("Label11");

    setWindowIcon(
        QIcon(QPixmap::fromImage(resources::picture(resources::Picture::ReferencesIcon32))));
    const std::pair<QLineEdit *, QString> addresses[] = {
        {m_ui.Text1, stoppingPowerAddress()},
        {m_ui.Text2, attenuationAddress()},
        {m_ui.Text3, trs398Address()},
    };
    for (const auto &[box, address] : addresses) {
        box->setText(address);
        box->setCursorPosition(0);
    }
    // setGeometry places the client area, not the frame, at the designed point.
    setGeometry(QRect(designed_forms::toPixels(kLeftTwips, kTopTwips), size()));
}

DataReferences::DataReferences(QObject *parent) : QObject(parent) {}

DataReferences::~DataReferences()
{
    // The window has no owner, so it goes with the program explicitly.
    delete m_window.data();
}

void DataReferences::open()
{
    if (!m_window) {
        m_window = new Form2;
        // The close box unloads the window; the next opening builds it anew.
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_window->controls().Command1, &QPushButton::clicked, m_window.data(),
                &QWidget::hide);
        // It has no parent, so that it is a window of its own: its owner is
        // told to take the focus back when it closes.
        if (auto *owner = qobject_cast<designed_forms::DesignedForm *>(
                qobject_cast<QWidget *>(parent()) ? static_cast<QWidget *>(parent())->window()
                                                  : nullptr))
            owner->takeFocusBackFrom(m_window);
    }
    m_window->controls().Text1->setText(stoppingPowerAddress());
    m_window->controls().Text2->setText(attenuationAddress());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace velmarin::references_window
