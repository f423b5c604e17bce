// The mail settings page.
#include "reports/CDlgMailSettings.h"

#include "platform/mail/MailSettings.h"
#include "platform/mail/MimeWriter.h"
#include "platform/mail/SecretStore.h"
#include "reports/MailRecipients.h"
#include "reports/ReportTexts.h"
#include "ui/CEditLast.h"
#include "ui/ControlId.h"
#include "ui/IMessageBoxService.h"
#include "ui/NumberRefusal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

using ReportTexts::Text;

namespace {

// The encryption entries in the order of the combo box.
constexpr SmtpClient::Security kVerschluesselung[] = {SmtpClient::Security::StartTls,
                                                      SmtpClient::Security::Tls, SmtpClient::Security::None};

// Finds the control by id and casts it; yields nullptr when there is no such control or it is of
// another type.
template <class W> W* Ctrl(QWidget* dialog, int id)
{
    return qobject_cast<W*>(ControlId::Find(dialog, id));
}

} // namespace

// Without a check given, SecretStore::IsAvailable decides whether a secret store is offered.
CDlgMailSettings::CDlgMailSettings(QWidget* parent, StoreCheck storeAvailable)
    : CDlgBase(kTemplateId, parent),
      m_storeAvailable(storeAvailable ? std::move(storeAvailable) : StoreCheck(&SecretStore::IsAvailable))
{
}

bool CDlgMailSettings::OnInitDialog()
{
    CDlgBase::OnInitDialog();
    const MailSettings m = MailSettings::Load();
    Ctrl<QLineEdit>(this, kIdServer)->setText(m.smtpServer);
    // The port is a whole number of its range; what is typed stays and is refused with the range.
    CEditLast* port = Ctrl<CEditLast>(this, kIdPort);
    port->SetFormat(EditValue::kInt, QStringLiteral("%i"));
    port->SetRange(kPortMin, kPortMax);
    port->SetInt(m.smtpPort);
    QComboBox* security = Ctrl<QComboBox>(this, kIdSecurity);
    security->clear();
    // The texts are added in the order of kVerschluesselung, so entry i stands for
    // kVerschluesselung[i]. A stored value that matches none leaves the first entry, which
    // addItems selected after the clear.
    security->addItems({Text(1762), Text(1763), Text(1764)});
    for (int i = 0; i < int(std::size(kVerschluesselung)); ++i)
        if (kVerschluesselung[i] == m.security)
            security->setCurrentIndex(i);
    Ctrl<QLineEdit>(this, kIdSender)->setText(m.senderAddress);
    Ctrl<QLineEdit>(this, kIdSenderName)->setText(m.senderName);
    Ctrl<QLineEdit>(this, kIdUser)->setText(m.userName);
    Ctrl<QLineEdit>(this, kIdInbox)->setText(m.maildirFolder);
    Ctrl<QLineEdit>(this, kIdContacts)->setText(m.contacts);
    // The choice is offered where a store answers; a setting made elsewhere stays as it is.
    m_bStore = m_storeAvailable();
    QCheckBox* store = Ctrl<QCheckBox>(this, kIdSecretStore);
    store->setChecked(m.passwordInSecretStore);
    // Enabled where a store answers, or when the setting is already on, so that it can still be
    // turned off; the tooltip gives the reason it is disabled.
    store->setEnabled(m_bStore || m.passwordInSecretStore);
    if (!m_bStore)
        store->setToolTip(Text(1765));
    return true;
}

bool CDlgMailSettings::OnCommand(int id, int notifyCode, QObject* control)
{
    // Forgets the password for the server and user as currently typed, not as saved. The loaded
    // settings themselves are not saved here.
    if (id == kIdForget) {
        MailSettings m = MailSettings::Load();
        m.smtpServer = Ctrl<QLineEdit>(this, kIdServer)->text().trimmed();
        m.userName = Ctrl<QLineEdit>(this, kIdUser)->text();
        m.ForgetPassword();
        MessageBoxes().Show(this, windowTitle(), Text(1766), IMessageBoxService::Icon::Information,
                            IMessageBoxService::Buttons::Ok);
        return true;
    }
    return CDlgBase::OnCommand(id, notifyCode, control);
}

void CDlgMailSettings::OnOK()
{
    MailSettings m = MailSettings::Load();
    m.smtpServer = Ctrl<QLineEdit>(this, kIdServer)->text().trimmed();
    // An emptied port is no port (a refused one never gets here: OK commits every field first).
    const int nPort = Ctrl<CEditLast>(this, kIdPort)->GetIntOr(0);
    // The clamp keeps the index in 0..2, so no selection (-1) maps to the first entry, StartTls.
    m.security = kVerschluesselung[std::clamp(Ctrl<QComboBox>(this, kIdSecurity)->currentIndex(), 0, 2)];
    m.senderAddress = Ctrl<QLineEdit>(this, kIdSender)->text().trimmed();
    m.senderName = Ctrl<QLineEdit>(this, kIdSenderName)->text().trimmed();
    m.userName = Ctrl<QLineEdit>(this, kIdUser)->text().trimmed();
    m.maildirFolder = Ctrl<QLineEdit>(this, kIdInbox)->text().trimmed();
    m.contacts = Ctrl<QLineEdit>(this, kIdContacts)->text().trimmed();
    m.passwordInSecretStore = Ctrl<QCheckBox>(this, kIdSecretStore)->isChecked();
    auto fehler = [this](int id, quint32 text) {
        MessageBoxes().Show(this, windowTitle(), Text(text), IMessageBoxService::Icon::Error,
                            IMessageBoxService::Buttons::Ok);
        if (auto* edit = Ctrl<QLineEdit>(this, id)) {
            edit->setFocus();
            edit->selectAll();
        }
    };
    if (nPort < kPortMin || nPort > kPortMax) {
        CEditLast* port = Ctrl<CEditLast>(this, kIdPort);
        MessageBoxes().Show(this, windowTitle(),
                            NumberRefusalText(port->text(), NumberEntry::Status::kNoNumber, true,
                                              NumberRange(kPortMin, kPortMax), 0),
                            IMessageBoxService::Icon::Error, IMessageBoxService::Buttons::Ok);
        port->setFocus();
        return;
    }
    m.smtpPort = static_cast<quint16>(nPort);
    // A server without a sender could send nothing; one address, no line breaks in either.
    const bool bAdresse = !m.senderAddress.contains(u';') && MailRecipients::Validate(m.senderAddress);
    if (MimeWriter::HasControlCharacter(m.smtpServer) || m.smtpServer.contains(u' '))
        return fehler(kIdServer, 1767);
    // For example, with a server set and the sender left empty, the error is shown and the focus
    // goes to the sender field.
    if ((!m.smtpServer.isEmpty() && m.senderAddress.isEmpty()) || !bAdresse ||
        MimeWriter::HasControlCharacter(m.senderAddress))
        return fehler(kIdSender, 1768);
    if (MimeWriter::HasControlCharacter(m.senderName))
        return fehler(kIdSenderName, 1769);
    // Saved only after every check has passed; the base OnOK then closes the dialog.
    m.Save();
    CDlgBase::OnOK();
}
