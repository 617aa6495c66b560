// The printed listing of the chart: the active accounts in code order, each
// indented by its level, with the line's number on the page.
#include <QAction>
#include <algorithm>
#include <memory>
#include <vector>

#include "finance/treasury/plano/cplacon.h"
#include "business/plano_contas.h"
#include "foundation/db/dataset.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/cabecalho_texto.h"
#include "reports/engine/rsof1.h"

namespace {
constexpr int LarguraListagemPlano = 80;
constexpr int UltimaLinhaListagemPlano = 62;

struct ContaListada {
  int Niv = 0;
  int CodPlaCon = 0;
  int CodPlaConMas = 0;
  QString CodSeq;
  QString PlaCon;
};
std::vector<ContaListada> contasListadas;
}  // namespace

void tcadPlaCon::Listagem() {
  contasListadas.clear();
  const int atual = p->RecNo();
  for (p->First(); !p->Eof(); p->Next()) {
    ContaListada c;
    c.CodSeq = p->FieldByName(QStringLiteral("CodSeq"))->AsString().trimmed();
    c.PlaCon = p->FieldByName(QStringLiteral("PlaCon"))->AsString().trimmed();
    c.CodPlaCon = p->FieldByName(QStringLiteral("Cod"))->AsInteger();
    c.CodPlaConMas = p->FieldByName(QStringLiteral("CodPlaCon"))->AsInteger();
    c.Niv = NivelPlanoContas(c.CodSeq);
    contasListadas.push_back(c);
  }
  if (atual > 0) p->SetRecNo(atual);
  std::stable_sort(contasListadas.begin(), contasListadas.end(),
                   [](const ContaListada& a, const ContaListada& b) { return a.CodSeq < b.CodSeq; });
  ExecutarRelatorioTexto(relatorio_, PastaSistema + QStringLiteral("\\ini\\") + objectName() + QStringLiteral(".ini"),
                         [this] { ImprimeSof(); });
}

void tcadPlaCon::CabecalhoListagem() {
  tRelSof1& r = *relatorio_;
  int linha = ImprimirCabecalhoTexto(r, windowTitle(), 59, 74);
  r.ImprimeTexto(1, ++linha, QString(LarguraListagemPlano, u'='));
}

void tcadPlaCon::ImprimeSof() {
  tRelSof1& r = *relatorio_;
  IniciarRelatorioTexto(r, 12, LarguraListagemPlano, p);
  CabecalhoListagem();
  for (size_t i = 0; i < contasListadas.size(); ++i) {
    const ContaListada& c = contasListadas[i];
    const int linha = r.texto.LinhaAtualTexto + 1;
    const int coluna = 2 * c.Niv + 1;
    r.ImprimeTexto(coluna, linha, c.CodSeq);
    r.ImprimeTexto(coluna + static_cast<int>(c.CodSeq.size()) + 1, linha, c.PlaCon);
    r.ImprimeTexto(70, linha, QString::number(linha));
    if (linha > UltimaLinhaListagemPlano && i + 1 < contasListadas.size()) {
      r.EjectTexto();
      CabecalhoListagem();
    }
  }
  r.finalizar(true);
}
