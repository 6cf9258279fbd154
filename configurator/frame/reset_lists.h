#pragma once
// The lists that the new-project reset and the browse command put into the
// main window: the column types `Stützenliste` (`ComboStütze`) and the pane
// heights `Scheibenhöhenliste` (`Combo6`). Every item is compared as exact text.
#include <QStringList>

// 16 column types, 19 with the in-house types of "EIGEN.txt".
QStringList stuetzenliste(bool inHouse);
// The five pane-height bands, "> 3000 mm" last.
QStringList scheibenhoehenliste();
