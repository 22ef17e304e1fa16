#pragma once

class QPlainTextEdit;

namespace morvanth {

// Makes a pane's text fit without scrolling: it wraps at word boundaries, and while it is still
// taller than the pane or a word wider, its type shrinks in half-point steps, down to
// `smallestPoints`.
void ShrinkToFit(QPlainTextEdit* pane, double smallestPoints);

}  // namespace morvanth
