#pragma once
// What the movement reports share to lay out a text line: texts that follow
// each other, each one column after the previous one's end (or further),
// and numbers in the reports' formats ("%5.0f", "%10n"...).
#include <QDate>
#include <QString>

#include "foundation/decimal.h"
#include "reports/engine/linha_colunas.h"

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

// A line's texts at their columns sent to the engine as one text, from the
// first text's column.
class LinhaEmColunasTexto {
public:
  explicit LinhaEmColunasTexto(int coluna) : inicio_(coluna), linha_{coluna, QString()} {}
  LinhaEmColunasTexto& Em(int coluna, const QString& texto) {
    linha_.Em(coluna, texto);
    return *this;
  }
  // The gathered texts at the first text's column.
  void Imprimir(tRelSof1& r, int linha) const;

private:
  int inicio_;
  TextosEmColunas linha_;
};
