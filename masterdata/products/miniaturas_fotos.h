#pragma once
// The thumbnails of a reference's photos, shared by the product register's
// photo tab and the photo viewer: picture controls of 128 x 96, stretched,
// named "Imagem" + n (n from 0), each holding its file name as its hint
// (tool tip), laid out in rows over the receiving panel.
#include <QString>
#include <functional>

class QLabel;
class QMenu;
class QWidget;

struct EventosMiniaturas {
  std::function<void(QLabel&)> clique;        // left click
  std::function<void(QLabel&)> pressionar;    // any mouse button down
  std::function<void(QLabel&)> duploClique;
  // A file that did not decode, already copied to its "_bkp"; told once
  // every thumbnail is laid out.
  std::function<void(const QString&)> danificada;
};

// Frees every control of the panel, then one thumbnail per file of the
// image folder matching R + "_*.jpg", with the popup menu (may be null).
// The number of the last thumbnail; -1 when none.
int CarregarMiniaturasFotos(QWidget& painel, QMenu* popup, const QString& referencia, const EventosMiniaturas& eventos);

// The number after "Imagem" in a control's name; 0 for any other name.
int NumeroMiniatura(const QString& nome);

// The file of thumbnail "Imagem" + numero under the panel; empty when none.
QString ArquivoMiniatura(const QWidget& painel, int numero);
