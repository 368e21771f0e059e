#pragma once

#include <QWidget>

namespace brenvik::qt {

// To be called before the window is first shown.
void KeepOutOfTaskbar(QWidget& window);

// Whether a window's native event says that the size of its frame has been set.
bool TellsFrame(const QByteArray& type, const void* message);

}  // namespace brenvik::qt
