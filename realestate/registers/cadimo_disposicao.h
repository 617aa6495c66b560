#pragma once
// The property register's fields laid out over the room its window has:
// two columns beside the owner lists, so that a whole property shows on a
// 1366x768 screen instead of a third of it in a small scroll box.
class QScrollArea;
class QWidget;

// Places the rows (caption and editors) of caixa's fields, in their order,
// in two columns that fill area (the register's client area beside the
// lists), and sizes painel (the record panel holding caixa under its
// title) to show them; again whenever area changes size.
void ManterCamposImovelDispostos(QWidget& area, QWidget& painel, QScrollArea& caixa);
