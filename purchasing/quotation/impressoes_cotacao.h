#pragma once
// The printouts of a quotation (menu "Relatórios" of the quotation form):
// direct text through the report engine with the layout \MovCot.ini, from
// the item grid and the supplier list in memory only.  "Toda a Cotaçao x
// Fornecedores" also writes the comparison text file that goes with the
// alert of a quotation above the ceiling.
#include <QFont>
#include <QString>
#include <QStringList>

class TabelaMemoria;

enum class ImpressaoCotacao {
  Insumos,                  // "Insumos"
  TudoFornecedor,           // "Tudo do Fornecedor"
  MenoresPrecos,            // "Menores Preços"
  MenorPrecoFornecedor,     // "Menor Preço do Fornecedor"
  TodaCotacao,              // "Toda a Cotação"
  TodaCotacaoFornecedores,  // "Toda a Cotaçao x Fornecedores"
};

struct DadosImpressaoCotacao {
  TabelaMemoria* tCot = nullptr;
  TabelaMemoria* tFor = nullptr;   // its current row is "the current supplier"
  QString Legenda;                 // the form's caption
  QString Titulo;                  // the command's caption
  bool SoEscolhidos = false;       // a quotation above the ceiling: chosen items only
  QFont Fonte;                     // the form's font, for the wrap of the material
};

// Runs the printout and shows its preview (unless visualizar is false: the
// pages are made and dropped).  False with the reason when the text file
// could not be written; a supplier who wins no item gets "Aviso" and
// nothing is printed (true).  arquivoTexto receives the text file written.
bool ImprimirCotacao(ImpressaoCotacao qual, const DadosImpressaoCotacao& d, bool visualizar, QString* erro,
                     QString* arquivoTexto = nullptr);

// The text as a memo of that width in pixels shows it: words wrapped at
// the width, a word longer than a line broken where it no longer fits.
QStringList QuebrarMemoCotacao(const QString& texto, const QFont& fonte, int largura = 456);
