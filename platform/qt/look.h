#pragma once

#include <QApplication>

namespace brenvik::qt {

// Light colours and the Russian language, whatever the desktop's own theme and language are.
void SetLook(QApplication& application);

}  // namespace brenvik::qt
