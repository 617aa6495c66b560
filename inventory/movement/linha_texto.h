#pragma once
// What the movement reports share to lay out a text line: texts that follow
// each other, each one column after the previous one's end (or further),
// and numbers in the reports' formats ("%5.0f", "%10n"...).
#include <QDate>
#include <QString>

#include "foundation/decimal.h"

class tRelSof1;

// formato: a literal of the report's ("%5.0f").
QString NumeroTextoMovimento(const char* formato, const Decimal& valor);
// "dd/MM/yyyy", as the detail lines date their documents.
QString DataTextoMovimento(const QDate& data);

class LinhaSeguidaTexto {
public:
  LinhaSeguidaTexto(tRelSof1& r, int linha, int coluna = 1) : r_(r), linha_(linha), coluna_(coluna) {}
  LinhaSeguidaTexto& operator<<(const QString& texto);
  // The text padded with blanks or cut to largura.
  LinhaSeguidaTexto& Largura(const QString& texto, int largura) {
    return *this << texto.leftJustified(largura, u' ', true);
  }
  // The next text that many columns further.
  LinhaSeguidaTexto& Saltar(int colunas) {
    coluna_ += colunas;
    return *this;
  }

private:
  tRelSof1& r_;
  int linha_, coluna_;
};

// A line's texts at their columns gathered in one text, as the engine's
// text output lays them: blanks up to a text's column, a text that finds
// the line already past its column right after the previous one.
class LinhaEmColunasTexto {
public:
  explicit LinhaEmColunasTexto(int coluna) : inicio_(coluna), fim_(coluna) {}
  LinhaEmColunasTexto& Em(int coluna, const QString& texto);
  // The gathered texts at the first text's column.
  void Imprimir(tRelSof1& r, int linha) const;

private:
  int inicio_, fim_;
  QString texto_;
};
