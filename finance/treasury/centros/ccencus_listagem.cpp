// The printed listing of the cost centres: code and name of each active
// centre in the register's order, no column headings.
#include <QAction>
#include <memory>

#include "finance/treasury/centros/ccencus.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int LarguraListagemCentros = 80;
constexpr int UltimaLinhaListagemCentros = 62;
}  // namespace

void tcadCenCus::Listagem() {
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

void tcadCenCus::CabecalhoListagem() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 59, 74);
  r.ImprimeTexto(1, ++linha, QString(LarguraListagemCentros, u'='));
}

void tcadCenCus::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, LarguraListagemCentros, p);
  CabecalhoListagem();
  const int atual = p->RecNo();
  for (p->First(); !p->Eof();) {
    const int linha = r.texto.LinhaAtualTexto + 1;
    r.ImprimeTexto(1, linha, p->FieldByName(QStringLiteral("Cod"))->AsString());
    r.ImprimeTexto(10, linha, p->FieldByName(QStringLiteral("CenCus"))->AsString().trimmed());
    p->Next();
    if (linha > UltimaLinhaListagemCentros && !p->Eof()) {
      r.EjectTexto();
      CabecalhoListagem();
    }
  }
  if (atual > 0) p->SetRecNo(atual);
  r.finalizar(true);
}
