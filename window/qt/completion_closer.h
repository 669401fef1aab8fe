// SPDX-License-Identifier: MIT
// The file dialog's name field offers completions in a list that is a
// window of its own. Typing a path and pressing Enter accepts the dialog
// while the list may still be shown, or about to be shown once the folder's
// listing arrives; without a window manager it then stays over the main
// window until the next click. The list belongs to the dialog, so it goes
// when the dialog does and is not shown while the dialog is hidden.
#pragma once

class QFileDialog;

namespace digitwin {

void CloseCompletionWithDialog(QFileDialog& dialog);

}  // namespace digitwin
