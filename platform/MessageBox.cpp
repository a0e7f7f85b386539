/*
 * Turns Windows message box flags into a button list, an icon, a default answer and a cancel
 * answer, and gets the answer in one of three ways. An installed answerer comes first, then the
 * standard error fallback when there are no widgets, then a real QMessageBox. Both the answerer
 * and the real box run as a NestedRun, so ending the owner's window makes them return the cancel
 * answer. The button list is the common source: the default and cancel answers are picked from it,
 * so they are buttons the box has.
 */
#include "platform/MessageBox.h"

#include "platform/NestedRun.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

MessageBoxAnswerer& Answerer()
{
    static MessageBoxAnswerer answerer;
    return answerer;
}

std::vector<int> Buttons(UINT flags)
{
    // The order is the order DefaultButton counts in. A value with no case here gets a lone OK, so
    // the list is never empty.
    switch (flags & 0xF) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

QMessageBox::StandardButton QtButton(int id)
{
    switch (id) {
    case IDCANCEL:
        return QMessageBox::Cancel;
    case IDYES:
        return QMessageBox::Yes;
    case IDNO:
        return QMessageBox::No;
    case IDRETRY:
        return QMessageBox::Retry;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon QtIcon(UINT flags)
{
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int DefaultButton(UINT flags)
{
    const std::vector<int> buttons = Buttons(flags);
    // The third hex digit is a zero-based index into the list. MB_YESNO | MB_DEFBUTTON2 is 0x104,
    // index 1, so IDNO; with MB_DEFBUTTON3 the index 2 is past the two buttons and falls back to
    // IDYES.
    const std::size_t index = (flags & 0xF00) >> 8;
    return buttons[index < buttons.size() ? index : 0];
}

void SetMessageBoxAnswerer(MessageBoxAnswerer answerer)
{
    Answerer() = std::move(answerer);
}

int CancelAnswer(UINT flags)
{
    const std::vector<int> buttons = Buttons(flags);
    // Order matters: Yes/No/Cancel holds both ids and must give IDCANCEL. Yes/No gives IDNO, and a
    // lone OK falls through to the front of the list.
    for (const int id : {IDCANCEL, IDNO})
        if (std::find(buttons.begin(), buttons.end(), id) != buttons.end())
            return id;
    return buttons.front();
}

int MessageBox(QWidget* owner, const QString& text, const QString& caption, UINT flags)
{
    const MessageBoxRequest request{text, caption, flags};
    if (Answerer())
        return AnswerInNestedRun(
            owner, [&request] { return Answerer()(request); }, CancelAnswer(flags));
    // The cast also fails for a plain QCoreApplication, under which no widget may be created.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return DefaultButton(flags);
    }
    QMessageBox box(QtIcon(flags), caption.isEmpty() ? QApplication::applicationName() : caption, text,
        QMessageBox::NoButton, owner);
    // Remembers which id each button stands for, so that the clicked button can be turned back
    // into the Windows answer.
    std::vector<std::pair<QAbstractButton*, int>> map;
    for (int id : Buttons(flags))
        map.emplace_back(box.addButton(QtButton(id)), id);
    const int preferred = DefaultButton(flags);
    const int cancel = CancelAnswer(flags);
    for (auto& [button, id] : map) {
        if (id == preferred)
            box.setDefaultButton(static_cast<QPushButton*>(button));
        if (id == cancel)
            box.setEscapeButton(button);
    }
    // Closing the box clicks its Esc button.
    const NestedRun run(owner, &box, [&box] { box.close(); });
    // A run refused at its start must not reach exec(), which would wait for a click.
    if (run.Ended())
        return cancel;
    box.exec();
    for (auto& [button, id] : map) {
        if (box.clickedButton() == button)
            return id;
    }
    return cancel;
}

} // namespace platform
