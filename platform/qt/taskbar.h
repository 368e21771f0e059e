#pragma once

#include <QWidget>

namespace brenvik::qt {

// To be called before the window is first shown.
void KeepOutOfTaskbar(QWidget& window);

}  // namespace brenvik::qt
