/*
 * Message and file dialogs that hold the caller until the player has answered.
 */
#pragma once

#include <QWidget>

#include "platform/desktop.h"

namespace brenvik::qt {

Answer RunMessageBox(QWidget* owner, const Message& message);
std::optional<Path> RunFileDialog(QWidget* owner, FileDialogKind kind, const CommonDialog& dialog);

}  // namespace brenvik::qt
