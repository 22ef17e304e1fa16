#pragma once

#include <QIcon>
#include <QList>

namespace morvanth {

// The tool bar's image list `ImageList1`: 14 pictures drawn in code, in image-index order
// (0 new game, 1 undo all, 2 redo, 3 redo all, 4 undo, 5 book, 6 quit, 7 analysis, 8 info,
// 9 deactivate, 10 compute, 11 evaluation, 12 statistics, 13 turn board).
QList<QIcon> ToolButtonImages();

}  // namespace morvanth
