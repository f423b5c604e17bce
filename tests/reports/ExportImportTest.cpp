// The export dialog (mail, folder, exchange files), the import dialog with the inbox search, and the
// import file dialog that keeps the per-user data folder unchanged.
#include "platform/mail/MailSettings.h"
#include "platform/mail/MimeParser.h"
#include "reports/CDlgExport.h"
#include "reports/CDlgImport.h"
#include "reports/CDlgSearchInbox.h"
#include "reports/CImportFileDlg.h"
#include "reports/MailRecipients.h"
#include "reports/ReportTexts.h"
#include "tests/support/ProcessUntil.h"
#include "tests/support/SmtpReader.h"
#include "ui/BrowseForFolder.h"
#include "ui/ControlId.h"
#include "ui/ScriptedMessageBoxService.h"

#include "../ui/UiTestModule.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

QString Text(quint32 id)
{
    // Resource texts are compared by id, so the tests do not depend on the wording of any
    // language.
    return QString::fromStdString(LoadResString(id));
}

QString Artifacts()
{
    // Screenshots of the dialogs are saved here. mkpath makes the folder on the first call and
    // does nothing after that.
    const QString folder = QStringLiteral(QOR_TEST_ARTIFACT_DIR "/reports");
    QDir().mkpath(folder);
    return folder;
}

void Write(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made first, and Truncate replaces any earlier content. The ASSERT only
    // ends this helper, not the test that calls it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // An unreadable or missing file reads as an empty array, so it compares equal to an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Enabled(CDlgBase& dialog, int id)
{
    // KickIdle runs before the lookup, so the state read is the one the dialog sets after its last
    // change. A control that is not found counts as disabled.
    dialog.KickIdle();
    QWidget* control = ControlId::Find(&dialog, id);
    return control && control->isEnabled();
}

void Click(CDlgBase& dialog, int id)
{
    dialog.KickIdle();
    // The test fails with the id when the control is missing or is no button. click() emits its
    // signals before it returns.
    auto* button = qobject_cast<QAbstractButton*>(ControlId::Find(&dialog, id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

template <class T> T* Control(CDlgBase& dialog, int id)
{
    // Null when no control has that id or when it is not a T.
    return qobject_cast<T*>(ControlId::Find(&dialog, id));
}

// A mail server on the loopback that accepts everything and keeps the message.
class MailSink : public QObject
{
public:
    MailSink()
    {
        // Listening without a port lets the system pick a free one on the loopback, which Port()
        // reports to the mail settings.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The count goes up before the silent check, so a test can tell that a connection was
            // made even when the server never answers.
            ++connections;
            if (silent)
                return; // takes the connection and never answers
            // A 220 greeting opens the exchange, and the client sends its commands only after it.
            socket->write("220 sink\r\n");
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // SmtpReader splits what arrives into command lines for the first callback and
                // hands the message text after DATA to the second. The same reader serves every
                // connection of this sink.
                m_reader.Feed(
                    socket->readAll(),
                    [&](const QByteArray& line) {
                        commands.append(line);
                        if (line.startsWith("DATA")) {
                            // 354 asks for the message text, which then goes to the second
                            // callback, not to the command list.
                            socket->write("354 go on\r\n");
                        } else if (line.startsWith("QUIT")) {
                            socket->write("221 bye\r\n");
                            socket->disconnectFromHost();
                        } else if (line.startsWith("RCPT") && refuseRcpt) {
                            // Only with refuseRcpt is a recipient refused with 550. Every other
                            // command gets 250.
                            socket->write("550 no such user\r\n");
                        } else {
                            socket->write("250 ok\r\n");
                        }
                        return true;
                    },
                    [&](const QByteArray& text) {
                        // The message is kept as it came over the wire, still dot-stuffed. The
                        // test below undoes that before parsing.
                        message = text;
                        socket->write("250 kept\r\n");
                    });
            });
        });
    }
    quint16 Port() const { return m_server.serverPort(); }

    // Every command line received, in order, across all connections.
    QByteArrayList commands;
    QByteArray message;
    bool refuseRcpt = false;
    bool silent = false;
    int connections = 0;

private:
    QTcpServer m_server;
    SmtpReader m_reader;
};

class ExportImport : public ::testing::Test
{
protected:
    ExportImport() : m_module(UiTestModule()) {}
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The settings are cleared, so each test starts with no mail server, no recent folder and
        // no way of handing on remembered.
        QSettings().clear();
        // Two small report files that every export test attaches or copies.
        m_pdf1 = m_dir.filePath(QStringLiteral("out/plan.pdf"));
        m_pdf2 = m_dir.filePath(QStringLiteral("out/securing.pdf"));
        Write(m_pdf1, "%PDF-1.4 plan");
        Write(m_pdf2, "%PDF-1.4 securing");
    }
    void TearDown() override
    {
        QSettings().clear();
        // Removes any scripted folder picker a test installed, so later tests use the dialog's
        // own.
        SetFolderPicker(nullptr);
    }
    void SetUpSmtp(quint16 port)
    {
        // A plain connection to the sink on the loopback. Save stores it where a dialog made
        // afterwards loads it.
        MailSettings settings;
        settings.smtpServer = QStringLiteral("127.0.0.1");
        settings.smtpPort = port;
        settings.security = SmtpClient::Security::None;
        settings.senderAddress = QStringLiteral("planner@example.com");
        settings.Save();
    }

    ScopedDialogTemplateModule m_module;
    // Records every message box shown and gives the answers queued with AddAnswer.
    ScriptedMessageBoxService m_boxes;
    QTemporaryDir m_dir;
    QString m_pdf1;
    QString m_pdf2;
};

} // namespace

TEST(MailRecipientsTest, TheFieldsCheck)
{
    struct Case
    {
        const char* text;
        bool valid;
        int parts;
    };
    // Split counts the parts of a text even when Validate refuses it, so `parts` is checked for
    // invalid entries too. Empty entries between semicolons are dropped and spaces around a part
    // are trimmed.
    const Case cases[] = {
        {"anna@example.com;carl@example.org", true, 2},
        {"  anna@example.com\t; ", true, 1},
        {"", true, 0},
        {";;", true, 0},
        {"anna@ex.c", true, 1},
        {"anna@ab", false, 1}, // fewer than three characters after the at sign
        {"anna@example.com;bad", false, 2},
        // Between the domain's parts only a dot: no character that ends or hides an address.
        {"anna@example>com", false, 1},
        {"anna@example com", false, 1},
        {"anna@example'com", false, 1},
        {"anna@example*com", false, 1},
        {"anna@example@com", false, 1},
        {"anna@example\u2028com", false, 1},
        {"anna@example\u0085com", false, 1},
        {"anna example@example.com", false, 1},
        // Control characters would reach the To header and the mail commands.
        {"anna@example.com\n", false, 1},
        {"anna@example.com\r\nBcc: eve@example.org", false, 1},
        {"anna@ex\rample.com", false, 1},
        {"anna@example.com;\tcarl@example.org\x7f", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MailRecipients::Validate(QString::fromUtf8(c.text)), c.valid);
        EXPECT_EQ(MailRecipients::Split(QString::fromUtf8(c.text)).size(), c.parts);
    }
}

TEST_F(ExportImport, AMailGoesToTheServerWithCcAsCc)
{
    MailSink sink;
    SetUpSmtp(sink.Port());
    // Two attachments, so the attachment list holds two entries.
    CDlgExport dialog(QStringList{m_pdf1, m_pdf2});
    dialog.InitDialog();
    EXPECT_EQ(Control<QComboBox>(dialog, CDlgExport::kIdAttachments)->count(), 2);
    // Sending directly is on by default, and the mail fields are enabled while the folder button
    // is not.
    EXPECT_TRUE(Control<QCheckBox>(dialog, CDlgExport::kIdDirect)->isChecked());
    EXPECT_TRUE(Enabled(dialog, CDlgExport::kIdTo));
    EXPECT_FALSE(Enabled(dialog, CDlgExport::kIdBrowse));
    // The spaces around the address are trimmed before it reaches the RCPT command.
    Control<QLineEdit>(dialog, CDlgExport::kIdTo)->setText(QStringLiteral(" anna@example.com "));
    Control<QLineEdit>(dialog, CDlgExport::kIdCc)->setText(QStringLiteral("carl@example.org"));
    Control<QLineEdit>(dialog, CDlgExport::kIdSubject)->setText(QStringLiteral("Plans"));
    Control<QPlainTextEdit>(dialog, CDlgExport::kIdText)->setPlainText(QStringLiteral("Both reports."));
    dialog.grab().save(Artifacts() + QStringLiteral("/export.png"));
    Click(dialog, CDlgExport::kIdRun);
    EXPECT_EQ(dialog.result(), CDlgExport::kIdRun);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    // The confirmation is text 460 with %s replaced by the server's name.
    EXPECT_EQ(m_boxes.Records()[0].html.text,
              Text(460).replace(QLatin1String("%s"), QStringLiteral("127.0.0.1")));
    EXPECT_TRUE(sink.commands.contains("RCPT TO:<anna@example.com>"));
    EXPECT_TRUE(sink.commands.contains("RCPT TO:<carl@example.org>"));
    EXPECT_TRUE(sink.message.contains("\r\nCc: carl@example.org\r\n"));
    // The Cc address travels as its own header and its own RCPT, never folded into the To line.
    EXPECT_FALSE(sink.message.contains("To: anna@example.com, carl"));
    EXPECT_TRUE(sink.message.contains("plan.pdf"));
    EXPECT_TRUE(sink.message.contains("securing.pdf"));
    // What reached the server reads back as what was written: the fields and both files byte for byte.
    QByteArray received = sink.message;
    // Lines starting with a dot reach the server doubled, so they are undone before the message is
    // parsed back.
    received.replace("\r\n..", "\r\n.");
    const std::optional<ParsedMail> mail = MimeParser::Parse(received);
    ASSERT_TRUE(mail.has_value());
    EXPECT_EQ(mail->to, QStringList{QStringLiteral("anna@example.com")});
    EXPECT_EQ(mail->cc, QStringList{QStringLiteral("carl@example.org")});
    EXPECT_EQ(mail->subject, QStringLiteral("Plans"));
    EXPECT_EQ(mail->text.trimmed(), QStringLiteral("Both reports."));
    ASSERT_EQ(mail->attachments.size(), 2);
    EXPECT_EQ(mail->attachments[0].name, QStringLiteral("plan.pdf"));
    EXPECT_EQ(mail->attachments[0].data, Read(m_pdf1));
    EXPECT_EQ(mail->attachments[1].name, QStringLiteral("securing.pdf"));
    EXPECT_EQ(mail->attachments[1].data, Read(m_pdf2));
}

namespace {

// The export dialog with the address book answered by the test.
class ScriptedExport : public CDlgExport
{
public:
    using CDlgExport::CDlgExport;
    QString chosen;
    int opened = 0;

protected:
    bool ChooseAddresses(QString* pResult) override
    {
        // Counts the address book's openings and answers with `chosen` as if the user had picked
        // it.
        ++opened;
        *pResult = chosen;
        return true;
    }
};

} // namespace

// Each address-book button fills its own field and leaves the other one as it was.
TEST_F(ExportImport, EachAddressBookButtonFillsItsOwnField)
{
    MailSettings settings;
    settings.contacts = m_dir.filePath(QStringLiteral("contacts.vcf"));
    settings.Save();
    const struct
    {
        int button;
        int field;
        int other;
    } faelle[] = {{CDlgExport::kIdCcBook, CDlgExport::kIdCc, CDlgExport::kIdTo},
                  {CDlgExport::kIdBook, CDlgExport::kIdTo, CDlgExport::kIdCc}};
    // The Cc book first, then the To book. Each case starts a fresh dialog with both fields
    // filled.
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.button);
        ScriptedExport dialog(QStringList{m_pdf1});
        dialog.InitDialog();
        Control<QLineEdit>(dialog, CDlgExport::kIdTo)->setText(QStringLiteral("anna@example.com"));
        Control<QLineEdit>(dialog, CDlgExport::kIdCc)->setText(QStringLiteral("carl@example.org"));
        const QString before = Control<QLineEdit>(dialog, c.other)->text();
        dialog.chosen = QStringLiteral("dora@example.net;emil@example.net");
        ASSERT_TRUE(Enabled(dialog, c.button));
        Click(dialog, c.button);
        EXPECT_EQ(dialog.opened, 1);
        // The chosen text replaces the field's earlier address instead of being added to it.
        EXPECT_EQ(Control<QLineEdit>(dialog, c.field)->text(), dialog.chosen);
        EXPECT_EQ(Control<QLineEdit>(dialog, c.other)->text(), before);
    }
}

TEST_F(ExportImport, MailFailuresKeepTheDialogOpenWithTheirReason)
{
    struct Case
    {
        const char* name;
        std::function<void(MailSink&)> setup;
        QString to;
        QString text;          // the start of the message
        const char* reason;    // what else it says (null: nothing checked)
        int stepTimeoutMs = 0; // the server's time for each step (0: the mail layer's)
        QString subject = {};
    };
    QTcpServer closed;
    // Listening and closing again gives a loopback port that surely no one listens on, so the
    // connection is refused.
    closed.listen(QHostAddress::LocalHost);
    const quint16 nobody = closed.serverPort();
    closed.close();
    const QList<Case> cases{
        {"refused recipient",
         [this](MailSink& s) {
             s.refuseRcpt = true;
             SetUpSmtp(s.Port());
         },
         QStringLiteral("anna@example.com"), Text(187), "550"},
        {"refused connection", [this, nobody](MailSink&) { SetUpSmtp(nobody); },
         QStringLiteral("anna@example.com"), Text(187), nullptr},
        {"time-out",
         [this](MailSink& s) {
             s.silent = true;
             SetUpSmtp(s.Port());
         },
         QStringLiteral("anna@example.com"), Text(187), "did not answer in time", 150},
        {"bad address", [this](MailSink& s) { SetUpSmtp(s.Port()); }, QStringLiteral("anna@ab"), Text(21),
         nullptr},
        // Without a server the settings page is offered; declined, nothing is sent.
        {"no server set up",
         [this](MailSink&) {
             // Removing the Mail group leaves no server set up. The queued No declines the offer
             // of the settings page.
             QSettings().remove(QStringLiteral("Mail"));
             m_boxes.AddAnswer(IMessageBoxService::kNo);
         },
         QStringLiteral("anna@example.com"), Text(1770), nullptr},
        // A line break would end the header or the mail command that the text goes into.
        {"line break in an address", [this](MailSink& s) { SetUpSmtp(s.Port()); },
         QStringLiteral("anna@example.com\r\nRCPT TO:<eve@example.org>"), Text(1592), nullptr},
        {"line break in the subject", [this](MailSink& s) { SetUpSmtp(s.Port()); },
         QStringLiteral("anna@example.com"), Text(1590), nullptr, 0,
         QStringLiteral("Plans\r\nBcc: eve@example.org")},
        {"line break in the sender",
         [this](MailSink& s) {
             SetUpSmtp(s.Port());
             QSettings().setValue(QStringLiteral("Mail/SenderAddress"),
                                  QStringLiteral("planner@example.com>\r\nRCPT TO:<eve@example.org"));
         },
         QStringLiteral("anna@example.com"), Text(1591), nullptr},
        {"control character in the sender's name",
         [this](MailSink& s) {
             SetUpSmtp(s.Port());
             QSettings().setValue(QStringLiteral("Mail/SenderName"), QStringLiteral("Planner\x0b"));
         },
         QStringLiteral("anna@example.com"), Text(1591), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty record and its own sink, so counts and boxes do not carry
        // over.
        m_boxes.Clear();
        MailSink sink;
        c.setup(sink);
        CDlgExport dialog(QStringList{m_pdf1});
        // 0 leaves the mail layer's own time per step.
        dialog.SetMailStepTimeout(c.stepTimeoutMs);
        dialog.InitDialog();
        Control<QLineEdit>(dialog, CDlgExport::kIdTo)->setText(c.to);
        Control<QLineEdit>(dialog, CDlgExport::kIdSubject)->setText(c.subject);
        Click(dialog, CDlgExport::kIdRun);
        // The dialog does not close on any failure, so the user can correct the fields and try
        // again.
        EXPECT_NE(dialog.result(), CDlgExport::kIdRun);
        ASSERT_EQ(m_boxes.Records().size(), 1);
        EXPECT_TRUE(m_boxes.Records()[0].text.startsWith(c.text)) << m_boxes.Records()[0].text.toStdString();
        // What the dialog refuses itself never reaches the server.
        if (c.text != Text(187)) {
            EXPECT_EQ(sink.connections, 0);
        }
        if (c.reason) {
            EXPECT_TRUE(m_boxes.Records()[0].text.contains(QLatin1String(c.reason)))
                << m_boxes.Records()[0].text.toStdString();
        }
    }
}

// Cancel on the wait notice ends the send at once: the dialog stays open and says nothing.
TEST_F(ExportImport, CancellingASendKeepsTheDialogOpenSilently)
{
    MailSink sink;
    sink.silent = true;
    SetUpSmtp(sink.Port());
    CDlgExport dialog(QStringList{m_pdf1});
    // 30 seconds is longer than the test takes, so only the cancel can end the wait.
    dialog.SetMailStepTimeout(30000); // longer than the test takes: only the cancel ends the wait
    dialog.InitDialog();
    Control<QLineEdit>(dialog, CDlgExport::kIdTo)->setText(QStringLiteral("anna@example.com"));
    QString noticeText;
    QTimer press;
    // Click blocks until the send ends. The timer fires inside that wait and polls every 5 ms for
    // the notice.
    press.setInterval(5);
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto* notice = dialog.findChild<QProgressDialog*>();
        // It waits until the notice is visible and the sink has a connection, so the cancel falls
        // on a send that is really waiting for the server.
        if (!notice || !notice->isVisible() || sink.connections == 0)
            return;
        press.stop();
        noticeText = notice->labelText();
        auto* cancel = notice->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        cancel->click();
    });
    press.start();
    QElapsedTimer took;
    took.start();
    Click(dialog, CDlgExport::kIdRun);
    EXPECT_FALSE(press.isActive()) << "the notice was shown and cancelled";
    // Far less than 30 seconds shows that the cancel, not the step limit, ended the wait.
    EXPECT_LT(took.elapsed(), 30000) << "the cancel, not the time limit, ended the wait";
    EXPECT_TRUE(noticeText.startsWith(Text(146)));
    EXPECT_NE(dialog.result(), CDlgExport::kIdRun);
    EXPECT_TRUE(m_boxes.Records().isEmpty()) << "a cancelled send says nothing";
    EXPECT_EQ(dialog.findChild<QProgressDialog*>(), nullptr) << "the notice is gone";
    EXPECT_TRUE(sink.message.isEmpty());
}

TEST_F(ExportImport, TheDesktopMailClientGetsTheMailAndIsNamed)
{
    const QString script = m_dir.filePath(QStringLiteral("fake-xdg-email"));
    const QString args = m_dir.filePath(QStringLiteral("args.txt"));
    Write(script, ("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + args + "'\n").toUtf8());
    // Only the owner may read, write and run the script.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    CDlgExport dialog(QStringList{m_pdf1});
    dialog.SetHandOverProgram(script);
    dialog.InitDialog();
    // With direct sending off, the mail goes to the hand-over program instead of a server.
    Control<QCheckBox>(dialog, CDlgExport::kIdDirect)->setChecked(false);
    Control<QLineEdit>(dialog, CDlgExport::kIdTo)->setText(QStringLiteral("anna@example.com"));
    Click(dialog, CDlgExport::kIdRun);
    EXPECT_EQ(dialog.result(), CDlgExport::kIdRun);
    const QString passed = QString::fromUtf8(Read(args));
    EXPECT_TRUE(passed.contains(m_pdf1));
    EXPECT_TRUE(passed.contains(QStringLiteral("anna@example.com")));
    ASSERT_EQ(m_boxes.Records().size(), 1);
    // The confirmation names the mail client where a direct send names the server, and it does not
    // claim the mail was sent.
    EXPECT_EQ(m_boxes.Records()[0].html.text,
              Text(460).replace(QLatin1String("%s"), MailSettings().ClientName()));
    EXPECT_FALSE(m_boxes.Records()[0].html.text.contains(QStringLiteral("sent")));

    m_boxes.Clear();
    CDlgExport none(QStringList{m_pdf1});
    // A program that does not exist gives the single message 61840.
    none.SetHandOverProgram(m_dir.filePath(QStringLiteral("missing-client")));
    none.InitDialog();
    Control<QCheckBox>(none, CDlgExport::kIdDirect)->setChecked(false);
    Click(none, CDlgExport::kIdRun);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records()[0].text, Text(61840));
}

TEST_F(ExportImport, CopyingIntoAFolderTellsWhatHappened)
{
    const QString target = m_dir.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    // An older plan.pdf in the target makes the dialog ask before replacing it.
    Write(target + QStringLiteral("/plan.pdf"), "old");
    // Where securing.pdf belongs stands a folder: that copy fails.
    QDir().mkpath(target + QStringLiteral("/securing.pdf/inside"));
    QString asked;
    // The scripted picker records the folder the dialog proposes and answers with the target.
    SetFolderPicker([&](QWidget*, const QString&, const QString& start, bool) {
        asked = start;
        return target;
    });
    struct Case
    {
        const char* name;
        int answer; // to the replace question
        bool closes;
        QByteArray plan;
    };
    const QList<Case> cases{
        {"no keeps the old file, the other copy fails: nothing copied", IMessageBoxService::kNo, false,
         "old"},
        {"yes replaces it", IMessageBoxService::kYes, true, "%PDF-1.4 plan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.Clear();
        m_boxes.AddAnswer(c.answer);
        CDlgExport dialog(QStringList{m_pdf1, m_pdf2});
        dialog.InitDialog();
        Click(dialog, CDlgExport::kIdFolderMode);
        EXPECT_TRUE(Enabled(dialog, CDlgExport::kIdBrowse));
        EXPECT_FALSE(Enabled(dialog, CDlgExport::kIdTo));
        Click(dialog, CDlgExport::kIdBrowse);
        EXPECT_EQ(Control<QLineEdit>(dialog, CDlgExport::kIdFolder)->text(), target);
        Click(dialog, CDlgExport::kIdRun);
        EXPECT_EQ(dialog.result() == CDlgExport::kIdRun, c.closes);
        EXPECT_EQ(Read(target + QStringLiteral("/plan.pdf")), c.plan);
        // The first box is the replace question for plan.pdf. The last one names the failed
        // securing.pdf.
        ASSERT_GE(m_boxes.Records().size(), 2);
        EXPECT_EQ(m_boxes.Records()[0].text,
                  Text(80).replace(QLatin1String("%s"), target + QStringLiteral("/plan.pdf")));
        EXPECT_TRUE(m_boxes.Records().last().text.contains(QStringLiteral("securing.pdf")));
    }
    // After the cases, the target is stored as the recent export folder and proposed by the next
    // dialog.
    EXPECT_EQ(QSettings().value(QStringLiteral("Settings/RecentExportFolder")).toString(), target);
    CDlgExport again(QStringList{m_pdf1});
    again.InitDialog();
    EXPECT_EQ(Control<QLineEdit>(again, CDlgExport::kIdFolder)->text(), target) << "the folder is remembered";
    // Hidden files are listed too, so no temporary file of a copy can go unseen.
    QStringList files = QDir(target).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(files, QStringList{QStringLiteral("plan.pdf")}) << "no half-written files are left";

    // A named pipe in the place of a report is refused at once (read, it would block for good).
    {
        m_boxes.Clear();
        const QString pipe = m_dir.filePath(QStringLiteral("out/pipe.pdf"));
        // A pipe where a report should be. Reading it for the copy would wait for a writer
        // forever.
        ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
        CDlgExport dialog(QStringList{pipe});
        dialog.InitDialog();
        Click(dialog, CDlgExport::kIdFolderMode);
        Click(dialog, CDlgExport::kIdRun);
        EXPECT_NE(dialog.result(), CDlgExport::kIdRun);
        ASSERT_EQ(m_boxes.Records().size(), 1);
        EXPECT_TRUE(m_boxes.Records()[0].text.contains(target + QStringLiteral("/pipe.pdf")));
        // System is added to the filter so a pipe or other special file in the target would show
        // up too.
        EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("plan.pdf")});
    }

    // A folder that cannot be written is refused and not remembered.
    m_boxes.Clear();
    SetFolderPicker([&](QWidget*, const QString&, const QString&, bool) {
        // The picker answers with a folder that does not exist, and the dialog refuses it with
        // caption 82.
        return m_dir.filePath(QStringLiteral("missing/folder"));
    });
    Click(again, CDlgExport::kIdFolderMode);
    Click(again, CDlgExport::kIdBrowse);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records()[0].caption, Text(82));
    // The refused folder leaves the stored recent folder unchanged.
    EXPECT_EQ(QSettings().value(QStringLiteral("Settings/RecentExportFolder")).toString(), target);
}

// A link with a copy's name, even one that leads nowhere, is asked for as a file is; "Yes" replaces the
// link by the copy and leaves what it leads to as it was, "No" leaves the link.
TEST_F(ExportImport, ALinkWhereACopyGoesIsAskedForAndReplacedNotWrittenThrough)
{
    const QString target = m_dir.filePath(QStringLiteral("linked"));
    const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(target);
    Write(elsewhere + QStringLiteral("/mine.pdf"), "the user's own");
    // The recent folder is stored beforehand, so folder mode proposes the target without browsing.
    QSettings().setValue(QStringLiteral("Settings/RecentExportFolder"), target);
    const QString copy = target + QStringLiteral("/plan.pdf");
    struct Case
    {
        const char* name;
        const char* leadsTo; // below "elsewhere"
        int answer;
    };
    const Case cases[] = {
        {"nowhere, no", "absent.pdf", IMessageBoxService::kNo},
        {"nowhere, yes", "absent.pdf", IMessageBoxService::kYes},
        {"to a file, no", "mine.pdf", IMessageBoxService::kNo},
        {"to a file, yes", "mine.pdf", IMessageBoxService::kYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(copy);
        const QString leadsTo = elsewhere + QLatin1Char('/') + QLatin1String(c.leadsTo);
        // QFile::link makes a symbolic link at `copy` that leads to `leadsTo`. For absent.pdf the
        // link leads nowhere.
        ASSERT_TRUE(QFile::link(leadsTo, copy));
        m_boxes.Clear();
        m_boxes.AddAnswer(c.answer);
        CDlgExport dialog(QStringList{m_pdf1});
        dialog.InitDialog();
        Click(dialog, CDlgExport::kIdFolderMode);
        Click(dialog, CDlgExport::kIdRun);
        ASSERT_EQ(m_boxes.Records().size(), 1);
        // The question is asked even for a link that leads nowhere, just as for a file of that
        // name.
        EXPECT_EQ(m_boxes.Records()[0].text, Text(80).replace(QLatin1String("%s"), copy));
        const bool replaced = c.answer == IMessageBoxService::kYes;
        EXPECT_EQ(dialog.result() == CDlgExport::kIdRun, replaced);
        // Yes leaves a regular file where the link stood, and No leaves the link.
        EXPECT_EQ(QFileInfo(copy).isSymLink(), !replaced);
        if (replaced) {
            EXPECT_EQ(Read(copy), Read(m_pdf1));
        }
        // Whatever the answer, the file the link led to keeps its content.
        EXPECT_EQ(Read(elsewhere + QStringLiteral("/mine.pdf")), QByteArray("the user's own"));
        // No absent.pdf appears, so the copy never went through a dangling link to the place it
        // named.
        EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("mine.pdf")});
    }
}

// A write stopped by the system (here by the largest file the process may write, as a full disk stops
// it) is reported with the system's reason; the old file stays and no part of the copy is left.
TEST_F(ExportImport, ACopyTheSystemStopsNamesTheReasonAndKeepsTheOldFile)
{
    const QString target = m_dir.filePath(QStringLiteral("full"));
    Write(target + QStringLiteral("/plan.pdf"), "old");
    // About 64 KiB, well over the 4096-byte limit set below, so the write must stop partway.
    Write(m_pdf1, QByteArray("%PDF-1.4 ") + QByteArray(64 * 1024, 'x'));
    QSettings().setValue(QStringLiteral("Settings/RecentExportFolder"), target);
    m_boxes.Clear();
    // Yes answers the question about replacing the old plan.pdf, so the copy is tried.
    m_boxes.AddAnswer(IMessageBoxService::kYes);
    CDlgExport dialog(QStringList{m_pdf1});
    dialog.InitDialog();
    Click(dialog, CDlgExport::kIdFolderMode);
    struct rlimit before
    {
    };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    const auto formerSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 4096;
    // Only the soft limit is lowered, to 4096 bytes. The hard limit stays, so the old limit can be
    // set back.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Click(dialog, CDlgExport::kIdRun);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, formerSignal);
    EXPECT_NE(dialog.result(), CDlgExport::kIdRun);
    // Two boxes: the replace question, then the failure, whose text names the file and the
    // system's reason for EFBIG.
    ASSERT_EQ(m_boxes.Records().size(), 2);
    const QString said = m_boxes.Records()[1].text;
    EXPECT_EQ(m_boxes.Records()[1].caption, Text(81));
    EXPECT_TRUE(said.contains(target + QStringLiteral("/plan.pdf"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << said.toStdString();
    EXPECT_EQ(Read(target + QStringLiteral("/plan.pdf")), QByteArray("old"));
    // The old file keeps its content and no partial copy is left beside it.
    EXPECT_EQ(QDir(target).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plan.pdf")});
}

TEST_F(ExportImport, CopyingIntoAFolderThatDoesNotExistYetMakesIt)
{
    // The first proposal is the documents folder, which a fresh account may not have.
    const QString target = m_dir.filePath(QStringLiteral("Documents/Plans"));
    QSettings().setValue(QStringLiteral("Settings/RecentExportFolder"), target);
    m_boxes.Clear();
    CDlgExport dialog(QStringList{m_pdf1});
    dialog.InitDialog();
    Click(dialog, CDlgExport::kIdFolderMode);
    // Running makes the missing Documents/Plans, copies into it, and shows no message.
    Click(dialog, CDlgExport::kIdRun);
    EXPECT_EQ(dialog.result(), CDlgExport::kIdRun);
    EXPECT_TRUE(m_boxes.Records().isEmpty());
    EXPECT_EQ(QDir(target).entryList(QDir::Files), QStringList{QFileInfo(m_pdf1).fileName()});

    // Where the folder cannot be made, the user is told and nothing closes.
    const QString blocked = m_dir.filePath(QStringLiteral("a-file"));
    Write(blocked, "x");
    // a-file is a regular file, so no folder can be made below it.
    QSettings().setValue(QStringLiteral("Settings/RecentExportFolder"), blocked + QStringLiteral("/sub"));
    CDlgExport refused(QStringList{m_pdf1});
    refused.InitDialog();
    Click(refused, CDlgExport::kIdFolderMode);
    Click(refused, CDlgExport::kIdRun);
    EXPECT_NE(refused.result(), CDlgExport::kIdRun);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records()[0].caption, Text(82));
}

// The folder can be typed in; copies get the permissions the user's umask gives every file they save.
TEST_F(ExportImport, ATypedFolderTakesTheCopiesWithTheUsersPermissions)
{
    const QString target = m_dir.filePath(QStringLiteral("typed/here"));
    // 022 gives 0644 to a new file and 027 gives 0640. In both cases 0666 with the masked bits
    // cleared.
    for (const mode_t mask : {mode_t(022), mode_t(027)}) {
        SCOPED_TRACE(mask);
        QDir(target).removeRecursively();
        // umask returns the former mask, which is set back right after the copy.
        const mode_t before = ::umask(mask);
        CDlgExport dialog(QStringList{m_pdf1});
        dialog.InitDialog();
        // The dialog is shown so the field can take focus for the typed keys.
        dialog.show();
        Click(dialog, CDlgExport::kIdFolderMode);
        QLineEdit* field = Control<QLineEdit>(dialog, CDlgExport::kIdFolder);
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->isReadOnly());
        field->setFocus();
        // selectAll makes the typed text replace the proposed folder instead of adding to it.
        field->selectAll();
        QTest::keyClicks(field, target);
        EXPECT_EQ(field->text(), target);
        Click(dialog, CDlgExport::kIdRun);
        ::umask(before);
        EXPECT_EQ(dialog.result(), CDlgExport::kIdRun);
        struct stat st = {};
        ASSERT_EQ(::stat((target + QStringLiteral("/plan.pdf")).toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
        EXPECT_EQ(Read(target + QStringLiteral("/plan.pdf")), Read(m_pdf1));
    }
    EXPECT_EQ(QSettings().value(QStringLiteral("Settings/RecentExportFolder")).toString(), target);
}

// Beside "Send by e-mail" stands where the mail goes: the mail server when it is sent directly (or that
// none is set up), else the desktop's mail client.
TEST_F(ExportImport, TheMailsWayFollowsSendDirectly)
{
    CDlgExport dialog(QStringList{m_pdf1});
    dialog.InitDialog();
    QLabel* way = Control<QLabel>(dialog, CDlgExport::kIdClient);
    QCheckBox* direct = Control<QCheckBox>(dialog, CDlgExport::kIdDirect);
    ASSERT_TRUE(way && direct);
    // Direct sending is on but no server is set up, so the label shows text 1749. Turning direct
    // off shows the client's text, 1593.
    EXPECT_EQ(way->text(), QStringLiteral("(%1)").arg(Text(1749)));
    direct->click();
    EXPECT_EQ(way->text(), QStringLiteral("(%1)").arg(Text(1593)));

    SetUpSmtp(2525);
    CDlgExport set(QStringList{m_pdf1});
    set.InitDialog();
    QLabel* server = Control<QLabel>(set, CDlgExport::kIdClient);
    // With a server set up, the label shows its name in parentheses.
    EXPECT_EQ(server->text(), QStringLiteral("(127.0.0.1)"));
    Control<QCheckBox>(set, CDlgExport::kIdDirect)->click();
    EXPECT_EQ(server->text(), QStringLiteral("(%1)").arg(Text(1593)));
}

// The dialog opens on the way the files were last handed on: into a folder after a copy there, by mail
// again after a mail was sent; a way chosen and left without handing anything on is not kept.
TEST_F(ExportImport, TheDialogOpensOnTheWayTheFilesWereLastHandedOn)
{
    const QString target = m_dir.filePath(QStringLiteral("target"));
    QSettings().setValue(QStringLiteral("Settings/RecentExportFolder"), target);
    MailSink sink;
    SetUpSmtp(sink.Port());
    // Opens a dialog and reports whether it opens on mail. The mail and folder choices must
    // differ, the To field and folder button must follow the choice, and the run button must read
    // 146 for mail or caption 714 for a folder.
    const auto OeffnetPerMail = [this](const char* wann) {
        SCOPED_TRACE(wann);
        CDlgExport dialog(QStringList{m_pdf1});
        dialog.InitDialog();
        const bool mail = Control<QAbstractButton>(dialog, CDlgExport::kIdMail)->isChecked();
        EXPECT_NE(mail, Control<QAbstractButton>(dialog, CDlgExport::kIdFolderMode)->isChecked());
        EXPECT_EQ(Enabled(dialog, CDlgExport::kIdTo), mail);
        EXPECT_EQ(Enabled(dialog, CDlgExport::kIdBrowse), !mail);
        EXPECT_EQ(Control<QAbstractButton>(dialog, CDlgExport::kIdRun)->text(),
                  mail ? Text(146) : ReportTexts::Caption(714));
        return mail;
    };
    EXPECT_TRUE(OeffnetPerMail("at first"));
    {
        // Folder mode is chosen and mail again, and the dialog closes without running, so nothing
        // is to be remembered.
        CDlgExport dialog(QStringList{m_pdf1});
        dialog.InitDialog();
        Click(dialog, CDlgExport::kIdFolderMode);
        Click(dialog, CDlgExport::kIdMail);
    }
    EXPECT_TRUE(OeffnetPerMail("after a way only chosen"));
    {
        CDlgExport dialog(QStringList{m_pdf1});
        dialog.InitDialog();
        Click(dialog, CDlgExport::kIdFolderMode);
        // An actual copy into the folder makes folder mode the way the next dialogs open on.
        Click(dialog, CDlgExport::kIdRun);
        ASSERT_EQ(dialog.result(), CDlgExport::kIdRun);
        EXPECT_EQ(Read(target + QStringLiteral("/plan.pdf")), QByteArray("%PDF-1.4 plan"));
    }
    EXPECT_FALSE(OeffnetPerMail("after a copy into a folder"));
    EXPECT_FALSE(OeffnetPerMail("and again"));
    {
        CDlgExport dialog(QStringList{m_pdf1});
        dialog.InitDialog();
        Click(dialog, CDlgExport::kIdMail);
        Control<QLineEdit>(dialog, CDlgExport::kIdTo)->setText(QStringLiteral("office@example.com"));
        // A mail sent through the sink turns the remembered way back to mail.
        Click(dialog, CDlgExport::kIdRun);
        ASSERT_EQ(dialog.result(), CDlgExport::kIdRun);
    }
    EXPECT_TRUE(OeffnetPerMail("after a mail"));
}

TEST_F(ExportImport, ExchangeModeWritesTheFilesAndShowsTheNotice)
{
    // A vehicle file of the samples.
    const QString vehicle = m_dir.filePath(QStringLiteral("truck.qor"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(QOR_SAMPLES_DIR "/Vehicles/LKW.qor"), vehicle));
    QString folder;
    {
        // Passing a pictures folder puts the dialog in exchange mode. The vehicle file becomes a
        // .qorei in a private folder, and that file is the only attachment.
        CDlgExport dialog(QStringList{vehicle}, m_dir.filePath(QStringLiteral("pictures")));
        dialog.InitDialog();
        ASSERT_EQ(dialog.Attachments().size(), 1);
        EXPECT_EQ(Control<QComboBox>(dialog, CDlgExport::kIdAttachments)->itemText(0),
                  QStringLiteral("truck.qorei"));
        folder = QFileInfo(dialog.Attachments().first()).absolutePath();
        EXPECT_TRUE(QFileInfo::exists(dialog.Attachments().first()));
        // In this mode, running shows notice 658 and the dialog stays open.
        Click(dialog, CDlgExport::kIdRun);
        ASSERT_EQ(m_boxes.Records().size(), 1);
        EXPECT_EQ(m_boxes.Records()[0].html.textId, 658);
        EXPECT_NE(dialog.result(), CDlgExport::kIdRun) << "the dialog stays open";
    }
    // The private folder with the exchange file is removed when the dialog is destroyed.
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the private folder goes with the dialog";
}

namespace {

class ScriptedImport : public CDlgImport
{
public:
    using CDlgImport::CDlgImport;
    QStringList files;

protected:
    // Answers the file chooser with the list the test sets, without showing a dialog.
    QStringList ChooseFiles() override { return files; }
};

} // namespace

TEST_F(ExportImport, TheImportGathersSourcesOnce)
{
    const QString data = m_dir.filePath(QStringLiteral("user"));
    // Two legacy sources in the data folder: "QOR v4.0" with one vehicle file (notes.txt is not
    // counted) and "QOR v3D.1", which the setting below marks as imported.
    Write(data + QStringLiteral("/QOR v4.0/vehicles/a.qor"), "a");
    Write(data + QStringLiteral("/QOR v4.0/notes.txt"), "n");
    Write(data + QStringLiteral("/QOR v3D.1/b.lgs"), "b");
    QSettings().setValue(QStringLiteral("LEGACY DATA IMPORT/QOR v3D.1"), 1);
    const QByteArray before = Read(data + QStringLiteral("/QOR v4.0/vehicles/a.qor"));
    ScriptedImport dialog(data, QString());
    dialog.InitDialog();
    ASSERT_EQ(dialog.LegacySources().size(), 2);
    EXPECT_EQ(dialog.LegacySources()[0].files.size(), 1);
    EXPECT_TRUE(dialog.LegacySources()[1].imported);
    // The import and remove buttons stay disabled while the list is empty.
    EXPECT_FALSE(Enabled(dialog, CDlgImport::kIdImport)) << "an empty list imports nothing";
    EXPECT_FALSE(Enabled(dialog, CDlgImport::kIdRemove));
    // m_pdf1 twice, chosen twice over, still gives only two entries.
    dialog.files = {m_pdf1, m_pdf1, m_pdf2};
    Click(dialog, CDlgImport::kIdFiles);
    Click(dialog, CDlgImport::kIdFiles);
    EXPECT_EQ(dialog.Entries().size(), 2) << "a file chosen twice stands once";
    EXPECT_TRUE(Enabled(dialog, CDlgImport::kIdImport));
    EXPECT_TRUE(Enabled(dialog, CDlgImport::kIdLegacy));
    // Adds the first source, which holds one file, as a single entry, and then disables the button
    // for it.
    Click(dialog, CDlgImport::kIdLegacy);
    EXPECT_EQ(dialog.Entries().size(), 3);
    EXPECT_FALSE(Enabled(dialog, CDlgImport::kIdLegacy)) << "listed already";
    // The marked source asks first; Cancel stops.
    Control<QComboBox>(dialog, CDlgImport::kIdLegacyList)->setCurrentIndex(1);
    // The queued answer to the question about the already-imported source stops the adding, so the
    // entry count stays at 3.
    m_boxes.AddAnswer(705);
    Click(dialog, CDlgImport::kIdLegacy);
    EXPECT_EQ(dialog.Entries().size(), 3);
    ASSERT_FALSE(m_boxes.Records().isEmpty());
    EXPECT_EQ(m_boxes.Records().last().html.text,
              Text(102).replace(QLatin1String("%s"), QStringLiteral("QOR v3D.1")));
    // Checking an entry enables Remove, which takes it out of the list.
    dialog.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Enabled(dialog, CDlgImport::kIdRemove));
    Click(dialog, CDlgImport::kIdRemove);
    EXPECT_EQ(dialog.Entries().size(), 2);
    m_boxes.Clear();
    Click(dialog, CDlgImport::kIdImport);
    ASSERT_EQ(m_boxes.Records().size(), 1);
    EXPECT_EQ(m_boxes.Records()[0].html.textId, 658);
    // Importing shows notice 658 and leaves the legacy source file unchanged.
    EXPECT_EQ(Read(data + QStringLiteral("/QOR v4.0/vehicles/a.qor")), before);
    dialog.grab().save(Artifacts() + QStringLiteral("/import.png"));

    // An exchange file passed at construction is the only entry, and every control that would add
    // or remove entries is disabled.
    ScriptedImport pending(data, m_dir.filePath(QStringLiteral("parcel.qorei")));
    pending.InitDialog();
    ASSERT_EQ(pending.Entries().size(), 1);
    EXPECT_EQ(pending.List()->topLevelItem(0)->text(0), QStringLiteral("FILE: parcel.qorei"));
    for (int id :
         {CDlgImport::kIdFiles, CDlgImport::kIdInbox, CDlgImport::kIdLegacy, CDlgImport::kIdRemove}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(pending, id));
    }
    EXPECT_TRUE(Enabled(pending, CDlgImport::kIdImport));
}

TEST_F(ExportImport, TheInboxListsMessagesWithVehicleFilesOffTheWindowThread)
{
    CDlgSearchInbox search(QStringLiteral(QOR_MAIL_DATA_DIR "/maildir"));
    search.InitDialog();
    // The search runs off the window thread, so the event loop is run until the listing is done.
    ASSERT_TRUE(ProcessUntil([&] { return search.IsListed(); }));
    ASSERT_EQ(search.List()->topLevelItemCount(), 3) << "the message with only a PDF is left out";
    EXPECT_EQ(search.List()->topLevelItem(0)->text(2), QStringLiteral("Plan for Tuesday"));
    // OK stays disabled until a message is checked.
    EXPECT_FALSE(Enabled(search, CDlgBase::kIdOk));
    search.SetOption(CDlgSearchInbox::kIdUnread);
    EXPECT_EQ(search.List()->topLevelItemCount(), 2);
    search.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Enabled(search, CDlgBase::kIdOk));
    search.grab().save(Artifacts() + QStringLiteral("/inbox.png"));
    Click(search, CDlgBase::kIdOk);
    ASSERT_EQ(search.Chosen().size(), 1);

    ScriptedImport dialog(m_dir.path(), QString());
    dialog.InitDialog();
    // The same messages added twice still give one entry, labelled with EMAIL and the attached
    // file's name.
    dialog.AddMessages(search.Chosen());
    dialog.AddMessages(search.Chosen());
    ASSERT_EQ(dialog.Entries().size(), 1);
    EXPECT_EQ(dialog.List()->topLevelItem(0)->text(0), QStringLiteral("EMAIL: truck.qorei"));
    EXPECT_EQ(dialog.List()->topLevelItem(0)->text(1), QStringLiteral("*"));

    // A folder that does not exist lists nothing. The error is kept, and a label in the dialog
    // says it.
    CDlgSearchInbox broken(m_dir.filePath(QStringLiteral("no maildir")));
    ASSERT_TRUE(ProcessUntil([&] { return broken.IsListed(); }));
    EXPECT_EQ(broken.List()->topLevelItemCount(), 0);
    EXPECT_FALSE(broken.Error().isEmpty());
    bool bShown = false;
    for (const QLabel* label : broken.findChildren<QLabel*>())
        bShown = bShown || label->text() == QStringLiteral("Error while reading inbox");
    EXPECT_TRUE(bShown) << "the failure is said in the dialog";
}

// An inbox that cannot be searched is named with the reason, in the import's box and in the search.
TEST_F(ExportImport, AnInboxThatCannotBeReadIsNamedWithTheReason)
{
    const QString missing = m_dir.filePath(QStringLiteral("Maildir"));
    const QString plain = m_dir.filePath(QStringLiteral("mailbox.txt"));
    Write(plain, "From nobody");
    const QString other = m_dir.filePath(QStringLiteral("Documents"));
    Write(other + QStringLiteral("/letter.txt"), "text");
    const struct
    {
        QString folder;
        quint32 reason;
    } faelle[] = {{QString(), 1461}, {missing, 1462}, {plain, 1463}, {other, 1463}};
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.folder.toStdString());
        MailSettings settings = MailSettings::Load();
        settings.maildirFolder = c.folder;
        settings.Save();
        // The first %s of text 1460 becomes the folder and the second becomes the reason's text.
        // indexOf replaces only the first, so the second replace fills the one left.
        const QString expected = Text(1460)
                                     .replace(Text(1460).indexOf(QLatin1String("%s")), 2,
                                              c.folder.isEmpty() ? QStringLiteral("./.") : c.folder)
                                     .replace(QLatin1String("%s"), Text(c.reason));
        EXPECT_EQ(CDlgSearchInbox::FolderProblem(c.folder), expected);

        m_boxes.Clear();
        ScriptedImport dialog(m_dir.path(), QString());
        dialog.InitDialog();
        // The inbox button of the import shows the same text, with caption 95.
        Click(dialog, CDlgImport::kIdInbox);
        ASSERT_EQ(m_boxes.Records().size(), 1);
        EXPECT_EQ(m_boxes.Records()[0].caption, Text(95));
        EXPECT_EQ(m_boxes.Records()[0].text, expected);

        CDlgSearchInbox search(c.folder);
        search.InitDialog();
        ASSERT_TRUE(ProcessUntil([&] { return search.IsListed(); }));
        QStringList shown;
        for (const QLabel* label : search.findChildren<QLabel*>())
            if (!label->isHidden())
                shown << label->text();
        // The search dialog shows heading 1465 and the same text in visible labels.
        EXPECT_TRUE(shown.contains(Text(1465)));
        EXPECT_TRUE(shown.contains(expected)) << shown.join(QLatin1Char('|')).toStdString();
    }
    // A readable inbox has nothing to report.
    EXPECT_TRUE(CDlgSearchInbox::FolderProblem(QStringLiteral(QOR_MAIL_DATA_DIR "/maildir")).isEmpty());
}

// The inbox's options: every message, those of the last 7 days, 30 days or year, or the unread ones.
TEST_F(ExportImport, TheInboxOptionsNarrowTheListByTimeOrUnread)
{
    const QString maildir = m_dir.filePath(QStringLiteral("maildir"));
    // Write makes the new and cur folders as it writes. tmp is made here because nothing is
    // written into it.
    QDir().mkpath(maildir + QStringLiteral("/tmp"));
    const QDateTime now = QDateTime::currentDateTime();
    struct Message
    {
        const char* subject;
        int daysAgo;
        bool unread;
    };
    const Message messages[] = {{"two days", 2, true},
                                {"twenty days", 20, false},
                                {"two hundred days", 200, false},
                                {"two years", 800, true}};
    int n = 0;
    for (const Message& m : messages) {
        // Dates are counted back from now, so 2, 20, 200 and 800 days fall inside the week, the
        // month, the year and beyond the year.
        const QString date = now.addDays(-m.daysAgo).toString(Qt::RFC2822Date);
        const QByteArray mail =
            "From: anna@example.org\r\nSubject: " + QByteArray(m.subject) + "\r\nDate: " + date.toUtf8() +
            "\r\nMIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"B\"\r\n\r\n"
            "--B\r\nContent-Type: application/octet-stream; name=\"truck.qorei\"\r\n"
            "Content-Transfer-Encoding: base64\r\n\r\nAQID\r\n--B--\r\n";
        const QString name = QStringLiteral("%1.M%2.host").arg(1700000000 + n).arg(n);
        // Unread messages lie in new. Read ones lie in cur with the ":2,S" suffix that marks them
        // seen in the Maildir naming.
        Write(maildir + (m.unread ? QStringLiteral("/new/") + name
                                  : QStringLiteral("/cur/") + name + QStringLiteral(":2,S")),
              mail);
        ++n;
    }
    CDlgSearchInbox search(maildir);
    search.InitDialog();
    ASSERT_TRUE(ProcessUntil([&] { return search.IsListed(); }));
    struct Case
    {
        int option;
        QStringList subjects;
    };
    // The list ends on All again, so narrowing by an option is shown to be undone.
    const Case cases[] = {
        {CDlgSearchInbox::kIdAll, {"two days", "twenty days", "two hundred days", "two years"}},
        {CDlgSearchInbox::kIdWeek, {"two days"}},
        {CDlgSearchInbox::kIdMonth, {"two days", "twenty days"}},
        {CDlgSearchInbox::kIdYear, {"two days", "twenty days", "two hundred days"}},
        {CDlgSearchInbox::kIdUnread, {"two days", "two years"}},
        {CDlgSearchInbox::kIdAll, {"two days", "twenty days", "two hundred days", "two years"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // The user's click on the option's radio button.
        auto* radio = Control<QAbstractButton>(search, c.option);
        ASSERT_NE(radio, nullptr);
        radio->click();
        QStringList shown;
        for (int i = 0; i < search.List()->topLevelItemCount(); ++i)
            shown.append(search.List()->topLevelItem(i)->text(2));
        EXPECT_EQ(shown, c.subjects);
    }
}

TEST(ImportFileDialogTest, TouchingTheDataFolder)
{
    // The data folder is given with a trailing slash.
    const QString d = QStringLiteral("/home/u/.local/share/QOR/");
    struct Case
    {
        const char* path;
        bool touches;
    };
    const Case cases[] = {
        {"/home/u/.local/share/QOR", true},  {"/home/u/.local/share/QOR/vehicles/a.qor", true},
        {"/home/u/.local/share", true},      // a folder above
        {"/home/u/.local/share/QOR2", true}, // the same-prefix sibling counts as inside
        {"/home/u/.local/share/qor", false}, // letter case counts
        {"/home/u/Documents/a.qor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A folder above the data folder counts, because acting on it would act on the data folder
        // too.
        EXPECT_EQ(CImportFileDlg::TouchesDataFolder(QString::fromUtf8(c.path), d), c.touches);
    }
}

namespace {

class QuietFileDlg : public CImportFileDlg
{
public:
    using CImportFileDlg::CImportFileDlg;
    int trashAsked = 0;

protected:
    // Counts the trash questions and answers yes, so no box is shown.
    bool ConfirmTrash(const QStringList&) override
    {
        ++trashAsked;
        return true;
    }
};

// The in-place name editor of the list, null while no name is edited.
QLineEdit* Editor(CImportFileDlg& dialog)
{
    // The list's in-place editor is found among the viewport's children. Only a visible one counts
    // as a name being edited.
    for (QLineEdit* edit : dialog.List()->viewport()->findChildren<QLineEdit*>())
        if (!edit->isHidden())
            return edit;
    return nullptr;
}

void SelectNames(CImportFileDlg& dialog, const QStringList& names)
{
    QListView* list = dialog.List();
    list->clearSelection();
    for (const QString& name : names) {
        // Items are found by their full path in the file model, so the folder must already be
        // loaded.
        const QModelIndex index = dialog.Model()->index(dialog.Folder() + QLatin1Char('/') + name);
        ASSERT_TRUE(index.isValid()) << name.toStdString();
        list->selectionModel()->select(index, QItemSelectionModel::Select);
        // The current index is set so that keys act on the item. Selecting again afterwards keeps
        // it selected whatever the change of current item did to the selection.
        list->setCurrentIndex(index);
        list->selectionModel()->select(index, QItemSelectionModel::Select);
    }
}

} // namespace

TEST_F(ExportImport, TheImportFileDialogKeepsTheDataFolderUnchanged)
{
    const QString root = m_dir.filePath(QStringLiteral("home"));
    const QString data = root + QStringLiteral("/QOR");
    Write(data + QStringLiteral("/keep.qor"), "k");
    // QOR2 shares the data folder's prefix, and the dialog holds it like the data folder.
    Write(root + QStringLiteral("/QOR2/own.qor"), "o");
    Write(root + QStringLiteral("/other/a.qorei"), "a");
    Write(root + QStringLiteral("/other/b.qorei"), "b");
    QuietFileDlg dialog(data);
    dialog.InitDialog();
    dialog.SetFolder(root + QStringLiteral("/other"));
    // The file model loads folders off the window thread, so the event loop runs until both files
    // are listed.
    ASSERT_TRUE(ProcessUntil([&] {
        return dialog.Model()->index(root + QStringLiteral("/other/a.qorei")).isValid() &&
               dialog.Model()->rowCount(dialog.List()->rootIndex()) == 2;
    }));
    QWidget* ok = ControlId::Find(&dialog, CDlgBase::kIdOk);
    EXPECT_FALSE(ok->isEnabled()) << "nothing chosen";
    SelectNames(dialog, {QStringLiteral("a.qorei")});
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.NameBox()->text(), QStringLiteral("a.qorei"));
    // Typing and pasting into the name box do nothing.
    QTest::keyClicks(dialog.NameBox(), QStringLiteral("xyz"));
    // Typing, Backspace and Ctrl+V leave the name of the chosen file as it was.
    QTest::keyClick(dialog.NameBox(), Qt::Key_Backspace);
    QTest::keyClick(dialog.NameBox(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog.NameBox()->text(), QStringLiteral("a.qorei"));
    dialog.List()->clearSelection();
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_TRUE(dialog.NameBox()->text().isEmpty()) << "the name box empties with the last file";

    // Outside the data folder: Delete moves to the trash after the question.
    SelectNames(dialog, {QStringLiteral("b.qorei")});
    // Outside the data folder, Delete asks once and then moves b.qorei to the trash.
    QTest::keyClick(dialog.List(), Qt::Key_Delete);
    EXPECT_EQ(dialog.trashAsked, 1);
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/other/b.qorei")));

    // In the folder above the data folder: the data folder and its sibling of the same prefix are held.
    dialog.SetFolder(root);
    // QOR, QOR2 and other must be listed before they can be selected.
    ASSERT_TRUE(ProcessUntil([&] { return dialog.Model()->rowCount(dialog.List()->rootIndex()) >= 3; }))
        << dialog.Model()->rowCount(dialog.List()->rootIndex());
    for (const QString& name : {QStringLiteral("QOR"), QStringLiteral("QOR2")}) {
        SCOPED_TRACE(name.toStdString());
        SelectNames(dialog, {name});
        EXPECT_TRUE(dialog.SelectionTouchesDataFolder());
        EXPECT_FALSE(ok->isEnabled()) << "a folder is no file";
        QTest::keyClick(dialog.List(), Qt::Key_Delete);
        // Delete, Ctrl+X and F2 do nothing on a held folder: no trash question, no move, no
        // editor, and dragging is off.
        QTest::keyClick(dialog.List(), Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(dialog.List(), Qt::Key_F2);
        EXPECT_EQ(Editor(dialog), nullptr) << "no renaming";
        EXPECT_FALSE(dialog.List()->dragEnabled());
        EXPECT_EQ(dialog.trashAsked, 1);
    }
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/keep.qor")));
    SelectNames(dialog, {QStringLiteral("other")});
    EXPECT_FALSE(dialog.SelectionTouchesDataFolder());
    // For a folder outside the data folder, dragging and renaming are allowed again.
    EXPECT_TRUE(dialog.List()->dragEnabled());
    QTest::keyClick(dialog.List(), Qt::Key_F2);
    EXPECT_NE(Editor(dialog), nullptr) << "renaming outside works";
    dialog.grab().save(Artifacts() + QStringLiteral("/import_files.png"));
}

TEST_F(ExportImport, TheImportFileDialogChecksTheItemActedOnAndFollowsLinks)
{
    const QString root = m_dir.filePath(QStringLiteral("home"));
    const QString data = root + QStringLiteral("/QOR");
    Write(data + QStringLiteral("/keep.qor"), "k");
    Write(root + QStringLiteral("/other/a.qorei"), "a");
    // A symbolic link named shortcut in the folder above leads to the data folder.
    ASSERT_TRUE(QFile::link(data, root + QStringLiteral("/shortcut")));
    QuietFileDlg dialog(data);
    dialog.InitDialog();
    // Shows `folder` and runs the event loop until at least `rows` entries are listed.
    const auto show = [&](const QString& folder, int rows) {
        dialog.SetFolder(folder);
        return ProcessUntil([&] { return dialog.Model()->rowCount(dialog.List()->rootIndex()) >= rows; });
    };

    // F2 renames the current item even when another one is selected.
    ASSERT_TRUE(show(root, 3));
    SelectNames(dialog, {QStringLiteral("other")});
    const QModelIndex held = dialog.Model()->index(data);
    // NoUpdate makes the data folder current while the selection stays on "other".
    dialog.List()->selectionModel()->setCurrentIndex(held, QItemSelectionModel::NoUpdate);
    ASSERT_EQ(dialog.List()->currentIndex(), held);
    ASSERT_FALSE(dialog.SelectionTouchesDataFolder());
    QTest::keyClick(dialog.List(), Qt::Key_F2);
    // F2 acts on the current item, so the check must look at it and not only at the selection.
    EXPECT_EQ(Editor(dialog), nullptr) << "the data folder, current but not selected, is not renamed";

    // A link to the data folder, and the data folder's content reached through it, are held like it.
    SelectNames(dialog, {QStringLiteral("shortcut")});
    EXPECT_TRUE(dialog.SelectionTouchesDataFolder());
    QTest::keyClick(dialog.List(), Qt::Key_F2);
    EXPECT_EQ(Editor(dialog), nullptr);
    // Browsing into the link lists the data folder's content, and those files are held like the
    // data folder.
    ASSERT_TRUE(show(root + QStringLiteral("/shortcut"), 1));
    SelectNames(dialog, {QStringLiteral("keep.qor")});
    EXPECT_TRUE(dialog.SelectionTouchesDataFolder());
    QTest::keyClick(dialog.List(), Qt::Key_Delete);
    QTest::keyClick(dialog.List(), Qt::Key_F2);
    EXPECT_EQ(Editor(dialog), nullptr);
    // No trash question came and keep.qor remains, so Delete did nothing through the link.
    EXPECT_EQ(dialog.trashAsked, 0);
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/keep.qor")));
}
